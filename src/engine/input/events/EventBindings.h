#pragma once

#include "engine/input/events/Event.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

/// Registers the class of the events with these arguments.
template <class... Args>
void RegisterEvent(Registry& registry, const char* name)
{
    using Type = Event<Args...>;
    registry.Class<Type>(name)
        .Method("AddListener", &Type::AddListener, {"listener"})
        .Method("RemoveListener", &Type::RemoveListener, {"listener"})
        .Method("RemoveAllListeners", &Type::RemoveAllListeners);
}

/// The accessors with which templates save an event field of the class `Owner`, as its list of saved calls.
template <class Owner, auto Field>
struct CallsOf {
    static std::vector<SavedCall> Get(const Owner& owner) { return (owner.*Field).SavedCalls; }
    static void Set(Owner& owner, const std::vector<SavedCall>& calls) { (owner.*Field).SavedCalls = calls; }
};

} // namespace Zeph::Engine
