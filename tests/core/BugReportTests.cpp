/*
 * Checks what BugReport hands to its sink and when. The fixture makes the test's thread the main
 * thread and collects the reports as text joined by bars; those from other threads arrive only
 * through Update.
 */
#include "base/Error.h"
#include "core/diagnostics/BugReport.h"
#include "core/diagnostics/StackText.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <thread>

namespace Zeph {

// Gives the stack a caller with a known name. The attributes keep Fail as a frame of its own, and
// the unused int is there to appear in the printed signature.
struct Reporter {
    [[gnu::noinline, clang::disable_tail_calls]] static void Fail(const String& text, int) { BugReport::Error(text); }
};

namespace {

using namespace testing;

class Reports : public Test {
protected:
    Reports()
    {
        BugReport::MainThreadId = BugReport::CurrentThreadId();
        BugReport::ReportCall = [this](const String& name, const String& message, const String& stack) {
            _reports.push_back((name + '|' + message + '|' + stack).ToUtf8());
        };
    }

    Testing::LogCapture _log;
    std::vector<std::string> _reports;
};

TEST_F(Reports, FromOtherThreadsWaitForTheSinkAndTheFrame)
{
    // Without a sink a report from the main thread is lost, while those from another thread
    // outlast an Update and wait.
    const auto sink = std::exchange(BugReport::ReportCall, nullptr);
    BugReport::Error("dropped", "at");
    std::thread([] { BugReport::Error("first", "at"), BugReport::Error("second", "at"); }).join();
    BugReport::Update();

    BugReport::ReportCall = sink;
    // The main thread's report goes out at once, ahead of the two that have waited longer.
    BugReport::Error("main", "at");
    BugReport::Update();
    BugReport::Update();
    EXPECT_THAT(_reports, ElementsAre("main|error|main\n\nat", "first|error|first\n\nat", "second|error|second\n\nat"));
}

TEST_F(Reports, WithoutAStackGetTheCallers)
{
    Reporter::Fail("oops", 1);
    EXPECT_THAT(_reports, ElementsAre(StartsWith("oops|error|oops\n\nZeph.Reporter:Fail(String, int)\n")));
    EXPECT_THAT(_log.Errors(), ElementsAre(StartsWith("oops\n\nZeph.Reporter:Fail")));
}

TEST_F(Reports, OfExceptionsListEveryCause)
{
    String message;
    String stack;
    // A null or foreign exception only fills in the message and the stack; nothing is reported.
    BugReport::FallbackReport(nullptr, message, stack);
    EXPECT_EQ(message + '|' + stack, "exception null|no stack trace");
    BugReport::FallbackReport(std::make_exception_ptr(5), message, stack);
    EXPECT_EQ(message, "not exception");
    EXPECT_THAT(_reports, IsEmpty());

    // This error brings its own stack from the script, which the reports show even when another
    // error wraps it.
    const Error fromScript(ErrorKind::General, "inner", {"Game.Failure", "at Game.Run", nullptr});
    BugReport::FallbackReport(std::make_exception_ptr(FormatError("outer", fromScript)), message, stack);
    BugReport::FallbackReport(std::make_exception_ptr(fromScript), message, stack);
    // Once the exception has been reported, the message comes back empty and only the stack is
    // filled in.
    EXPECT_EQ(message + '|' + stack, "|at Game.Run");
    EXPECT_THAT(_reports,
        ElementsAre(
            AllOf(StartsWith("--CLR:System.FormatException:outer|fallback|--CLR:System.FormatException:outer\n"),
                EndsWith("\nat Game.Run")),
            "inner|fallback|at Game.Run"));
}

TEST(StackText, CountsRunsOfInterpreterFrames)
{
    // The empty frame is neither printed nor ends a run, so the first three Execute frames count
    // as 3. The frame of D ends that run, and the last one counts from 1 again.
    const StackFrame execute{"Any", "ILIntepreter", "Execute"};
    const StackFrame frames[] = {
        {"", "Main", "Update"}, execute, execute, {}, execute, {"A.B", "C", "D", {"Int32", "String"}}, execute};
    EXPECT_EQ(
        StackText::Of(frames), "Main:Update()\nILIntepreter:Execute3\nA.B.C:D(Int32, String)\nILIntepreter:Execute1\n");
}

} // namespace
} // namespace Zeph
