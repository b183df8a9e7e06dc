#pragma once

#include "base/String.h"

#include <exception>
#include <memory>

namespace Zeph {

enum class ErrorKind {
    General,
    NullReference,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    Index,
    Format,
    Overflow,
    DivideByZero,
    InvalidCast,
    InvalidOperation,
    KeyNotFound,
    NotImplemented,
    NotSupported,
    Timeout,
    Io,
    FileNotFound,
    DirectoryNotFound,
    EndOfStream,
    InvalidData,
};

/// The root of every failure that Zeph throws. The hierarchy mirrors the CLI's, so that an error
/// keeps its meaning when it crosses to or from script code. Copies are cheap and keep the kind.
class Error : public std::exception {
public:
    /// What an error that began as a script exception remembers of it.
    struct ScriptOrigin {
        String TypeName;
        String Stack;
        /// Opaque to all but the script host, which rethrows it when the error crosses back.
        std::shared_ptr<void> Exception;
    };

    explicit Error(String message) : Error(ErrorKind::General, std::move(message)) {}
    Error(String message, const Error& inner) : Error(ErrorKind::General, std::move(message), &inner) {}
    Error(ErrorKind kind, String message, const Error* inner = nullptr);
    Error(ErrorKind kind, String message, ScriptOrigin origin, const Error* inner = nullptr);
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;

    /// Any caught exception as an Error; one from a library keeps its `what()` as the message.
    static Error From(const std::exception& exception);
    /// The full name of the CLI exception type that a kind stands for.
    static String TypeNameOf(ErrorKind kind);
    /// The kind of a CLI exception type's full name; General for a name outside the hierarchy.
    static ErrorKind KindOf(StringView typeName);

    ErrorKind Kind() const;
    const String& Message() const;
    /// The full CLI type name, such as "System.FormatException".
    String TypeName() const;
    /// The script's stack for a script exception, otherwise the native frames at construction.
    String StackTrace() const;
    /// Null when the error has no cause.
    const Error* Inner() const;
    /// Null for an error raised by native code.
    const ScriptOrigin* Script() const;
    /// "FormatException: message", as the first line of a log entry.
    String Summary() const;
    /// Type, message, causes and stack.
    String ToString() const;

    /// Throws this error as the class of its kind, so that typed handlers catch it.
    [[noreturn]] void Throw() const;

    const char* what() const noexcept override;

private:
    struct Details;
    std::shared_ptr<Details> _details;
};

/// The error class of one kind, caught also by handlers of `Base`.
template <ErrorKind OwnKind, typename Base = Error>
class ErrorOf : public Base {
public:
    explicit ErrorOf(String message) : ErrorOf(Error(OwnKind, std::move(message))) {}
    ErrorOf(String message, const Error& inner) : ErrorOf(Error(OwnKind, std::move(message), &inner)) {}

protected:
    friend class Error;
    explicit ErrorOf(const Error& error) : Base(error) {}
};

using NullReferenceError = ErrorOf<ErrorKind::NullReference>;
using ArgumentError = ErrorOf<ErrorKind::Argument>;
using ArgumentNullError = ErrorOf<ErrorKind::ArgumentNull, ArgumentError>;
using ArgumentOutOfRangeError = ErrorOf<ErrorKind::ArgumentOutOfRange, ArgumentError>;
using IndexError = ErrorOf<ErrorKind::Index>;
using FormatError = ErrorOf<ErrorKind::Format>;
using OverflowError = ErrorOf<ErrorKind::Overflow>;
using DivideByZeroError = ErrorOf<ErrorKind::DivideByZero>;
using InvalidCastError = ErrorOf<ErrorKind::InvalidCast>;
using InvalidOperationError = ErrorOf<ErrorKind::InvalidOperation>;
using KeyNotFoundError = ErrorOf<ErrorKind::KeyNotFound>;
using NotImplementedError = ErrorOf<ErrorKind::NotImplemented>;
using NotSupportedError = ErrorOf<ErrorKind::NotSupported>;
using TimeoutError = ErrorOf<ErrorKind::Timeout>;
using IoError = ErrorOf<ErrorKind::Io>;
using FileNotFoundError = ErrorOf<ErrorKind::FileNotFound, IoError>;
using DirectoryNotFoundError = ErrorOf<ErrorKind::DirectoryNotFound, IoError>;
using EndOfStreamError = ErrorOf<ErrorKind::EndOfStream, IoError>;
using InvalidDataError = ErrorOf<ErrorKind::InvalidData>;

} // namespace Zeph
