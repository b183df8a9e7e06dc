/*
 * Checks that two visual effects run without leftovers: a UI particle system must step frames
 * without allocating, and a blur must give back the temporary textures it captures. Both build a
 * small scene, let it run before measuring, and destroy it at the end so that repeated runs start
 * afresh.
 */
#include "base/File.h"
#include "engine/canvas/Canvas.h"
#include "engine/reflect/Registry.h"
#include "scene/Bindings.h"
#include "scene/effects/BlurEffect.h"
#include "scene/effects/UIParticleSystem.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/Goals.h"
#include "support/Stage.h"

namespace Zeph {
namespace {

using namespace Engine;

void ParticleFrame(benchmark::State& state)
{
    Registry::Global().Include(RegisterSceneBindings);
    const Ref<Canvas> stage = Testing::CreateStage();
    const auto particles = Testing::Add<ParticleSystem, UIParticleSystem>(stage, {100, 100, 10, 10});
    // Ten seconds pass first, so that the start of the particle system and its growing buffers are
    // not measured.
    Testing::StepSeconds(10);
    Bench::Measure(state, [] { Testing::StepFrames(); });
    state.counters["vertices"] = particles->GetMesh().VertexCount();
    DestroyImmediate(stage->GetSceneObject());
}
BENCHMARK(ParticleFrame);

void Blur(benchmark::State& state)
{
    Registry::Global().Include(RegisterSceneBindings);
    const auto effect = Testing::AddFlatCamera()->GetSceneObject()->AddComponent<BlurEffect>();
    effect->CurShader =
        New<Shader>(File::ReadAllText(Testing::SourceDir() + "/content/Shaders/GaussianBlur.shader").ToUtf8());
    Testing::StepFrames();
    // Taken after a frame has been drawn, so that textures in use by then do not count. The
    // counter shows only what the iterations add: 3 before and 3 after gives 0.
    const int withCapture = RenderTexture::TemporariesInUse();
    Bench::Measure(state, [&] {
        // An iteration without a capture would measure nothing, so it is reported as an error,
        // which also makes the program exit with 1.
        if (!effect->GetBufferAsBg())
            state.SkipWithError("Nothing was captured.");
        effect->ClearUsedBuffer();
    });
    state.counters["texturesLeft"] = RenderTexture::TemporariesInUse() - withCapture;
    DestroyImmediate(effect->GetSceneObject());
}
BENCHMARK(Blur);

const bool goals =
    Bench::CounterGoal("ParticleFrame", "allocations", 0) && Bench::CounterGoal("Blur", "texturesLeft", 0);

} // namespace

} // namespace Zeph
