#pragma once

#include "base/Bytes.h"

/// The interpreter of this runtime inlines small methods while it translates their callers, and it follows a method
/// that calls itself, directly or around a loop of others, until the native stack runs out: the process dies as soon
/// as a caller is translated, even when the call would never run.
namespace Zeph::Interop {

/// The assembly with every method that may call itself marked as not to be inlined, which stops that for the
/// interpreter and changes nothing else. Bytes that are no assembly come back unchanged. Any thread, once the runtime
/// has started.
Bytes WithRecursionNotInlined(ByteSpan assembly);

} // namespace Zeph::Interop
