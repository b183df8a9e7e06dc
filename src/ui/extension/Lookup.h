#pragma once

#include "engine/object/RectTransform.h"
#include "engine/reflect/ClassOf.h"

namespace Zeph::Engine {
class Button;
class Image;
class Text;
} // namespace Zeph::Engine

/// Finding children and their components. What is missing gives null, or with `mustHave` throws an error that names
/// it. Names are compared exactly. Main thread only.
namespace Zeph::UguiExtension {

using Engine::ClassInfo;
using Engine::Ref;

/// The component of that type, or the scene object itself, at a path of names. An empty path means `transform`.
Ref<Engine::Object> Find(const ClassInfo& type, const Ref<Engine::Transform>& transform, StringArg path, bool mustHave);

/// An index outside the children throws, whatever `mustHave` says.
Ref<Engine::Component> FindAt(
    const ClassInfo& type, const Ref<Engine::Transform>& transform, int childIndex, bool mustHave);

template <class T = Engine::Transform>
Ref<T> Find(const Ref<Engine::Transform>& transform, StringArg path, bool mustHave = true)
{
    return Find(Engine::ClassOf<T>(), transform, path, mustHave).template As<T>();
}

Ref<Engine::Button> FindButton(const Ref<Engine::Transform>& transform, StringArg path, bool mustHave = true);
Ref<Engine::Image> FindImage(const Ref<Engine::Transform>& transform, StringArg path, bool mustHave = true);
Ref<Engine::Text> FindText(const Ref<Engine::Transform>& transform, StringArg path, bool mustHave = true);

/// The component of the first rectangle of that name in the subtree, active or not.
Ref<Engine::Component> TotalFind(const ClassInfo& type, const Ref<Engine::Transform>& transform, const String& name);

/// The first active object of that name in the subtree, or its component.
Ref<Engine::SceneObject> GetChildByName(const Ref<Engine::Transform>& transform, const String& name);
Ref<Engine::Component> GetChildByName(
    const ClassInfo& type, const Ref<Engine::Transform>& transform, const String& name);

/// The first descendant of that name that has a rectangle, active or not.
Ref<Engine::SceneObject> GetChildByName(const Ref<Engine::SceneObject>& node, const String& name);

/// Destroys every active object of that name in the subtree, its root included.
void RemoveChildByName(const Ref<Engine::Transform>& transform, const String& name);

/// The child's descendants keep their layers.
void AddChild(const Ref<Engine::Transform>& transform, const Ref<Engine::Transform>& child, int layer = 5,
    bool worldPositionStays = false);

/// They stay until the end of the frame.
void RemoveAllChildren(const Ref<Engine::Transform>& transform);

} // namespace Zeph::UguiExtension
