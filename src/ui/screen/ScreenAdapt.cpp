#include "ui/screen/ScreenAdapt.h"

#include "core/FrameworkConfig.h"
#include "engine/host/Screen.h"
#include "engine/object/Scene.h"
#include "resources/ZPResources.h"
#include "ui/screen/CameraAdapt.h"
#include "ui/screen/ZPCanvasScaler.h"

namespace Zeph::ScreenAdapt {

using namespace Engine;
using FrameworkConfig::IsPortrait;

namespace {

constexpr float ShortSide = FrameworkConfig::DesignWidth;
constexpr float ShortestLongSide = FrameworkConfig::DesignHeight;
constexpr float ConversionWidth = 750;

AdaptResolution classification = AdaptResolution::Default;
bool blackBarHandled = false;

float LongestLongSide()
{
    return static_cast<float>(InLogin ? FrameworkConfig::LoginHeight : FrameworkConfig::MaxHeight);
}

AdaptResolution Classify(float aspect)
{
    if (aspect > MaxAspect())
        return IsPortrait ? AdaptResolution::Horizontal : AdaptResolution::Vertical;
    if (aspect < MinAspect() && aspect > 0)
        return IsPortrait ? AdaptResolution::Vertical : AdaptResolution::Horizontal;
    return AdaptResolution::Expected;
}

} // namespace

float ScreenAspect()
{
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float MaxAspect()
{
    return IsPortrait ? ShortSide / ShortestLongSide : LongestLongSide() / ShortSide;
}

float MinAspect()
{
    return IsPortrait ? ShortSide / LongestLongSide() : ShortestLongSide / ShortSide;
}

float DesignAspect()
{
    if (Resolution() == AdaptResolution::Expected)
        return ScreenAspect();
    return (Resolution() == AdaptResolution::Horizontal) == IsPortrait ? MaxAspect() : MinAspect();
}

AdaptResolution Resolution()
{
    if (classification == AdaptResolution::Default)
        classification = Classify(ScreenAspect());
    return classification;
}

void SetResolution(AdaptResolution resolution)
{
    classification = resolution;
}

void ClassifyAgain()
{
    classification = Classify(ScreenAspect());
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        for (const Ref<ZPCanvasScaler>& scaler : root->GetComponentsInChildren<ZPCanvasScaler>(true))
            scaler->Adapt();
        for (const Ref<CameraAdapt>& adapter : root->GetComponentsInChildren<CameraAdapt>(true))
            adapter->UpdateAspect();
        for (const Ref<CameraAdapt2>& adapter : root->GetComponentsInChildren<CameraAdapt2>(true))
            adapter->UpdateAspect();
    }
}

Vector2 RealCenter()
{
    return Vector2(RealWidth, RealHeight) * 0.5f;
}

void HandleBlackBar()
{
    if (blackBarHandled)
        return;
    if (Resolution() == AdaptResolution::Vertical)
        Scene::DontDestroyOnLoad(ZPResources::LoadInstance("pfb_BlackBarVertical"));
    else if (Resolution() == AdaptResolution::Horizontal)
        Scene::DontDestroyOnLoad(ZPResources::LoadInstance("pfb_BlackBarHorizontal"));
    blackBarHandled = true;
}

Vector2 AnchorPosToScreenPixPos(Vector2 pos)
{
    return {pos.x / (RealWidth / ConversionWidth), pos.y / (RealHeight * DesignAspect() / ConversionWidth)};
}

Vector2 ScreenPixPosToAnchorPos(Vector2 pos)
{
    return {RealWidth * pos.x / ConversionWidth, RealHeight * pos.y * DesignAspect() / ConversionWidth};
}

} // namespace Zeph::ScreenAdapt
