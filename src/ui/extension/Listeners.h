#pragma once

#include "engine/input/events/EventTrigger.h"

/// Listeners on controls, event triggers and models. Main thread only.
namespace Zeph::UguiExtension {

using Engine::Ref;

/// Replaces the listeners that were added at run time; null only removes them.
template <class T>
void SetListener(Engine::Event<T>& event, const std::type_identity_t<Action<T>>& listener)
{
    event.RemoveAllListeners();
    if (listener)
        event.AddListener(listener);
}

/// Adds a callback to the event trigger of the component's object, and the trigger if there is none. `isClearAll` first
/// drops its entries of every kind.
void SetListener(const Ref<Engine::Component>& obj, Engine::EventTriggerType type,
    const Action<Engine::BaseEventData&>& callback, bool isClearAll = true);

void RemoveListener(
    const Ref<Engine::Component>& obj, Engine::EventTriggerType type, const Action<Engine::BaseEventData&>& callback);

/// Gets the model and the pointer's place on the screen. A model has one listener of each kind.
using ModelListener = Action<Ref<Engine::SceneObject>, Engine::Vector2>;

void Add3DPressDownListener(const Ref<Engine::SceneObject>& go, const ModelListener& callback);
void Add3DPressUpListener(const Ref<Engine::SceneObject>& go, const ModelListener& callback);
void Add3DClickListener(const Ref<Engine::SceneObject>& go, const ModelListener& callback);
void Add3DLongClickListener(const Ref<Engine::SceneObject>& go, const ModelListener& callback);
void Add3DBreakLongListener(const Ref<Engine::SceneObject>& go, const ModelListener& callback);

void Remove3DPressDownListener(const Ref<Engine::SceneObject>& go);
void Remove3DPressUpListener(const Ref<Engine::SceneObject>& go);
void Remove3DClickListener(const Ref<Engine::SceneObject>& go);
void Remove3DLongClickListener(const Ref<Engine::SceneObject>& go);
void Remove3DBreakLongListener(const Ref<Engine::SceneObject>& go);

} // namespace Zeph::UguiExtension
