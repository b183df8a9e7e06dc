#include "engine/canvas/controls/Toggle.h"

namespace Zeph::Engine {

void Toggle::SetCheckmark(const Ref<Graphic>& checkmark)
{
    _checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group)
{
    LeaveGroup();
    _group = group;
    JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (Accepts(data))
        SetIsOn(!_isOn);
}

void Toggle::OnSubmit(BaseEventData&)
{
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowCheckmark();
    JoinGroup();
}

void Toggle::OnDisable()
{
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify)
{
    if (!Assign(_isOn, on))
        return;
    if (!on && IsInActiveGroup() && !_group->AllowSwitchOff && !_group->ActiveToggle()) {
        _isOn = true;
        return;
    }
    ShowCheckmark();
    if (on && IsInActiveGroup())
        _group->SwitchOffAllBut(*this, notify);
    if (notify)
        OnValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() const
{
    if (_checkmark && IsActive())
        _checkmark->SetTint({1, 1, 1, _isOn ? 1.0f : 0.0f});
}

void Toggle::JoinGroup()
{
    if (!_group || !IsActive())
        return;
    _group->_toggles.emplace_back(this);
    if (_isOn && IsInActiveGroup())
        _group->SwitchOffAllBut(*this, true);
}

void Toggle::LeaveGroup()
{
    if (_group)
        std::erase(_group->_toggles, Ref<Toggle>(this));
}

} // namespace Zeph::Engine
