#pragma once

#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph {

/// Hands the drags that run across the scroll view on its object to an outer one.
///
/// Each gesture is judged a frame after its first drag event. Until then the last gesture's decision holds.
class ScrollViewLayers final : public Engine::Component,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
public:
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    Engine::Ref<Engine::ScrollRect> parentScrollRect;

protected:
    void Start() override { _isHorizontal = GetComponent<Engine::ScrollRect>()->Horizontal; }

private:
    Engine::Routine Decide(Engine::Vector2 oldPos);

    bool _isHorizontal = false;
    bool _shouldSendEvent = false;
    /// The outer view has had a part of this gesture, and so must hear of its end.
    bool _hasSentEvent = false;
    bool _isCheckEnd = false;
};

} // namespace Zeph
