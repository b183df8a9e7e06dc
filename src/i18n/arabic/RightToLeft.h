#pragma once

#include "base/String.h"

namespace Zeph::I18n {

/// Prepares a right-to-left translation for the left-to-right text layout. Tags, spans in square brackets, spans
/// between ignoreRTL tags, format placeholders and, with `ignoreNumbers`, numbers are kept as they are. A positive
/// `maxCharacters` wraps the lines first, since the layout would wrap a reversed line from its end. Any thread.
String ApplyRTLfix(const String& line, int maxCharacters = 0, bool ignoreNumbers = false);

} // namespace Zeph::I18n
