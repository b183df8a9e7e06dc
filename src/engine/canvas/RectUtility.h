#pragma once

#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"

#include <optional>

/// Conversions between rectangles and the screen. A `camera` that is none stands for the overlay. Main thread only.
namespace Zeph::Engine::RectUtility {

/// Where a screen point falls in the plane of `rect`, in its local space; nothing when it misses that plane.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera);

Vector2 LocalToScreen(const RectTransform& rect, Vector2 localPoint, const Ref<Camera>& camera);

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera);

/// The smallest rectangle in the local space of `space` that holds `rect`.
Rect BoundsIn(const Transform& space, const RectTransform& rect);

/// The same for `rect` together with its active descendants.
Rect TreeBoundsIn(const Transform& space, const RectTransform& rect);

/// Makes `rect` cover its parent exactly.
void Stretch(RectTransform& rect);

/// A new object under `parent`, on its layer and covering it.
Ref<SceneObject> CreateCover(const String& name, const Ref<Transform>& parent);

} // namespace Zeph::Engine::RectUtility
