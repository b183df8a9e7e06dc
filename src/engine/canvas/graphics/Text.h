#pragma once

#include "engine/canvas/graphics/MaskableGraphic.h"
#include "engine/canvas/layout/LayoutInterfaces.h"
#include "engine/text/TextGenerator.h"

#include <array>
#include <optional>

namespace Zeph::Engine {

/// Shows a text. Its mesh has one quad for each UTF-16 unit, as `TextGenerator` makes them, in local units. Glyphs
/// are drawn at the canvas's resolution and the text is moved onto whole pixels, so it stays crisp at every scale.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    virtual const String& GetText() const { return _text; }
    virtual void SetText(const String& text);

    /// The stored text, which the mesh and the preferred sizes are made from. Setting it marks nothing dirty.
    const String& RawText() const { return _text; }
    void SetRawText(const String& text) { _text = text; }

    /// The built-in font while none is set.
    Ref<Font> GetFont() const { return _style.Font ? _style.Font : Font::BuiltIn(); }
    void SetFont(const Ref<Font>& font) { SetStyle(_style.Font, font); }

    int FontSize() const { return _style.FontSize; }
    void SetFontSize(int size) { SetStyle(_style.FontSize, size); }

    FontStyle GetFontStyle() const { return _style.Style; }
    void SetFontStyle(FontStyle style) { SetStyle(_style.Style, style); }

    TextAnchor Alignment() const { return _style.Anchor; }
    void SetAlignment(TextAnchor alignment) { SetStyle(_style.Anchor, alignment); }

    /// A factor of the font's line height.
    float LineSpacing() const { return _style.LineSpacing; }
    void SetLineSpacing(float spacing) { SetStyle(_style.LineSpacing, spacing); }

    bool SupportRichText() const { return _style.RichText; }
    void SetSupportRichText(bool support) { SetStyle(_style.RichText, support); }

    HorizontalWrapMode HorizontalOverflow() const { return _style.HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetStyle(_style.HorizontalOverflow, mode); }

    VerticalWrapMode VerticalOverflow() const { return _style.VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetStyle(_style.VerticalOverflow, mode); }

    /// The width without wrapping, and the height at the present width.
    virtual float PreferredWidth() { return PreferredWidthOf(_text); }
    virtual float PreferredHeight() { return PreferredHeightOf(_text); }

    /// The same for another text in this one's style.
    float PreferredWidthOf(StringView text) const;
    float PreferredHeightOf(StringView text) const;

    /// The generator's pixels to one local unit.
    float PixelsPerUnit() const;

    /// The settings that lay a text out in this one's style within a rectangle of that size.
    TextSettings GetGenerationSettings(Vector2 extents) const;

    /// Holds the layout that the mesh was last made from.
    TextGenerator& Generator() { return _generator; }

    void SetVerticesDirty() override;
    void SetLayoutDirty() override;
    Ref<Texture> MainTexture() const override { return GetFont()->Atlas(); }
    bool SnapsToPixels() const override { return true; }
    LayoutSizes Measure(int axis) override;

protected:
    void OnEnable() override;
    void OnPopulateMesh(MeshBuilder& mesh) override { PopulateMeshFrom(_text, mesh); }

    /// Replaces the contents of `mesh` by another text in this one's style and rectangle, its lines shown in
    /// `direction`.
    void PopulateMeshFrom(StringView text, MeshBuilder& mesh, TextDirection direction = TextDirection::Stored);

private:
    template <class T>
    void SetStyle(T& field, const T& value)
    {
        if (Assign(field, value))
            SetAllDirty();
    }

    String _text;
    TextSettings _style;
    TextGenerator _generator;
    /// The preferred sizes by axis, so that a layout measures only the texts that changed.
    std::array<std::optional<float>, 2> _measured;
};

} // namespace Zeph::Engine
