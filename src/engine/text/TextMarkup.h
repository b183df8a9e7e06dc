#pragma once

#include "base/String.h"
#include "engine/text/TextCell.h"

#include <vector>

namespace Zeph::Engine {

struct TextSettings;

/// Reads a text's tags. A tag without its partner is ordinary text. Keeps its storage from text to text.
class TextMarkup {
public:
    /// Gives one cell for each unit of `text`. Only quads have their advance filled in.
    void Read(StringView text, const TextSettings& settings, std::vector<TextCell>& cells);

private:
    enum class TagName { Bold, Italic, Size, Color, Material, Quad };

    struct Tag {
        TagName Name;
        bool Closing = false;
        bool Balanced = false;
        size_t Start = 0;
        size_t Length = 0;
        /// What follows the name.
        StringView Value;
    };

    static bool ReadTag(StringView inside, Tag& tag);
    void FindTags(StringView text);
    void Apply(const Tag& tag, const TextSettings& settings, std::vector<TextCell>& cells);

    std::vector<Tag> _tags;
    std::vector<size_t> _unclosed;
    /// The look of the plain text, then that inside each open tag.
    std::vector<TextCell> _looks;
};

} // namespace Zeph::Engine
