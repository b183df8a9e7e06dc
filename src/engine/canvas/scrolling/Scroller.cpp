/*
 * Moves the content in answer to drags, the wheel and normalized positions, and lets it coast
 * between them. Dragging, the wheel and coasting pass through SetContentAnchoredPosition, which
 * holds back axes that do not scroll; each such move ends in FinishMove, which renews the cached
 * bounds. LateUpdate compares position and bounds with those remembered at the last report and
 * raises the event only when they differ. Since the bounds are cached, they must be updated before
 * edges or normalized positions are worked out from them.
 */
#include "engine/canvas/scrolling/Scroller.h"

#include "engine/canvas/CanvasUpdates.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/host/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Zeph::Engine {
namespace {

/// An offset below this is rounding, which must not keep an elastic edge moving for ever.
constexpr float LeastOffset = 0.001f;
// Serves both as the smallest move worth making for a normalized position and as the distance at
// which an elastic return snaps to its end.
constexpr float LeastJump = 0.01f;
constexpr float LeastSpeed = 1;
/// How fast, per second, the velocity takes on that of a drag.
constexpr float VelocityResponse = 10;

/// How far content that is pulled past an edge follows.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // The result nears the view's size but never reaches it. Pulling 100 past the edge of a view
    // of 100 gives (1 - 1 / 1.55) * 100, about 35.5, with the sign of the pull.
    return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize, overStretching);
}

} // namespace

void Scroller::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void Scroller::SetContentAnchoredPosition(Vector2 position)
{
    const Vector2 current = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // A locked axis or a value that is not finite keeps its current coordinate, while the
        // other axis can still move.
        if (!Scrolls(axis) || !std::isfinite(position[axis]))
            position[axis] = current[axis];
    }
    if (position == current)
        return;
    Content->SetAnchoredPosition(position);
    FinishMove();
}

void Scroller::OnPotentialDrag(PointerEventData& data)
{
    if (data.Button == MouseButton::Left)
        Velocity = Vector2(0.0f);
}

void Scroller::OnBeginDrag(PointerEventData& data)
{
    if (data.Button == MouseButton::Left && IsActive())
        StartDrag(data);
}

void Scroller::OnDrag(PointerEventData& data)
{
    if (data.Button != MouseButton::Left || !IsActive())
        return;
    if (!_dragging)
        StartDrag(data);
    const std::optional<Vector2> pointer = RectUtility::ScreenToLocal(*View(), data.Position, data.PressEventCamera);
    if (!pointer)
        return;
    UpdateBounds();
    Vector2 position = _contentStart + (*pointer - _pointerStart);
    // The bounds belong to the content's present position, so the edge test takes the difference
    // from there and not the position itself.
    const Vector2 offset = EdgeOffset(position - Content->AnchoredPosition());
    position += offset;
    // The position is now back at the edge. An elastic edge then lets part of the pull through: an
    // offset of -100 in a view of 100 puts the content about 35.5 past the edge at a factor of 1.
    for (int axis = 0; axis < 2 && Movement == MovementType::Elastic; ++axis)
        position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]) * RubberFactor();
    SetContentAnchoredPosition(position);
}

void Scroller::OnEndDrag(PointerEventData& data)
{
    if (data.Button == MouseButton::Left)
        _dragging = false;
}

void Scroller::OnScroll(PointerEventData& data)
{
    if (!IsActive())
        return;
    EnsureLayout();
    UpdateBounds();
    Vector2 delta(data.ScrollDelta.x, -data.ScrollDelta.y);
    if (Horizontal != Vertical) {
        // The flag doubles as the index of the one axis that scrolls. The stronger wheel component
        // is used for it, so a delta of (3, 1) moves a vertical view by 3.
        const int axis = Vertical;
        if (std::abs(delta[1 - axis]) > std::abs(delta[axis]))
            delta[axis] = delta[1 - axis];
    }
    delta *= ScrollSensitivity;
    // Only clamped content is stopped here; elastic content may overshoot and is brought back by
    // Coast.
    if (Movement == MovementType::Clamped)
        delta += EdgeOffset(delta);
    SetContentAnchoredPosition(Content->AnchoredPosition() + delta);
}

void Scroller::ShiftContent(Vector2 offset)
{
    Content->SetAnchoredPosition(Content->AnchoredPosition() + offset);
    // Shifting the remembered position keeps the move out of the measured drag speed and the
    // change check. Shifting the drag's start keeps the next drag event from undoing it.
    _previousPosition += offset;
    _contentStart += offset;
}

void Scroller::OnEnable()
{
    LayoutBehaviour::OnEnable();
    ListenToScrollbar(0, true);
    ListenToScrollbar(1, true);
}

void Scroller::OnDisable()
{
    ListenToScrollbar(0, false);
    ListenToScrollbar(1, false);
    // The next use after enabling must lay the content out afresh.
    _hasLayout = false;
    _dragging = false;
    Velocity = Vector2(0.0f);
    LayoutBehaviour::OnDisable();
}

void Scroller::LateUpdate()
{
    if (!Content)
        return;
    EnsureLayout();
    UpdateBounds();
    ShowNeededScrollbars();

    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = EdgeOffset(Vector2(0.0f));
    if (deltaTime > 0 && !_dragging && (offset != Vector2(0.0f) || Velocity != Vector2(0.0f)))
        Coast(offset, deltaTime);
    // Coasting can run a derived class's ContentMoved and a canvas update, so the content is
    // checked again before it is used.
    if (!Content)
        return;
    const Vector2 position = Content->AnchoredPosition();
    if (deltaTime > 0 && _dragging && Inertia) {
        const Vector2 speed = (position - _previousPosition) / deltaTime;
        // A frame of 0.02 seconds takes the velocity a fifth of the way to the measured speed;
        // from 0.1 seconds on it takes the speed over whole.
        Velocity = glm::mix(Velocity, speed, std::min(1.0f, deltaTime * VelocityResponse));
    }

    if (_viewBounds == _previousViewBounds && _contentBounds == _previousContentBounds && position == _previousPosition)
        return;
    UpdateScrollbars(offset);
    // Remembered before the listeners run, so a move that one of them makes shows up as a change
    // in the next frame.
    RememberState();
    OnValueChanged.Invoke({ReadNormalized(0), ReadNormalized(1)});
}

float Scroller::NormalizedAlong(int axis)
{
    UpdateBounds();
    return ReadNormalized(axis);
}

void Scroller::SetNormalizedAlong(int axis, float position)
{
    if (!Content)
        return;
    EnsureLayout();
    UpdateBounds();
    Vector2 move(0.0f);
    move[axis] = DistanceTo(axis, position);
    if (!std::isfinite(move[axis]) || std::abs(move[axis]) <= LeastJump)
        return;
    // Set directly, without asking whether the axis scrolls, so a position can also be set on an
    // axis that users cannot move.
    Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
    Velocity[axis] = 0;
    FinishMove();
}

void Scroller::EnsureLayout()
{
    // During a rebuild nothing is forced and the flag stays unset, which leaves the work to a
    // later call.
    if (_hasLayout || Layout::IsRebuilding())
        return;
    CanvasUpdates::ForceUpdate();
    _hasLayout = IsActive();
    UpdateBounds();
    UpdateScrollbars(Vector2(0.0f));
    // Taking the first layout as the starting state keeps it from being reported as a change.
    RememberState();
}

void Scroller::UpdateBounds()
{
    const Ref<RectTransform> view = View();
    _viewBounds = view->GetRect();
    if (!Content) {
        _contentBounds = {};
        return;
    }
    const Rect content = RectUtility::BoundsIn(*view, *Content);
    // Content smaller than the view is widened around its pivot. With 60 in a view of 100 and a
    // pivot of 0.25, the padding of 40 adds 10 before and 30 after, so the edge test holds small
    // content in place by its pivot.
    const Vector2 padding = glm::max(_viewBounds.Size() - content.Size(), 0.0f);
    const Vector2 pivot = Content->Pivot();
    _contentBounds = Rect::FromMinMax(content.Min() - padding * pivot, content.Max() + padding * (1.0f - pivot));
}

void Scroller::FinishMove()
{
    const Ref<RectTransform> view = View();
    // Takes fresh rectangles, as the cached bounds are from before the move. Content that changed
    // must be laid out before they are renewed.
    if (ContentMoved(view->GetRect(), RectUtility::BoundsIn(*view, *Content)))
        CanvasUpdates::ForceUpdate();
    UpdateBounds();
}

Vector2 Scroller::EdgeOffset(Vector2 delta) const
{
    Vector2 offset(0.0f);
    for (int axis = 0; axis < 2 && Movement != MovementType::Unrestricted; ++axis) {
        if (!Scrolls(axis))
            continue;
        // With content from 0 to 300 and a view from 0 to 100, a delta of 20 leaves a gap of 20
        // below and gives -20; a delta of -230 leaves 30 above and gives 30. The padded content is
        // at least as large as the view, so both gaps cannot be open at once.
        const float gapBelow = _contentBounds.Min()[axis] + delta[axis] - _viewBounds.Min()[axis];
        const float gapAbove = _viewBounds.Max()[axis] - (_contentBounds.Max()[axis] + delta[axis]);
        if (gapBelow > LeastOffset)
            offset[axis] = -gapBelow;
        else if (gapAbove > LeastOffset)
            offset[axis] = gapAbove;
    }
    return offset;
}

void Scroller::StartDrag(const PointerEventData& data)
{
    UpdateBounds();
    _pointerStart = RectUtility::ScreenToLocal(*View(), data.Position, data.PressEventCamera).value_or(Vector2(0.0f));
    _contentStart = Content->AnchoredPosition();
    _dragging = true;
}

void Scroller::Coast(Vector2 offset, float deltaTime)
{
    const Vector2 start = Content->AnchoredPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis];
        if (Movement == MovementType::Elastic && offset[axis] != 0) {
            // Damping the offset, not the position, keeps the last steps from being lost to rounding.
            const float step = Mathf::SmoothDamp(0, offset[axis], speed, Elasticity, deltaTime);
            position[axis] += std::abs(offset[axis] - step) < LeastJump ? offset[axis] : step;
            continue;
        }
        // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed of
        // 1000 falls to about 367 in half a second, however many frames that takes.
        speed = Inertia ? speed * std::pow(DecelerationRate, deltaTime) : 0;
        // Decay alone would never reach zero, and LateUpdate would go on coasting.
        if (!std::isfinite(speed) || std::abs(speed) < LeastSpeed)
            speed = 0;
        position[axis] += speed * deltaTime;
    }
    if (Movement == MovementType::Clamped)
        position += EdgeOffset(position - start);
    SetContentAnchoredPosition(position);
}

void Scroller::RememberState()
{
    _previousPosition = Content ? Content->AnchoredPosition() : Vector2(0.0f);
    _previousViewBounds = _viewBounds;
    _previousContentBounds = _contentBounds;
}

} // namespace Zeph::Engine
