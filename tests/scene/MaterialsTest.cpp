/*
 * Renders a 40 x 40 square with different helper components beside it and checks pixels, render
 * queues, lightmap indices and sorting orders. Each test builds a prefab from JSON, lets frames
 * pass so that the components can act, and then reads the screen or the renderer. Several checks
 * also make sure that a component leaves the shared material asset as it was.
 */
#include "SceneTest.h"

#include "engine/canvas/GraphicRaycaster.h"
#include "engine/render/device/Device.h"
#include "engine/render/renderers/LightmapSettings.h"
#include "scene/materials/IndexColor.h"
#include "scene/materials/ModelAlpha.h"
#include "scene/sorting/EffectExtension.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using MaterialsTest = SceneTest;

TEST_F(MaterialsTest, IndexColorPaintsOneTexelWithOneUploadAFrame)
{
    content.Add("Index.mat", R"({"Shader": {"asset": "Shaders/IndexColor"}})");
    // Scaled by 4, the square covers 160 pixels, from 20 to 180 on both axes. Its 32 x 32 texels
    // are therefore 5 pixels wide.
    Load(R"({"components": {"Transform": {"LocalScale": [4,4,1]}, "IndexColor": {"Renderer": ""}, )" + Square("Index") +
        "}}");
    StepFrames();
    const int64_t uploads = Device::Work().TextureUploads;
    // Index 33 is column 1 of row 1, so its texel starts at 20 + 5 = 25. Index 1023 is column 31
    // of row 31 and starts at 20 + 155 = 175.
    At<IndexColor>("")->SetColor(33, {1, 0, 0});
    At<IndexColor>("")->SetColor(1023, {0, 1, 0});
    StepFrames(3);

    // Two colours set before the same frame share one upload, and the two idle frames after it add
    // none.
    EXPECT_EQ(Device::Work().TextureUploads, uploads + 1);
    EXPECT_EQ(CountPixels({25, 25, 5, 5}, IsColor(255, 0, 0)), 25);
    EXPECT_EQ(CountPixels({175, 175, 5, 5}, IsColor(0, 255, 0)), 25);
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255)), 160 * 160 - 50);
    // The texture must not end up in the material asset, where other users of that material would
    // see it.
    EXPECT_FALSE(At<Renderer>("")->SharedMaterial()->GetTexture("_IndexTex"));
    EXPECT_THAT([&] { At<IndexColor>("")->SetColor(1024, {}); },
        testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("IndexColor")));
}

TEST_F(MaterialsTest, ModelAlphaBlendsInEachMode)
{
    using Mode = ModelAlpha::RenderingMode;
    camera->BackgroundColor = {0, 0, 1};
    Load(R"({"components": {"ModelAlpha": {"_enableInit": true, "_initAlpha": 0.25}, )" + Square() + "}}");
    StepFrames();
    // An alpha of 0.25 over the blue background gives 0.25 * 255 = 64 red and 191 blue.
    EXPECT_THAT(Pixel(100, 100), IsColor(64, 0, 191));
    EXPECT_EQ(ZPResources::Load<Material>("Red")->GetColor("_Color").a, 1);

    // At alpha 0.25 the cutout mode drops the pixel, so only the background is left. The undefined
    // value 9 ends with the same queue and blending as Transparent.
    const std::tuple<Mode, int, int> cases[] = {{Mode::Opaque, 2000, 255}, {Mode::Cutout, 2450, 0},
        {Mode::Transparent, 3000, 64}, {static_cast<Mode>(9), 3000, 64}};
    for (const auto& [mode, queue, red] : cases) {
        At<ModelAlpha>("")->SwitchRenderingMode(mode);
        StepFrames();
        EXPECT_THAT(Pixel(100, 100), IsColor(red, 0, 255 - red)) << queue;
        EXPECT_EQ(At<Renderer>("")->SharedMaterial()->RenderQueue(), queue);
    }
    At<ModelAlpha>("")->SetAlpha(0.75f);
    StepFrames();
    EXPECT_THAT(Pixel(100, 100), IsColor(191, 0, 64));
}

TEST_F(MaterialsTest, LightmapsAreAddedOnceAndLightTheirRenderers)
{
    const auto light = New<Texture2D>(2, 1);
    light->SetPixel(1, 0, {0.5f, 0.5f, 0.5f});
    content.Add("Light.png", std::string(AsText(light->EncodeToPng())));
    content.Add("Light.png.meta", R"({"Filter": "Point"})");
    // One lightmap is there beforehand, so the prefab's own must land at index 1, not 0.
    LightmapSettings::Lightmaps = {{Texture2D::White()}};
    Load(R"({"components": {"PrefabLightmapData": {"m_Lightmaps": [{"asset": "Light"}], "m_Lightmaps2": [null],
        "m_RendererInfo": [{"renderer": "", "lightmapOffsetScale": [0.5, 1, 0.5, 0]}]}, )" +
        Square() + "}}");
    StepFrames();
    // Pixel 85 lies an eighth into the square. Scale 0.5 and offset 0.5 turn u = 0.125 into
    // 0.5625, which is the grey right texel; without them the left one would be read.
    EXPECT_THAT(Pixel(85, 100), IsColor(128, 0, 0));

    EXPECT_EQ(ZPResources::LoadInstance("Subject")->GetComponent<Renderer>()->LightmapIndex, 1);
    ASSERT_EQ(LightmapSettings::Lightmaps.size(), 2);
    LightmapSettings::Lightmaps.push_back(LightmapSettings::Lightmaps[1]);
    // With the same lightmap at 1 and 2, a new instance takes the later index.
    EXPECT_EQ(ZPResources::LoadInstance("Subject")->GetComponent<Renderer>()->LightmapIndex, 2);
}

TEST_F(MaterialsTest, SortingHelpersLiftEffectsAboveTheEnclosingCanvas)
{
    // The text also closes the object that it is put into, so nothing but a comma or the end of
    // the list may follow it.
    const std::string children = R"("children": [{"name": "On", "components": {)" + Square() +
        R"(}}, {"name": "Off", "active": false, "components": {)" + Square() + "}}]}";
    Load(R"({"components": {"Canvas": {"SortingOrder": 4}}, "children": [
        {"name": "Add", "components": {"Canvas": {"OverrideSorting": true}, "AddSortingOrder": {"_applyToChildren": true}}, )" +
        children + R"(,
        {"name": "Art", "components": {"EffectScript4Art": {}}, )" +
        children + R"(,
        {"name": "Util", "components": {"EffectOrderUtil": {"MeshType": "All"}}, )" +
        children + R"(,
        {"name": "Depth", "components": {"UIDepth": {}}, )" +
        children + R"(,
        {"name": "Panel", "components": {"UIDepth": {"isUI": true}}}]})");
    StepFrames(2);

    // The root canvas has order 4. AddSortingOrder and EffectScript4Art pass over the inactive
    // child, which stays at 0, while EffectOrderUtil and UIDepth reach it too.
    const std::pair<const char*, int> orders[] = {{"Add/On", 5}, {"Add/Off", 0}, {"Art/On", 5}, {"Art/Off", 0},
        {"Util/On", 5}, {"Util/Off", 5}, {"Depth/On", 8}, {"Depth/Off", 8}};
    for (const auto& [path, order] : orders)
        EXPECT_EQ(At<Renderer>(path)->SortingOrder, order) << path;
    EXPECT_EQ(At<Canvas>("Add")->SortingOrder(), 5);
    EXPECT_EQ(At<Canvas>("Panel")->SortingOrder(), 8);
    // The template gives Panel nothing but UIDepth; the canvas and the raycaster come with it.
    EXPECT_TRUE(At<GraphicRaycaster>("Panel"));
    EXPECT_EQ(At<Renderer>("Util/Off")->SharedMaterial()->RenderQueue(), 3000);
    // The root carries a canvas itself, so an object's own canvas does not count as the enclosing
    // one.
    EXPECT_FALSE(EffectExtension::SeekCanvas(root));

    EffectExtension::SetRenderQueueToChildren(root, 2000, MeshTypeFliter::MeshRenderer);
    EffectExtension::SetRenderQueueToChildren(root, 2100, MeshTypeFliter::SkinnedMeshRenderer);
    EXPECT_TRUE(At<Renderer>("Art/On")->SharedMaterial() == ZPResources::Load<Material>("Red"));

    At("Util")->GetSceneObject()->SetActive(false);
    At("Util")->GetSceneObject()->SetActive(true);
    // The order changes only after Util is active again, so 21 shows that its value is not settled
    // at the moment of activation.
    At<Canvas>("")->SetSortingOrder(20);
    StepFrames(2);
    EXPECT_EQ(At<Renderer>("Util/On")->SortingOrder, 21);
}

} // namespace

} // namespace Zeph
