#pragma once

#include "base/Bytes.h"

/// RFC 4648 with the standard alphabet and padding. Any thread.
namespace Zeph::Base64 {

/// ASCII, without line breaks.
std::string Encode(ByteSpan bytes);
/// Skips white space; throws FormatError for any other foreign character or wrong padding.
Bytes Decode(StringArg text);

} // namespace Zeph::Base64
