#include "ui/screen/ZPCanvasScaler.h"

#include "core/FrameworkConfig.h"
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
    MatchWidthOrHeight = (ScreenAdapt::Resolution() == AdaptResolution::Horizontal) == IsPortrait ? 1 : 0;
    const float aspect = ScreenAdapt::DesignAspect();
    ReferenceResolution =
        IsPortrait ? Engine::Vector2(ShortSide, ShortSide / aspect) : Engine::Vector2(aspect * ShortSide, ShortSide);
}

} // namespace Zeph
