#pragma once

#include "base/String.h"

#include <vector>

namespace Zeph::I18n {

/// Prepares a right-to-left translation for the left-to-right text layout. Tags, spans in square brackets, spans
/// between ignoreRTL tags, format placeholders and, with `ignoreNumbers`, numbers are kept as they are. A positive
/// `maxCharacters` wraps the lines first, since the layout would wrap a reversed line from its end. A text without a
/// right-to-left letter comes back as it is. Any thread.
String ApplyRTLfix(const String& line, int maxCharacters = 0, bool ignoreNumbers = false);

/// The units of a text from `Start` up to, but without, `End`.
struct TextRun {
    int Start;
    int End;
};

/// Undoes the turning of `ApplyRTLfix`, for a layout that wraps a text and then mirrors each line itself: every line of
/// `visual` from where it begins to read, its letters still joined. `runs` receives, in order, the stretches that were
/// left reading from left to right, such as Latin words and numbers; mirrored, they must keep their order. With
/// `markup` set, the two tags of a pair are exchanged, so that the first still opens and the second closes. Mirrored
/// in full, each line is `visual`'s again. A text without a right-to-left letter comes back as it is. Any thread.
String ToReadingOrder(const String& visual, bool markup, std::vector<TextRun>& runs);

} // namespace Zeph::I18n
