#include "richtext/hypertext/MatchResult.h"

#include "base/Parse.h"

namespace Zeph {

using Engine::Color;

namespace {

StringView WithoutSign(StringView part)
{
    return part.empty() ? part : part.substr(1);
}

MatchType TypeOf(StringView name, StringView link)
{
    if (link.empty())
        return MatchType::Emoji;
    if (name == u"0x01")
        return MatchType::HyperLink;
    if (name == u"0x02")
        return MatchType::Texture;
    return name == u"0x03" ? MatchType::CustomFill : MatchType::Emoji;
}

} // namespace

MatchResult MatchResult::Parse(const ItemMatch& match, int fontSize)
{
    const StringView sizes = WithoutSign(match.Sizes);
    const size_t bar = sizes.find(u'|');
    const std::optional<int> height = sizes.empty() ? fontSize : TryParseInt(sizes.substr(0, bar));
    const std::optional<int> width = bar == StringView::npos ? height : TryParseInt(sizes.substr(bar + 1));
    if (!height || !width || *height <= 0)
        return {};
    const StringView link = WithoutSign(match.Link);
    return {
        TypeOf(match.Name, link), match.Name, WithoutSign(match.Url), link, *height, *width, WithoutSign(match.Color)};
}

Color MatchResult::GetColor(Color fontColor) const
{
    return htmlColor.empty() ? fontColor : Color::TryParseHtml(GetHexColor(fontColor)).value_or(fontColor);
}

String MatchResult::GetHexColor(Color fontColor) const
{
    const bool hasAlpha = htmlColor.size() > StringView(u"#RRGGBB").size();
    if (hasAlpha)
        return htmlColor;
    const String fontDigits = fontColor.ToHtml();
    return htmlColor.empty() ? "#" + fontDigits : htmlColor + fontDigits.Substring(6);
}

} // namespace Zeph
