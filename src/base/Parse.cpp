/*
 * Turns UTF-16 text into numbers: blanks are trimmed, and std::from_chars must use up all that is
 * left. Integers and real numbers may also lose a leading plus, real numbers their thousands
 * separators. The outcome travels as a value with an error code, which a last step turns into an
 * exception or an empty optional.
 */
#include "base/Parse.h"

#include "base/Error.h"
#include "base/Unicode.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Zeph {
namespace {

template <class T>
struct Parsed {
    T Value{};
    std::errc Failure{};

    std::optional<T> OrNothing() const { return Failure == std::errc() ? std::optional(Value) : std::nullopt; }

    T OrThrow(const char* typeName) const
    {
        if (Failure == std::errc::result_out_of_range)
            throw OverflowError(String("Value was either too large or too small for ") + typeName + '.');
        if (Failure != std::errc())
            throw FormatError("Input string was not in a correct format.");
        return Value;
    }
};

std::string Trimmed(StringView text)
{
    constexpr StringView Blanks = u" \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blanks);
    return first == StringView::npos ? "" : ToUtf8(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::string_view WithoutPlus(std::string_view text)
{
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of
    // reading as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class T, class... Options>
Parsed<T> ReadWhole(std::string_view text, Options... options)
{
    Parsed<T> parsed;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed.Value, options...);
    // Text left over makes the input malformed even where the digits overflow: "99999999999x" is a
    // format error, not an overflow.
    parsed.Failure = result.ptr == end ? result.ec : std::errc::invalid_argument;
    return parsed;
}

template <class Integer>
Parsed<Integer> ReadInteger(StringView text)
{
    return ReadWhole<Integer>(WithoutPlus(Trimmed(text)));
}

void DropThousandsSeparators(std::string& text)
{
    // Separators count only before the point or exponent and after a digit: "1,234.5" becomes
    // "1234.5", while the comma of ",5" or "1.5,0" stays and fails the character check in
    // ReadReal.
    for (size_t at = text.find(','); at < text.find_first_of(".eE"); at = text.find(',', at)) {
        if (at == 0 || !Unicode::IsAsciiDigit(text[at - 1]))
            return;
        text.erase(at, 1);
    }
}

template <class Real>
Parsed<Real> ReadReal(StringView source)
{
    using Limits = std::numeric_limits<Real>;
    std::string text = Trimmed(source);
    if (text == "NaN")
        return {Limits::quiet_NaN()};
    if (text == "Infinity" || text == "-Infinity")
        return {text[0] == '-' ? -Limits::infinity() : Limits::infinity()};
    DropThousandsSeparators(text);
    // Keeps out "inf" and "nan", which std::from_chars would accept.
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return {0, std::errc::invalid_argument};

    // In an out-of-range number, a '-' past index 0 is the exponent's sign: "1e-400" reads as 0,
    // while "-1e400" stays a failure.
    const auto [value, failure] = ReadWhole<double>(WithoutPlus(text));
    // A value too close to zero is reported as out of range too, but reads as zero.
    if (failure == std::errc::result_out_of_range && text.find('-', 1) != std::string::npos)
        return {0};
    const auto narrowed = static_cast<Real>(value);
    // 1e39 fits a double but becomes infinite as a float, so the overflow shows only here.
    return {narrowed, std::isinf(narrowed) ? std::errc::result_out_of_range : failure};
}

} // namespace

int ParseInt(StringArg text)
{
    return ReadInteger<int>(text).OrThrow("an Int32");
}

float ParseFloat(StringArg text)
{
    return ReadReal<float>(text).OrThrow("a Single");
}

double ParseDouble(StringArg text)
{
    return ReadReal<double>(text).OrThrow("a Double");
}

uint32_t ParseHex(StringArg text)
{
    return ReadWhole<uint32_t>(Trimmed(text), 16).OrThrow("a UInt32");
}

std::optional<int> TryParseInt(StringArg text)
{
    return ReadInteger<int>(text).OrNothing();
}

std::optional<int64_t> TryParseLong(StringArg text)
{
    return ReadInteger<int64_t>(text).OrNothing();
}

std::optional<float> TryParseFloat(StringArg text)
{
    return ReadReal<float>(text).OrNothing();
}

std::optional<uint32_t> TryParseHex(StringArg text)
{
    return ReadWhole<uint32_t>(Trimmed(text), 16).OrNothing();
}

} // namespace Zeph
