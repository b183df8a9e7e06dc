#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "engine/object/Object.h"

#include <vector>

namespace Zeph::Engine {

/// A listener that a template sets: the message `Method`, sent to the component `Target`.
struct SavedCall {
    Ref<Object> Target;
    String Method;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// They run before the other listeners, and get the event's argument when it is one number, flag or text.
    std::vector<SavedCall> SavedCalls;

protected:
    void InvokeSaved(const Any& argument) const;
};

/// What a control raises: listeners saved in its template, and those added at run time. Main thread only.
template <class... Args>
class Event : public EventBase {
public:
    void AddListener(const Action<Args...>& listener) { _listeners += listener; }
    void RemoveListener(const Action<Args...>& listener) { _listeners -= listener; }

    /// The saved calls stay.
    void RemoveAllListeners() { _listeners = nullptr; }

    void Invoke(DelegateArgument<Args>... args) const
    {
        // The copy stays whole when a saved call destroys the event's owner.
        const Action<Args...> listeners = _listeners;
        if (!SavedCalls.empty()) {
            if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, Any> && ...))
                InvokeSaved(args...);
            else
                InvokeSaved({});
        }
        if (listeners)
            listeners(args...);
    }

private:
    Action<Args...> _listeners;
};

} // namespace Zeph::Engine
