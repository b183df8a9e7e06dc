/*
 * Renders shadow, blur, trail and particle effects and judges them mostly by sampling or counting
 * pixels. The view is 200 by 200 with the world origin at pixel (100, 100) and one unit to a
 * pixel, so world (0, 30) is read at (100, 130). The UI particle tests also read the generated
 * mesh, through a fixture whose LoadSystem must run before QuadOf because it sets the system they
 * share.
 */
#include "SceneTest.h"

#include "engine/host/Time.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "scene/effects/BlurBg.h"
#include "scene/effects/UIParticleSystem.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using EffectsTest = SceneTest;

TEST_F(EffectsTest, ShadowFollowsItsCasterOnTheGroundAlone)
{
    // The scene below refers to these assets by name without the extension, so they are registered
    // before Load.
    content.Add("Shadow.mat", R"({"Shader": {"asset": "Shaders/ShadowProjector"}})");
    content.Add("Silhouette.rendertexture", R"({"Width": 128, "Height": 128})");
    AddSquare({0, 0, 50}, 200, Color::White());
    // The light slants to the right by 45 degrees, so a caster 50 before the ground throws its shadow 50 aside.
    Load(R"({"children": [{"name": "Caster", "layer": 8, "components": {)" + Square() + R"(}},
        {"name": "Light", "components": {"Transform": {"LocalPosition": [-30,0,-30], "LocalEulerAngles": [0,45,0]},
            "Camera": {"Orthographic": true, "OrthographicSize": 64, "CullingMask": 256, "TargetTexture": {"asset": "Silhouette"}},
            "Projector": {"Orthographic": true, "OrthographicSize": 64, "FarClipPlane": 200, "IgnoreLayers": 256, "Material": {"asset": "Shadow"}},
            "_shadow": {"proj": "Light", "projCam": "Light", "shadowShader": {"asset": "Shaders/ShadowCaster"}}}}]})");
    // Moved only after loading, so the shadow has to follow the caster. The mask 256 is 1 << 8,
    // the caster's layer: the light's camera sees nothing else, and the projector skips it so the
    // caster stays red.
    At("Caster")->SetPosition({0, 30, 0});
    StepFrames();
    EXPECT_THAT(Pixel(100, 130), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel(150, 130), IsColor(128, 128, 128));
    // Parallel light keeps the size of a flat caster parallel to the ground, hence a 40 by 40
    // shadow. The wide colour tolerance takes in its soft edges.
    EXPECT_NEAR(CountPixels({0, 0, 200, 200}, IsColor(128, 128, 128, 60)), 40 * 40, 100);
    EXPECT_FALSE(At<Camera>("Light")->Enabled());
}

TEST_F(EffectsTest, BlurShowsTheLastCaptureAndLeavesNoTextureBehind)
{
    const auto square = AddSquare({}, 100, Color::White());
    Load(R"({"children": [{"name": "Eye", "components": {"Transform": {"LocalPosition": [0,0,-10]},
            "Camera": {"Orthographic": true, "OrthographicSize": 100, "Depth": 1, "BackgroundColor": "#000000"},
            "BlurEffect": {"CurShader": {"asset": "Shaders/GaussianBlur"}}}},
        {"name": "Window", "active": false,
            "components": {"Canvas": {}, "RawImage": {}, "BlurBg": {"_blurEffect": "Eye", "_bgRawImage": "Window"}}}]})");
    EXPECT_FALSE(At<BlurEffect>("Eye")->GetBufferAsBg());
    StepFrames();
    // The capture must not alter the normal picture: the square is still sharp, at its full 100 by
    // 100 pixels.
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255)), 100 * 100);
    EXPECT_FALSE(At<Camera>("Eye")->Enabled());

    // The square goes before the window opens, so any white seen afterwards can only come from the
    // earlier capture.
    square->SetEnabled(false);
    At<BlurBg>("Window")->SetVisible(true);
    StepFrames();
    // A quarter of the 200 pixel view.
    EXPECT_EQ(At<RawImage>("Window")->GetTexture()->Width(), 50);
    EXPECT_THAT(Pixel(100, 100), IsColor(255, 255, 255, 6));
    // The square covered pixels 50 to 150. Both points lie just outside it, so a grey there shows
    // that the blur spread over the edge.
    for (const Color32 outside : {Pixel(44, 100), Pixel(100, 155)})
        EXPECT_THAT(outside, IsColor(70, 70, 70, 30));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 2);

    At<BlurBg>("Window")->SetVisible(false);
    StepSeconds(10.1);
    // Pixel (25, 25) is the middle of the 50 pixel capture. Black there means a newer capture was
    // taken without the square.
    EXPECT_EQ(At<BlurEffect>("Eye")->GetBufferAsBg()->ReadPixels()->GetPixel(25, 25).r, 0);
    DestroyImmediate(root);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(EffectsTest, TrailIsDrawnAndStartsAfreshWhenShownAgain)
{
    Load(R"({"components": {"TrailDelayActive": {}}, "children": [{"name": "Tip",
        "components": {"TrailRenderer": {"StartWidth": 10, "EndWidth": 10, "EndColor": "#FFFFFF"}}}]})");
    for (const float x : {0, 20, 40}) {
        At("")->SetPosition({x, 0, 0});
        StepFrames();
    }
    // The trail runs from x = 0 to 40 at a width of 10. It is counted whole because the end colour
    // is white too and does not fade.
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255)), 40 * 10);
    root->SetActive(false);
    // The move happens while hidden. Had the old points survived, a streak from 40 to -80 would be
    // drawn on return.
    At("")->SetPosition({-80, 0, 0});
    root->SetActive(true);
    StepFrames();
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255)), 0);
}

TEST_F(EffectsTest, SceneParticlesRiseAndEndWithTheirEmission)
{
    Load(R"({"components": {"ParticleSystemRenderer": {}, "ParticleSystem": {"Main": {"Loop": false, "Duration": 0.15,
        "Spread": 0, "StartSpeed": 50, "StartLifetime": 2, "StartSize": [10,0,0], "StartColor": "#00FF00"}}}})");
    StepSeconds(1.1);
    // Size 10 gives a 10 by 10 quad from the first component alone. At speed 50, about one second
    // of flight puts it near pixel row 150.
    EXPECT_EQ(CountPixels({90, 140, 20, 20}, IsColor(0, 255, 0)), 100);
    // Emission ends at 0.15 and a particle lives for 2 seconds, so the last is gone by 2.15, just
    // before this check at 2.2.
    StepSeconds(1.1);
    EXPECT_EQ(At<ParticleSystem>("")->ParticleCount(), 0);
}

class UIParticlesTest : public SceneTest {
protected:
    void LoadSystem(const std::string& fields)
    {
        Load(R"({"components": {"Canvas": {}}, "children": [{"name": "Sparks", "components": {"UIParticleSystem": {},
            "ParticleSystemRenderer": {}, "ParticleSystem": )" +
            fields + "}}]}");
        system = At<ParticleSystem>("Sparks");
    }

    /// The quad of a particle that is alone in the system.
    std::span<const Vertex> QuadOf(Particle particle)
    {
        // Callers load the system with a rate of 0, so after the clear the first four vertices
        // belong to this particle. The returned span does not own them; read it before the next
        // call, which rebuilds the mesh.
        system->Clear();
        system->Emit(particle);
        StepFrames();
        return At<Graphic>("Sparks")->GetMesh().Vertices();
    }

    Ref<ParticleSystem> system;
};

TEST_F(UIParticlesTest, FifteenParticlesMoveInUnscaledTime)
{
    LoadSystem(R"({"Main": {"Rate": 1000, "MaxParticles": 100, "Spread": 0, "StartSpeed": 50, "StartSize": [5,5,5]}})");
    Time::SetTimeScale(0);
    StepSeconds(1);
    // Four vertices for each of 15 particles: the UI component's own limit applies, not the 100
    // set in the system.
    EXPECT_EQ(At<Graphic>("Sparks")->GetMesh().VertexCount(), 60);
    // The particles rise together although the time scale is 0. Here a size of 5 is a half extent,
    // so the quad is 10 by 10.
    EXPECT_EQ(CountPixels({90, 140, 20, 20}, IsColor(255, 255, 255)), 100);
    EXPECT_FALSE(At<Renderer>("Sparks")->Enabled());
    EXPECT_FALSE(At<Graphic>("Sparks")->RaycastTarget);
}

TEST_F(UIParticlesTest, QuadsFollowRotationScalingAndSheet)
{
    LoadSystem(R"({"Main": {"Rate": 0, "SeparateAxes": true, "StartSize": [4,2,0]}, "Sheet": {"Enabled": true,
        "TilesX": 4, "TilesY": 2, "FrameOverTime": {"CurveMax": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]}}})");
    const Particle aged{.Position = {10, 0, 0}, .Rotation = 5, .StartLifetime = 100, .RemainingLifetime = 60};
    const std::span<const Vertex> upright = QuadOf(aged);
    // Centre 10 minus half width 4 gives 6, and the half height is 2.
    EXPECT_THAT(upright[0].Position, IsNear(6, -2, 0));
    EXPECT_THAT(upright[1].Position, IsNear(6, 2, 0));
    // With 60 of 100 left, 0.4 of the life has passed: 0.4 * 8 tiles = 3.2, so tile 3, the last
    // column of the first row.
    EXPECT_EQ(Vector4(upright[0].Uv0, upright[2].Uv0), Vector4(0.75f, 0, 1, 0.5f));
    EXPECT_THAT(QuadOf({.Rotation = 90})[0].Position, IsNear(-2, 4, 0));

    system->Sheet.Animation = TextureSheet::SheetAnimation::SingleRow;
    system->Sheet.RowIndex = 1;
    // A single row has 4 tiles: 0.4 * 4 = 1.6 selects column 1, at u = 0.25, and row 1 starts at v
    // = 0.5.
    EXPECT_EQ(QuadOf(aged)[0].Uv0, Vector2(0.25f, 0.5f));

    At("Sparks")->SetLocalScale(Vector3(2));
    system->Main.ScalingMode = ParticleSystem::Scaling::Shape;
    // The scale of 2 divides the position once, 10 / 2 = 5, and the half extents twice, to 1 and
    // 0.5, so the corner is at (6, 0.5).
    EXPECT_THAT(QuadOf(aged)[2].Position, IsNear(6, 0.5f, 0));
}

TEST_F(UIParticlesTest, ASheetEnabledAfterCreationShowsTheWholeImage)
{
    LoadSystem(R"({"Main": {"Rate": 0}, "Sheet": {"TilesX": 4, "TilesY": 2}})");
    system->Sheet.Enabled = true;
    // One tile of the 4 by 2 grid would span only 0.25 by 0.5; a corner at (1, 1) means the grid
    // was not applied.
    EXPECT_EQ(QuadOf({})[2].Uv0, Vector2(1, 1));
}

} // namespace

} // namespace Zeph
