/*
 * Finds a face for each character and keeps the glyphs drawn so far in an atlas. Place draws a
 * missing glyph and records it, and Placed looks it up under a key of character, size and style.
 * Advance and Place both choose the face through FaceFor, so a character is measured and drawn
 * with the same one. A version counter tells callers when earlier texture coordinates no longer
 * hold.
 */
#include "engine/text/Font.h"

#include "base/Numeric.h"
#include "engine/text/BuiltInFaces.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/SystemFaces.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

constexpr int LargestPixelSize = 500;

uint64_t KeyOf(char32_t codePoint, int size, FontStyle style)
{
    // Character 65 at size 20 with style value 1 gives 65 in the upper 32 bits and 20 * 4 + 1 = 81
    // in the lower.
    return uint64_t{codePoint} << 32 | static_cast<uint64_t>(size) << 2 | (static_cast<uint64_t>(style) & 3);
}

} // namespace

Font::Font() : _atlas(New<GlyphAtlas>())
{
    for (FontFace& face : BuiltInFaces())
        _faces.push_back(&face);
}

Font::Font(std::vector<uint8_t> file) : Font()
{
    _file = std::move(file);
    // The face reads `_file` in place, so the bytes must be in the member first and stay there
    // unchanged.
    _ownFace = std::make_unique<FontFace>(_file);
    _faces.insert(_faces.begin(), _ownFace.get());
}

Font::~Font() = default;

Ref<Font> Font::BuiltIn()
{
    static Ref<Font> font;
    if (!font) {
        font = New<Font>();
        font->SetName("Arial");
    }
    return font;
}

Ref<Font> Font::CreateFromSystemFont(const String&, int)
{
    return BuiltIn();
}

int Font::PixelSize(float size, float scale)
{
    return std::clamp(RoundToInt(size * scale), 1, LargestPixelSize);
}

Ref<Texture> Font::Atlas() const
{
    return _atlas;
}

Vector2 Font::AtlasSize() const
{
    return {_atlas->Width(), _atlas->Height()};
}

bool Font::HasCharacter(char32_t codePoint) const
{
    return FaceFor(codePoint).Has(codePoint);
}

LineMetrics Font::Metrics(int size) const
{
    return _faces.front()->Metrics(size);
}

int Font::Advance(char32_t codePoint, int size, FontStyle style)
{
    const auto [entry, isNew] = _advances.try_emplace(KeyOf(codePoint, size, style));
    if (isNew)
        entry->second = FaceFor(codePoint).Advance(codePoint, size, style);
    return entry->second;
}

void Font::Place(char32_t codePoint, int size, FontStyle style)
{
    if (Placed(codePoint, size, style))
        return;

    const GlyphImage image = FaceFor(codePoint).Draw(codePoint, size, style);
    const Vector2 oldSize = AtlasSize();
    // A glyph without a picture, such as a space, takes no room but is still recorded, so it is
    // not drawn again.
    std::optional<PixelArea> area = image.Width > 0 && image.Height > 0 ? _atlas->Add(image) : PixelArea();
    if (!area || AtlasSize() != oldSize)
        ++_atlasVersion;
    // There was no room: all glyphs are dropped and only this one is placed afresh. If it does not
    // fit even then, it is recorded with an empty area.
    if (!area) {
        _glyphs.clear();
        _atlas->Clear();
        area = _atlas->Add(image);
    }
    _glyphs[KeyOf(codePoint, size, style)] = {area.value_or(PixelArea()), image.Left, image.Top};
}

const Glyph* Font::Placed(char32_t codePoint, int size, FontStyle style) const
{
    const auto found = _glyphs.find(KeyOf(codePoint, size, style));
    return found == _glyphs.end() ? nullptr : &found->second;
}

FontFace& Font::FaceFor(char32_t codePoint) const
{
    for (FontFace* face : _faces) {
        if (face->Has(codePoint))
            return *face;
    }
    if (FontFace* system = SystemFaceFor(codePoint))
        return *system;
    // A game's own font may have a blank where the built-in one has a box.
    return BuiltInFaces().front();
}

} // namespace Zeph::Engine
