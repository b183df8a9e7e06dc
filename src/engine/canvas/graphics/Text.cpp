/*
 * Turns a string and its style into glyph quads and preferred sizes, both through TextGenerator.
 * The generator works in scaled pixels, so its results are divided by the scale factor to come
 * back to local units. Sizes are cached for each axis until either dirty call clears them, and a
 * rebuilt font atlas dirties the texts that use that font.
 */
#include "engine/canvas/graphics/Text.h"

#include "engine/canvas/Canvas.h"

namespace Zeph::Engine {
namespace {

void RefreshTextsOf(const Ref<Font>& font)
{
    // Walks a copy of the list, so a change to the canvases during the loop cannot upset the
    // iteration.
    for (const Ref<Canvas>& canvas : std::vector(Canvas::All())) {
        if (!canvas || !canvas->IsRootCanvas())
            continue;
        for (const Ref<Text>& text : canvas->GetSceneObject()->GetComponentsInChildren<Text>()) {
            if (text && text->GetFont() == font)
                text->SetVerticesDirty();
        }
    }
}

} // namespace

void Text::SetText(const String& text)
{
    if (!Assign(_text, text))
        return;
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::PreferredWidthOf(StringView text) const
{
    const TextSettings settings = GetGenerationSettings(Vector2(0.0f));
    // At scale 2, a measured 300 pixels is 150 local units.
    return TextGenerator::GetPreferredWidth(text, settings) / settings.ScaleFactor;
}

float Text::PreferredHeightOf(StringView text) const
{
    // The present width is passed because wrapping decides the height.
    const TextSettings settings = GetGenerationSettings({GetRect().Size().x, 0});
    return TextGenerator::GetPreferredHeight(text, settings) / settings.ScaleFactor;
}

float Text::PixelsPerUnit() const
{
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->RootCanvas()->ScaleFactor() : 1;
}

TextSettings Text::GetGenerationSettings(Vector2 extents) const
{
    TextSettings settings = _style;
    settings.Color = GetColor();
    settings.ScaleFactor = PixelsPerUnit();
    settings.Extents = extents;
    settings.Pivot = GetRectTransform()->Pivot();
    return settings;
}

void Text::SetVerticesDirty()
{
    // The base call alone would leave Measure returning the sizes of the old text.
    _measured = {};
    MaskableGraphic::SetVerticesDirty();
}

void Text::SetLayoutDirty()
{
    _measured = {};
    MaskableGraphic::SetLayoutDirty();
}

LayoutSizes Text::Measure(int axis)
{
    // An inactive text hears of no change in its size or canvas.
    if (!_measured[axis] || !IsActive())
        _measured[axis] = axis == 0 ? PreferredWidth() : PreferredHeight();
    return {.Min = 0, .Preferred = *_measured[axis]};
}

void Text::OnEnable()
{
    // The static is initialised once, so the handler is added once however many texts are enabled.
    [[maybe_unused]] static const bool listening = (Font::AtlasRebuilt += RefreshTextsOf, true);
    MaskableGraphic::OnEnable();
}

void Text::PopulateMeshFrom(StringView text, MeshBuilder& mesh, TextDirection direction)
{
    TextSettings settings = GetGenerationSettings(GetRect().Size());
    settings.Direction = direction;
    _generator.Populate(text, settings);
    const std::span<const Vertex> vertices = _generator.Vertices();
    mesh.Clear();
    for (size_t first = 0; first + 4 <= vertices.size(); first += 4)
        mesh.AddQuad(vertices.subspan(first).first<4>());
    for (Vertex& vertex : mesh.Vertices())
        vertex.Position /= settings.ScaleFactor;
}

} // namespace Zeph::Engine
