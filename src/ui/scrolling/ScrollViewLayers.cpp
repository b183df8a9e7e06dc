/*
 * Forwards begin, drag and end events to the outer view while `_shouldSendEvent` holds, a flag
 * that a routine sets from the pointer's movement over one frame's time.
 */
#include "ui/scrolling/ScrollViewLayers.h"

#include "engine/host/Time.h"

namespace Zeph {

using namespace Engine;

void ScrollViewLayers::OnBeginDrag(PointerEventData& data)
{
    _isCheckEnd = false;
    _hasSentEvent = _shouldSendEvent;
    if (_shouldSendEvent)
        parentScrollRect->OnBeginDrag(data);
}

void ScrollViewLayers::OnDrag(PointerEventData& data)
{
    _hasSentEvent |= _shouldSendEvent;
    if (_shouldSendEvent)
        parentScrollRect->OnDrag(data);
    // The flag stays true until the next begin, so a gesture starts one routine at most.
    if (!std::exchange(_isCheckEnd, true))
        StartRoutine(Decide(Input::MousePosition()));
}

void ScrollViewLayers::OnEndDrag(PointerEventData& data)
{
    if (std::exchange(_hasSentEvent, false))
        parentScrollRect->OnEndDrag(data);
}

Routine ScrollViewLayers::Decide(Vector2 oldPos)
{
    co_await Seconds(Time::DeltaTime());
    const Vector2 moved = glm::abs(Input::MousePosition() - oldPos);
    // A horizontal view gives up a move of (3, 5), since 3 < 5; a tie stays with it.
    _shouldSendEvent = _isHorizontal ? moved.x < moved.y : moved.y < moved.x;
    GetComponent<ScrollRect>()->SetEnabled(!_shouldSendEvent);
}

} // namespace Zeph
