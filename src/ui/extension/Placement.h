#pragma once

#include "engine/object/RectTransform.h"
#include "engine/text/TextSettings.h"

/// Sizes and positions. Those that need a rectangle throw an invalid-cast error for a plain transform.
/// Main thread only.
namespace Zeph::UguiExtension {

using Engine::Ref;

/// Gives `size` back.
Engine::Vector2 SetSizeDelta(const Ref<Engine::Transform>& transform, Engine::Vector2 size);
Engine::Vector2 GetSizeDelta(const Ref<Engine::Transform>& transform);

Engine::Vector2 AnchoredPosition(const Ref<Engine::Transform>& transform);
void SetAnchorPos(const Ref<Engine::Transform>& transform, Engine::Vector2 pos);
void SetAnchorPosX(const Ref<Engine::Transform>& transform, float x);
void SetAnchorPosY(const Ref<Engine::Transform>& transform, float y);

/// Turns it by half a circle.
void InvertLocalEulerByAxisZ(const Ref<Engine::Transform>& transform, bool isInvert = true);

/// Gives it its preferred size plus the offset, along axis 0, axis 1 or, with -1, both. Returns the size delta.
Engine::Vector2 FitToAllChild(
    const Ref<Engine::RectTransform>& rect, int axis = -1, float horizontalOffset = 0, float verticalOffset = 0);

void SetPivot(const Ref<Engine::RectTransform>& rect, Engine::TextAnchor anchor, bool withParent = false);

/// Where the interface's camera sees it, passed through `ScreenAdapt::ScreenPixPosToAnchorPos`.
Engine::Vector2 ConvertToScreenPos(const Ref<Engine::Transform>& transform);

} // namespace Zeph::UguiExtension
