/*
 * Derives the scaler's reference size from the design aspect, and in the overlay confines the
 * canvas to the letterboxed viewport. Awake does the first once; a later fit of the scene calls
 * Adapt again.
 */
#include "ui/screen/ZPCanvasScaler.h"

#include "core/FrameworkConfig.h"
#include "ui/screen/BannerAdapter.h"
#include "ui/screen/ScreenAdapt.h"

namespace Zeph {

void ZPCanvasScaler::Awake()
{
    CanvasScaler::Awake();
    Adapt();
}

void ZPCanvasScaler::Adapt()
{
    using FrameworkConfig::IsPortrait;
    constexpr float ShortSide = FrameworkConfig::DesignWidth;

    UiScaleMode = ScaleMode::ScaleWithScreenSize;
    // In portrait, Horizontal means that the screen is too wide, so the height decides the scale;
    // otherwise the width does.
    MatchWidthOrHeight = (ScreenAdapt::Resolution() == AdaptResolution::Horizontal) == IsPortrait ? 1 : 0;
    const float aspect = ScreenAdapt::DesignAspect();
    // A short side of 1000 and an aspect of 0.5 give 1000 by 2000 in portrait.
    ReferenceResolution =
        IsPortrait ? Engine::Vector2(ShortSide, ShortSide / aspect) : Engine::Vector2(aspect * ShortSide, ShortSide);
}

Engine::Rect ZPCanvasScaler::OverlayArea(Engine::Vector2 screen) const
{
    // The banner's bars lie on the margins, so its canvas must not be held to the viewport.
    if (CoversMargins || GetComponent<Engine::Canvas>() == BannerAdapter::BannerCanvas)
        return CanvasScaler::OverlayArea(screen);
    const Engine::Rect viewport = ScreenAdapt::Viewport();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

} // namespace Zeph
