#pragma once

#include "richtext/hypertext/EmojiTable.h"
#include "richtext/hypertext/MatchResult.h"
#include "richtext/hypertext/UnderlineInfo.h"

namespace Zeph {

/// The scene object that stands in an inline image's or a custom box's place.
struct TextureInfo {
    /// Images and custom boxes are numbered apart, each from 0.
    int index = 0;
    String link;
    /// Its bottom-left corner, which the mesh sets; none when its line is not shown.
    std::optional<Engine::Vector3> position;
};

/// An item that takes the room of one quad: an emoji, an image or a custom box.
struct EmojiInfo {
    MatchType type = MatchType::None;
    int width = 0;
    int height = 0;
    /// Where its tag begins in the output text, and how many drawn characters come before it.
    int index = 0;
    int reallyIndex = 0;
    SpriteInfo sprite;
    TextureInfo texture;
};

/// Turns hypertext into the engine's tags, and lists which characters of that output each item covers. An item that
/// cannot be shown stays as it was written, but for the tag of an emoji without a picture, which becomes that emoji's
/// characters. It takes linear time and keeps its storage from text to text.
class HyperTextParser {
public:
    struct Settings {
        int FontSize = 0;
        Engine::Color Color;
        /// May be null.
        const EmojiTable* EmojiData = nullptr;
        /// Whether emoji characters are looked for; without it only those written as items are found. Either way only
        /// those in the table become pictures.
        bool HasEmoji = true;
    };

    void ParseText(const String& mText, const Settings& settings);

    /// Empties the results.
    void ResetField();

    String OutputText;
    /// Each in text order.
    std::vector<EmojiInfo> Emojis;
    std::vector<HrefInfo> Hrefs;
    std::vector<UnderlineInfo> UnderlinedSpans;

private:
    /// Counts the characters of a text that are drawn, which are neither tags nor line feeds; a quad counts as one.
    class DrawnCounter {
    public:
        /// Each call's text must begin with that of the call before.
        int GetReallyIndex(StringView text);

    private:
        size_t _read = 0;
        int _count = 0;
        /// The first "<" of this line that no ">" has followed yet, and the count before it.
        size_t _tagStart = StringView::npos;
        int _countBeforeTag = 0;
    };

    void AppendItems(StringView text, ItemScanner::Grammar grammar, const Settings& settings);
    void AppendQuad(const MatchResult& item, const SpriteInfo& sprite, const Settings& settings);
    void AppendLink(const MatchResult& item, const Settings& settings);
    void FindUnderlinedSpans(Engine::Color fontColor);

    DrawnCounter _drawn;
    int _textureCount = 0;
    int _customCount = 0;
};

} // namespace Zeph
