#include "scripthost/runtime/StackGuard.h"

#include <mono/metadata/exception.h>

#include <algorithm>
#include <cstdint>
#include <pthread.h>

namespace Zeph::Interop::StackGuard {
namespace {

/// Left for throwing and catching the exception, and for the handlers and finalisers that run meanwhile.
constexpr uintptr_t MinimumMargin = 256 * 1024;

} // namespace

uintptr_t FindLowestUsable() noexcept
{
    pthread_attr_t attributes;
    void* lowest = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 1;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<uintptr_t>(lowest) + std::max<uintptr_t>(MinimumMargin, size / 8);
}

void RaiseInScript() noexcept
{
    mono_runtime_set_pending_exception(mono_get_exception_stack_overflow(), false);
}

} // namespace Zeph::Interop::StackGuard
