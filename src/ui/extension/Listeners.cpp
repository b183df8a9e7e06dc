/*
 * Attaches callbacks in two ways. SetListener and RemoveListener edit the entries of an
 * EventTrigger, which they reach through the component cache; the 3D functions set or clear one
 * callback field of a ModelClick through Listen and StopListening. The adding side creates the
 * component it needs, the removing side does not.
 */
#include "ui/extension/Listeners.h"

#include "scene/input/ModelClick.h"
#include "ui/extension/ComponentCache.h"

namespace Zeph::UguiExtension {

using namespace Engine;

namespace {

using ModelCallback = Action<Vector2> ModelClick::*;

// The field holds a callback that gets only the position, so the lambda supplies the model. It
// captures both by value because it runs after this call has returned. Assigning replaces the
// earlier callback of that kind.
void Listen(const Ref<SceneObject>& go, ModelCallback kind, const ModelListener& callback)
{
    (*go->GetOrAddComponent<ModelClick>()).*kind = [go, callback](Vector2 position) { callback(go, position); };
}

void StopListening(const Ref<SceneObject>& go, ModelCallback kind)
{
    if (const Ref<ModelClick> model = go->GetComponent<ModelClick>())
        (*model).*kind = nullptr;
}

} // namespace

void SetListener(
    const Ref<Component>& obj, EventTriggerType type, const Action<BaseEventData&>& callback, bool isClearAll)
{
    EventTrigger& trigger = *GetComponentCache<EventTrigger>(obj->GetSceneObject(), true);
    // By default a second call drops what the first one added, even for another event type; pass
    // false to keep it. A null list is replaced too, since the loop below needs one.
    if (isClearAll || !trigger.Triggers)
        trigger.Triggers = {};
    for (const auto& entry : trigger.Triggers) {
        if (entry && entry->EventId == type) {
            entry->Callback.AddListener(callback);
            return;
        }
    }
    trigger.Add(type, callback);
}

void RemoveListener(const Ref<Component>& obj, EventTriggerType type, const Action<BaseEventData&>& callback)
{
    const Ref<EventTrigger> trigger = GetComponentCache<EventTrigger>(obj->GetSceneObject());
    if (!trigger || !trigger->Triggers)
        return;
    // Goes through all entries, as a trigger may hold several of one type. Entries stay even when
    // their last listener goes.
    for (const auto& entry : trigger->Triggers) {
        if (entry && entry->EventId == type)
            entry->Callback.RemoveListener(callback);
    }
}

void Add3DPressDownListener(const Ref<SceneObject>& go, const ModelListener& callback)
{
    Listen(go, &ModelClick::PressDownCallback, callback);
}

void Add3DPressUpListener(const Ref<SceneObject>& go, const ModelListener& callback)
{
    Listen(go, &ModelClick::PressUpCallback, callback);
}

void Add3DClickListener(const Ref<SceneObject>& go, const ModelListener& callback)
{
    Listen(go, &ModelClick::ClickCallback, callback);
}

void Add3DLongClickListener(const Ref<SceneObject>& go, const ModelListener& callback)
{
    Listen(go, &ModelClick::LongClickCallBack, callback);
}

void Add3DBreakLongListener(const Ref<SceneObject>& go, const ModelListener& callback)
{
    Listen(go, &ModelClick::BreakLongClickCallback, callback);
}

// Clears the field and leaves the ModelClick on the object, as do the four functions below.
void Remove3DPressDownListener(const Ref<SceneObject>& go)
{
    StopListening(go, &ModelClick::PressDownCallback);
}

void Remove3DPressUpListener(const Ref<SceneObject>& go)
{
    StopListening(go, &ModelClick::PressUpCallback);
}

void Remove3DClickListener(const Ref<SceneObject>& go)
{
    StopListening(go, &ModelClick::ClickCallback);
}

void Remove3DLongClickListener(const Ref<SceneObject>& go)
{
    StopListening(go, &ModelClick::LongClickCallBack);
}

void Remove3DBreakLongListener(const Ref<SceneObject>& go)
{
    StopListening(go, &ModelClick::BreakLongClickCallback);
}

} // namespace Zeph::UguiExtension
