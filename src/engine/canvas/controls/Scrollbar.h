#pragma once

#include "engine/canvas/controls/SlidingControl.h"

namespace Zeph::Engine {

/// A handle that takes a share of its track. A press beside the handle moves the value a page towards the pointer.
class Scrollbar : public SlidingControl {
public:
    /// From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// The handle's share of the track, from 0 to 1.
    float Size() const { return _size; }
    void SetSize(float size);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(MoveEventData& data) override;

protected:
    void ShowValue() override { Span(HandleRect(), HandleStart(), HandleStart() + _size); }

private:
    float HandleStart() const { return _value * (1 - _size); }

    float _value = 0;
    float _size = 0.2f;
    /// How far from its start the handle was gripped.
    float _grip = 0;
};

} // namespace Zeph::Engine
