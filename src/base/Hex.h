#pragma once

#include "base/Bytes.h"

/// Bytes as two hexadecimal digits each. Any thread.
namespace Zeph::Hex {

/// In lower case.
String Encode(ByteSpan bytes);
/// Takes either case; throws FormatError, which does not quote the text.
Bytes Decode(StringArg text);

} // namespace Zeph::Hex
