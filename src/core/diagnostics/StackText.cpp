/*
 * Rewrites stack traces as text, mostly one line per named frame. ParseNative takes each line of a
 * native trace apart through ParseSignature, and Of prints the frames. A line that cannot be
 * parsed becomes an empty frame, which Of skips.
 */
#include "core/diagnostics/StackText.h"

#include "base/Format.h"

namespace Zeph::StackText {
namespace {

// Spelled as the crash-report service groups it.
constexpr StringView InterpreterType = u"ILIntepreter";
constexpr StringView InterpreterMethod = u"Execute";

// Drops nested lists too, so that spaces, commas and scopes inside them cannot mislead the later
// splits: Pool<Map<int, int>>::Put becomes Pool::Put. A closing bracket outside a list is kept, as
// in operator->.
String WithoutTemplateArguments(const String& signature)
{
    String plain;
    int depth = 0;
    for (const char16_t unit : signature) {
        if (unit == u'<')
            ++depth;
        else if (unit == u'>' && depth > 0)
            --depth;
        else if (depth == 0)
            plain += unit;
    }
    return plain;
}

/// Takes "void Zeph::Pool<int>::Put(Zeph::String const&, int) const" apart.
StackFrame ParseSignature(const String& line)
{
    const String signature = WithoutTemplateArguments(line);
    const int open = signature.IndexOf('(');
    const int close = signature.IndexOf(')');
    if (open < 0 || close < open)
        return {};
    // Taking the last word before the parenthesis drops the return type. Its last two scopes are
    // type and method, the rest the namespace: the example above gives Pool, Put and Zeph.
    std::vector<String> scopes = signature.Substring(0, open).Split(' ').back().Split("::");
    if (scopes.size() < 2)
        return {};

    StackFrame frame{.Type = scopes[scopes.size() - 2], .Method = scopes.back()};
    scopes.resize(scopes.size() - 2);
    frame.Namespace = String::Join('.', scopes);
    // Each parameter keeps its bare type name: Zeph::String const& becomes String.
    for (const String& type :
        signature.Substring(open + 1, close - open - 1).Split(", ", SplitOptions::RemoveEmptyEntries))
        frame.ParameterTypes.push_back(type.Split("::").back().Replace(" const", "").TrimEnd("&* "));
    return frame;
}

} // namespace

String Of(std::span<const StackFrame> frames)
{
    String text;
    int interpreterFrames = 0;
    // Consecutive interpreter frames become one line that ends in their count: three give
    // ILIntepreter:Execute3. Empty frames in between do not end a run.
    const auto endInterpreterRun = [&] {
        if (interpreterFrames > 0)
            text += Format("{0}:{1}{2}\n", InterpreterType, InterpreterMethod, interpreterFrames);
        interpreterFrames = 0;
    };
    for (const StackFrame& frame : frames) {
        if (frame.Type == InterpreterType && frame.Method == InterpreterMethod) {
            ++interpreterFrames;
        } else if (!frame.Type.IsEmpty() && !frame.Method.IsEmpty()) {
            endInterpreterRun();
            text += Format("{0}{1}{2}:{3}({4})\n", frame.Namespace, frame.Namespace.IsEmpty() ? "" : ".", frame.Type,
                frame.Method, String::Join(", ", frame.ParameterTypes));
        }
    }
    // A run that reaches the end has no later frame to print it.
    endInterpreterRun();
    return text;
}

std::vector<StackFrame> ParseNative(const String& stackTrace)
{
    std::vector<StackFrame> frames;
    for (const String& line : stackTrace.Split('\n'))
        frames.push_back(ParseSignature(line));
    return frames;
}

} // namespace Zeph::StackText
