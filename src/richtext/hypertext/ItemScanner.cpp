/*
 * Finds items in braces by walking one position forward through their optional parts: name, sizes,
 * colour, url and link. Each skipping function returns the end of its part, or its start if the
 * part is absent, so an absent part becomes an empty view. Next tries every "{" in turn and goes
 * on behind the last match. FindSpan is separate and looks for underlined spans written as
 * material tags.
 */
#include "richtext/hypertext/ItemScanner.h"

#include "base/Unicode.h"

#include <utility>

namespace Zeph {
namespace {

constexpr size_t None = StringView::npos;

bool IsDigit(char16_t unit)
{
    return Unicode::IsAsciiDigit(unit);
}

bool IsHexDigit(char16_t unit)
{
    return IsDigit(unit) || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

bool BeginsName(char16_t unit)
{
    return IsDigit(unit) || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// The hyphen joins the code points of names such as 1f1e8-1f1f3.
bool ContinuesName(char16_t unit)
{
    return BeginsName(unit) || unit == u'-' || unit == u'(' || unit == u')';
}

size_t SkipAll(StringView text, size_t position, bool (*accepts)(char16_t))
{
    while (position < text.size() && accepts(text[position]))
        ++position;
    return position;
}

/// Passes `sign` and the digits after it, if there are any.
size_t SkipNumber(StringView text, size_t start, StringView sign, bool (*isDigit)(char16_t))
{
    if (!text.substr(start).starts_with(sign))
        return start;
    const size_t end = SkipAll(text, start + sign.size(), isDigit);
    return end > start + sign.size() ? end : start;
}

} // namespace

// Cutting the text after its last "}" is what keeps the scan in range: every position MatchAt
// reaches has a "}" at or after it, so indexing needs no checks and the searches for "}" succeed.
// Without any "}", rfind gives npos, adding 1 wraps to 0, and the text is empty.
ItemScanner::ItemScanner(StringView text, Grammar grammar)
    : _text(text.substr(0, text.rfind(u'}') + 1)), _grammar(grammar)
{
}

std::optional<ItemMatch> ItemScanner::Next()
{
    // After a failed match the search resumes at the next "{", even inside the failed stretch, so
    // "{ {1f600}" still yields its second brace.
    for (size_t start = _text.find(u'{', _position); start != None; start = _text.find(u'{', start + 1)) {
        if (const std::optional<ItemMatch> match = MatchAt(start)) {
            _position = match->End;
            return match;
        }
    }
    return std::nullopt;
}

// The parts keep their signs: "{0x01##ff0000#url=text}" gives the name "0x01", the colour
// "##ff0000", the url "#url" and the link "=text".
std::optional<ItemMatch> ItemScanner::MatchAt(size_t start) const
{
    size_t position = start + 1;
    const auto takeUpTo = [&](size_t end) {
        const size_t begin = std::exchange(position, end);
        return _text.substr(begin, end - begin);
    };

    ItemMatch match{.Start = start, .Name = takeUpTo(SkipName(position))};
    if (match.Name.empty())
        return std::nullopt;
    match.Sizes = takeUpTo(SkipNumber(_text, SkipNumber(_text, position, u"|", IsDigit), u"|", IsDigit));
    // Without a link to take what follows the digits, they are the beginning of a url.
    const size_t colorEnd = SkipNumber(_text, position, u"##", IsHexDigit);
    // In "##faq.html=x" the digits end after "fa". Flat sees a "q" there and leaves everything up
    // to "=" to the url; Nested takes "##fa" as the colour and "q.html=x" as the link.
    if (_grammar == Grammar::Nested || StringView(u"#=}").find(_text[colorEnd]) != None)
        match.Color = takeUpTo(colorEnd);
    if (_text[position] == u'#')
        match.Url = takeUpTo(_text.find_first_of(u"=}", position));
    if (_grammar == Grammar::Nested)
        match.Link = takeUpTo(SkipNestedLink(position));
    else if (_text[position] == u'=')
        match.Link = takeUpTo(_text.find(u'}', position));
    // Only Flat can fail here, as with the space in "{1f600 x}". A nested link runs to a "}"
    // whatever it holds.
    if (_text[position] != u'}')
        return std::nullopt;
    match.End = position + 1;
    return match;
}

size_t ItemScanner::SkipName(size_t start) const
{
    return BeginsName(_text[start]) ? SkipAll(_text, start, ContinuesName) : start;
}

// Passes inner items that are a bare name, as in "{0x01=a {1f600} b}", which closes at its last
// brace. After any other "{" the next "}" closes the outer item, so "{1f600|30}" inside a link
// ends it.
size_t ItemScanner::SkipNestedLink(size_t start) const
{
    size_t position = _text.find_first_of(u"{}", start);
    while (_text[position] == u'{') {
        const size_t nameEnd = SkipName(position + 1);
        // The text's last "}" is needed to close the outer item.
        const bool isItem = nameEnd > position + 1 && _text[nameEnd] == u'}' && nameEnd + 1 < _text.size();
        position = _text.find_first_of(u"{}", isItem ? nameEnd + 1 : nameEnd);
    }
    return position;
}

// Spans do not nest: the first closing tag ends one. In "<material=u#ff0000>hi</material>" the
// colour is "#ff0000", the text runs from 19 to 21 and the span ends at 32.
std::optional<SpanMatch> FindSpan(StringView text, size_t start)
{
    constexpr StringView Opening = u"<material=u";
    constexpr StringView Closing = u"</material>";
    for (start = text.find(Opening, start); start != None; start = text.find(Opening, start + 1)) {
        const size_t colorStart = start + Opening.size();
        const size_t colorEnd = SkipNumber(text, colorStart, u"#", IsHexDigit);
        if (!text.substr(colorEnd).starts_with(u'>'))
            continue;
        const size_t end = text.find(Closing, colorEnd);
        // With no closing tag from here on, no later opening can have one either, so searching on
        // would only cost time.
        if (end == None)
            break;
        return SpanMatch{
            start, end + Closing.size(), text.substr(colorStart, colorEnd - colorStart), colorEnd + 1, end};
    }
    return std::nullopt;
}

} // namespace Zeph
