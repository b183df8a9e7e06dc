#pragma once

#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph {

/// Hands the drags of an item on to a scroll view, and then tells its callbacks. Without a scroll view it does nothing.
class ItemDrag final : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    /// While none is set, the one on its own object.
    void SetScrollRect(const Engine::Ref<Engine::ScrollRect>& rect) { _rect = rect; }

    void SetBeginDragAction(const Action<>& callback) { _beginDragCallback = callback; }
    void SetDragAction(const Action<>& callback) { _dragCallback = callback; }
    void SetEndDragAction(const Action<>& callback) { _endDragCallback = callback; }

    void OnBeginDrag(Engine::PointerEventData& data) override
    {
        Forward(&Engine::ScrollRect::OnBeginDrag, data, _beginDragCallback);
    }
    void OnDrag(Engine::PointerEventData& data) override { Forward(&Engine::ScrollRect::OnDrag, data, _dragCallback); }
    void OnEndDrag(Engine::PointerEventData& data) override
    {
        Forward(&Engine::ScrollRect::OnEndDrag, data, _endDragCallback);
    }

private:
    void Forward(void (Engine::Scroller::*handler)(Engine::PointerEventData&), Engine::PointerEventData& data,
        const Action<>& callback) const;

    Engine::Ref<Engine::ScrollRect> _rect;
    Action<> _beginDragCallback;
    Action<> _dragCallback;
    Action<> _endDragCallback;
};

} // namespace Zeph
