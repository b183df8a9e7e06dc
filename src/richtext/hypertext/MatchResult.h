#pragma once

#include "engine/math/Color.h"
#include "richtext/hypertext/ItemScanner.h"

namespace Zeph {

enum class MatchType { None, Emoji, HyperLink, Texture, CustomFill };

/// What a brace item says. Its views last as long as the text it was found in. Any thread.
struct MatchResult {
    /// An item with a size that is no 32-bit number, or without height, has the type `None`.
    static MatchResult Parse(const ItemMatch& match, int fontSize);

    bool HasUrl() const { return !url.empty(); }

    /// The item's colour, or else the font's. One that names no alpha takes the font's.
    Engine::Color GetColor(Engine::Color fontColor) const;
    String GetHexColor(Engine::Color fontColor) const;

    MatchType type = MatchType::None;
    StringView title;
    StringView url;
    /// A link's text, an image's path, or the key of a custom box.
    StringView link;
    int height = 0;
    int width = 0;
    /// "#" and the digits; empty when the item has no colour.
    StringView htmlColor;
};

} // namespace Zeph
