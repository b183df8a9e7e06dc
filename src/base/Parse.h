#pragma once

#include "base/String.h"

#include <cstdint>
#include <optional>

// Reading numbers as script code does, under the invariant culture. White space around the number and one leading
// sign are allowed. The Parse forms throw FormatError or OverflowError; the TryParse forms return nothing instead.

namespace Zeph {

int ParseInt(StringArg text);
/// Real numbers may have thousands separators and an exponent, or be "NaN", "Infinity" or "-Infinity".
float ParseFloat(StringArg text);
double ParseDouble(StringArg text);
/// Hexadecimal digits of either case, without sign or prefix.
uint32_t ParseHex(StringArg text);

std::optional<int> TryParseInt(StringArg text);
std::optional<int64_t> TryParseLong(StringArg text);
std::optional<float> TryParseFloat(StringArg text);
std::optional<uint32_t> TryParseHex(StringArg text);

} // namespace Zeph
