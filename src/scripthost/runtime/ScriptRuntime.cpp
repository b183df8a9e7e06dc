#include "scripthost/runtime/ScriptRuntime.h"

#include "base/Error.h"
#include "scripthost/marshal/Dispatcher.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/StackGuard.h"

#include <mono/jit/jit.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/threads.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>
#include <unistd.h>
#include <utility>

#if __has_feature(address_sanitizer)
// The runtime finds references by scanning the real stack, turns faults into exceptions and frees nothing at exit.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0:handle_segv=0:handle_sigfpe=0:detect_stack_use_after_return=0";
}
#endif

namespace Zeph {
namespace {

String& ApiPathSetting()
{
    static String path =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/Zeph.Api.dll").string();
    return path;
}

class AttachedThread {
public:
    AttachedThread() : _thread(mono_thread_attach(mono_get_root_domain())) {}
    ~AttachedThread() { mono_thread_detach(_thread); }

private:
    MonoThread* _thread;
};

/// Set while the runtime starts on a thread of its own.
std::future<void> backgroundStart;

} // namespace

void ScriptRuntime::Boot(Mode mode)
{
    // Otherwise a collection waits for threads that are blocked in native code, and each call costs a transition.
    setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
    mono_config_parse(nullptr);
    mono_set_signal_chaining(true);
    if (mode == Mode::Interpreter) {
        mono_jit_set_aot_mode(MONO_AOT_MODE_LAST); // This runtime's header has no name for "interpret everything".
        _interprets = true;
    } else {
        // The optimisation moves a block that ends in a throw away from the lines of its code, and the runtime would
        // then name the line after the throw.
        char option[] = "--optimize=-branch";
        char* options[] = {option};
        mono_jit_parse_options(1, options);
    }
    // Only now can it be told: script stacks then carry file and line for the assemblies loaded with symbols.
    mono_debug_init(MONO_DEBUG_FORMAT_MONO);
    if (!mono_jit_init_version("Zeph", "v4.0.30319"))
        throw Error("The script runtime could not start.");
    mono_domain_set_config(mono_get_root_domain(), ".", "");
    if (_interprets)
        Interop::StackGuard::WatchStackChecks();
    Interop::Dispatcher::AddInternalCalls();
}

const String& ScriptRuntime::ApiPath()
{
    return ApiPathSetting();
}

void ScriptRuntime::SetApiPath(String path)
{
    ApiPathSetting() = std::move(path);
}

void ScriptRuntime::Start(Mode mode)
{
    if (backgroundStart.valid()) {
        std::exchange(backgroundStart, {}).get();
        mono_thread_attach(mono_get_root_domain());
        _isMainThread = true;
        return;
    }
    if (mono_get_root_domain())
        return RequireMainThread("Creating a script domain");
    Boot(mode);
    _isMainThread = true;
}

void ScriptRuntime::StartInBackground(Mode mode)
{
    if (backgroundStart.valid() || mono_get_root_domain())
        return;
    std::promise<void> started;
    backgroundStart = started.get_future();
    // The thread that started the runtime is one of its own until the process ends, so it stays, asleep.
    std::thread([mode, started = std::move(started)]() mutable {
        try {
            Boot(mode);
        } catch (...) {
            return started.set_exception(std::current_exception());
        }
        started.set_value();
        while (true)
            pause();
    }).detach();
}

void ScriptRuntime::RequireMainThread(StringArg what)
{
    if (!_isMainThread)
        throw InvalidOperationError(String(what.View()) + " is allowed on the main thread only.");
}

void ScriptRuntime::AttachThread()
{
    // A thread that script code started is known already, and must not be detached by us.
    if (!mono_domain_get()) {
        thread_local const AttachedThread attached;
    }
}

} // namespace Zeph
