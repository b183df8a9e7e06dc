#include "engine/input/events/EventTrigger.h"

namespace Zeph::Engine {

void EventTrigger::Add(EventTriggerType type, const Action<BaseEventData&>& callback)
{
    const auto entry = std::make_shared<Entry>();
    entry->EventId = type;
    entry->Callback.AddListener(callback);
    Triggers.Add(entry);
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) const
{
    if (!Triggers)
        return;
    for (const std::shared_ptr<Entry>& entry : Triggers) {
        if (entry && entry->EventId == type)
            entry->Callback.Invoke(data);
    }
}

} // namespace Zeph::Engine
