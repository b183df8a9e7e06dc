/*
 * Turns errors into a name, a message and a stack text for ReportCall. Deliver calls the sink
 * directly on the main thread; from another thread it queues the report, which Update later takes
 * out. One mutex guards the queue and the changes to its flag, and the sink is called without it.
 */
#include "core/diagnostics/BugReport.h"

#include "base/Error.h"
#include "base/Format.h"
#include "core/diagnostics/StackText.h"
#include "engine/host/Log.h"

#include <mutex>

namespace Zeph::BugReport {
namespace {

struct Nms {
    String Name;
    String Message;
    String StackTrace;
};

std::mutex mutex;
std::vector<Nms> waiting;
/// Lets the usual frame, which has nothing to deliver, go without the lock.
std::atomic<bool> needReport = false;

void Deliver(Nms report)
{
    if (CurrentThreadId() != MainThreadId) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(report));
        needReport = true;
    } else if (ReportCall) {
        ReportCall(report.Name, report.Message, report.StackTrace);
    }
}

String CallerStack()
{
    // The qualified name is needed, because plain Error is this namespace's own function here.
    std::vector<StackFrame> frames = StackText::ParseNative(Zeph::Error("").StackTrace());
    // Functions directly in this namespace parse with BugReport as their type.
    std::erase_if(frames, [](const StackFrame& frame) { return frame.Type == "BugReport"; });
    return StackText::Of(frames);
}

Nms Describe(const Zeph::Error& outermost)
{
    Nms report{.Message = "fallback"};
    for (const Zeph::Error* error = &outermost; error; error = error->Inner()) {
        report.Name = error->Message();
        if (error->Script()) {
            report.StackTrace += error->StackTrace();
        } else {
            report.StackTrace += Format("--CLR:{0}:{1}\n{2}", error->TypeName(), error->Message(),
                StackText::Of(StackText::ParseNative(error->StackTrace())));
        }
    }
    // The first line of the stack text replaces the innermost message as the name: a native error
    // of type T with message m is named --CLR:T:m. If the text has no line break, or starts with
    // one, the message stays.
    if (const int lineEnd = report.StackTrace.IndexOf('\n'); lineEnd > 0)
        report.Name = report.StackTrace.Substring(0, lineEnd);
    return report;
}

} // namespace

int CurrentThreadId()
{
    static std::atomic<int> lastId = 0;
    // Ids start at 1, so the initial MainThreadId of -1 matches no thread.
    thread_local const int id = ++lastId;
    return id;
}

void Error(const String& error, const String& at)
{
    const String text = error + "\n\n" + (at.IsEmpty() ? CallerStack() : at);
    Engine::Log::Error(text);
    Deliver({error, "error", text});
}

void FallbackReport(const std::exception_ptr& exceptiono, String& message, String& stackTrace)
{
    stackTrace = "no stack trace";
    message = "exception null";
    if (!exceptiono)
        return;
    try {
        std::rethrow_exception(exceptiono);
    } catch (const std::exception& exception) {
        const Nms report = Describe(Zeph::Error::From(exception));
        Deliver(report);
        stackTrace = report.StackTrace;
        message.Clear();
    } catch (...) {
        message = "not exception";
    }
}

void Update()
{
    // While there is no sink, the queue is kept rather than drained.
    if (!ReportCall || !needReport)
        return;
    std::vector<Nms> batch;
    {
        const std::scoped_lock lock(mutex);
        batch.swap(waiting);
        // Cleared under the lock that guards its setting: a report queued after the swap sets it
        // again and is not missed.
        needReport = false;
    }
    for (const Nms& report : batch)
        ReportCall(report.Name, report.Message, report.StackTrace);
}

} // namespace Zeph::BugReport
