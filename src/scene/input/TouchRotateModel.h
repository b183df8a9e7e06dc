#pragma once

#include "engine/input/events/EventTrigger.h"
#include "scene/input/DragTurn.h"

namespace Zeph {

/// Turns a model about its own up axis while the user drags on an event trigger, and by a degree a frame otherwise.
/// A press stops the idle turn until a drag ends.
class TouchRotateModel final : public Engine::Component {
public:
    void OnDrag(const Engine::PointerEventData& eventData);
    void OnBeginDrag(const Engine::PointerEventData&) { SetTouched(true); }
    void OnPointerDown(const Engine::PointerEventData&) { SetTouched(true); }
    void OnEndDrag(const Engine::PointerEventData&) { SetTouched(false); }

protected:
    void Start() override;
    void Update() override;

private:
    friend struct SceneBindings;

    void SetTouched(bool touched);
    void TurnModel(float degrees);

    Engine::Ref<Engine::SceneObject> _model;
    Engine::Ref<Engine::EventTrigger> _eventTrigger;
    DragTurn _turn;
    bool _touched = false;
};

} // namespace Zeph
