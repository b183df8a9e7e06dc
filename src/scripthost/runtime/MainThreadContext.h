#pragma once

namespace Zeph::Interop {

class Domain;

/// The native half of managed/Interop/MainThreadContext.cs: what script code posts to the main thread, from any
/// thread, runs in the frame's phase Posted, domain by domain and in the order of posting, as script code does (in a
/// Scope, and an exception goes to the log with the script's stack). What a dropped domain had posted never runs.
namespace MainThreadContext {

/// Makes the context current on the main thread in `domain`, before any script code runs there. Main thread.
void Install(Domain& domain);

} // namespace MainThreadContext
} // namespace Zeph::Interop
