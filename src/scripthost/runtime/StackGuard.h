#pragma once

/// Ends a recursion that passes through native calls as a stack overflow exception in script code, while the thread
/// still has stack to throw it. Without it, the stack would run out in native frames, which the runtime cannot unwind
/// from a fault, and the process would die.
namespace Zeph::Interop::StackGuard {

/// Whether the calling thread is close to the end of its stack. Any thread.
bool IsLow() noexcept;

/// Has the runtime throw a stack overflow exception when the native code that calls this returns to script code.
void RaiseInScript() noexcept;

} // namespace Zeph::Interop::StackGuard
