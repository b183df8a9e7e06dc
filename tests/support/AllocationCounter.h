#pragma once

#include <cstdint>

namespace Zeph::Testing {

/// Counts the native heap allocations made since it was constructed.
class AllocationCounter {
public:
    AllocationCounter();

    /// Allocations by the thread that constructed the counter; ask on that thread.
    int64_t Count() const;

    /// Allocations by all threads.
    int64_t CountOfAllThreads() const;

private:
    int64_t _threadStart;
    int64_t _processStart;
};

} // namespace Zeph::Testing
