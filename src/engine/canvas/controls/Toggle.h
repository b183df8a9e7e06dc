#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/controls/ToggleGroup.h"

namespace Zeph::Engine {

/// A box that a click ticks and clears.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// Seen only while the toggle is on.
    Ref<Graphic> Checkmark() const { return _checkmark; }
    void SetCheckmark(const Ref<Graphic>& checkmark);

    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    Event<bool> OnValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark() const;
    void JoinGroup();
    void LeaveGroup();
    bool IsInActiveGroup() const { return IsActive() && _group && _group->IsActiveAndEnabled(); }

    bool _isOn = false;
    Ref<Graphic> _checkmark;
    Ref<ToggleGroup> _group;
};

} // namespace Zeph::Engine
