/*
 * Puts a heading and braces around the text of a ValueDump, and keeps the stopwatches as start
 * times in one vector that TimeStart grows and TimeEnd only reads.
 */
#include "core/diagnostics/ZPDebug.h"

#include "base/Numeric.h"
#include "core/diagnostics/ValueDump.h"
#include "engine/host/Time.h"
#include "engine/reflect/Boxing.h"

namespace Zeph::ZPDebug {
namespace {

/// Keeps a stray index from asking for gigabytes.
constexpr int MaxStopwatches = 1 << 20;

std::vector<float> startTimes(16);

} // namespace

String DumpAsString(const Any& obj, const String& hint)
{
    if (obj.Object() && !dynamic_cast<const Engine::NativeBox*>(obj.Object()))
        return "dll code use Dumper.dump instead!";
    return "Dump: " + hint + "\n{\n" + ValueDump(obj).Text() + '}';
}

void TimeStart(int index)
{
    // Doubles until the index fits: 100 takes the size from 16 through 32 and 64 to 128. A
    // negative index, or one from MaxStopwatches on, leaves the vector as it is.
    while (index >= std::ssize(startTimes) && index < MaxStopwatches)
        startTimes.resize(2 * startTimes.size());
    At(startTimes, index) = Engine::Time::RealtimeSinceStartup();
}

float TimeEnd(int index, const String&)
{
    return Engine::Time::RealtimeSinceStartup() - At(startTimes, index);
}

} // namespace Zeph::ZPDebug
