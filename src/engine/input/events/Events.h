#pragma once

#include "engine/host/Log.h"
#include "engine/input/events/EventData.h"
#include "engine/input/events/Handlers.h"
#include "engine/object/Transform.h"

/// Delivery of events to handlers. An event kind is named by its operation: `&IDragHandler::OnDrag`. Main thread only.
namespace Zeph::Engine::Events {

/// Runs every enabled handler on one object and says whether it has any. An exception in a handler is logged.
template <class Handler, class Data>
bool Execute(Ref<SceneObject> target, void (Handler::*operation)(Data&), std::type_identity_t<Data>& data)
{
    if (!target)
        return false;
    bool handled = false;
    target->ForEachEnabled<Handler>([&](Handler& handler) {
        handled = true;
        Log::Guard([&] { (handler.*operation)(data); });
    });
    return handled;
}

/// The nearest object from `start` upwards that has an enabled handler of that kind, or none.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> start)
{
    for (; start; start = start->Parent()) {
        bool found = false;
        start->ForEachEnabled<Handler>([&](Handler&) { found = true; });
        if (found)
            return start;
    }
    return nullptr;
}

/// Delivers the event to the nearest object from `start` upwards that handles it, and returns that object.
template <class Handler, class Data>
Ref<SceneObject> Bubble(
    const Ref<SceneObject>& start, void (Handler::*operation)(Data&), std::type_identity_t<Data>& data)
{
    Ref<SceneObject> target = FindHandler<Handler>(start);
    Execute(target, operation, data);
    return target;
}

} // namespace Zeph::Engine::Events
