/*
 * Passes drags to the base view only while fewer than two fingers are down, and begins the base
 * drag anew when the count falls to one.
 */
#include "ui/scrolling/ScrollRectTool.h"

namespace Zeph {

using namespace Engine;

void ScrollRectTool::OnBeginDrag(PointerEventData& data)
{
    if (Input::TouchCount() <= 1)
        ScrollRect::OnBeginDrag(data);
}

void ScrollRectTool::OnDrag(PointerEventData& data)
{
    const int touches = Input::TouchCount();
    if (touches >= 2) {
        _touchNum = touches;
    } else if (touches == 1 && _touchNum >= 2) {
        // Makes the restart a single event; the next one drags as usual.
        _touchNum = 1;
        ScrollRect::OnBeginDrag(data);
    } else {
        ScrollRect::OnDrag(data);
    }
}

} // namespace Zeph
