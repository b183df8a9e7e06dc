#include "engine/canvas/controls/Slider.h"

#include "base/Numeric.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/math/Mathf.h"

namespace Zeph::Engine {
namespace {

constexpr float KeyStepsAcrossRange = 10;

} // namespace

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, IsActive());
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, IsActive());
}

void Slider::SetWholeNumbers(bool whole)
{
    _wholeNumbers = whole;
    Set(_value, IsActive());
}

float Slider::NormalizedValue() const
{
    return _maxValue > _minValue ? Mathf::Clamp01((_value - _minValue) / (_maxValue - _minValue)) : 0;
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(_minValue, _maxValue, Mathf::Clamp01(value)));
}

void Slider::SetFillRect(const Ref<RectTransform>& fill)
{
    _fillRect = fill;
    ShowValue();
}

void Slider::OnPointerDown(PointerEventData& data)
{
    SlidingControl::OnPointerDown(data);
    const bool gripped = IsOnHandle(data);
    _grip = gripped ? PlaceOf(data, HandleRect()).value_or(NormalizedValue()) - NormalizedValue() : 0;
    if (!gripped)
        OnDrag(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (!Accepts(data))
        return;
    if (const std::optional<float> place = PlaceOf(data, HandleRect() ? HandleRect() : _fillRect))
        SetNormalizedValue(*place - _grip);
}

void Slider::OnMove(MoveEventData& data)
{
    if (IsInteractable() && StepOf(data) != 0)
        SetValue(Value() + StepOf(data) * (_wholeNumbers ? 1 : (_maxValue - _minValue) / KeyStepsAcrossRange));
}

void Slider::Set(float value, bool notify)
{
    const float limited = std::max(_minValue, std::min(value, _maxValue));
    const bool changed = Assign(_value, _wholeNumbers ? RoundHalfEven(limited) : limited);
    ShowValue();
    if (changed && notify)
        OnValueChanged.Invoke(_value);
}

void Slider::ShowValue()
{
    const float place = NormalizedValue();
    const Ref<Image> image = _fillRect ? _fillRect->GetComponent<Image>() : nullptr;
    const bool fillsItself = image && image->Type() == ImageType::Filled;
    if (fillsItself)
        image->SetFillAmount(place);
    Span(_fillRect, 0, fillsItself ? 1 : place);
    Span(HandleRect(), place, place);
}

} // namespace Zeph::Engine
