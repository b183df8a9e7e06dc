#pragma once

#include "engine/input/events/EventTrigger.h"

namespace Zeph {

/// Makes an event trigger call a method of `listener` for as long as that component exists.
template <class T>
void AddTriggerEntry(Engine::EventTrigger& trigger, Engine::EventTriggerType type, T* listener,
    void (T::*method)(const Engine::PointerEventData&))
{
    trigger.Add(type, [self = Engine::Ref<T>(listener), method](Engine::BaseEventData& data) {
        const auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data);
        if (self && pointer)
            (*self.*method)(*pointer);
    });
}

} // namespace Zeph
