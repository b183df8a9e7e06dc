/*
 * Converts text between UTF-8 and UTF-16 and searches, cuts, joins and re-cases it by UTF-16 unit.
 * Methods take their text as StringArg, which borrows UTF-16 or holds a converted copy of UTF-8,
 * then work on views and copy units only into the String they return. Positions given by the
 * caller go through CheckRange before they reach the standard library as unsigned values, and
 * ToIndex brings search results back to int. Both splits share Cut, and the trims share two
 * helpers that only narrow a view. The methods defined here leave the String they are called on
 * unchanged.
 */
#include "base/String.h"

#include "base/Error.h"
#include "base/Unicode.h"

#include <algorithm>
#include <ostream>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Zeph {
namespace {

std::u16string DecodeUtf8(std::string_view utf8)
{
    // One unit per input byte is always enough: a four-byte sequence gives two units, while a
    // shorter one or a bad byte gives one. The append below does not check the capacity, so it
    // relies on this bound.
    std::u16string units(utf8.size(), u'\0');
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    size_t written = 0;
    for (size_t read = 0; read < utf8.size();) {
        UChar32 codePoint = 0;
        U8_NEXT_OR_FFFD(bytes, read, utf8.size(), codePoint);
        U16_APPEND_UNSAFE(units, written, codePoint);
    }
    units.resize(written);
    return units;
}

int ToIndex(size_t position)
{
    return position == StringView::npos ? -1 : static_cast<int>(position);
}

bool IsTrimmed(char16_t unit, StringView units)
{
    return units.empty() ? Unicode::IsWhiteSpace(unit) : units.find(unit) != StringView::npos;
}

StringView WithoutLeading(StringView text, StringView units)
{
    while (!text.empty() && IsTrimmed(text.front(), units))
        text.remove_prefix(1);
    return text;
}

StringView WithoutTrailing(StringView text, StringView units)
{
    while (!text.empty() && IsTrimmed(text.back(), units))
        text.remove_suffix(1);
    return text;
}

// `find` gets the text still left and returns an offset into it, or npos to finish. Whatever
// follows the last separator is a piece too, so "a,b," gives "a", "b" and an empty piece, which
// RemoveEmptyEntries drops.
template <typename FindSeparator>
std::vector<String> Cut(StringView text, size_t separatorLength, SplitOptions options, FindSeparator find)
{
    std::vector<String> pieces;
    while (true) {
        const size_t end = find(text);
        const StringView piece = text.substr(0, end);
        if (!piece.empty() || options == SplitOptions::None)
            pieces.emplace_back(piece);
        if (end == StringView::npos)
            return pieces;
        text.remove_prefix(end + separatorLength);
    }
}

} // namespace

StringArg::StringArg(std::string_view utf8)
{
    const auto isAscii = [](char byte) { return (byte & 0x80) == 0; };
    // ASCII maps one byte to one unit, so the byte count alone tells whether the text fits the
    // inline buffer.
    if (utf8.size() <= ShortCapacity && std::all_of(utf8.begin(), utf8.end(), isAscii)) {
        std::copy(utf8.begin(), utf8.end(), _short);
        _view = StringView(_short, utf8.size());
    } else {
        _long = DecodeUtf8(utf8);
        // Must follow the assignment, which may give _long a different buffer.
        _view = _long;
    }
}

String::String(std::string_view utf8) : _units(DecodeUtf8(utf8)) {}

String String::Repeat(char16_t unit, int count)
{
    if (count < 0)
        throw ArgumentOutOfRangeError("Count cannot be less than zero.");
    return std::u16string(static_cast<size_t>(count), unit);
}

String String::FromCodePoint(char32_t codePoint)
{
    // The append below checks nothing, so bad values have to be stopped here. A valid U+1F600
    // becomes the pair D83D DE00.
    if (codePoint > 0x10FFFF || Unicode::IsSurrogate(codePoint))
        throw ArgumentOutOfRangeError("Not a valid code point: " + std::to_string(codePoint));
    char16_t units[2];
    size_t length = 0;
    U16_APPEND_UNSAFE(units, length, codePoint);
    return StringView(units, length);
}

String String::Join(StringArg separator, const std::vector<String>& pieces)
{
    String joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string String::ToUtf8() const
{
    return Zeph::ToUtf8(View());
}

int String::IndexOf(StringArg value, int start) const
{
    // A start equal to the length is allowed; from there only an empty value is found, at the
    // start itself.
    CheckRange(start, 0);
    return ToIndex(View().find(value.View(), start));
}

int String::IndexOfAny(StringArg units, int start) const
{
    CheckRange(start, 0);
    return ToIndex(View().find_first_of(units.View(), start));
}

int String::LastIndexOf(StringArg value) const
{
    return ToIndex(View().rfind(value.View()));
}

bool String::EqualsIgnoreCase(StringArg other) const
{
    // Passing both ends makes texts of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(begin(), end(), other.View().begin(), other.View().end(),
        [](char16_t a, char16_t b) { return Unicode::ToUpper(a) == Unicode::ToUpper(b); });
}

String String::Substring(int start) const
{
    CheckRange(start, 0);
    return View().substr(start);
}

String String::Substring(int start, int length) const
{
    CheckRange(start, length);
    return View().substr(start, length);
}

String String::Insert(int index, StringArg value) const
{
    CheckRange(index, 0);
    return std::u16string(_units).insert(index, value.View());
}

String String::Remove(int start) const
{
    // Keeps the first `start` units. The range check in Substring sees `start` as a length and so
    // rejects a negative one or one beyond the end.
    return Substring(0, start);
}

String String::Remove(int start, int count) const
{
    CheckRange(start, count);
    return std::u16string(_units).erase(start, count);
}

String String::Replace(StringArg oldValue, StringArg newValue) const
{
    // An empty text would be found at offset 0 each time without using up any input, and the loop
    // would never end.
    if (oldValue.View().empty())
        throw ArgumentError("The text to replace cannot be empty.");
    String result;
    StringView rest = View();
    for (size_t at = rest.find(oldValue.View()); at != StringView::npos; at = rest.find(oldValue.View())) {
        result += rest.substr(0, at);
        result += newValue;
        // The search goes on behind the match and does not look at inserted text: replacing "aa"
        // with "b" in "aaa" gives "ba".
        rest.remove_prefix(at + oldValue.View().size());
    }
    result += rest;
    return result;
}

std::vector<String> String::Split(StringArg separator, SplitOptions options) const
{
    const StringView wanted = separator.View();
    return Cut(View(), wanted.size(), options,
        [&](StringView rest) { return wanted.empty() ? StringView::npos : rest.find(wanted); });
}

std::vector<String> String::SplitAny(StringArg separators, SplitOptions options) const
{
    return Cut(View(), 1, options, [&](StringView rest) { return rest.find_first_of(separators.View()); });
}

String String::Trim(StringArg units) const
{
    return WithoutTrailing(WithoutLeading(View(), units), units);
}
String String::TrimStart(StringArg units) const
{
    return WithoutLeading(View(), units);
}
String String::TrimEnd(StringArg units) const
{
    return WithoutTrailing(View(), units);
}

String String::PadLeft(int width, char16_t padding) const
{
    // `width` is the total length wanted: "7" padded to 3 gets two units in front, and a text
    // already that long comes back as it is.
    return width > Length() ? Repeat(padding, width - Length()) + *this : *this;
}

String String::PadRight(int width, char16_t padding) const
{
    return width > Length() ? *this + Repeat(padding, width - Length()) : *this;
}

String String::ToLower() const
{
    String result = *this;
    std::transform(begin(), end(), result._units.begin(), Unicode::ToLower);
    return result;
}

String String::ToUpper() const
{
    String result = *this;
    std::transform(begin(), end(), result._units.begin(), Unicode::ToUpper);
    return result;
}

// Reached from Checked, where a negative index turns into a huge unsigned value, so that one
// comparison covers both ends.
void String::ThrowBadIndex(int index) const
{
    throw IndexError(
        "Index " + std::to_string(index) + " is outside a text of length " + std::to_string(Length()) + ".");
}

void String::CheckRange(int start, int length) const
{
    // Subtracting keeps the test from overflowing, as start + length could. In a text of 5, start
    // 3 with length 3 fails because 3 > 2, while start 5 with length 0 passes.
    if (start < 0 || length < 0 || start > Length() - length) {
        throw ArgumentOutOfRangeError("Start " + std::to_string(start) + " and length " + std::to_string(length) +
            " are outside a text of length " + std::to_string(Length()) + ".");
    }
}

std::string ToUtf8(StringView text)
{
    std::string utf8;
    // A lower bound that is exact for ASCII; other text makes the string grow.
    utf8.reserve(text.size());
    for (size_t read = 0; read < text.size();) {
        UChar32 codePoint = 0;
        U16_NEXT_OR_FFFD(text, read, text.size(), codePoint);
        if (codePoint < 0x80) {
            utf8.push_back(static_cast<char>(codePoint));
            continue;
        }
        uint8_t bytes[U8_MAX_LENGTH];
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, codePoint);
        utf8.append(reinterpret_cast<const char*>(bytes), length);
    }
    return utf8;
}

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    return stream << text.ToUtf8();
}

void PrintTo(const String& text, std::ostream* stream)
{
    *stream << '"' << text << '"';
}

} // namespace Zeph
