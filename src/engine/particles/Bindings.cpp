/*
 * Describes the particle components, their settings and the texture sheet to the registry, pairing
 * each name with a pointer to a C++ member. RegisterParticleBindings is the entry point: it
 * includes the render and animation bindings, then registers the sheet, the particle system, its
 * main module and the renderer. The registry passed in is the only state the functions share.
 */
#include "engine/particles/Bindings.h"

#include "engine/animation/Bindings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Bindings.h"

namespace Zeph::Engine {
namespace {

// The registered names are strings apart from the C++ identifiers: the nested type Progress, for
// one, is registered as SheetProgress. Renaming a member in C++ therefore leaves its registered
// name as it was.
void RegisterSheet(Registry& registry)
{
    using Sheet = TextureSheet;
    registry.Struct<Sheet>("Zeph.Engine.TextureSheet")
        .SavedAndBound("Enabled", &Sheet::Enabled)
        .SavedAndBound("Mode", &Sheet::Mode)
        .SavedAndBound("TilesX", &Sheet::TilesX)
        .SavedAndBound("TilesY", &Sheet::TilesY)
        .SavedAndBound("Animation", &Sheet::Animation)
        .SavedAndBound("RowIndex", &Sheet::RowIndex)
        .SavedAndBound("CycleCount", &Sheet::CycleCount)
        .SavedAndBound("FrameOverTime", &Sheet::FrameOverTime);
    // Enumerators are listed one by one, so a new one needs its own line here to be registered.
    registry.Enum<Sheet::SheetMode>("Zeph.Engine.SheetMode")
        .Value("Grid", Sheet::SheetMode::Grid)
        .Value("Sprites", Sheet::SheetMode::Sprites);
    registry.Enum<Sheet::SheetAnimation>("Zeph.Engine.SheetAnimation")
        .Value("WholeSheet", Sheet::SheetAnimation::WholeSheet)
        .Value("SingleRow", Sheet::SheetAnimation::SingleRow);
    registry.Struct<Sheet::Progress>("Zeph.Engine.SheetProgress")
        .SavedAndBound("CurveMin", &Sheet::Progress::CurveMin)
        .SavedAndBound("CurveMax", &Sheet::Progress::CurveMax)
        .SavedAndBound("Constant", &Sheet::Progress::Constant);
}

// These names are nested under that of ParticleSystem, which the caller registers just before. A
// setting added to MainModule has to be added to this list too.
void RegisterMainModule(Registry& registry)
{
    using Main = ParticleSystem::MainModule;
    registry.Enum<ParticleSystem::Space>("Zeph.Engine.ParticleSystem.Space")
        .Value("Local", ParticleSystem::Space::Local)
        .Value("World", ParticleSystem::Space::World);
    registry.Enum<ParticleSystem::Scaling>("Zeph.Engine.ParticleSystem.Scaling")
        .Value("Hierarchy", ParticleSystem::Scaling::Hierarchy)
        .Value("Local", ParticleSystem::Scaling::Local)
        .Value("Shape", ParticleSystem::Scaling::Shape);
    registry.Struct<Main>("Zeph.Engine.ParticleSystem.MainModule")
        .SavedAndBound("Duration", &Main::Duration)
        .SavedAndBound("Loop", &Main::Loop)
        .SavedAndBound("PlayOnEnable", &Main::PlayOnEnable)
        .SavedAndBound("Rate", &Main::Rate)
        .SavedAndBound("MaxParticles", &Main::MaxParticles)
        .SavedAndBound("Spread", &Main::Spread)
        .SavedAndBound("StartLifetime", &Main::StartLifetime)
        .SavedAndBound("StartSpeed", &Main::StartSpeed)
        .SavedAndBound("StartSize", &Main::StartSize)
        .SavedAndBound("SeparateAxes", &Main::SeparateAxes)
        .SavedAndBound("EndScale", &Main::EndScale)
        .SavedAndBound("StartRotation", &Main::StartRotation)
        .SavedAndBound("Spin", &Main::Spin)
        .SavedAndBound("StartColor", &Main::StartColor)
        .SavedAndBound("EndTint", &Main::EndTint)
        .SavedAndBound("Acceleration", &Main::Acceleration)
        .SavedAndBound("SimulationSpace", &Main::SimulationSpace)
        .SavedAndBound("ScalingMode", &Main::ScalingMode);
}

} // namespace

void RegisterParticleBindings(Registry& registry)
{
    // Both come before the types that build on them: Renderer is named below as a base, and the
    // sheet's progress holds animation curves.
    registry.Include(RegisterRenderBindings);
    registry.Include(RegisterAnimationBindings);

    RegisterSheet(registry);
    // Main and Sheet are registered as whole structs, whose members are described separately.
    // ParticleCount is computed from the particle list, so it is given as a property with a getter
    // alone. Emit and Particles are not registered.
    registry.Component<ParticleSystem>("Zeph.Engine.ParticleSystem")
        .SavedAndBound("Main", &ParticleSystem::Main)
        .SavedAndBound("Sheet", &ParticleSystem::Sheet)
        .Property("ParticleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Simulate", &ParticleSystem::Simulate, {"seconds"});
    RegisterMainModule(registry);
    // Adds no members of its own; the second type argument names its base.
    registry.Component<ParticleSystemRenderer, Renderer>("Zeph.Engine.ParticleSystemRenderer");
}

} // namespace Zeph::Engine
