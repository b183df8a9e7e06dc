#pragma once

#include "base/Bytes.h"

/// Methods that the runtime must not inline into their callers.
///
/// The interpreter of this runtime inlines small methods while it translates their callers, and it follows a method
/// that calls itself, directly or around a loop of others, until the native stack runs out: the process dies as soon
/// as a caller is translated, even when the call would never run. The compiler inlines a small method that throws,
/// and the stack then names the caller's line instead of the throw's.
namespace Zeph::Interop {

/// The assembly with those methods marked as not to be inlined: when interpreting, every method that may call itself,
/// which also gets a stack check (see StackChecks.h), its lines in `symbols` moving with it; when compiling, every
/// method that throws, which changes nothing else. Bytes that are no assembly come back unchanged. Any thread, once the
/// runtime has started.
Bytes WithMethodsNotInlined(ByteSpan assembly, bool interprets, Bytes* symbols = nullptr);

} // namespace Zeph::Interop
