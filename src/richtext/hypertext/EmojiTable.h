#pragma once

#include "base/StringMap.h"

namespace Zeph {

/// Where an emoji's pictures are in its material's atlas.
struct SpriteInfo {
    /// The first cell.
    int index = 0;
    /// How many cells follow each other as its frames.
    int frame = 0;
};

/// The emoji of one atlas, by name. Immutable, so threads may share one.
class EmojiTable {
public:
    /// Reads a header line and then lines of name, frame count and cell, separated by tabs. Throws for a line that
    /// is short or has no numbers, and for a name that comes twice.
    explicit EmojiTable(const String& config);

    /// Null for an unknown name. Tables name their emoji after picture files, so it also tries the name without its
    /// variation selectors, and then without leading zeros: "0031-fe0f-20e3" finds "31-20e3".
    const SpriteInfo* DealWithUnicode(StringView emojiName) const;

private:
    const SpriteInfo* Find(StringView name) const;

    StringMap<SpriteInfo> _sprites;
};

} // namespace Zeph
