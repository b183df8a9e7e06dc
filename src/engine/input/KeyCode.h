#pragma once

namespace Zeph::Engine {

/// Keys by their meaning. A key that stands for an ASCII character has that character's lower-case code.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = ' ',
    A = 'a',
    C = 'c',
    V = 'v',
    X = 'x',
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
};

struct KeyModifiers {
    bool Shift = false;
    /// The key of editing shortcuts: Control, or Command where the system uses that.
    bool Control = false;
};

} // namespace Zeph::Engine
