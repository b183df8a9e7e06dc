/*
 * Captures the standard error stream to compare, byte for byte, how a log entry with control
 * characters in its message and stack trace is written.
 */
#include "engine/host/Log.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using namespace std::string_literals;

TEST(EngineLog, WritesControlCharactersEscapedButKeepsLineFeedsAndTabs)
{
    testing::internal::CaptureStderr();
    // The length of 27 is given because the text contains a null character, at which it would
    // otherwise end.
    Log::Write(
        LogType::Error, String(StringView(u"host=127.0.0.1\0.evil \x1B[2J\r\u0085", 27)), "at\tline 1\nat line 2\x7F");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "error: host=127.0.0.1\\x00.evil \\x1B[2J\\x0D\\x85\nat\tline 1\nat line 2\\x7F\n"s);
}

} // namespace
} // namespace Zeph::Engine
