#pragma once

#include "engine/object/Transform.h"

/// Copies have the saved fields of the original's registered components; a reference to something inside the original
/// becomes one to its counterpart. Main thread.
namespace Zeph::Engine {

/// A copy of the object and its descendants, with the same name and local placement. Its components wake only when all
/// of it is in place.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent = nullptr);

/// A copy that stays outside the scene until SetParent is called on it, even with null.
Ref<SceneObject> CopyAsTemplate(const Ref<SceneObject>& original);

} // namespace Zeph::Engine
