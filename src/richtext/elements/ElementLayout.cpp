/*
 * Shows a text under a root rectangle in one of two ways and reports the height it needs. Text
 * without labels is joined into one tagged string for the root's own text component. Text with
 * labels becomes a list of elements, which are shrunk towards the root's height, broken into rows
 * and placed from the root's top-left corner. The pivot moves to that corner before the placing,
 * and shrinking comes before the rows because it changes the sizes they are built from. `Clear`
 * later sorts the children by their structure, as no kind is stored on them.
 */
#include "richtext/elements/ElementLayout.h"

#include "base/OrderedDictionary.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "ui/extension/Lookup.h"

#include <algorithm>

namespace Zeph::RichTextHelperExtension {

using namespace Engine;
using enum RichTextLayoutType;

namespace {

// The most units that shrinking may take off. A text that is still too high after that stays too
// high, and the root's height does not cap the result.
constexpr int LastShrinkPass = 9;

struct Row {
    Elements Members;
    float Width = 0;
    float Height = 0;
};

void EmptyOwnText(const Ref<SceneObject>& root)
{
    if (const Ref<Text> text = root->GetComponent<Text>())
        text->SetText({});
}

// Children are detached from last to first, because each removal shifts the indices of those
// behind it.
void ClearNormal(const Ref<SceneObject>& root)
{
    const Ref<Transform> parent = root->GetTransform();
    UguiExtension::RemoveAllChildren(parent);
    // They last until the end of the frame, and a labelled text that follows before then must not pool them.
    for (int child = parent->ChildCount() - 1; child >= 0; --child)
        parent->GetChild(child)->SetParent(nullptr);
    EmptyOwnText(root);
}

// Relies on the order of `RichTextLayoutType`, which runs down one column after the other just as
// the table does. `Middle` is 5, so index 5 - 1 = 4 gives `MiddleCenter`. `None` has no anchor.
std::optional<TextAnchor> AlignmentOf(RichTextLayoutType layoutType)
{
    using enum TextAnchor;
    constexpr TextAnchor Alignments[] = {
        UpperLeft, MiddleLeft, LowerLeft, UpperCenter, MiddleCenter, LowerCenter, UpperRight, MiddleRight, LowerRight};
    if (layoutType < LeftTop || layoutType > RightBottom)
        return std::nullopt;
    return Alignments[static_cast<int>(layoutType) - static_cast<int>(LeftTop)];
}

float SetRichText(const Ref<SceneObject>& root, const std::vector<Segment>& segments, RichTextLayoutType layoutType,
    float lineSpace, bool isRaycast)
{
    Ref<Text> label = root->GetComponent<Text>();
    // Only a component that is made here gets the alignment; one that the root already had keeps
    // its own.
    if (!label) {
        label = root->AddComponent<Text>();
        label->SetAlignment(AlignmentOf(layoutType).value_or(label->Alignment()));
    }
    label->SetLineSpacing(lineSpace);
    // This can only turn hits off: a label that already ignores them goes on doing so when
    // `isRaycast` is true.
    label->RaycastTarget = label->RaycastTarget && isRaycast;
    // The tags give each segment its own size, so this is only the base size. It needs at least
    // one segment.
    label->SetFontSize(segments.front().FontSize);
    String tagged;
    for (const Segment& segment : segments)
        tagged += RTE(segment.Text, segment.FontSize, segment.Color);
    label->SetText(tagged);
    return label->PreferredHeight();
}

/// Moves the pivot to the top-left corner and leaves the rectangle where it is.
void AdjustPosition(RectTransform& root)
{
    // The rectangle is relative to the pivot, so it must be read before the pivot changes. For a
    // 200 by 100 root at (0, 0) with a central pivot, the corner is (-100, 50), which becomes the
    // new position.
    const Rect rect = root.GetRect();
    const Vector2 corner = Vector2(root.LocalPosition()) + Vector2(rect.x, rect.Max().y);
    root.SetPivot({0, 1});
    root.SetLocalPosition({corner, 0});
}

// An element that fills the row exactly still fits: in a width of 100, 80 + 20 stays and 80 + 21
// breaks.
bool IsLineBreak(float width, const RichElement& element, float elementWidth, float preferredWidth)
{
    return preferredWidth < width + elementWidth || element.GetRichElementType() == RichType::RichSpace;
}

/// An estimate of the height with every element lower by `shrink`. One that wraps counts for both of its rows.
float MeasurePass(
    const Elements& elements, const std::vector<Vector2>& sizes, float shrink, float width, float lineSpace)
{
    Vector2 row(0.0f);
    float above = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        // Width and height shrink in proportion: at `shrink` 5, a 10 by 20 element counts as 7.5
        // by 15. One that is no higher than `shrink` keeps its size, so the division never meets a
        // zero height.
        const Vector2 size = sizes[i].y > shrink ? sizes[i] * ((sizes[i].y - shrink) / sizes[i].y) : sizes[i];
        row.y = std::max(row.y, size.y);
        // With a width of 100 and a `lineSpace` of 5, two elements of 60 by 20 and 60 by 30 give
        // 30 + 5 + 30 = 65, though their rows need 55.
        if (IsLineBreak(row.x, *elements[i], size.x, width)) {
            above += row.y + lineSpace;
            row = size;
        } else {
            row.x += size.x;
        }
    }
    return above + row.y;
}

/// Shrinks the elements towards the root's height, and returns the height they then need.
float CalculatePreferredSize(const RectTransform& root, const Elements& elements, float lineSpace)
{
    const Vector2 room = root.Size();
    std::vector<Vector2> sizes;
    for (const auto& element : elements) {
        const RichType kind = element->GetRichElementType();
        // An image higher than the root is first cut to the root's height in proportion: 60 by 40
        // becomes 30 by 20 in a root 20 high.
        if (const Vector2 size = element->GetDeltaSize(); kind == RichType::RichImage && size.y > room.y && size.y > 0)
            element->SetDeltaSize({room.y / size.y * size.x, room.y});
        sizes.push_back(kind == RichType::RichText ? element->PreferredSize() : element->GetDeltaSize());
    }

    const Ref<ContentSizeFitter> fitter = root.GetComponent<ContentSizeFitter>();
    const bool mayGrow = fitter && fitter->VerticalFit() == FitMode::Unconstrained;
    int pass = 0;
    float height = MeasurePass(elements, sizes, 0, room.x, lineSpace);
    while (!mayGrow && pass < LastShrinkPass && height > room.y)
        height = MeasurePass(elements, sizes, static_cast<float>(++pass), room.x, lineSpace);
    // Every pass measures from the same unshrunk sizes, so `pass` is the whole amount to take off
    // and is applied once, not once per pass.
    if (pass > 0) {
        for (const auto& element : elements)
            element->adjustSize(pass);
    }
    return height;
}

/// An element that breaks the line opens a row, so the first row may be empty.
std::vector<Row> BreakIntoRows(const Elements& elements, float width)
{
    std::vector<Row> rows(1);
    for (const auto& element : elements) {
        const Vector2 size = element->GetDeltaSize();
        // The new row's width starts at zero because the element's width is added below, as for
        // any other member.
        if (IsLineBreak(rows.back().Width, *element, size.x, width))
            rows.push_back({.Height = size.y});
        Row& row = rows.back();
        row.Members.push_back(element);
        row.Width += size.x;
        row.Height = std::max(row.Height, size.y);
    }
    return rows;
}

/// The top-left corner of the block of rows, from that of the root.
Vector2 CalculateStartPos(Vector2 room, const std::vector<Row>& rows, RichTextLayoutType layoutType, float lineSpace)
{
    // Starting one gap below zero leaves gaps only between rows: heights 20 and 30 with a
    // `lineSpace` of 5 give -5 + 25 + 35 = 55.
    Vector2 block(0, -lineSpace);
    for (const Row& row : rows)
        block = {std::max(block.x, row.Width), block.y + row.Height + lineSpace};
    // Y grows upwards, so a block 55 high in a root 100 high starts at (55 - 100) / 2 = -22.5.
    // `Middle` centres the block as a whole; shorter rows still begin at its left edge.
    return {layoutType == Middle ? (room.x - block.x) / 2 : 0, layoutType == LeftTop ? 0 : (block.y - room.y) / 2};
}

void LayoutElements(const RectTransform& root, const Elements& elements, RichTextLayoutType layoutType, float lineSpace)
{
    if (layoutType != LeftTop && layoutType != LeftMiddle && layoutType != Middle)
        return;
    const Vector2 anchor(layoutType == Middle ? 0.5f : 0, layoutType == LeftTop ? 1 : 0.5f);
    const std::vector<Row> rows = BreakIntoRows(elements, root.Size().x);
    const Vector2 start = CalculateStartPos(root.Size(), rows, layoutType, lineSpace);
    float top = start.y;
    for (const Row& row : rows) {
        float left = start.x;
        for (const auto& element : row.Members) {
            const float width = element->GetDeltaSize().x;
            element->SetAnchorPoint(anchor, anchor);
            element->AttachParent(root.GetSceneObject());
            // The position is local to the parent and names the element's middle, so it is set
            // after attaching. A line break shows nothing and needs none.
            if (element->GetRichElementType() != RichType::RichSpace)
                element->SetPosition({left + width / 2, top - row.Height / 2, 0});
            left += width;
        }
        top -= row.Height + lineSpace;
    }
}

RichTextComponentType GetRichPoolTypeName(const Transform& child)
{
    // This test must come first: a link's character has a text too, and only its underline child
    // tells it from a plain one.
    if (child.ChildCount() > 0)
        return RichTextComponentType::Http;
    if (child.GetComponent<Text>())
        return RichTextComponentType::Text;
    return child.GetComponent<Image>() ? RichTextComponentType::Img : RichTextComponentType::Null;
}

} // namespace

float RTES(const Ref<SceneObject>& root, const String& text, const String& sizes, const String& hexColors,
    const Action<>& callback, const ObjectSource& func, const LinkAction& action, RichTextLayoutType layoutType,
    float lineSpace, bool isRaycast)
{
    if (!JudgeRichText(text)) {
        ClearNormal(root);
        return SetRichText(root, CutSegments(text, sizes, hexColors), layoutType, lineSpace, isRaycast);
    }
    callback();
    const Ref<RectTransform> rect = root->GetRectTransform();
    AdjustPosition(*rect);
    const Elements elements = ParseTextAndCreateElements(text, sizes, hexColors, {func, action, lineSpace, isRaycast});
    const float height = CalculatePreferredSize(*rect, elements, lineSpace);
    LayoutElements(*rect, elements, layoutType, lineSpace);
    return height;
}

void Clear(const Ref<SceneObject>& root, const Func<bool, RichTextComponentType, Ref<SceneObject>>& func)
{
    // The children are gathered before the first one is offered, so `func` may take them from the
    // root without disturbing a loop over its child list.
    OrderedDictionary<RichTextComponentType, std::vector<Ref<SceneObject>>> childrenByKind;
    for (const Transform* child : root->GetTransform()->Children())
        childrenByKind[GetRichPoolTypeName(*child)].push_back(child->GetSceneObject());
    for (const auto& [kind, children] : childrenByKind) {
        for (const Ref<SceneObject>& child : children) {
            if (kind == RichTextComponentType::Null)
                Destroy(child);
            else if (!func(kind, child))
                DestroyImmediate(child);
        }
    }
    EmptyOwnText(root);
}

} // namespace Zeph::RichTextHelperExtension
