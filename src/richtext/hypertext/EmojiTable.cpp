/*
 * Reads a table of emoji sprites from tab-separated lines and looks sprites up by names made of
 * code points joined with "-". A lookup begins with the name as given and loosens it step by step,
 * so an exact entry wins over a similar one. The table is filled once, by the constructor.
 */
#include "richtext/hypertext/EmojiTable.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"

#include <algorithm>

namespace Zeph {
namespace {

constexpr StringView Digits = u"0123456789";

// Takes the dash along with the selector: "2764-fe0f" gives "2764". A bare "fe0f" is too short and
// stays.
StringView WithoutLastSelector(StringView name)
{
    constexpr size_t Length = StringView(u"-fe0f").size();
    const bool hasOne = name.size() >= Length && (name.ends_with(u"fe0f") || name.ends_with(u"fe0e"));
    return hasOne ? name.substr(0, name.size() - Length) : name;
}

/// Strips the first run of digits that is a 32-bit number; a run of zeros goes altogether.
String WithFirstNumberStripped(StringView part)
{
    // "u0041" gives "u41", and "00a9" gives "a9". A run too long for an `int` is passed over for
    // the next one.
    for (size_t start = part.find_first_of(Digits); start != StringView::npos;) {
        const size_t end = std::min(part.find_first_not_of(Digits, start), part.size());
        if (const std::optional<int> number = TryParseInt(part.substr(start, end - start)))
            return part.substr(0, start) + (*number == 0 ? String() : ToString(*number)) + part.substr(end);
        start = part.find_first_of(Digits, end);
    }
    return part;
}

/// Changes one part of the name: the first that is a number, or else the first that holds one.
String WithoutLeadingZeros(const String& name)
{
    std::vector<String> parts = name.Split('-');
    const auto number = std::find_if(parts.begin(), parts.end(),
        [](StringView part) { return !part.empty() && part.find_first_not_of(Digits) == StringView::npos; });
    const auto mixed =
        std::find_if(parts.begin(), parts.end(), [](const String& part) { return part.IndexOfAny(Digits) >= 0; });
    // A part of digits alone wins even when it comes later: "00a9-0031" gives "00a9-31". Padding
    // keeps a part of zeros as "0".
    if (number != parts.end())
        *number = number->TrimStart('0').PadLeft(1, u'0');
    else if (mixed != parts.end())
        *mixed = WithFirstNumberStripped(*mixed);
    return String::Join('-', parts);
}

} // namespace

EmojiTable::EmojiTable(const String& config)
{
    const std::vector<String> lines = config.Split('\n');
    // The first line is skipped as a heading.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].IsEmpty())
            continue;
        const std::vector<String> fields = lines[i].Split('\t');
        // The third field is read first, with a checked access, so a line with too few fields
        // throws before the unchecked `fields[1]`.
        const SpriteInfo sprite{.index = ParseInt(At(fields, 2)), .frame = ParseInt(fields[1])};
        if (!_sprites.emplace(fields[0], sprite).second)
            throw ArgumentError("An emoji table names '" + fields[0] + "' twice.");
    }
}

const SpriteInfo* EmojiTable::DealWithUnicode(StringView emojiName) const
{
    for (const StringView name : {emojiName, WithoutLastSelector(emojiName)}) {
        if (const SpriteInfo* sprite = Find(name))
            return sprite;
    }
    // Selectors inside the name go as well: "2764-fe0f-200d-1f525" gives "2764-200d-1f525". Zeros
    // are stripped only after that fails, and null means that no form was found.
    const String bare = String(emojiName).Replace("-fe0f", "").Replace("-fe0e", "");
    const SpriteInfo* sprite = Find(bare);
    return sprite ? sprite : Find(WithoutLeadingZeros(bare));
}

const SpriteInfo* EmojiTable::Find(StringView name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

} // namespace Zeph
