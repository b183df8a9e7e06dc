#pragma once

#include "engine/canvas/controls/Selectable.h"

#include <optional>

namespace Zeph::Engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scrollbars share: a handle that moves, by its anchors, along its parent. Places on that track run
/// from 0 to 1 in the control's direction.
class SlidingControl : public Selectable, public IPotentialDragHandler, public IDragHandler, public IMoveHandler {
public:
    SlideDirection Direction() const { return _direction; }
    void SetDirection(SlideDirection direction);

    Ref<RectTransform> HandleRect() const { return _handleRect; }
    void SetHandleRect(const Ref<RectTransform>& handle);

    void OnPotentialDrag(PointerEventData& data) override { data.UseDragThreshold = false; }

    /// Raised with the new value.
    Event<float> OnValueChanged;

protected:
    void OnEnable() override;

    /// Moves the parts to where the value puts them.
    virtual void ShowValue() = 0;

    /// Anchors `part`, if there is one, to a stretch of its parent.
    void Span(const Ref<RectTransform>& part, float from, float to) const;

    /// The pointer's place along the parent of `part`, not limited to the track.
    std::optional<float> PlaceOf(const PointerEventData& data, const Ref<RectTransform>& part) const;

    bool IsOnHandle(const PointerEventData& data) const;

    /// 1 for an arrow key in the control's direction, -1 against it, and otherwise 0.
    float StepOf(const MoveEventData& data) const
    {
        return IsReversed() ? -data.Direction[Axis()] : data.Direction[Axis()];
    }

private:
    int Axis() const { return _direction == SlideDirection::BottomToTop || _direction == SlideDirection::TopToBottom; }
    bool IsReversed() const
    {
        return _direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom;
    }

    SlideDirection _direction = SlideDirection::LeftToRight;
    Ref<RectTransform> _handleRect;
};

} // namespace Zeph::Engine
