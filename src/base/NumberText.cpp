#include "base/NumberText.h"

#include "base/Error.h"
#include "base/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zeph::NumberText {
namespace {

/// The value 0.Digits × 10^Point. Rounding works on these digits, not on the binary value, so that 2.675f with two
/// decimals gives the 2.68 that script code gets.
struct Decimal {
    /// Without trailing zeros; empty for zero.
    std::string Digits;
    int Point = 0;
    bool IsNegative = false;

    int Count() const { return static_cast<int>(Digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Count() ? Digits[index] : '0'; }
    std::string Sign() const { return IsNegative ? "-" : ""; }

    /// Keeps `count` leading digits; halves go away from zero.
    void Round(int count)
    {
        const bool up = DigitAt(count) >= '5';
        Digits.resize(std::clamp(count, 0, Count()));
        Digits.erase(Digits.find_last_not_of(up ? '9' : '0') + 1);
        if (up && Digits.empty()) {
            Digits = "1";
            ++Point;
        } else if (up) {
            ++Digits.back();
        } else if (Digits.empty()) {
            *this = {};
        }
    }

    void Shift(int places) { Point += Digits.empty() ? 0 : places; }

    /// The digits at the positions from `first` up to `end`, counted from the leading digit.
    std::string Range(int first, int end) const
    {
        std::string text;
        for (int i = first; i < end; ++i)
            text += DigitAt(i);
        return text;
    }
};

/// A letter with an optional precision, such as "x4"; the letter is 0 for a picture.
struct Standard {
    char16_t Letter = u'G';
    bool IsUpper = true;
    int Precision = -1;

    int PrecisionOr(int fallback) const { return Precision < 0 ? fallback : Precision; }
};

Standard ReadStandard(StringView format)
{
    if (format.empty())
        return {};
    const char16_t letter = Unicode::ToUpper(format.front());
    const StringView digits = format.substr(1);
    if (letter < u'A' || letter > u'Z' || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), Unicode::IsAsciiDigit))
        return {.Letter = 0};
    return {letter, letter == format.front(), digits.empty() ? -1 : std::stoi(ToUtf8(digits))};
}

Decimal ToDecimal(double value, int digits)
{
    char text[40] = {};
    char* end =
        std::to_chars(text, text + sizeof text - 1, std::abs(value), std::chars_format::scientific, digits - 1).ptr;
    char* exponent = std::find(text, end, 'e');
    Decimal number{std::string(text, exponent), std::stoi(exponent + 1) + 1, value < 0};
    std::erase(number.Digits, '.');
    number.Round(digits);
    return number;
}

std::string PadWithZeros(const std::string& digits, int width)
{
    return std::string(std::max(0, width - static_cast<int>(digits.size())), '0') + digits;
}

std::string Grouped(std::string digits)
{
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, 1, ',');
    return digits;
}

std::string Fixed(Decimal number, int decimals, bool grouped = false)
{
    number.Round(number.Point + decimals);
    const std::string whole = PadWithZeros(number.Range(0, number.Point), 1);
    const std::string fraction = decimals > 0 ? "." + number.Range(number.Point, number.Point + decimals) : "";
    return number.Sign() + (grouped ? Grouped(whole) : whole) + fraction;
}

std::string Scientific(Decimal number, int decimals, bool upper, int exponentWidth)
{
    number.Round(decimals + 1);
    const int exponent = number.Digits.empty() ? 0 : number.Point - 1;
    number.Point = 1;
    return Fixed(number, decimals) + (upper ? 'E' : 'e') + (exponent < 0 ? '-' : '+') +
        PadWithZeros(std::to_string(std::abs(exponent)), exponentWidth);
}

std::string General(Decimal number, int precision, bool upper)
{
    number.Round(precision);
    if (number.Point > precision || number.Point < -3)
        return Scientific(number, number.Count() - 1, upper, 2);
    return Fixed(number, std::max(0, number.Count() - number.Point));
}

/// A picture is literal text around one run of '0', '#', ',' and '.'.
String Picture(Decimal number, StringView format)
{
    const size_t first = format.find_first_of(u"0#.");
    if (first == StringView::npos)
        return format;
    const StringView run = format.substr(first, format.find_first_not_of(u"0#,.", first) - first);
    const StringView wholePart = run.substr(0, run.find(u'.'));
    const StringView fractionPart = run.substr(std::min(run.size(), wholePart.size() + 1));

    number.Shift(2 * static_cast<int>(std::count(format.begin(), format.end(), u'%')));
    number.Round(number.Point + static_cast<int>(fractionPart.size()));

    const StringView padded = wholePart.substr(std::min(wholePart.find(u'0'), wholePart.size()));
    const auto width = std::count_if(padded.begin(), padded.end(), [](char16_t unit) { return unit != u','; });
    std::string text = PadWithZeros(number.Range(0, number.Point), static_cast<int>(width));
    if (wholePart.find(u',') != StringView::npos)
        text = Grouped(text);
    const int decimals = std::max(static_cast<int>(fractionPart.rfind(u'0') + 1), number.Count() - number.Point);
    if (decimals > 0)
        text += "." + number.Range(number.Point, number.Point + decimals);
    return String(number.Sign()) + format.substr(0, first) + text + format.substr(first + run.size());
}

String OfDecimal(Decimal number, StringView format, const Standard& standard, int generalPrecision)
{
    switch (standard.Letter) {
    case 0:
        return Picture(number, format);
    case u'G':
        return General(number, standard.Precision > 0 ? standard.Precision : generalPrecision, standard.IsUpper);
    case u'F':
    case u'N':
        return Fixed(number, standard.PrecisionOr(2), standard.Letter == u'N');
    case u'E':
        return Scientific(number, standard.PrecisionOr(6), standard.IsUpper, 3);
    case u'P':
        number.Shift(2);
        return Fixed(number, standard.PrecisionOr(2), true) + " %";
    default:
        throw FormatError("Format specifier was invalid.");
    }
}

/// Shows `usualDigits` significant digits, or `exactDigits` where the format asks for more.
template <class Real>
String OfReal(Real value, StringView format, int usualDigits, int exactDigits)
{
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value < 0 ? u"-Infinity" : u"Infinity";
    const Standard standard = ReadStandard(format);
    if (standard.Letter == u'R') {
        const std::string usual = General(ToDecimal(value, usualDigits), usualDigits, true);
        Real readBack = 0;
        std::from_chars(usual.data(), usual.data() + usual.size(), readBack);
        return readBack == value ? usual : General(ToDecimal(value, exactDigits), exactDigits, true);
    }
    const bool exact = (standard.Letter == u'G' && standard.Precision > usualDigits) ||
        (standard.Letter == u'E' && standard.Precision >= usualDigits);
    return OfDecimal(ToDecimal(value, exact ? exactDigits : usualDigits), format, standard, usualDigits);
}

String Hexadecimal(const FormatArg::Integer& value, const Standard& standard)
{
    const uint64_t mask = ~uint64_t{0} >> (64 - 8 * value.Size);
    const uint64_t bits = (value.IsNegative ? 0 - value.Magnitude : value.Magnitude) & mask;
    char digits[16];
    const String text =
        PadWithZeros({digits, std::to_chars(digits, digits + sizeof digits, bits, 16).ptr}, standard.Precision);
    return standard.IsUpper ? text.ToUpper() : text;
}

} // namespace

String OfInteger(const FormatArg::Integer& value, StringView format)
{
    const Standard standard = ReadStandard(format);
    if (standard.Letter == u'X')
        return Hexadecimal(value, standard);
    const std::string digits = std::to_string(value.Magnitude);
    if (format.empty() || standard.Letter == u'D')
        return (value.IsNegative ? "-" : "") + PadWithZeros(digits, standard.PrecisionOr(0));
    Decimal number{digits, static_cast<int>(digits.size()), value.IsNegative};
    number.Round(number.Count());
    return OfDecimal(number, format, standard, static_cast<int>(digits.size()));
}

String OfFloat(float value, StringView format)
{
    return OfReal(value, format, 7, 9);
}

String OfDouble(double value, StringView format)
{
    return OfReal(value, format, 15, 17);
}

} // namespace Zeph::NumberText
