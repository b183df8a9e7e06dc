/*
 * Connects the interpreter's call hooks to the check at the start of recursive methods. The filter
 * selects methods whose code begins with the check, and the enter hook compares the stack with a
 * limit kept for each thread. When the stack is low, it leaves an exception pending, which the
 * check that follows lets the interpreter throw.
 */
#include "scripthost/runtime/StackGuard.h"

#include "scripthost/runtime/StackChecks.h"

#include <mono/metadata/exception.h>
#include <mono/metadata/profiler.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include <algorithm>
#include <cstdint>
#include <pthread.h>

namespace Zeph::Interop::StackGuard {
namespace {

/// Left for throwing and catching the exception, and for the handlers and finalisers that run meanwhile.
constexpr uintptr_t MinimumMargin = 256 * 1024;

/// Asked once for each method, as the interpreter first meets it.
MonoProfilerCallInstrumentationFlags HookChecked(MonoProfiler*, MonoMethod* method)
{
    const uint32_t token = mono_method_get_token(method);
    // A token holds the table in its top byte and the row below: 0x06000005 is row 5 of the method
    // table.
    if (mono_metadata_token_table(token) != MONO_TABLE_METHOD)
        return MONO_PROFILER_CALL_INSTRUMENTATION_NONE;
    MonoImage* image = mono_class_get_image(mono_method_get_class(method));
    const MonoTableInfo* methods = mono_image_get_table_info(image, MONO_TABLE_METHOD);
    const auto row = static_cast<int>(mono_metadata_token_index(token));
    if (row < 1 || row > mono_table_info_get_rows(methods))
        return MONO_PROFILER_CALL_INSTRUMENTATION_NONE;
    // Tokens count rows from 1, this call from 0. An address of 0 means the method has no code in
    // the image.
    const uint32_t address = mono_metadata_decode_row_col(methods, row - 1, MONO_METHOD_RVA);
    const auto* header = address ? reinterpret_cast<const uint8_t*>(mono_image_rva_map(image, address)) : nullptr;
    return header && StackChecks::StartsWithCheck(header) ? MONO_PROFILER_CALL_INSTRUMENTATION_ENTER
                                                          : MONO_PROFILER_CALL_INSTRUMENTATION_NONE;
}

/// Runs as each checked method starts, just before its check.
void EnterChecked(MonoProfiler*, MonoMethod*, MonoProfilerCallContext*)
{
    if (IsLow()) [[unlikely]]
        RaiseInScript();
}

} // namespace

void WatchStackChecks()
{
    MonoProfilerHandle profiler = mono_profiler_create(nullptr);
    mono_profiler_set_call_instrumentation_filter_callback(profiler, HookChecked);
    mono_profiler_set_method_enter_callback(profiler, EnterChecked);
}

uintptr_t FindLowestUsable() noexcept
{
    pthread_attr_t attributes;
    void* lowest = nullptr;
    size_t size = 0;
    // 1 rather than 0, which `IsLow` takes for "not found yet" and would ask again; no frame lies
    // below 1, so the guard stays off for this thread.
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 1;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    // The stack grows down towards `lowest`. An 8 MiB stack keeps 1 MiB free; a 1 MiB stack keeps
    // 256 KiB, as its eighth would be too little.
    return reinterpret_cast<uintptr_t>(lowest) + std::max<uintptr_t>(MinimumMargin, size / 8);
}

void RaiseInScript() noexcept
{
    // Nothing is thrown here, so native frames return normally. With `false`, an exception that is
    // already pending is kept.
    mono_runtime_set_pending_exception(mono_get_exception_stack_overflow(), false);
}

} // namespace Zeph::Interop::StackGuard
