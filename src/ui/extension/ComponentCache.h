#pragma once

#include "base/List.h"
#include "engine/object/Component.h"
#include "engine/reflect/ClassOf.h"

/// Component lookups that are remembered by type and object. A hit allocates nothing, a component that was destroyed
/// is looked up again, and whatever is missing gives null. Main thread only.
namespace Zeph::UguiExtension {

using Engine::ClassInfo;
using Engine::Ref;

/// The component of the object at `path` below `obj`.
Ref<Engine::Component> GetComponentCache(
    const ClassInfo& type, const Ref<Engine::SceneObject>& obj, bool ifNullAdd = false, StringArg path = u"");

template <class T>
Ref<T> GetComponentCache(const Ref<Engine::SceneObject>& obj, bool ifNullAdd = false, StringArg path = u"")
{
    return GetComponentCache(Engine::ClassOf<T>(), obj, ifNullAdd, path).template As<T>();
}

/// Of the first direct child that has one.
Ref<Engine::Component> GetComponentCacheInChildren(const ClassInfo& type, const Ref<Engine::SceneObject>& obj);

/// Of all descendants, active or not, depth first; the object's own is left out.
List<Ref<Engine::Component>> GetComponentCacheListInChildren(
    const ClassInfo& type, const Ref<Engine::SceneObject>& obj);

} // namespace Zeph::UguiExtension
