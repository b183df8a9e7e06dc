#include "ui/screen/BannerAdapter.h"

#include "core/FrameworkConfig.h"
#include "engine/object/Scene.h"
#include "ui/extension/Lookup.h"
#include "ui/screen/ScreenAdapt.h"

namespace Zeph::BannerAdapter {

using namespace Engine;

namespace {

/// Two bars that face each other.
void SetBars(const char* first, const char* second, bool shown, Vector2 firstPosition)
{
    for (const auto& [name, position] : {std::pair(first, firstPosition), std::pair(second, -firstPosition)}) {
        const auto bar = UguiExtension::Find<RectTransform>(BannerCanvas->GetTransform(), name);
        if (shown)
            bar->SetAnchoredPosition(position);
        bar->GetSceneObject()->SetActive(shown);
    }
}

} // namespace

void SetBannerAdapter(bool inLogin)
{
    using namespace ScreenAdapt;
    constexpr float Width = FrameworkConfig::DesignWidth;

    InLogin = inLogin;
    // Leaving the login narrows the accepted range, and a script that classifies a resized window again comes here
    // too: the bars must not move while the camera and the canvases stay where they were.
    Refit();
    if (!BannerCanvas)
        return;
    const Ref<SceneObject> banner = BannerCanvas->GetSceneObject();
    if (inLogin)
        Scene::DontDestroyOnLoad(banner);

    const bool vertical = Resolution() == AdaptResolution::Vertical;
    if (!vertical && Resolution() != AdaptResolution::Horizontal) {
        // Bars that a shape before a resize needed would cover a screen that needs none.
        banner->SetActive(false);
        return;
    }
    if (!inLogin)
        banner->SetActive(true);
    SetBars("Top", "Bottom", vertical, {0, -(1 / ScreenAspect() - 1 / DesignAspect()) * Width * 0.5f});
    SetBars("left", "right", !vertical, {(1 - ScreenAspect() / DesignAspect()) * 0.5f * -Width, 0});
}

} // namespace Zeph::BannerAdapter
