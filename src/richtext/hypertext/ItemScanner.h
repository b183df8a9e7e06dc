#pragma once

#include "base/String.h"

#include <optional>

namespace Zeph {

/// A brace item, `{name|height|width##colour#url=link}`, cut into views of the text. Each part keeps its leading signs,
/// and one that is absent is empty.
struct ItemMatch {
    size_t Start = 0;
    size_t End = 0;
    StringView Name;
    StringView Sizes;
    StringView Color;
    StringView Url;
    StringView Link;
};

/// An underlined span, `<material=u#colour>text</material>`.
struct SpanMatch {
    size_t Start = 0;
    size_t End = 0;
    /// With its "#"; empty when there is none.
    StringView Color;
    size_t TextStart = 0;
    size_t TextEnd = 0;
};

/// Finds the brace items of a text, from left to right. Other players write that text, so this is no regular
/// expression: it never goes back, and takes linear time whatever it is given. Any thread.
class ItemScanner {
public:
    enum class Grammar {
        /// For a whole text: the link is all that follows the other parts, and may hold items of the form {name}.
        Nested,
        /// For the text of a link: a link begins with "=" and holds no items.
        Flat,
    };

    /// The text must outlive the scanner and its matches.
    ItemScanner(StringView text, Grammar grammar);

    std::optional<ItemMatch> Next();

private:
    std::optional<ItemMatch> MatchAt(size_t start) const;
    size_t SkipName(size_t start) const;
    size_t SkipNestedLink(size_t start) const;

    /// Ends with the last "}", so every search for one succeeds and no other goes past it.
    StringView _text;
    Grammar _grammar;
    size_t _position = 0;
};

/// The first underlined span that begins at or after `start`.
std::optional<SpanMatch> FindSpan(StringView text, size_t start);

} // namespace Zeph
