#pragma once

#include "base/String.h"

/// In-place edits of a text buffer. None allocates unless the result outgrows the buffer, and each returns a view of
/// the whole buffer. The source `c` or `c2` may be part of the buffer itself.
namespace Zeph::NoGcString {

using Buffer = std::u16string;

/// Lowers the ASCII capitals only.
StringView ToLower(Buffer& s, StringView c2);
StringView ToLower(Buffer& s, StringView c2, StringView c3);
/// Turns every '/' into '_'.
StringView ToFix(Buffer& s, StringView c2);

/// Keeps the first `star` units and puts the texts after them.
StringView Append(Buffer& s, size_t star, StringView c1);
StringView Append(Buffer& s, size_t star, StringView c1, StringView c2);

/// The units from `star` to `end`, both included.
StringView SubString(Buffer& s, StringView c, int star, int end);
StringView SubString(Buffer& s, StringView c, int star);

/// Decimal digits; "0" for every number that is not positive.
StringView NumToStr(Buffer& s, int64_t num);

} // namespace Zeph::NoGcString
