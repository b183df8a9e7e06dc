/*
 * Sorts the screen's aspect into the accepted range or to one side of it, and derives the design
 * aspect and the viewport from that. The classification is kept in this file and worked out on
 * first need. FitScene pushes the result to the scalers and camera adapters under the scene's
 * roots and records what it used, so that Refit can tell whether anything has changed since.
 */
#include "ui/screen/ScreenAdapt.h"

#include "core/FrameworkConfig.h"
#include "engine/host/Screen.h"
#include "engine/object/Scene.h"
#include "resources/ZPResources.h"
#include "ui/screen/CameraAdapt.h"
#include "ui/screen/ZPCanvasScaler.h"

#include <optional>

namespace Zeph::ScreenAdapt {

using namespace Engine;
using FrameworkConfig::IsPortrait;

namespace {

constexpr float ShortSide = FrameworkConfig::DesignWidth;
constexpr float ShortestLongSide = FrameworkConfig::DesignHeight;
constexpr float ConversionWidth = 750;

AdaptResolution classification = AdaptResolution::Default;
bool blackBarHandled = false;

/// What the scene's scalers and camera adapters were last brought up to date with.
struct Fit {
    AdaptResolution Resolution = AdaptResolution::Default;
    float DesignAspect = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;

    bool operator==(const Fit&) const = default;
};

// Empty until the first fit, which makes the first Refit go through.
std::optional<Fit> fitted;

Fit CurrentFit()
{
    return {Resolution(), DesignAspect(), Screen::Width(), Screen::Height()};
}

void FitScene()
{
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        for (const Ref<ZPCanvasScaler>& scaler : root->GetComponentsInChildren<ZPCanvasScaler>(true))
            scaler->Adapt();
        for (const Ref<CameraAdapt>& adapter : root->GetComponentsInChildren<CameraAdapt>(true))
            adapter->UpdateAspect();
        for (const Ref<CameraAdapt2>& adapter : root->GetComponentsInChildren<CameraAdapt2>(true))
            adapter->UpdateAspect();
    }
    // Recorded last: if an adapter throws, the old record stays and the next Refit tries again.
    fitted = CurrentFit();
}

float LongestLongSide()
{
    return static_cast<float>(InLogin ? FrameworkConfig::LoginHeight : FrameworkConfig::MaxHeight);
}

AdaptResolution Classify(float aspect)
{
    if (aspect > MaxAspect())
        return IsPortrait ? AdaptResolution::Horizontal : AdaptResolution::Vertical;
    // A screen of zero width has the aspect 0 and counts as Expected. So does one of 0 by 0, whose
    // aspect is not a number and fails both comparisons.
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
    // With a short side of 1 and long sides from 2 to 2.5, portrait accepts aspects from 0.4 to
    // 0.5, and landscape from 2 to 2.5.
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
    // In portrait, Horizontal means too wide and takes the upper limit, and Vertical the lower:
    // with a range of 0.4 to 0.5, a screen of 0.8 gets 0.5 and one of 0.32 gets 0.4.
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

Rect Viewport()
{
    if (Resolution() == AdaptResolution::Vertical) {
        // In portrait, a screen of 0.32 with a design aspect of 0.4 gives a height of 0.8, and a
        // bar of 0.1 at each end.
        const float height = ScreenAspect() / DesignAspect();
        return {0, (1 - height) * 0.5f, 1, height};
    }
    if (Resolution() == AdaptResolution::Horizontal) {
        // In portrait, a screen of 0.8 with a design aspect of 0.5 gives margins of 0.1875 and a
        // width of 0.625.
        const float margin = (1 - DesignAspect() / ScreenAspect()) * 0.5f;
        return {margin, 0, 1 - 2 * margin, 1};
    }
    return {0, 0, 1, 1};
}

void ClassifyAgain()
{
    // Replaces a value given through SetResolution too, and then fits the scene without comparing,
    // unlike Refit.
    classification = Classify(ScreenAspect());
    FitScene();
}

void Refit()
{
    if (fitted != CurrentFit())
        FitScene();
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
    // Set for Expected as well, so the first call that completes decides for the process.
    blackBarHandled = true;
}

Vector2 AnchorPosToScreenPixPos(Vector2 pos)
{
    // A camera adapter must have published the viewport first, since its sizes start at 0 and are
    // divisors here. With a RealWidth of 1500, an x of 100 becomes 50. Height times design aspect
    // equals the width of a viewport of the design shape, so both axes then scale alike.
    return {pos.x / (RealWidth / ConversionWidth), pos.y / (RealHeight * DesignAspect() / ConversionWidth)};
}

Vector2 ScreenPixPosToAnchorPos(Vector2 pos)
{
    return {RealWidth * pos.x / ConversionWidth, RealHeight * pos.y * DesignAspect() / ConversionWidth};
}

} // namespace Zeph::ScreenAdapt
