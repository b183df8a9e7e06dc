/*
 * Turns presses, drags and moves into a value from 0 to 1, and redraws the handle only when the
 * value or size changes.
 */
#include "engine/canvas/controls/Scrollbar.h"

#include "engine/math/Mathf.h"

namespace Zeph::Engine {
namespace {

constexpr float KeyStep = 0.1f;

} // namespace

void Scrollbar::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        OnValueChanged.Invoke(_value);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    if (Assign(_value, Mathf::Clamp01(value)))
        ShowValue();
}

void Scrollbar::SetSize(float size)
{
    if (Assign(_size, Mathf::Clamp01(size)))
        ShowValue();
}

void Scrollbar::OnPointerDown(PointerEventData& data)
{
    SlidingControl::OnPointerDown(data);
    const std::optional<float> place = PlaceOf(data, HandleRect());
    // A handle that fills the track has no room to move, and 1 - _size would be a zero divisor
    // below.
    if (!Accepts(data) || !place || _size == 1)
        return;
    if (IsOnHandle(data)) {
        _grip = *place - HandleStart();
        return;
    }
    _grip = _size / 2;
    // The value covers only the free part of the track. With a size of 0.2 a page is 0.2 / 0.8 =
    // 0.25, which moves the handle by exactly its own length.
    SetValue(_value + (*place < HandleStart() ? -_size : _size) / (1 - _size));
}

void Scrollbar::OnDrag(PointerEventData& data)
{
    const std::optional<float> place = PlaceOf(data, HandleRect());
    if (Accepts(data) && place && _size < 1)
        SetValue((*place - _grip) / (1 - _size));
}

void Scrollbar::OnMove(MoveEventData& data)
{
    if (IsInteractable())
        SetValue(_value + StepOf(data) * KeyStep);
}

} // namespace Zeph::Engine
