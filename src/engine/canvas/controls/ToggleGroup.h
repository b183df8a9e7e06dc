#pragma once

#include "engine/object/Component.h"

#include <vector>

namespace Zeph::Engine {

class Toggle;

/// Keeps at most one of the enabled toggles that name it switched on.
class ToggleGroup final : public Component {
public:
    /// The one that is on, or none.
    Ref<Toggle> ActiveToggle() const;

    /// Whether the one that is on can be switched off without choosing another.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& chosen, bool notify) const;

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Zeph::Engine
