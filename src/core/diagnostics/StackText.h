#pragma once

#include "base/String.h"

#include <span>

namespace Zeph {

struct StackFrame {
    String Namespace;
    String Type;
    String Method;
    /// Short names.
    std::vector<String> ParameterTypes;
};

/// The stack texts of crash reports. Any thread.
namespace StackText {

/// One line for each frame, "Namespace.Type:Method(Int32, String)". A frame without a type or method is left out, and
/// a run of the interpreter's own frames becomes one line with their count.
String Of(std::span<const StackFrame> frames);

/// The frames of a native Error's stack trace.
std::vector<StackFrame> ParseNative(const String& stackTrace);

} // namespace StackText
} // namespace Zeph
