/*
 * Implements the error value that native and script failures share. An Error is a handle to one
 * Details block, filled during construction and shared by its copies, so copying or converting to
 * a typed class keeps message, cause, script origin and stack. One table maps kinds to CLI type
 * names in both directions. Stack addresses are recorded at construction and turned into function
 * names only when StackTrace runs.
 */
#include "base/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <optional>

namespace Zeph {
namespace {

constexpr int MaxFrames = 32;

// The first row must stay General, because TypeNameOf falls back to it for a kind that has no row.
// A new kind needs a row here and a case in Throw; without the row its name is lost in both
// directions.
constexpr std::pair<ErrorKind, StringView> TypeNames[] = {
    {ErrorKind::General, u"System.Exception"},
    {ErrorKind::NullReference, u"System.NullReferenceException"},
    {ErrorKind::Argument, u"System.ArgumentException"},
    {ErrorKind::ArgumentNull, u"System.ArgumentNullException"},
    {ErrorKind::ArgumentOutOfRange, u"System.ArgumentOutOfRangeException"},
    {ErrorKind::Index, u"System.IndexOutOfRangeException"},
    {ErrorKind::Format, u"System.FormatException"},
    {ErrorKind::Overflow, u"System.OverflowException"},
    {ErrorKind::DivideByZero, u"System.DivideByZeroException"},
    {ErrorKind::InvalidCast, u"System.InvalidCastException"},
    {ErrorKind::InvalidOperation, u"System.InvalidOperationException"},
    {ErrorKind::KeyNotFound, u"System.Collections.Generic.KeyNotFoundException"},
    {ErrorKind::NotImplemented, u"System.NotImplementedException"},
    {ErrorKind::NotSupported, u"System.NotSupportedException"},
    {ErrorKind::Timeout, u"System.TimeoutException"},
    {ErrorKind::Io, u"System.IO.IOException"},
    {ErrorKind::FileNotFound, u"System.IO.FileNotFoundException"},
    {ErrorKind::DirectoryNotFound, u"System.IO.DirectoryNotFoundException"},
    {ErrorKind::EndOfStream, u"System.IO.EndOfStreamException"},
    {ErrorKind::InvalidData, u"System.IO.InvalidDataException"},
};

/// Empty for a frame without an exported symbol.
std::string FunctionAt(void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_sname == nullptr)
        return {};
    // The demangler allocates its result with malloc, hence the free deleter. It returns null for
    // a name that is not mangled, such as that of a C function, and the raw symbol is used then.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : info.dli_sname;
}

} // namespace

// Shared by the copies of an error and therefore left unchanged once the constructors have run.
struct Error::Details {
    ErrorKind Kind = ErrorKind::General;
    String Message;
    // Kept beside Message because what() returns a bare pointer and may not throw, so the text
    // must already exist and live as long as the details.
    std::string Utf8Message;
    // Holding an Error by value here is cheap, as it is only a handle to the cause's own details.
    std::optional<Error> Inner;
    std::optional<ScriptOrigin> Script;
    // Only addresses are kept: most errors are handled without anybody reading their stack.
    void* Frames[MaxFrames] = {};
    int FrameCount = 0;
};

Error::Error(ErrorKind kind, String message, const Error* inner) : _details(std::make_shared<Details>())
{
    _details->Kind = kind;
    // Must come before the next line, which moves the message away.
    _details->Utf8Message = message.ToUtf8();
    _details->Message = std::move(message);
    // Records the call stack at the point of construction, so an error that is built early and
    // thrown later shows where it was built. Frames beyond MaxFrames are dropped.
    _details->FrameCount = backtrace(_details->Frames, MaxFrames);
    if (inner != nullptr)
        _details->Inner = *inner;
}

Error::Error(ErrorKind kind, String message, ScriptOrigin origin, const Error* inner)
    : Error(kind, std::move(message), inner)
{
    // Written after the delegated constructor has made the details, and before any copy can share
    // them.
    _details->Script = std::move(origin);
}

Error Error::From(const std::exception& exception)
{
    // Copying an Error out of a derived class loses the C++ class but not the kind, which lies in
    // the details; Throw can restore the class from it. Other exceptions become General errors
    // with a new stack.
    const auto* error = dynamic_cast<const Error*>(&exception);
    return error != nullptr ? *error : Error(exception.what());
}

String Error::TypeNameOf(ErrorKind kind)
{
    for (const auto& [candidate, name] : TypeNames)
        if (candidate == kind)
            return name;
    return TypeNames[0].second;
}

ErrorKind Error::KindOf(StringView typeName)
{
    for (const auto& [kind, name] : TypeNames)
        if (name == typeName)
            return kind;
    return ErrorKind::General;
}

ErrorKind Error::Kind() const
{
    return _details->Kind;
}
const String& Error::Message() const
{
    return _details->Message;
}
String Error::TypeName() const
{
    // The script's own name wins, so an exception type outside the table keeps its name although
    // its kind is only General.
    return Script() != nullptr ? Script()->TypeName : TypeNameOf(Kind());
}
const Error* Error::Inner() const
{
    return _details->Inner ? &*_details->Inner : nullptr;
}
const Error::ScriptOrigin* Error::Script() const
{
    return _details->Script ? &*_details->Script : nullptr;
}
const char* Error::what() const noexcept
{
    return _details->Utf8Message.c_str();
}

String Error::StackTrace() const
{
    if (Script() != nullptr)
        return Script()->Stack;
    std::vector<String> lines;
    for (int i = 0; i < _details->FrameCount; ++i) {
        const std::string function = FunctionAt(_details->Frames[i]);
        // Skips the constructors of Error and ErrorOf, which share this prefix, so that the trace
        // starts nearer the code that failed. Frames without a symbol are left out too.
        if (!function.empty() && !function.starts_with("Zeph::Error"))
            lines.emplace_back("  at " + function);
    }
    return String::Join('\n', lines);
}

String Error::Summary() const
{
    const String type = TypeName();
    // Keeps what follows the last dot: in "System.FormatException" the dot is at index 6, so the
    // text from index 7 on, "FormatException", remains.
    return type.Substring(type.LastIndexOf('.') + 1) + ": " + Message();
}

String Error::ToString() const
{
    String text = TypeName() + ": " + Message();
    // Recurses through the chain of causes. Each cause brings its own stack, so the innermost
    // error is written out before the stack of the outer one.
    if (Inner() != nullptr)
        text += " ---> " + Inner()->ToString() + "\n   --- End of inner exception stack trace ---";
    const String stack = StackTrace();
    return stack.IsEmpty() ? text : text + '\n' + stack;
}

void Error::Throw() const
{
    // Each typed error is built from this one and shares its details, so the original stack
    // survives. The switch has no default, which lets the compiler warn about a kind without a
    // case.
    switch (Kind()) {
    case ErrorKind::NullReference:
        throw NullReferenceError(*this);
    case ErrorKind::Argument:
        throw ArgumentError(*this);
    case ErrorKind::ArgumentNull:
        throw ArgumentNullError(*this);
    case ErrorKind::ArgumentOutOfRange:
        throw ArgumentOutOfRangeError(*this);
    case ErrorKind::Index:
        throw IndexError(*this);
    case ErrorKind::Format:
        throw FormatError(*this);
    case ErrorKind::Overflow:
        throw OverflowError(*this);
    case ErrorKind::DivideByZero:
        throw DivideByZeroError(*this);
    case ErrorKind::InvalidCast:
        throw InvalidCastError(*this);
    case ErrorKind::InvalidOperation:
        throw InvalidOperationError(*this);
    case ErrorKind::KeyNotFound:
        throw KeyNotFoundError(*this);
    case ErrorKind::NotImplemented:
        throw NotImplementedError(*this);
    case ErrorKind::NotSupported:
        throw NotSupportedError(*this);
    case ErrorKind::Timeout:
        throw TimeoutError(*this);
    case ErrorKind::Io:
        throw IoError(*this);
    case ErrorKind::FileNotFound:
        throw FileNotFoundError(*this);
    case ErrorKind::DirectoryNotFound:
        throw DirectoryNotFoundError(*this);
    case ErrorKind::EndOfStream:
        throw EndOfStreamError(*this);
    case ErrorKind::InvalidData:
        throw InvalidDataError(*this);
    case ErrorKind::General:
        break;
    }
    // Reached for General, which has no class of its own; the thrown object is a plain Error.
    throw *this;
}

} // namespace Zeph
