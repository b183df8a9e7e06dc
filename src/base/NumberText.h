#pragma once

#include "base/Format.h"

/// The number formats behind Format and ToString.
namespace Zeph::NumberText {

String OfInteger(const FormatArg::Integer& value, StringView format);
String OfFloat(float value, StringView format);
String OfDouble(double value, StringView format);

} // namespace Zeph::NumberText
