#pragma once

#include "base/String.h"
#include "scripthost/runtime/MonoFwd.h"

#include <atomic>

namespace Zeph {

/// The CLI runtime of the process. It starts with the first domain and never stops.
class ScriptRuntime {
public:
    enum class Mode { Interpreter, Compiler };

    /// Where Zeph.Api.dll lies; by default in `lib`, beside the folder of the program.
    static const String& ApiPath();
    static void SetApiPath(String path);

    /// Starts the runtime, with the calling thread as the main one, unless it runs. The first call's mode holds.
    static void Start(Mode mode);
    /// Starts the runtime on a thread of its own while the caller goes on, unless it runs or is starting. The next
    /// `Start` waits for it, throws what it threw, and makes the calling thread the main one. Main thread only.
    static void StartInBackground(Mode mode);

    /// Whether the runtime has started, or is starting, in the interpreter's mode.
    static bool Interprets() { return _interprets; }

    static bool IsMainThread() { return _isMainThread; }
    /// Throws an invalid-operation error that names `what` on any other thread.
    static void RequireMainThread(StringArg what);

    /// Makes the calling thread known to the runtime until it ends.
    static void AttachThread();

private:
    static void Boot(Mode mode);

    static inline thread_local bool _isMainThread = false;
    static inline std::atomic<bool> _interprets = false;
};

} // namespace Zeph
