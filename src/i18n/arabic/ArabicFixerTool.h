#pragma once

#include "base/String.h"

/// Joins Arabic letters, for a text layout that neither joins them nor writes from right to left. Any thread.
namespace Zeph::Rtlform::ArabicFixerTool {

/// One line, joined and in visual order; runs of Latin letters, digits and symbols stay in reading order.
String FixLine(const String& str, bool showTashkeel = true, bool useHinduNumbers = false);

/// Whether `FixLine` keeps the unit at `index` of a line in a run that reads from left to right, such as a Latin word,
/// a number or a space between two of them, rather than turning it.
bool StaysInReadingOrder(StringView line, size_t index);

/// A text that is joined and stays in logical order, without its diacritics. Brackets around Arabic are exchanged,
/// since the caller goes on to mirror each line.
String FixCustom(const String& str);

/// The text with its letters joined, unit for unit, for a layout that puts it into visual order itself: diacritics and
/// letters that are joined already stay as they are, and the alef that goes into a ligature with lam becomes a word
/// joiner, which takes no room.
String Join(const String& str);

/// Whether the text holds a unit of the Arabic blocks.
bool HasArabic(StringView text);

/// Whether it holds a letter that has been joined.
bool IsShaped(StringView text);

} // namespace Zeph::Rtlform::ArabicFixerTool
