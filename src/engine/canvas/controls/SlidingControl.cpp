#include "engine/canvas/controls/SlidingControl.h"

#include "engine/canvas/RectUtility.h"

namespace Zeph::Engine {

void SlidingControl::SetDirection(SlideDirection direction)
{
    _direction = direction;
    ShowValue();
}

void SlidingControl::SetHandleRect(const Ref<RectTransform>& handle)
{
    _handleRect = handle;
    ShowValue();
}

void SlidingControl::OnEnable()
{
    Selectable::OnEnable();
    ShowValue();
}

void SlidingControl::Span(const Ref<RectTransform>& part, float from, float to) const
{
    if (!part || !IsActive())
        return;
    Vector2 min(0.0f);
    Vector2 max(1.0f);
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part->SetAnchorMin(min);
    part->SetAnchorMax(max);
}

std::optional<float> SlidingControl::PlaceOf(const PointerEventData& data, const Ref<RectTransform>& part) const
{
    const Ref<RectTransform> track = part ? part->Parent().As<RectTransform>() : nullptr;
    if (!track)
        return std::nullopt;
    const Rect rect = track->GetRect();
    const std::optional<Vector2> point = RectUtility::ScreenToLocal(*track, data.Position, data.PressEventCamera);
    if (!point || rect.Size()[Axis()] <= 0)
        return std::nullopt;
    const float place = (*point - rect.Min())[Axis()] / rect.Size()[Axis()];
    return IsReversed() ? 1 - place : place;
}

bool SlidingControl::IsOnHandle(const PointerEventData& data) const
{
    return _handleRect && RectUtility::ContainsScreenPoint(*_handleRect, data.Position, data.PressEventCamera);
}

} // namespace Zeph::Engine
