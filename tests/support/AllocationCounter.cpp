#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t threadCount = 0;
std::atomic<int64_t> processCount = 0;

// Programs that never count are spared the shared counter's cost.
std::atomic<bool> counting = false;

void CountAllocation()
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    ++threadCount;
    processCount.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers own the allocator and report to this function.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) // NOLINT(bugprone-reserved-identifier)
{
    CountAllocation();
}

#else

void* operator new(size_t size)
{
    CountAllocation();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

#endif

namespace Zeph::Testing {

AllocationCounter::AllocationCounter() : _threadStart(threadCount), _processStart(processCount)
{
    counting = true;
}

int64_t AllocationCounter::Count() const
{
    return threadCount - _threadStart;
}

int64_t AllocationCounter::CountOfAllThreads() const
{
    return processCount - _processStart;
}

} // namespace Zeph::Testing
