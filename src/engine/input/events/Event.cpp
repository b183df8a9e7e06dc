/*
 * Sends an event's saved calls as messages, in their stored order.
 */
#include "engine/input/events/Event.h"

#include "base/Error.h"
#include "engine/reflect/Messages.h"

namespace Zeph::Engine {

void EventBase::InvokeSaved(const Any& argument) const
{
    // A copy, because a called method may change the list or destroy its owner.
    const std::vector<SavedCall> calls = SavedCalls;
    for (const SavedCall& call : calls) {
        // Calls without a target are skipped; an undelivered message ends the loop.
        if (call.Target && !DeliverMessage(*call.Target, call.Method, argument))
            throw InvalidOperationError("The target of a saved call has no method '" + call.Method + "'.");
    }
}

} // namespace Zeph::Engine
