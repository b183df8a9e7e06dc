#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Reports that a scene or template breaks one of a component's conditions: throws an invalid-operation error that
/// names the component and its object. The component is disabled first, so that the error comes once and not each
/// frame.
[[noreturn]] void RejectSceneData(Engine::Component& component, const String& problem);

/// The value of a saved field that must be set.
template <class T>
const Engine::Ref<T>& Required(Engine::Component& component, const Engine::Ref<T>& value, const char* field)
{
    if (!value)
        RejectSceneData(component, String(field) + " is not set");
    return value;
}

} // namespace Zeph
