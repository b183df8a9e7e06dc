#include "engine/canvas/CanvasUpdates.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/host/Frame.h"
#include "engine/host/Log.h"

namespace Zeph::Engine::CanvasUpdates {
namespace {

/// A rebuild may dirty others, as when a font's atlas grows. What is dirty after this many passes waits a frame.
constexpr int MaxPasses = 8;

std::vector<Ref<Graphic>> dirtyGraphics;
std::vector<Ref<Graphic>> rebuilding;
bool updating = false;

void RebuildGraphics()
{
    rebuilding.swap(dirtyGraphics);
    for (const Ref<Graphic>& graphic : rebuilding) {
        if (graphic)
            Log::Guard([&] { graphic->Rebuild(); });
    }
    rebuilding.clear();
}

/// By index, since what is called may enable and disable canvases.
void ForEachCanvas(void (Canvas::*step)())
{
    for (size_t i = 0; i < Canvas::All().size(); ++i) {
        const Ref<Canvas> canvas = Canvas::All()[i];
        Log::Guard([&] { ((*canvas).*step)(); });
    }
}

void RunFrame()
{
    ForceUpdate();
    ForEachCanvas(&Canvas::Rebatch);
}

[[maybe_unused]] const bool isInFrame = (Frame::Add(FramePhase::Canvas, RunFrame), true);

} // namespace

void ForceUpdate()
{
    if (updating || Layout::IsRebuilding())
        return;
    updating = true;
    ForEachCanvas(&Canvas::Fit);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        Layout::RebuildMarked();
        if (dirtyGraphics.empty())
            break;
        RebuildGraphics();
    }
    updating = false;
}

void Enqueue(const Ref<Graphic>& graphic)
{
    dirtyGraphics.push_back(graphic);
}

} // namespace Zeph::Engine::CanvasUpdates
