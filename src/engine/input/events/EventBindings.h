#pragma once

#include "engine/input/events/Event.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

/// Registers the class of the events with these arguments, whose names `Invoke` takes. Invoking one runs its listeners
/// as the control's own event does, so that script code and tests can press what has no pointer on it.
template <class... Args>
void RegisterEvent(Registry& registry, const char* name, ParameterNames arguments = {})
{
    using Type = Event<Args...>;
    registry.Class<Type>(name)
        .Method("AddListener", &Type::AddListener, {"listener"})
        .Method("RemoveListener", &Type::RemoveListener, {"listener"})
        .Method("RemoveAllListeners", &Type::RemoveAllListeners)
        .Method("Invoke", &Type::Invoke, arguments);
}

/// The accessors with which templates save an event field of the class `Owner`, as its list of saved calls.
template <class Owner, auto Field>
struct CallsOf {
    static std::vector<SavedCall> Get(const Owner& owner) { return (owner.*Field).SavedCalls; }
    static void Set(Owner& owner, const std::vector<SavedCall>& calls) { (owner.*Field).SavedCalls = calls; }
};

} // namespace Zeph::Engine
