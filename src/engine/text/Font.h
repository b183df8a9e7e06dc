#pragma once

#include "base/Delegate.h"
#include "engine/render/texture/Texture.h"
#include "engine/text/FontFace.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Zeph::Engine {

class GlyphAtlas;

/// A glyph in its font's atlas.
struct Glyph {
    /// Empty for a glyph that draws nothing.
    PixelArea Area;
    /// The picture's top-left corner, from the pen position on the baseline.
    int Left = 0;
    int Top = 0;
};

/// A typeface with the built-in faces and then the system's fonts behind it as fallbacks, and the atlas of the glyphs
/// drawn from it so far.
/// Sizes are in pixels. Main thread only.
class Font final : public Asset {
public:
    /// Raised after a font's `AtlasVersion` has changed: every text made with it earlier must be generated again.
    static inline Action<Ref<Font>> AtlasRebuilt;

    /// A font of the built-in faces alone.
    Font();

    /// Throws a format error when `file` is no outline font.
    explicit Font(std::vector<uint8_t> file);
    ~Font() override;

    /// Also the built-in resource "Arial.ttf".
    static Ref<Font> BuiltIn();

    /// Every name gives the built-in font, so that text measures the same on every device.
    static Ref<Font> CreateFromSystemFont(const String& name, int size);

    /// The size at which glyphs are drawn for a font size and scale: a whole number that the atlas can hold.
    static int PixelSize(float size, float scale);

    Ref<Texture> Atlas() const;
    Vector2 AtlasSize() const;

    /// Changes when the atlas grows or starts afresh, either of which moves texture coordinates.
    int AtlasVersion() const { return _atlasVersion; }

    bool HasCharacter(char32_t codePoint) const;
    LineMetrics Metrics(int size) const;
    int Advance(char32_t codePoint, int size, FontStyle style);

    /// Draws a glyph into the atlas unless it is there. The caller raises `AtlasRebuilt` when that is due.
    void Place(char32_t codePoint, int size, FontStyle style);

    /// Null for a glyph that is not in the atlas.
    const Glyph* Placed(char32_t codePoint, int size, FontStyle style) const;

private:
    FontFace& FaceFor(char32_t codePoint) const;

    std::vector<uint8_t> _file;
    std::unique_ptr<FontFace> _ownFace;
    std::vector<FontFace*> _faces;
    std::unordered_map<uint64_t, int> _advances;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    Ref<GlyphAtlas> _atlas;
    int _atlasVersion = 0;
};

} // namespace Zeph::Engine
