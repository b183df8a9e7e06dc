#pragma once

#include <cstdint>

/// Ends a recursion that passes through native calls as a stack overflow exception in script code, while the thread
/// still has stack to throw it. Without it, the stack would run out in native frames, which the runtime cannot unwind
/// from a fault, and the process would die.
namespace Zeph::Interop::StackGuard {

/// The lowest address that script code may use on the calling thread.
uintptr_t FindLowestUsable() noexcept;

/// Found once for each thread; 0 until then.
inline thread_local uintptr_t lowestUsable = 0;

/// Whether the calling thread is close to the end of its stack. Any thread; inline, since every native call asks.
inline bool IsLow() noexcept
{
    if (lowestUsable == 0) [[unlikely]]
        lowestUsable = FindLowestUsable();
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < lowestUsable;
}

/// Has the runtime throw a stack overflow exception when the native code that calls this returns to script code.
void RaiseInScript() noexcept;

/// Has the interpreter raise a stack overflow exception, when the stack is low, at the start of each method with a
/// stack check (see StackChecks.h). Once, after the runtime has started interpreting.
void WatchStackChecks();

} // namespace Zeph::Interop::StackGuard
