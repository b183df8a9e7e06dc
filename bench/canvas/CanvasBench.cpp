/*
 * Measures the work of a canvas frame in two cases: a thousand images that stay as they are, and a
 * thousand texts of which one changes. Each benchmark builds a stage and passes its change to
 * MeasureFrames, which turns the engine's running totals into counters per frame. The goals then
 * hold those counters to fixed numbers.
 */
#include "engine/canvas/CanvasUpdates.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/host/Frame.h"
#include "engine/render/device/Device.h"
#include "support/CanvasStage.h"
#include "support/Goals.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;

constexpr int Count = 1000;

/// Steps frames, each after `change`, and reports the work of one. Then it clears the stage away.
template <class Change>
void MeasureFrames(benchmark::State& state, const Ref<Canvas>& stage, Change change)
{
    const auto frame = [&] {
        change();
        Frame::Step(1.0 / 60);
    };
    // Two frames run before the totals are read, so that the first building of the stage is not
    // counted.
    frame();
    frame();
    const CanvasUpdates::Statistics built = CanvasUpdates::Totals;
    const Device::Counters drawn = Device::Work();
    Bench::Measure(state, frame);
    const auto frames = static_cast<double>(state.iterations() + 1);
    state.counters["meshes"] = static_cast<double>(CanvasUpdates::Totals.MeshesBuilt - built.MeshesBuilt) / frames;
    state.counters["uploads"] = static_cast<double>(Device::Work().MeshUploads - drawn.MeshUploads) / frames;
    state.counters["draws"] = static_cast<double>(Device::Work().DrawCalls - drawn.DrawCalls) / frames;
    // The library may call a benchmark function several times to settle its iterations, and a
    // stage left behind would add its work to the next call.
    DestroyImmediate(stage->GetSceneObject());
}

void StillImages(benchmark::State& state)
{
    const Ref<Canvas> stage = CreateStage();
    const auto sprite = New<Sprite>(New<Texture2D>(8, 8), Rect{0, 0, 8, 8});
    // Forty to a row, 10 apart but 16 wide, so neighbours overlap: image 41 lies at (10, 10).
    for (int i = 0; i < Count; ++i)
        Add<Image>(stage, {static_cast<float>(i % 40 * 10), static_cast<float>(i / 40 * 10), 16, 16})
            ->SetSprite(sprite);
    MeasureFrames(state, stage, [] {});
}

void OneTextChanges(benchmark::State& state)
{
    const Ref<Canvas> stage = CreateStage();
    const auto column = Add<VerticalLayoutGroup>(stage, {0, 0, 300, 20 * Count});
    Ref<Text> text;
    for (int i = 0; i < Count; ++i) {
        text = Add<Text>(column, {});
        text->SetText("Text " + std::to_string(i));
    }
    // After the loop `text` is the last one added. Its value alternates, "345" first and then
    // "12", so no frame sets the text it already has.
    const String values[] = {"12", "345"};
    int turn = 0;
    MeasureFrames(state, stage, [&] { text->SetText(values[++turn % 2]); });
}

BENCHMARK(StillImages);
BENCHMARK(OneTextChanges);

const bool goals = Bench::CounterGoal("StillImages", "meshes", 0) && Bench::CounterGoal("StillImages", "uploads", 0) &&
    Bench::CounterGoal("StillImages", "allocations", 0) && Bench::CounterGoal("StillImages", "draws", 1) &&
    Bench::CounterGoal("OneTextChanges", "meshes", 1);

} // namespace
} // namespace Zeph::Engine
