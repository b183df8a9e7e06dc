/*
 * Answers questions about characters with ICU's data and runs its bidirectional algorithm for text
 * layout. The tests on single units mostly reduce to comparing a category with a mask in IsIn. For
 * layout, ResolveLevels gives each unit of a text its level, and ReorderVisual then turns the
 * levels of one line into display order. Nothing here keeps state between calls; the ICU object
 * that ResolveLevels needs lives only as long as the call.
 */
#include "base/Unicode.h"

#include "base/Error.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <memory>

namespace Zeph::Unicode {
namespace {

bool IsIn(char16_t unit, uint32_t categoryMask)
{
    // The macro yields a single bit for the unit's category, so a mask can accept several
    // categories in one test.
    return (U_GET_GC_MASK(unit) & categoryMask) != 0;
}

} // namespace

Category CategoryOf(char32_t codePoint)
{
    using enum Category;
    // Indexed by ICU's UCharCategory.
    static constexpr Category Categories[U_CHAR_CATEGORY_COUNT] = {
        OtherNotAssigned,
        UppercaseLetter,
        LowercaseLetter,
        TitlecaseLetter,
        ModifierLetter,
        OtherLetter,
        NonSpacingMark,
        EnclosingMark,
        SpacingCombiningMark,
        DecimalDigitNumber,
        LetterNumber,
        OtherNumber,
        SpaceSeparator,
        LineSeparator,
        ParagraphSeparator,
        Control,
        Format,
        PrivateUse,
        Surrogate,
        DashPunctuation,
        OpenPunctuation,
        ClosePunctuation,
        ConnectorPunctuation,
        OtherPunctuation,
        MathSymbol,
        CurrencySymbol,
        ModifierSymbol,
        OtherSymbol,
        InitialQuotePunctuation,
        FinalQuotePunctuation,
    };
    // ICU's order differs from that of Category, for instance in the marks and the punctuation, so
    // the value is looked up and not cast.
    return Categories[static_cast<unsigned char>(u_charType(static_cast<UChar32>(codePoint)))];
}

bool IsRightToLeft(char32_t codePoint)
{
    // Latin and the scripts around it, and the ideographs, are looked at for every text that is laid out.
    if (codePoint < 0x0590 || (codePoint >= 0x2E80 && codePoint < 0xD800))
        return false;
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(codePoint));
    // Hebrew letters have the first class and Arabic letters the second.
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool HasRightToLeft(std::u16string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
        if (IsRightToLeft(pair ? CombineSurrogates(text[i], text[i + 1]) : text[i]))
            return true;
        // Adds one after a pair, so that its low half is not looked up again by itself. A lone
        // surrogate is looked up as it stands.
        i += pair;
    }
    return false;
}

namespace {

/// The right-to-left fixer writes a text's digits as U+0660 to U+0669, and as Arabic numbers the algorithm would move
/// them out of the Latin run they stood in ("Zeph 2.0", a link's "b=42"). As the European digits they were, they keep
/// their place, and beside Arabic letters they still read as Arabic numbers.
UCharDirection ClassOf(const void*, UChar32 codePoint)
{
    if (codePoint >= 0x0660 && codePoint <= 0x0669)
        return U_EUROPEAN_NUMBER;
    // This value tells ICU to use its own class for the code point.
    return static_cast<UCharDirection>(U_BIDI_CLASS_DEFAULT);
}

} // namespace

void ResolveLevels(std::u16string_view text, bool rightToLeft, std::span<uint8_t> levels)
{
    if (levels.size() != text.size())
        throw ArgumentError("There must be one level for each unit of the text.");
    // ICU reports an error when asked for the levels of an empty text.
    if (text.empty())
        return;
    // ICU calls do nothing once the status holds a failure, so the single check after the last
    // call covers them all.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(0, 0, &status), ubidi_close);
    ubidi_setClassCallback(bidi.get(), ClassOf, nullptr, nullptr, nullptr, &status);
    // The callback has to be installed by now, because the classes are read here. With the
    // default, a paragraph without strong letters runs from left to right.
    ubidi_setPara(bidi.get(), text.data(), static_cast<int32_t>(text.size()),
        rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* resolved = ubidi_getLevels(bidi.get(), &status);
    if (U_FAILURE(status))
        throw InvalidOperationError("The directions of the text could not be resolved.");
    // The levels belong to the ICU object, which is closed on return, so they are copied out.
    std::copy_n(resolved, text.size(), levels.begin());
}

void ReorderVisual(std::span<const uint8_t> levels, std::span<int> order)
{
    if (levels.size() != order.size())
        throw ArgumentError("The order must be as long as the levels.");
    // Levels 0, 1, 1, 0 give the order 0, 2, 1, 3: the run at the odd level is reversed.
    if (!levels.empty())
        ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
}

char32_t Mirrored(char32_t codePoint)
{
    return static_cast<char32_t>(u_charMirror(static_cast<UChar32>(codePoint)));
}

bool IsUpper(char16_t unit)
{
    return IsIn(unit, U_GC_LU_MASK);
}
bool IsLower(char16_t unit)
{
    return IsIn(unit, U_GC_LL_MASK);
}
bool IsDigit(char16_t unit)
{
    return IsIn(unit, U_GC_ND_MASK);
}
bool IsNumber(char16_t unit)
{
    // Wider than IsDigit: it also takes letter numbers such as a Roman numeral sign, and others
    // such as a fraction sign.
    return IsIn(unit, U_GC_N_MASK);
}
bool IsLetterOrDigit(char16_t unit)
{
    return IsIn(unit, U_GC_L_MASK | U_GC_ND_MASK);
}
bool IsPunctuation(char16_t unit)
{
    return IsIn(unit, U_GC_P_MASK);
}
bool IsSymbol(char16_t unit)
{
    return IsIn(unit, U_GC_S_MASK);
}
bool IsControl(char16_t unit)
{
    return IsIn(unit, U_GC_CC_MASK);
}
bool IsWhiteSpace(char16_t unit)
{
    // Asks for the White_Space property because no category fits: tab and line feed count as
    // control characters.
    return u_isUWhiteSpace(unit) != 0;
}

char16_t ToLower(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
    return static_cast<char16_t>(u_tolower(unit));
}

char16_t ToUpper(char16_t unit)
{
    // The simple mapping gives one code point for one, so "ß" stays as it is. Halves of surrogate
    // pairs have no mapping and pass through.
    return static_cast<char16_t>(u_toupper(unit));
}

} // namespace Zeph::Unicode
