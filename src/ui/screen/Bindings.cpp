/*
 * Registers the screen code's adapters, scaler and camera calls with the registry, under the names
 * given here as strings. Components are tied to their class, while the free functions of a
 * namespace are gathered under a static name.
 */
#include "ui/screen/Bindings.h"

#include "engine/reflect/Registry.h"
#include "ui/screen/BannerAdapter.h"
#include "ui/screen/CameraAdapt.h"
#include "ui/screen/ScreenAdapt.h"
#include "ui/screen/UiCameraBinder.h"
#include "ui/screen/ZPCanvasScaler.h"

namespace Zeph {

using namespace Engine;

void RegisterScreenBindings(Registry& registry)
{
    registry.Enum<AdaptResolution>("AdaptResolution")
        .Value("Default", AdaptResolution::Default)
        .Value("Horizontal", AdaptResolution::Horizontal)
        .Value("Expected", AdaptResolution::Expected)
        .Value("Vertical", AdaptResolution::Vertical);

    // Resolution is the only property here with a setter. Setting it just stores the value:
    // scalers and cameras follow at the next fit, such as the one that SetBannerAdapter asks for.
    registry.Static("ScreenAdapt")
        .Property("DesignAspect", &ScreenAdapt::DesignAspect)
        .Property("Resolution", &ScreenAdapt::Resolution, &ScreenAdapt::SetResolution)
        .Property("RealCenter", &ScreenAdapt::RealCenter)
        .Method("HandleBlackBar", &ScreenAdapt::HandleBlackBar)
        .Method("AnchorPosToScreenPixPos", &ScreenAdapt::AnchorPosToScreenPixPos, {"pos"})
        .Method("ScreenPixPosToAnchorPos", &ScreenAdapt::ScreenPixPosToAnchorPos, {"pos"});

    registry.Component<CameraAdapt>("CameraAdapt").Method("UpdateAspect", &CameraAdapt::UpdateAspect);
    registry.Component<CameraAdapt2>("CameraAdapt2")
        .SavedAndBound("InitOrthograhpicSize", &CameraAdapt2::InitOrthograhpicSize)
        .Method("UpdateAspect", &CameraAdapt2::UpdateAspect);
    // The second type names the base class. CoversMargins is registered as saved only, unlike
    // InitOrthograhpicSize above.
    registry.Component<ZPCanvasScaler, CanvasScaler>("ZPCanvasScaler")
        .Saved("CoversMargins", &ZPCanvasScaler::CoversMargins);
    registry.Component<UiCameraBinder>("UiCameraBinder");

    registry.Static("BannerAdapter").Method("SetBannerAdapter", &BannerAdapter::SetBannerAdapter, {"inLogin"});

    // Both overloads go by one name, so each has to be picked by its parameter type.
    registry.Static("UiCamera")
        .Property("Camera", &UiCamera::Camera)
        .Method("BindCanvas", Overload<const Ref<Transform>&>(&UiCamera::BindCanvas), {"transform"})
        .Method("BindCanvas", Overload<const Ref<Canvas>&>(&UiCamera::BindCanvas), {"canvas"})
        .Method("Clear", &UiCamera::Clear);
}

} // namespace Zeph
