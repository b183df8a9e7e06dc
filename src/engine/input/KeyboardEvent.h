#pragma once

#include "base/String.h"
#include "engine/input/KeyCode.h"

namespace Zeph::Engine {

/// One step of typing.
struct KeyboardEvent {
    enum class Kind {
        /// `Key` went down, or repeats.
        KeyDown,
        /// `Text` was typed, or committed by an input method.
        Text,
        /// `Text` names a command of the system's edit menu, such as "SelectAll".
        Command,
    };

    Kind Type = Kind::KeyDown;
    KeyCode Key = KeyCode::None;
    KeyModifiers Modifiers;
    String Text;
};

} // namespace Zeph::Engine
