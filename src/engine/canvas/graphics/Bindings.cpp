/*
 * Describes the canvas's drawing classes to the registry: what is saved, what scripts can reach,
 * and under which names. Setters are passed as member pointers, so a value that arrives this way
 * gets the same clamping and dirty marks as one set from C++. Base classes come before the classes
 * here that derive from them, and the image enums before `Image`. Renaming a C++ member leaves its
 * registered name alone; changing a string changes the name that saved data and scripts go by.
 */
#include "engine/canvas/Bindings.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

void RegisterGraphicClasses(Registry& registry)
{
    registry.Struct<Vertex>("Zeph.Engine.Vertex")
        .Field("Position", &Vertex::Position)
        .Field("Color", &Vertex::Color)
        .Field("Uv0", &Vertex::Uv0)
        .Field("Uv1", &Vertex::Uv1)
        .Field("Uv2", &Vertex::Uv2)
        .Field("Uv3", &Vertex::Uv3);
    // The lambda around `GetVertex` has a deduced return type, which is never a reference, so the
    // caller gets a copy. A changed vertex has to be handed back through `SetVertex`.
    registry.Class<MeshBuilder>("Zeph.Engine.MeshBuilder")
        .Constructor<>()
        .Property("VertexCount", &MeshBuilder::VertexCount)
        .Method("Clear", &MeshBuilder::Clear)
        .Method("GetVertex", [](const MeshBuilder& self, int index) { return self.GetVertex(index); }, {"index"})
        .Method("SetVertex", &MeshBuilder::SetVertex, {"index", "vertex"})
        .Method("AddVertex", Overload<const Vertex&>(&MeshBuilder::AddVertex), {"vertex"})
        .Method("AddTriangle", &MeshBuilder::AddTriangle, {"first", "second", "third"});

    // `Material` has two entries because the accessors differ: the saved one reads `OwnMaterial`,
    // which stays empty while none is set, so the default material is not saved as if it had been
    // chosen. `RaycastTarget` is a plain field, and writing it marks nothing dirty.
    registry.Component<Graphic, UIBehaviour>("Zeph.Engine.Graphic")
        .SavedAndBound("Color", &Graphic::GetColor, &Graphic::SetColor)
        .Saved("Material", &Graphic::OwnMaterial, &Graphic::SetMaterial)
        .Property("Material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .SavedAndBound("RaycastTarget", &Graphic::RaycastTarget)
        .Property("Canvas", &Graphic::GetCanvas)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty);
    registry.Component<MaskableGraphic, Graphic>("Zeph.Engine.MaskableGraphic")
        .SavedAndBound("Maskable", &MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable);
    registry.Component<Mask, UIBehaviour>("Zeph.Engine.Mask")
        .SavedAndBound("ShowMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
    registry.Component<RawImage, MaskableGraphic>("Zeph.Engine.RawImage")
        .SavedAndBound("Texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .SavedAndBound("UvRect", &RawImage::UvRect, &RawImage::SetUvRect);

    registry.Enum<ImageType>("Zeph.Engine.ImageType")
        .Value("Simple", ImageType::Simple)
        .Value("Sliced", ImageType::Sliced)
        .Value("Tiled", ImageType::Tiled)
        .Value("Filled", ImageType::Filled);
    registry.Enum<FillMethod>("Zeph.Engine.FillMethod")
        .Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial", FillMethod::Radial);
    // `OverrideSprite` is a property only and not saved. Its getter falls back to `Sprite`, so a
    // script that reads it cannot tell whether an override is set. A `FillAmount` of 1.5 reads
    // back as 1, since the setter clamps it.
    registry.Component<Image, MaskableGraphic>("Zeph.Engine.Image")
        .SavedAndBound("Sprite", &Image::GetSprite, &Image::SetSprite)
        .SavedAndBound("Type", &Image::Type, &Image::SetType)
        .SavedAndBound("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .SavedAndBound("FillCenter", &Image::FillCenter, &Image::SetFillCenter)
        .SavedAndBound("FillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .SavedAndBound("FillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .SavedAndBound("FillReversed", &Image::FillReversed, &Image::SetFillReversed)
        .Property("OverrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite)
        .Method("SetNativeSize", &Image::SetNativeSize);

    // The saved text goes through `RawText` and `SetRawText`, but scripts use `GetText` and
    // `SetText`. The preferred sizes have no setter and can only be read.
    registry.Component<Text, MaskableGraphic>("Zeph.Engine.Text")
        .Saved("Text", &Text::RawText, &Text::SetRawText)
        .Property("Value", &Text::GetText, &Text::SetText) // In C# no member can have the name of its class.
        .SavedAndBound("Font", &Text::GetFont, &Text::SetFont)
        .SavedAndBound("FontSize", &Text::FontSize, &Text::SetFontSize)
        .SavedAndBound("FontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .SavedAndBound("Alignment", &Text::Alignment, &Text::SetAlignment)
        .SavedAndBound("LineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .SavedAndBound("SupportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
        .SavedAndBound("HorizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
        .SavedAndBound("VerticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
        .Property("PreferredWidth", &Text::PreferredWidth)
        .Property("PreferredHeight", &Text::PreferredHeight);

    registry.Component<MeshEffect, UIBehaviour>("Zeph.Engine.MeshEffect")
        .Method("SetMeshDirty", &MeshEffect::SetMeshDirty);
    registry.Component<Shadow, MeshEffect>("Zeph.Engine.Shadow")
        .SavedAndBound("EffectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .SavedAndBound("EffectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance);
    // Adds no members: an outline differs from a shadow only in `ModifyMesh`, and takes its colour
    // and distance from there.
    registry.Component<Outline, Shadow>("Zeph.Engine.Outline");
}

} // namespace Zeph::Engine
