#pragma once

#include "base/Delegate.h"

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace Zeph::Engine {

struct RoutineState;

/// What a routine waits for with `co_await`. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

    Kind What = Kind::NextFrame;
    float Duration = 0;
    Func<bool> Condition;
};

inline Wait NextFrame()
{
    return {};
}

inline Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

/// After the frame has been drawn.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

/// The condition is asked once a frame.
inline Wait Until(Func<bool> condition)
{
    return {Wait::Kind::Until, 0, std::move(condition)};
}

/// The result of a coroutine that runs over several frames. It does nothing until a component starts it or another
/// routine awaits it. It outlives its caller, so it takes its parameters by value and is no lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Transfer : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine) const noexcept { return Next; }
            std::coroutine_handle<> Next;
        };

        struct Nested : Transfer {
            void await_resume() const { Inner.promise().Rethrow(); }
            Coroutine Inner;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Transfer final_suspend() const noexcept { return {{}, Outer}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait);
        Nested await_transform(Routine&& inner);
        void Rethrow() const;

        RoutineState* State = nullptr;
        std::coroutine_handle<> Outer = std::noop_coroutine();
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() { Reset(); }

private:
    friend class RoutineHandle;
    friend struct RoutineState;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    void Reset();

    Coroutine _coroutine;
};

/// A routine that has been started, or none. Main thread.
class RoutineHandle {
public:
    /// Notes the routine in `owner` and runs it up to its first wait. Component::StartRoutine is the usual way.
    static RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owner);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    /// Resumes the routines whose wait is over. The frame calls it.
    static void ResumeDue(bool atEndOfFrame);

private:
    std::weak_ptr<RoutineState> _state;
};

} // namespace Zeph::Engine
