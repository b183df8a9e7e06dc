/*
 * Start connects the trigger's drag events, and each of them turns the camera by the degrees that
 * _turn makes of the x movement since the last one.
 */
#include "scene/input/TouchRotate.h"

#include "engine/object/Transform.h"
#include "scene/SceneData.h"
#include "scene/input/TriggerEntry.h"

namespace Zeph {

using namespace Engine;

void TouchRotate::OnDrag(const PointerEventData& eventData)
{
    const Ref<Transform> camera = Required(*this, _uiCamera, "_uiCamera")->GetTransform();
    // Multiplied from the left, the turn is about the world's y axis; from the right it would be
    // about the camera's own, possibly tilted one. A move of 40 pixels gives 10 degrees.
    camera->SetRotation(FromEuler({0, _turn.MoveTo(eventData.Position.x), 0}) * camera->Rotation());
}

void TouchRotate::Start()
{
    EventTrigger& trigger = *Required(*this, _eventTrigger, "_eventTrigger");
    AddTriggerEntry(trigger, EventTriggerType::Drag, this, &TouchRotate::OnDrag);
    AddTriggerEntry(trigger, EventTriggerType::BeginDrag, this, &TouchRotate::OnBeginDrag);
}

} // namespace Zeph
