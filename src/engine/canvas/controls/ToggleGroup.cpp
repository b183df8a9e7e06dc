#include "engine/canvas/controls/ToggleGroup.h"

#include "engine/canvas/controls/Toggle.h"

namespace Zeph::Engine {

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn())
            return toggle;
    }
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen, bool notify) const
{
    // A copy, since listeners may enable and disable toggles.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (!toggle || toggle.Get() == &chosen)
            continue;
        if (notify)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
}

} // namespace Zeph::Engine
