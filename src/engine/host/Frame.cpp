/*
 * Keeps lists of work per phase and steps one frame through them. Services register work with Add,
 * Step moves the clock first and then alternates those lists with the lifecycle passes, routines
 * and destruction. The order of the calls in Step is the contract that the rest relies on.
 */
#include "engine/host/Frame.h"

#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Routine.h"

namespace Zeph::Engine::Frame {
namespace {

bool isInFrame = false;

std::vector<Action<>>& WorkOf(FramePhase phase)
{
    // Made at first use and never destroyed, so Add works during static initialisation too. Render
    // has to stay the last phase, as it sizes the array.
    static auto* phases = new std::vector<Action<>>[static_cast<size_t>(FramePhase::Render) + 1];
    return phases[static_cast<size_t>(phase)];
}

void Run(FramePhase phase)
{
    // By index, since work may add work.
    for (size_t i = 0; i < WorkOf(phase).size(); ++i) // NOLINT(modernize-loop-convert)
        Log::Guard(WorkOf(phase)[i]);
}

} // namespace

void Add(FramePhase phase, Action<> work)
{
    WorkOf(phase).push_back(std::move(work));
}

void Step(double seconds)
{
    if (std::exchange(isInFrame, true))
        throw InvalidOperationError("A frame cannot be stepped from inside a frame.");
    Time::Advance(seconds);
    Log::DeliverQueued();
    Run(FramePhase::Input);
    Lifecycle::RunStart();
    Lifecycle::RunUpdate();
    Run(FramePhase::Posted);
    Run(FramePhase::Services);
    RoutineHandle::ResumeDue(false);
    Run(FramePhase::Animation);
    // A second pass, so that objects made since Update are started before their first LateUpdate.
    Lifecycle::RunStart();
    Lifecycle::RunLateUpdate();
    // Or else what was replaced in this frame would be drawn once more, beside its replacement.
    Object::FinishDestruction();
    Run(FramePhase::Canvas);
    Run(FramePhase::Render);
    RoutineHandle::ResumeDue(true);
    Object::FinishDestruction();
    isInFrame = false;
}

} // namespace Zeph::Engine::Frame
