/*
 * Recognizes emoji at the start of a text by searching a sorted list of known sequences. Replace
 * walks the text, asks MatchLength at each place it reaches and hands a match to the callback,
 * then goes on behind it. The list is built on first use and only read afterwards.
 */
#include "i18n/emoji/Emoji.h"

#include "base/Format.h"
#include "base/Unicode.h"

#include <algorithm>

namespace Zeph::I18n::Emoji {
namespace {

constexpr const char32_t* Sequences[] = {
#include "EmojiList.inc"
};

const std::vector<std::u16string>& SortedEmoji()
{
    static const std::vector<std::u16string> sorted = [] {
        std::vector<std::u16string> list;
        for (const std::u32string_view sequence : Sequences) {
            std::u16string& units = list.emplace_back();
            for (const char32_t codePoint : sequence)
                units += String::FromCodePoint(codePoint).View();
        }
        // Sorted as UTF-16, the order in which the search compares prefixes; code points would
        // sort differently around the surrogates.
        std::sort(list.begin(), list.end());
        return list;
    }();
    return sorted;
}

} // namespace

int MatchLength(StringView text)
{
    // Only keycaps begin below the copyright sign.
    if (text.empty() || (text[0] < 0xA9 && text[0] != '#' && text[0] != '*' && !Unicode::IsAsciiDigit(text[0])))
        return 0;
    const std::vector<std::u16string>& emoji = SortedEmoji();
    auto candidate = emoji.begin();
    size_t longest = 0;
    // A longer prefix never sorts before a shorter one, so each search starts at the last
    // candidate. An entry equal to the prefix sorts ahead of its extensions, so comparing sizes
    // finds it.
    for (size_t length = 1; length <= text.size(); ++length) {
        const StringView prefix = text.substr(0, length);
        candidate = std::lower_bound(candidate, emoji.end(), prefix);
        if (candidate == emoji.end() || !candidate->starts_with(prefix))
            break;
        if (candidate->size() == length)
            longest = length;
    }
    return static_cast<int>(longest);
}

String Tag(StringView emoji)
{
    String tag = "{";
    for (size_t i = 0; i < emoji.size(); ++i) {
        if (i > 0)
            tag += '-';
        // 0xD83D and 0xDE00 combine into 1f600; a surrogate without its partner is written as its
        // own number.
        uint32_t codePoint = emoji[i];
        if (Unicode::IsHighSurrogate(codePoint) && i + 1 < emoji.size() && Unicode::IsLowSurrogate(emoji[i + 1])) {
            codePoint = Unicode::CombineSurrogates(emoji[i], emoji[i + 1]);
            ++i;
        }
        tag += ToString(codePoint, "x4");
    }
    return tag + '}';
}

String Replace(StringView text, const std::function<String(StringView emoji)>& replace)
{
    String result;
    while (!text.empty()) {
        const int length = MatchLength(text);
        if (length > 0)
            result += replace(text.substr(0, length));
        else
            result += text[0];
        text.remove_prefix(std::max(length, 1));
    }
    return result;
}

} // namespace Zeph::I18n::Emoji
