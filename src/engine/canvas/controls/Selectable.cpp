/*
 * Tracks whether the pointer is inside and pressed, and shows the result as a tint on the target
 * graphic. The handlers and setters change a field and then call ShowState, which works out the
 * colour afresh. OnDisable clears the state and the tint.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/input/events/EventSystem.h"

namespace Zeph::Engine {

void Selectable::SetInteractable(bool interactable)
{
    if (Assign(_interactable, interactable))
        ShowState();
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActive() && CanvasGroup::EffectOn(GetTransform()).Interactable;
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic)
{
    // The old graphic would otherwise keep the tint of its last state.
    if (_targetGraphic && IsActive())
        _targetGraphic->SetTint(Color::White());
    _targetGraphic = graphic;
    ShowState();
}

void Selectable::SetColors(StateColors colors)
{
    _colors = colors;
    ShowState();
}

void Selectable::Select()
{
    if (const Ref<EventSystem> system = EventSystem::Current())
        system->SetSelected(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (!Accepts(data))
        return;
    _pointerDown = true;
    ShowState();
    Select();
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    // Doesn't ask Accepts, so a release still counts if the control stopped being interactable
    // during the press.
    if (data.Button != MouseButton::Left)
        return;
    _pointerDown = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    ShowState();
}

void Selectable::Awake()
{
    // Keeps a graphic that was assigned earlier.
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable()
{
    _pointerInside = _pointerDown = _hasSelection = false;
    if (const Ref<EventSystem> system = EventSystem::Current(); system && system->Selected() == GetSceneObject())
        system->SetSelected(nullptr);
    if (_targetGraphic)
        _targetGraphic->SetTint(Color::White());
}

void Selectable::ShowState()
{
    if (!_targetGraphic || !IsActive())
        return;
    // Disabled outranks the pointer's state, and a press held outside the control shows as Normal.
    if (!IsInteractable())
        _targetGraphic->SetTint(_colors.Disabled);
    else if (_pointerInside)
        _targetGraphic->SetTint(_pointerDown ? _colors.Pressed : _colors.Highlighted);
    else
        _targetGraphic->SetTint(_colors.Normal);
}

} // namespace Zeph::Engine
