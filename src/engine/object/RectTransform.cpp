/*
 * Derives a rectangle's size and local position from its parent's rectangle, the anchors, the
 * pivot, the anchored position and the size delta. Setters store a setting and end in
 * PlaceAndTell, which places the subtree through Place and only then notifies the owners whose
 * size changed, so handlers meet a finished layout. SetLocalPosition works backwards, from a
 * position to the anchored position that yields it.
 */
#include "engine/object/RectTransform.h"

#include "base/Error.h"
#include "base/ScratchList.h"

#include <algorithm>

namespace Zeph::Engine {

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    if (min == OffsetMin() && max == OffsetMax())
        return;
    _sizeDelta = max - min;
    // With a pivot of 0.5, offsets of 10 and -10 give a size delta of -20 and an anchored position
    // of 0.
    _anchoredPosition = min + _sizeDelta * _pivot;
    PlaceAndTell();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    if (axis != 0 && axis != 1)
        throw ArgumentOutOfRangeError("An axis is 0 or 1.");
    Vector2 delta = _sizeDelta;
    // Place adds the span back: for a span of 200 and a wanted size of 150 the delta is -50.
    delta[axis] = size - AnchorSpan().Size()[axis];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Vector2 min = GetRect().Min();
    const Vector2 max = GetRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
        TransformPoint({max.x, min.y, 0})};
}

void RectTransform::SetLocalPosition(Vector3 position)
{
    if (position == _localPosition)
        return;
    const Rect span = AnchorSpan();
    // The position formula of Place solved for the anchored position, so the next placement keeps
    // this x and y.
    _anchoredPosition = Vector2(position) - (span.Min() + span.Size() * _pivot);
    Transform::SetLocalPosition(position);
}

void RectTransform::Change(Vector2& setting, Vector2 value)
{
    if (std::exchange(setting, value) != value)
        PlaceAndTell();
}

Rect RectTransform::AnchorSpan() const
{
    const Rect outer = _parent && _parent->AsRect() ? _parent->AsRect()->GetRect() : Rect();
    const Vector2 min = outer.Min() + outer.Size() * _anchorMin;
    const Vector2 size = outer.Size() * (_anchorMax - _anchorMin);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::Place(std::vector<Ref<SceneObject>>& resized)
{
    const Rect span = AnchorSpan();
    _localPosition = Vector3(span.Min() + span.Size() * _pivot + _anchoredPosition, _localPosition.z);
    ++_subtreeVersion;
    if (const Vector2 size = span.Size() + _sizeDelta; std::exchange(_size, size) != size)
        resized.push_back(_owner);

    // A move leaves the rectangle as it is, and the children where they are in it.
    if (std::exchange(_placedRect, GetRect()) == GetRect())
        return;
    // A new pivot gets here too, since it shifts GetRect without changing the size.
    for (Transform* child : _children) {
        if (RectTransform* rect = child->AsRect())
            rect->Place(resized);
    }
}

void RectTransform::PlaceAndTell()
{
    ScratchList<Ref<SceneObject>> resized;
    Place(resized);
    MarkChanged();
    TellResized(resized);
}

void RectTransform::TellResized(const std::vector<Ref<SceneObject>>& resized)
{
    for (const Ref<SceneObject>& object : resized) {
        if (object)
            object->Notify(&Component::OnRectSizeChanged);
    }
}

void RectTransform::TakePlaceOf(Transform& plain)
{
    std::replace(plain.Siblings().begin(), plain.Siblings().end(), &plain, static_cast<Transform*>(this));
    _parent = std::exchange(plain._parent, nullptr);
    _children = std::move(plain._children);
    for (Transform* child : _children)
        child->_parent = this;
    _localRotation = plain._localRotation;
    _localScale = plain._localScale;
    _subtreeVersion = plain._subtreeVersion;
    _localPosition.z = plain._localPosition.z;
    // While both anchors are 0.5 the span has no size, so the pivot term in Place is zero and x
    // and y stay as they were.
    _anchoredPosition = Vector2(plain._localPosition) - AnchorSpan().Min();
    // Otherwise the unchanged default size would make Place return before it reaches the adopted
    // children.
    _placedRect = {};
    PlaceAndTell();
}

} // namespace Zeph::Engine
