#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

#include <array>

namespace Zeph::Engine {

/// A transform with a rectangle that hangs between two anchors in its parent's rectangle. Main thread.
class RectTransform final : public Transform {
public:
    /// The anchors are shares of the parent's rectangle, the pivot of its own. Changing one keeps the other settings,
    /// so the rectangle moves.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }

    /// Of the pivot, from the same share of the anchors' span.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    /// How much larger than the anchors' span it is.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }

    /// Of each corner from its anchor.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return _size; }
    /// Sets the size delta that gives this size along axis 0 or 1.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const { return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y}; }
    /// Clockwise from the bottom left.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    friend class SceneObject;
    friend class Transform;

    void Change(Vector2& setting, Vector2 value);
    Rect AnchorSpan() const;
    void KeepSize() { _sizeDelta = _size - AnchorSpan().Size(); }
    /// Works out its size and position, and its descendants', and lists those whose size has changed.
    void Place(std::vector<Ref<SceneObject>>& resized);
    void PlaceAndTell();
    static void TellResized(const std::vector<Ref<SceneObject>>& resized);
    void TakePlaceOf(Transform& plain);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100};
    Vector2 _size{100};
    /// The rectangle that the children were last placed in.
    Rect _placedRect = GetRect();
};

} // namespace Zeph::Engine
