/*
 * Gives a camera the design aspect and, on a screen that needs bars, a viewport that leaves room
 * for them. Both adapters share Letterbox and part ways when no bars are needed: CameraAdapt then
 * publishes the whole screen in ScreenAdapt, while CameraAdapt2 sets only its own camera's
 * viewport.
 */
#include "ui/screen/CameraAdapt.h"

#include "base/Error.h"
#include "base/Format.h"
#include "core/FrameworkConfig.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "ui/screen/ScreenAdapt.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr Rect WholeScreen{0, 0, 1, 1};

void SetRealViewport(Camera& camera, Rect viewport)
{
    const Vector2 screen(Screen::Width(), Screen::Height());
    camera.Viewport = viewport;
    // On a screen of 1000 by 2000, the viewport {0, 0.1, 1, 0.8} gives the origin (0, 200) and a
    // size of 1000 by 1600.
    ScreenAdapt::RealOrigin = viewport.Min() * screen;
    ScreenAdapt::RealWidth = viewport.width * screen.x;
    ScreenAdapt::RealHeight = viewport.height * screen.y;
}

/// Gives the camera the design aspect. Says whether the screen needs bars, and leaves room for them if so.
bool Letterbox(Camera& camera)
{
    camera.SetAspect(ScreenAdapt::DesignAspect());
    const AdaptResolution resolution = ScreenAdapt::Resolution();
    if (resolution != AdaptResolution::Vertical && resolution != AdaptResolution::Horizontal)
        return false;
    SetRealViewport(camera, ScreenAdapt::Viewport());
    return true;
}

} // namespace

void CameraAdapt::UpdateAspect()
{
    Camera& camera = *GetSceneObject()->GetOrAddComponent<Camera>();
    if (!Letterbox(camera) && ScreenAdapt::Resolution() == AdaptResolution::Expected)
        SetRealViewport(camera, WholeScreen);
}

void CameraAdapt2::UpdateAspect()
{
    using namespace FrameworkConfig;
    Camera& camera = *GetSceneObject()->GetOrAddComponent<Camera>();
    // Keeps size times aspect constant, and with it the width of view. For a design of 1 by 2 and
    // a design aspect of 0.4, a size of 5 becomes 5 * 0.5 / 0.4 = 6.25, and both products are 2.5.
    if (camera.Orthographic && IsPortrait)
        camera.OrthographicSize = InitOrthograhpicSize * DesignWidth / DesignHeight / ScreenAdapt::DesignAspect();
    if (Letterbox(camera))
        return;
    // Resolution() classifies when it finds Default and so never returns it; only a stored value
    // outside the enum gets here.
    if (ScreenAdapt::Resolution() != AdaptResolution::Expected)
        throw Error("Undefined ScreenAdapt.Resolution: " + ToString(static_cast<int>(ScreenAdapt::Resolution())));
    camera.Viewport = WholeScreen;
}

} // namespace Zeph
