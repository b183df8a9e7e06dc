#pragma once

#include "base/String.h"

/// Finds the emoji of Unicode Emoji 12.1, the version that every client and the emoji tables agree on. Any thread.
namespace Zeph::I18n::Emoji {

/// The length, in UTF-16 units, of the longest emoji that `text` begins with; 0 when it begins with none.
int MatchLength(StringView text);

/// The brace tag of one emoji, such as "{1f1e8-1f1f3}".
String Tag(StringView emoji);

/// Replaces every emoji, from left to right, by what `replace` makes of it.
String Replace(StringView text, const std::function<String(StringView emoji)>& replace = Tag);

} // namespace Zeph::I18n::Emoji
