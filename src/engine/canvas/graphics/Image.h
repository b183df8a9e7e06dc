#pragma once

#include "engine/canvas/graphics/MaskableGraphic.h"
#include "engine/canvas/layout/LayoutInterfaces.h"
#include "engine/render/texture/Sprite.h"

namespace Zeph::Engine {

enum class ImageType {
    Simple,
    /// The sprite's borders keep their size and its middle stretches.
    Sliced,
    /// The borders keep their thickness and the middle repeats, from the bottom-left corner.
    Tiled,
    /// Only `FillAmount` of the sprite shows.
    Filled,
};

/// `Horizontal` fills from the left, `Vertical` from the bottom and `Radial` clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// Shows a sprite, or without one a plain rectangle.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite);

    /// The sprite that is shown: the one set here, or else `GetSprite`.
    Ref<Sprite> OverrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    void SetOverrideSprite(const Ref<Sprite>& sprite);

    ImageType Type() const { return _type; }
    void SetType(ImageType type);

    /// Whether a simple or filled image shrinks, around its pivot, to the sprite's proportions.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { SetShape(_preserveAspect, preserve); }

    /// Whether a sliced or tiled image has its middle.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { SetShape(_fillCenter, fill); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { SetShape(_fillMethod, method); }

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Fills from the other side, or the other way round.
    bool FillReversed() const { return _fillReversed; }
    void SetFillReversed(bool reversed) { SetShape(_fillReversed, reversed); }

    /// Sprite pixels to one unit of the canvas.
    float PixelsPerUnit() const;

    /// Gives the rectangle the sprite's own size. Does nothing without a sprite.
    void SetNativeSize();

    Ref<Texture> MainTexture() const override;
    LayoutSizes Measure(int axis) override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    template <class T>
    void SetShape(T& field, T value)
    {
        if (Assign(field, value))
            SetVerticesDirty();
    }

    Rect DrawingRect() const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _fillReversed = false;
};

} // namespace Zeph::Engine
