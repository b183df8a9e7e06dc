#pragma once

#include "engine/math/Rect.h"

namespace Zeph {

/// How the screen's shape relates to those that the layout accepts. In portrait, `Horizontal` leaves bars at the sides
/// and `Vertical` at the top and bottom. `Default` means not yet classified.
enum class AdaptResolution { Default, Horizontal, Expected, Vertical };

/// Fits the one design screen to a real screen of any shape. Aspects are width over height. Main thread only.
namespace ScreenAdapt {

/// The letterboxed viewport in pixels, as the camera adapters last left it.
inline Engine::Vector2 RealOrigin{0.0f};
inline float RealWidth = 0;
inline float RealHeight = 0;

/// The login screen accepts a taller shape.
inline bool InLogin = false;

float ScreenAspect();
float MaxAspect();
float MinAspect();

/// The screen's aspect, held to the accepted range.
float DesignAspect();

/// Worked out at the first read and kept; setting `Default` has it worked out again.
AdaptResolution Resolution();
void SetResolution(AdaptResolution resolution);

/// The part of the screen that the layout is shown in, in units of the screen's size, by the classification as it is
/// now: all of it for `Expected` and `Default`.
Engine::Rect Viewport();

/// Works the classification out afresh and brings every canvas scaler and camera adapter in the scene up to date with
/// it, for a classification made before `InLogin` was known.
void ClassifyAgain();

/// Brings every canvas scaler and camera adapter in the scene up to date with the classification, the accepted range
/// and the screen as they are now, unless they were brought up to date with the same ones before. The range changes
/// with `InLogin`, and the screen when a window is resized.
void Refit();

Engine::Vector2 RealCenter();

/// Covers the margins with the black-bar template, once in a process.
void HandleBlackBar();

/// The first divides by the viewport's pixels to the design unit and the second multiplies, the other way round from
/// what their names say. Script code depends on it.
Engine::Vector2 AnchorPosToScreenPixPos(Engine::Vector2 pos);
Engine::Vector2 ScreenPixPosToAnchorPos(Engine::Vector2 pos);

} // namespace ScreenAdapt
} // namespace Zeph
