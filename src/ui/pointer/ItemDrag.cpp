/*
 * Passes each drag event to the scroll view, chosen anew every time, and runs the callback after
 * the scroll view has handled it.
 */
#include "ui/pointer/ItemDrag.h"

namespace Zeph {

using namespace Engine;

void ItemDrag::Forward(
    void (Scroller::*handler)(PointerEventData&), PointerEventData& data, const Action<>& callback) const
{
    const Ref<ScrollRect> rect = _rect ? _rect : GetComponent<ScrollRect>();
    if (!rect)
        return;
    ((*rect).*handler)(data);
    if (callback)
        callback();
}

} // namespace Zeph
