/*
 * Reads and changes the size, anchored position, pivot and rotation of transforms, and finds where
 * one appears on the screen. Functions that take a plain Transform but need a rectangle go through
 * RectOf, which throws before anything is changed. Setting a single coordinate reads the current
 * position and writes both coordinates back.
 */
#include "ui/extension/Placement.h"

#include "base/Error.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/screen/ScreenAdapt.h"
#include "ui/screen/UiCamera.h"

namespace Zeph::UguiExtension {

using namespace Engine;

namespace {

RectTransform& RectOf(const Ref<Transform>& transform)
{
    RectTransform* rect = transform->AsRect();
    if (!rect)
        throw InvalidCastError("The transform of " + transform->Name() + " is not a RectTransform.");
    return *rect;
}

} // namespace

Vector2 SetSizeDelta(const Ref<Transform>& transform, Vector2 size)
{
    RectOf(transform).SetSizeDelta(size);
    return size;
}

Vector2 GetSizeDelta(const Ref<Transform>& transform)
{
    return RectOf(transform).SizeDelta();
}

Vector2 AnchoredPosition(const Ref<Transform>& transform)
{
    return RectOf(transform).AnchoredPosition();
}

void SetAnchorPos(const Ref<Transform>& transform, Vector2 pos)
{
    RectOf(transform).SetAnchoredPosition(pos);
}

void SetAnchorPosX(const Ref<Transform>& transform, float x)
{
    SetAnchorPos(transform, {x, AnchoredPosition(transform).y});
}

void SetAnchorPosY(const Ref<Transform>& transform, float y)
{
    SetAnchorPos(transform, {AnchoredPosition(transform).x, y});
}

void InvertLocalEulerByAxisZ(const Ref<Transform>& transform, bool isInvert)
{
    Vector3 angles = transform->LocalEulerAngles();
    // The remainder brings the sum back below a full turn: 270 becomes 450 and then 90.
    if (isInvert)
        angles.z = std::fmod(angles.z + 180, 360.0f);
    transform->SetLocalEulerAngles(angles);
}

Vector2 FitToAllChild(const Ref<RectTransform>& rect, int axis, float horizontalOffset, float verticalOffset)
{
    if (axis == 0 || axis == -1)
        rect->SetSizeWithCurrentAnchors(0, Layout::PreferredWidth(*rect) + horizontalOffset);
    // With axis -1 the new width is already applied here, so the preferred height is asked of the
    // resized rectangle.
    if (axis == 1 || axis == -1)
        rect->SetSizeWithCurrentAnchors(1, Layout::PreferredHeight(*rect) + verticalOffset);
    Layout::MarkForRebuild(rect);
    return rect->SizeDelta();
}

void SetPivot(const Ref<RectTransform>& rect, TextAnchor anchor, bool withParent)
{
    if (anchor >= TextAnchor::UpperLeft && anchor <= TextAnchor::LowerRight) {
        // The anchors run row by row from the upper left, three to a row, while a pivot's y grows
        // upwards, hence 2 minus the row. UpperLeft, index 0, gives (0, 1); LowerRight, index 8,
        // gives (2, 0) * 0.5 = (1, 0).
        const int index = static_cast<int>(anchor);
        rect->SetPivot(Vector2(index % 3, 2 - index / 3) * 0.5f);
    }
    // Copies the pivot that the rectangle has now, so an anchor outside the nine changes nothing
    // here but still hands the current pivot to the parent.
    if (withParent)
        rect->Parent().As<RectTransform>()->SetPivot(rect->Pivot());
}

Vector2 ConvertToScreenPos(const Ref<Transform>& transform)
{
    return ScreenAdapt::ScreenPixPosToAnchorPos(UiCamera::Camera()->WorldToScreenPoint(transform->Position()));
}

} // namespace Zeph::UguiExtension
