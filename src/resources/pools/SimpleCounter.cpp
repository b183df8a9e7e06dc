/*
 * Each change reads the old count, adds or subtracts with wraparound and stores the result through
 * `Set`.
 */
#include "resources/pools/SimpleCounter.h"

#include "base/Numeric.h"
#include "resources/ZPResources.h"

namespace Zeph {

void SimpleCounter::Inc(const String& path, int count)
{
    Set(path, WrappingAdd(GetCount(path), count));
}

void SimpleCounter::Dec(const String& path, int count)
{
    // Stored before the test. A count may go below 0: 1 less 2 gives -1, which unloads nothing.
    const int remaining = WrappingSubtract(GetCount(path), count);
    Set(path, remaining);
    if (_checkUnload && remaining == 0)
        ZPResources::Unload(path);
}

void SimpleCounter::IncSet(const SimpleCounter& set)
{
    for (const auto& [path, count] : set._counter.Entries())
        Inc(path, count);
}

void SimpleCounter::DecSet(const SimpleCounter& set)
{
    for (const auto& [path, count] : set._counter.Entries())
        Dec(path, count);
}

} // namespace Zeph
