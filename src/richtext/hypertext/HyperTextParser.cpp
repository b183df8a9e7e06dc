#include "richtext/hypertext/HyperTextParser.h"

#include "base/Format.h"
#include "base/Unicode.h"
#include "i18n/emoji/Emoji.h"

namespace Zeph {

using Engine::Color;
using Grammar = ItemScanner::Grammar;

namespace {

/// Lines break at spaces, as in any other text. A quad tag that the text itself holds gets no attributes, though, since
/// its spaces become no-break spaces: other players write these texts, and could otherwise size a picture of the whole
/// atlas as they liked.
String ParseLineBreak(const String& text)
{
    constexpr StringView Quad = u"<quad";
    String result = text;
    for (int start = result.IndexOf('<'); start >= 0; start = result.IndexOf('<', start + 1)) {
        // As the text layout reads a tag: up to the next ">", with neither "<" nor a line feed before it.
        const StringView rest = result.View().substr(start);
        const size_t end = rest.find_first_of(u"<>\n", 1);
        const bool isQuad = end != StringView::npos && rest[end] == '>' && end >= Quad.size() &&
            String(rest.substr(0, Quad.size())).EqualsIgnoreCase(Quad) &&
            StringView(u" =/>").find(rest[Quad.size()]) != StringView::npos;
        for (size_t i = Quad.size(); isQuad && i < end; ++i) {
            if (rest[i] == ' ')
                result[start + static_cast<int>(i)] = u'\u00A0';
        }
    }
    return result;
}

/// The markup builders write a span between braces, which are not meant to be seen.
String WithoutSpanBraces(String text)
{
    const StringView view = text;
    String result;
    size_t copied = 0;
    for (auto span = FindSpan(view, 0); span; span = FindSpan(view, span->End)) {
        if (!view.substr(0, span->Start).ends_with(u'{') || !view.substr(span->End).starts_with(u'}'))
            continue;
        result += view.substr(copied, span->Start - 1 - copied);
        result += view.substr(span->Start, span->End - span->Start);
        copied = span->End + 1;
    }
    if (copied == 0)
        return text;
    return result + view.substr(copied);
}

/// A stretch of characters, as the vertices of both ways to count them.
UnderlineInfo Stretch(int start, int end, int reallyStart, int reallyEnd, Color color)
{
    return {.startIndex = 4 * start,
        .endIndex = 4 * end - 1,
        .reallyStartIndex = 4 * reallyStart,
        .reallyEndIndex = 4 * reallyEnd - 1,
        .color = color};
}

/// Writes each emoji that the table has a picture of as an item. The others stay characters, which the font draws as
/// it draws any other: as an item without an entry, they would show their code points.
String ParseEmoji(const String& text, const EmojiTable& table)
{
    return I18n::Emoji::Replace(text, [&](StringView emoji) {
        String tag = I18n::Emoji::Tag(emoji);
        const bool isKnown = table.DealWithUnicode(tag.View().substr(1, tag.Length() - 2));
        return isKnown ? std::move(tag) : String(emoji);
    });
}

/// The emoji that a chat box wrote as a tag such as {1f1e8-1f1f3}: lower-case code points of four digits or more,
/// joined by "-", that are one emoji sequence together. None for any other item, which other players may have made up.
std::optional<String> EmojiOfTag(const ItemMatch& match)
{
    const StringView name = match.Name;
    if (match.End - match.Start != name.size() + 2)
        return std::nullopt;
    String emoji;
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find(u'-', start), name.size());
        // Six digits reach past the last code point, so the sum below cannot overflow.
        if (end - start < 4 || end - start > 6)
            return std::nullopt;
        char32_t codePoint = 0;
        for (const char16_t digit : name.substr(start, end - start)) {
            if (!Unicode::IsAsciiDigit(digit) && (digit < u'a' || digit > u'f'))
                return std::nullopt;
            codePoint = codePoint * 16 + (digit <= u'9' ? digit - u'0' : digit - u'a' + 10);
        }
        if (codePoint > 0x10FFFF || Unicode::IsSurrogate(codePoint))
            return std::nullopt;
        emoji += String::FromCodePoint(codePoint);
        start = end + 1;
    }
    // The chat box writes a tag for each longest emoji it finds, with no more digits than it needs.
    if (I18n::Emoji::MatchLength(emoji) != emoji.Length())
        return std::nullopt;
    const String tag = I18n::Emoji::Tag(emoji);
    if (tag.View().substr(1, tag.Length() - 2) != name)
        return std::nullopt;
    return emoji;
}

const SpriteInfo* SpriteOf(const MatchResult& item, const HyperTextParser::Settings& settings)
{
    const EmojiTable* table = settings.EmojiData;
    return table && item.type == MatchType::Emoji ? table->DealWithUnicode(item.title) : nullptr;
}

} // namespace

void HyperTextParser::ParseText(const String& mText, const Settings& settings)
{
    ResetField();
    String text = WithoutSpanBraces(ParseLineBreak(mText));
    if (settings.HasEmoji && settings.EmojiData)
        text = ParseEmoji(text, *settings.EmojiData);
    AppendItems(text, Grammar::Nested, settings);
    FindUnderlinedSpans(settings.Color);
}

void HyperTextParser::ResetField()
{
    OutputText.Clear();
    Emojis.clear();
    Hrefs.clear();
    UnderlinedSpans.clear();
    _drawn = {};
    _textureCount = _customCount = 0;
}

void HyperTextParser::AppendItems(StringView text, Grammar grammar, const Settings& settings)
{
    const bool isInLink = grammar == Grammar::Flat;
    size_t copied = 0;
    ItemScanner scanner(text, grammar);
    while (const std::optional<ItemMatch> match = scanner.Next()) {
        MatchResult item = MatchResult::Parse(*match, settings.FontSize);
        const SpriteInfo* sprite = SpriteOf(item, settings);
        // An emoji without a picture is drawn by the font, as those typed in other texts are.
        const std::optional<String> emoji = sprite ? std::nullopt : EmojiOfTag(*match);
        if (emoji) {
            OutputText += text.substr(copied, match->Start - copied);
            OutputText += *emoji;
            copied = match->End;
            continue;
        }
        if (!sprite && (isInLink || item.type == MatchType::Emoji || item.type == MatchType::None))
            continue;
        if (isInLink)
            item.url = {};
        OutputText += text.substr(copied, match->Start - copied);
        copied = match->End;
        if (item.type == MatchType::HyperLink)
            AppendLink(item, settings);
        else
            AppendQuad(item, sprite ? *sprite : SpriteInfo(), settings);
    }
    OutputText += text.substr(copied);
}

void HyperTextParser::AppendQuad(const MatchResult& item, const SpriteInfo& sprite, const Settings& settings)
{
    const int index = OutputText.Length();
    const int reallyIndex = _drawn.GetReallyIndex(OutputText);
    const float aspect = static_cast<float>(item.width) / static_cast<float>(item.height);
    OutputText += Format("<quad size={0} width={1:f2} />", item.height, aspect);

    EmojiInfo& info = Emojis.emplace_back(EmojiInfo{item.type, item.width, item.height, index, reallyIndex, sprite});
    if (item.type != MatchType::Emoji)
        info.texture = {item.type == MatchType::Texture ? _textureCount++ : _customCount++, item.link};
    if (item.HasUrl()) {
        Hrefs.push_back(
            {Stretch(index, index + 1, reallyIndex, reallyIndex + 1, item.GetColor(settings.Color)), item.url});
        Hrefs.back().show = false;
    }
}

void HyperTextParser::AppendLink(const MatchResult& item, const Settings& settings)
{
    OutputText += "<color=" + item.GetHexColor(settings.Color) + ">";
    const int start = OutputText.Length();
    const int reallyStart = _drawn.GetReallyIndex(OutputText);
    AppendItems(item.link, Grammar::Flat, settings);
    const int reallyEnd = _drawn.GetReallyIndex(OutputText);
    Hrefs.push_back(
        {Stretch(start, OutputText.Length(), reallyStart, reallyEnd, item.GetColor(settings.Color)), item.url});
    OutputText += u"</color>";
}

void HyperTextParser::FindUnderlinedSpans(Color fontColor)
{
    const StringView text = OutputText;
    DrawnCounter drawn;
    for (auto span = FindSpan(text, 0); span; span = FindSpan(text, span->End)) {
        const int reallyStart = drawn.GetReallyIndex(text.substr(0, span->TextStart));
        const int reallyEnd = drawn.GetReallyIndex(text.substr(0, span->TextEnd));
        const Color color = MatchResult{.htmlColor = span->Color}.GetColor(fontColor);
        UnderlinedSpans.push_back(
            Stretch(static_cast<int>(span->TextStart), static_cast<int>(span->TextEnd), reallyStart, reallyEnd, color));
    }
}

int HyperTextParser::DrawnCounter::GetReallyIndex(StringView text)
{
    constexpr size_t None = StringView::npos;
    for (; _read < text.size(); ++_read) {
        const char16_t unit = text[_read];
        if (unit == u'\n') {
            _tagStart = None;
        } else if (unit == u'>' && _tagStart != None) {
            const StringView tag = text.substr(_tagStart, _read - _tagStart);
            _count = _countBeforeTag + (tag.find(u"<quad size=") != None ? 1 : 0);
            _tagStart = None;
        } else {
            if (unit == u'<' && _tagStart == None) {
                _tagStart = _read;
                _countBeforeTag = _count;
            }
            ++_count;
        }
    }
    return _count;
}

} // namespace Zeph
