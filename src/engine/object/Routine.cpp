/*
 * Runs coroutines over several frames. Start wraps a routine in a shared state, lists it as
 * running and resumes it up to its first wait; ResumeDue then goes through the list and resumes
 * the innermost coroutine of each state whose wait is over. Every wait overwrites the state's
 * record of what is awaited. The list keeps a state alive between turns, while handles refer to it
 * weakly.
 */
#include "engine/object/Routine.h"

#include "engine/host/Log.h"
#include "engine/host/Time.h"

namespace Zeph::Engine {

struct RoutineState {
    explicit RoutineState(Routine root) : Root(std::move(root)), Innermost(Root._coroutine) {}

    bool IsDue(bool atEndOfFrame) const
    {
        // Keeps a sum of frame times that is a rounding error short from costing a frame.
        constexpr double Margin = 1e-6;
        // An EndOfFrame wait is due only in the pass at the end of the frame, and every other wait
        // only in the other pass.
        if (atEndOfFrame || Awaited.What == Wait::Kind::EndOfFrame)
            return atEndOfFrame && Awaited.What == Wait::Kind::EndOfFrame;
        // So Seconds(0) awaited in frame 10 resumes in frame 11 at the earliest.
        if (Time::FrameCount() == WaitFrame)
            return false;
        if (Awaited.What == Wait::Kind::Until)
            return Awaited.Condition();
        return Awaited.What == Wait::Kind::NextFrame || Clock() + Margin >= Deadline;
    }

    double Clock() const { return Awaited.What == Wait::Kind::Seconds ? Time::PreciseNow() : Time::PreciseRealtime(); }

    /// Resumes the routine if `isDue` says so, which may itself throw or stop it.
    template <class IsDue>
    void Turn(IsDue isDue)
    {
        // While this is set, End only marks the routine as ended, because a coroutine must not be
        // destroyed while it runs. Turn calls End again once the coroutine has suspended.
        IsBusy = true;
        const bool isSound = Log::Guard([&] {
            if (isDue() && !HasEnded)
                Innermost.resume();
            // An exception that left the root coroutine was stored in its promise; thrown here, it
            // reaches the guard.
            Root._coroutine.promise().Rethrow();
        });
        IsBusy = false;
        if (!isSound || HasEnded || Root._coroutine.done())
            End();
    }

    void End()
    {
        HasEnded = true;
        if (!IsBusy)
            Root.Reset();
    }

    Routine Root;
    Routine::Coroutine Innermost;
    Wait Awaited;
    int WaitFrame = 0;
    double Deadline = 0;
    bool IsBusy = false;
    bool HasEnded = false;
};

namespace {

auto& running = *new std::vector<std::shared_ptr<RoutineState>>();

} // namespace

std::suspend_always Routine::promise_type::await_transform(const Wait& wait)
{
    // A nested routine that waits becomes the one to resume; once it has finished, the next wait
    // of the outer one takes the place back.
    State->Innermost = Coroutine::from_promise(*this);
    State->Awaited = wait;
    State->WaitFrame = Time::FrameCount();
    // Clock chooses its time by Awaited.What, so the wait must be stored first. Seconds(0.5) at
    // time 2.0 gives 2.5.
    State->Deadline = State->Clock() + wait.Duration;
    return {};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& inner)
{
    if (!inner._coroutine || inner._coroutine.promise().State)
        throw InvalidOperationError("A routine runs only once.");
    inner._coroutine.promise().State = State;
    inner._coroutine.promise().Outer = Coroutine::from_promise(*this);
    // Awaiting jumps straight into the inner coroutine, whose final suspension jumps back to
    // Outer. There await_resume rethrows what the inner one failed with.
    return {{{}, inner._coroutine}, inner._coroutine};
}

void Routine::promise_type::Rethrow() const
{
    if (Failure)
        std::rethrow_exception(Failure);
}

void Routine::Reset()
{
    if (const Coroutine coroutine = std::exchange(_coroutine, nullptr))
        coroutine.destroy();
}

RoutineHandle RoutineHandle::Start(Routine routine, std::vector<RoutineHandle>& owner)
{
    if (!routine._coroutine)
        throw InvalidOperationError("A routine runs only once.");
    const auto state = std::make_shared<RoutineState>(std::move(routine));
    state->Innermost.promise().State = state.get();
    running.push_back(state);

    RoutineHandle handle;
    handle._state = state;
    // Pruned only when it would have to grow, so that starting many routines stays cheap.
    if (owner.size() == owner.capacity())
        std::erase_if(owner, [](const RoutineHandle& other) { return !other.IsRunning(); });
    owner.push_back(handle);
    state->Turn([] { return true; });
    return handle;
}

bool RoutineHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && !state->HasEnded;
}

void RoutineHandle::Stop() const
{
    if (const auto state = _state.lock())
        state->End();
}

void RoutineHandle::ResumeDue(bool atEndOfFrame)
{
    // Routines started during the loop are appended beyond `count` and are not visited by this
    // call. Indexes stay valid when the vector grows, as iterators would not.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        RoutineState& state = *running[i];
        if (!state.HasEnded && !state.IsBusy)
            state.Turn([&] { return state.IsDue(atEndOfFrame); });
    }
    std::erase_if(running, [](const auto& state) { return state->HasEnded && !state->IsBusy; });
}

} // namespace Zeph::Engine
