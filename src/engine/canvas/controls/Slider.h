#pragma once

#include "engine/canvas/controls/SlidingControl.h"

namespace Zeph::Engine {

/// Chooses or shows a number in a range, with a handle, a fill or both.
class Slider : public SlidingControl {
public:
    /// Dragging and the arrow keys also go through `SetValue`.
    virtual float Value() const { return _value; }
    virtual void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);

    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    /// Whether the value is rounded, halves to even.
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    /// The value's place in the range, from 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    /// Stretched from the start of its parent up to the value; a filled image on it is filled that far instead.
    Ref<RectTransform> FillRect() const { return _fillRect; }
    void SetFillRect(const Ref<RectTransform>& fill);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(MoveEventData& data) override;

protected:
    /// Stores the value, limited to the range, and shows it.
    void Set(float value, bool notify);
    void ShowValue() override;

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
    /// How far beside the value the handle was gripped.
    float _grip = 0;
};

} // namespace Zeph::Engine
