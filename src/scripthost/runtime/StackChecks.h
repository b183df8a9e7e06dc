#pragma once

#include "base/Bytes.h"

#include <vector>

/// A point at the start of each recursive method where the interpreter can throw a stack overflow exception.
///
/// The interpreter runs each script call in native frames of its own, and it looks for a pending exception only at a
/// branch back and after a native call: a recursion that makes neither would run the native stack out, which the
/// runtime cannot turn into an exception. Each checked method starts with a branch back that is never taken, and the
/// runtime's call hook, which runs only for such methods, leaves the exception pending there when the stack is low.
namespace Zeph::Interop::StackChecks {

/// A method to check: where the code address of its row lies in the assembly, and its token.
struct Method {
    size_t Row;
    uint32_t Token;
};

/// Gives those methods the check: each method's code, with the check before it, moves to the end of the assembly,
/// and the lines of its symbols (of the runtime's own format), when there are any, move with it. A method whose code
/// or lines cannot be moved keeps them as they were. Any thread.
void Add(Bytes& assembly, Bytes& symbols, const std::vector<Method>& methods);

/// Whether the method whose header starts there begins with the check. Its header must be valid.
bool StartsWithCheck(const uint8_t* header) noexcept;

} // namespace Zeph::Interop::StackChecks
