/*
 * A press or the start of a drag sets _touched, which halts the idle turn in Update, and the end
 * of a drag clears it. In between, drag events turn the model by the x movement that _turn
 * converts to degrees.
 */
#include "scene/input/TouchRotateModel.h"

#include "engine/object/Transform.h"
#include "scene/SceneData.h"
#include "scene/input/TriggerEntry.h"

namespace Zeph {

using namespace Engine;

void TouchRotateModel::OnDrag(const PointerEventData& eventData)
{
    // The model turns against the sign of the movement: 40 pixels to the right give -10 degrees.
    TurnModel(-_turn.MoveTo(eventData.Position.x));
}

void TouchRotateModel::Start()
{
    EventTrigger& trigger = *Required(*this, _eventTrigger, "_eventTrigger");
    AddTriggerEntry(trigger, EventTriggerType::Drag, this, &TouchRotateModel::OnDrag);
    AddTriggerEntry(trigger, EventTriggerType::BeginDrag, this, &TouchRotateModel::OnBeginDrag);
    AddTriggerEntry(trigger, EventTriggerType::EndDrag, this, &TouchRotateModel::OnEndDrag);
    AddTriggerEntry(trigger, EventTriggerType::PointerDown, this, &TouchRotateModel::OnPointerDown);
}

void TouchRotateModel::Update()
{
    // The step does not depend on the frame time, so 60 frames a second give 60 degrees and 30
    // frames give 30.
    if (!_touched)
        TurnModel(-1);
}

void TouchRotateModel::SetTouched(bool touched)
{
    _touched = touched;
    // Forgetting the last x makes a new drag begin with a turn of 0 and not with a jump from where
    // the previous one ended.
    _turn.Reset();
}

void TouchRotateModel::TurnModel(float degrees)
{
    Required(*this, _model, "_model")->GetTransform()->Rotate({0, degrees, 0});
}

} // namespace Zeph
