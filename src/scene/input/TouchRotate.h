#pragma once

#include "engine/input/events/EventTrigger.h"
#include "scene/input/DragTurn.h"

namespace Zeph {

/// Turns a camera about the world's vertical axis while the user drags on an event trigger.
class TouchRotate final : public Engine::Component {
public:
    void OnDrag(const Engine::PointerEventData& eventData);
    void OnBeginDrag(const Engine::PointerEventData&) { _turn.Reset(); }

protected:
    void Start() override;

private:
    friend struct SceneBindings;

    /// Scenes store it; nothing reads it.
    Engine::Ref<Engine::SceneObject> _model;
    Engine::Ref<Engine::EventTrigger> _eventTrigger;
    Engine::Ref<Engine::SceneObject> _uiCamera;
    DragTurn _turn;
};

} // namespace Zeph
