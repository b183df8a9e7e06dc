#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Properties of single UTF-16 units, as script code sees them. Any thread.
namespace Zeph::Unicode {

/// In the order of the CLI's UnicodeCategory.
enum class Category {
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    OtherNotAssigned,
};

constexpr char16_t ReplacementCharacter = 0xFFFD;

Category CategoryOf(char32_t codePoint);

/// Whether the code point is written from right to left: the letters of Hebrew, Arabic and the like, in any of their
/// forms. Digits and punctuation of those scripts are not.
bool IsRightToLeft(char32_t codePoint);

/// Whether any code point of the text is; halves of surrogate pairs are read together.
bool HasRightToLeft(std::u16string_view text);

/// Gives every unit of `text` its embedding level by the Unicode bidirectional algorithm: even reads from left to
/// right, odd from right to left. Each paragraph (up to a line feed) takes its direction from its first strong letter,
/// or is right to left throughout with `rightToLeft` set. `levels` must be as long as `text`.
void ResolveLevels(std::u16string_view text, bool rightToLeft, std::span<uint8_t> levels);

/// The order in which to show the units of one line whose levels are given: `order[i]` is the unit to show i-th from
/// the left. Both spans are as long.
void ReorderVisual(std::span<const uint8_t> levels, std::span<int> order);

/// The code point of the mirrored glyph, such as ")" for "(", shown where right-to-left text uses it; any other code
/// point unchanged.
char32_t Mirrored(char32_t codePoint);

bool IsUpper(char16_t unit);
bool IsLower(char16_t unit);
/// A decimal digit of any script.
bool IsDigit(char16_t unit);
bool IsNumber(char16_t unit);
bool IsLetterOrDigit(char16_t unit);
bool IsPunctuation(char16_t unit);
bool IsSymbol(char16_t unit);
bool IsControl(char16_t unit);
bool IsWhiteSpace(char16_t unit);

char16_t ToLower(char16_t unit);
char16_t ToUpper(char16_t unit);

constexpr bool IsAsciiDigit(char32_t unit)
{
    return unit >= u'0' && unit <= u'9';
}
constexpr bool IsSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}
constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr char32_t CombineSurrogates(char16_t high, char16_t low)
{
    return 0x10000 + ((high & 0x3FFU) << 10) + (low & 0x3FFU);
}

} // namespace Zeph::Unicode
