/*
 * Expands composite format strings in one pass from left to right. The helpers share a view of the
 * unread text and shorten it as they consume tokens, so their order of calls is the grammar.
 * FormatList copies literal text and hands each item to TakeItem, which picks the argument and
 * lets FormatArg::Text render it.
 */
#include "base/Format.h"

#include "base/Error.h"
#include "base/NumberText.h"
#include "base/Unicode.h"

#include <cstdlib>

namespace Zeph {
namespace {

/// Bounds an index, a width and the sum of all widths, so that a hostile format cannot ask for gigabytes of padding.
constexpr int MaxNumber = 1000000;

[[noreturn]] void ThrowMalformed()
{
    throw FormatError("Input string was not in a correct format.");
}

bool Take(StringView& rest, StringView token)
{
    if (!rest.starts_with(token))
        return false;
    rest.remove_prefix(token.size());
    return true;
}

void SkipBlanks(StringView& rest)
{
    // Without a non-blank character the search gives npos, which min turns into the whole length.
    rest.remove_prefix(std::min(rest.find_first_not_of(u' '), rest.size()));
}

int TakeNumber(StringView& rest)
{
    if (rest.empty() || !Unicode::IsAsciiDigit(rest.front()))
        ThrowMalformed();
    int number = 0;
    for (; !rest.empty() && Unicode::IsAsciiDigit(rest.front()); rest.remove_prefix(1)) {
        number = number * 10 + (rest.front() - u'0');
        // Checked after each digit, so the number cannot overflow: at most 999999 * 10 + 9 is
        // computed before it is refused.
        if (number >= MaxNumber)
            ThrowMalformed();
    }
    SkipBlanks(rest);
    return number;
}

/// Reads "index[,width][:format]}".
String TakeItem(StringView& rest, std::span<const FormatArg> args, int& totalWidth)
{
    const auto index = static_cast<size_t>(TakeNumber(rest));
    if (index >= args.size()) {
        throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                          "argument list.");
    }
    int width = 0;
    if (Take(rest, u",")) {
        SkipBlanks(rest);
        width = Take(rest, u"-") ? -TakeNumber(rest) : TakeNumber(rest);
        // Summed over the whole format and checked before any padding is made, so many moderate
        // widths are bounded as well as one large width.
        totalWidth += std::abs(width);
        if (totalWidth >= MaxNumber)
            ThrowMalformed();
    }
    StringView format;
    if (Take(rest, u":")) {
        // Stops at either brace, so an opening brace inside a number format fails the check for
        // the closing one below.
        format = rest.substr(0, rest.find_first_of(u"{}"));
        rest.remove_prefix(format.size());
    }
    if (!Take(rest, u"}"))
        ThrowMalformed();
    const String text = args[index].Text(format);
    // A negative width aligns left: "{0,-5}" pads on the right to five characters. For the value
    // 7, "{0,5:D2}" first gives "07" and then three leading spaces.
    return width < 0 ? text.PadRight(-width) : text.PadLeft(width);
}

} // namespace

String FormatArg::Text(StringView format) const
{
    if (const auto* integer = std::get_if<Integer>(&_value))
        return NumberText::OfInteger(*integer, format);
    if (const auto* single = std::get_if<float>(&_value))
        return NumberText::OfFloat(*single, format);
    if (const auto* real = std::get_if<double>(&_value))
        return NumberText::OfDouble(*real, format);
    // Null and a default FormatArg end here with an empty text.
    return std::get<String>(_value);
}

String FormatList(StringArg format, std::span<const FormatArg> args)
{
    String result;
    StringView rest = format;
    int totalWidth = 0;
    while (true) {
        const StringView literal = rest.substr(0, rest.find_first_of(u"{}"));
        result += literal;
        rest.remove_prefix(literal.size());
        if (rest.empty())
            return result;
        // The doubled braces must be tried before the single one: "{{0}}" yields the text "{0}"
        // and uses no argument. A lone closing brace matches none of the cases and is malformed.
        if (Take(rest, u"{{"))
            result += '{';
        else if (Take(rest, u"}}"))
            result += '}';
        else if (Take(rest, u"{"))
            result += TakeItem(rest, args, totalWidth);
        else
            ThrowMalformed();
    }
}

} // namespace Zeph
