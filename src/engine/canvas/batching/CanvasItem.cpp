/*
 * Flattens a tree of transforms into a list of drawings, a parent ahead of its children.
 * Transform, alpha and mask depth go down the recursion by value, so siblings don't affect one
 * another. A mask's item goes in twice, around those of its descendants.
 */
#include "engine/canvas/batching/CanvasItem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Mask.h"

namespace Zeph::Engine {
namespace {

/// The stencil buffer has one bit for each.
constexpr int MaxMaskDepth = 8;

// Asked of children only, so the top object is collected even if its own canvas overrides sorting.
bool IsDrawnWithParent(const Transform& node)
{
    if (!node.GetSceneObject()->ActiveSelf())
        return false;
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    return !canvas || (canvas->Enabled() && !canvas->OverrideSorting());
}

// A mask at depth 7 is the last that works; one nested below it, at depth 8, is drawn as a plain
// graphic.
CanvasItem::Kind RoleOf(const Transform& node, int maskDepth)
{
    const Ref<Mask> mask = node.GetComponent<Mask>();
    if (!mask || !mask->Enabled() || maskDepth >= MaxMaskDepth)
        return CanvasItem::Kind::Plain;
    return mask->ShowMaskGraphic() ? CanvasItem::Kind::BeginMask : CanvasItem::Kind::BeginHiddenMask;
}

/// `item` holds what the object inherits.
void Collect(const Transform& node, CanvasItem item, std::vector<CanvasItem>& items)
{
    if (const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>(); group && group->Enabled())
        item.Alpha *= group->Alpha();
    item.Source = node.GetComponent<Graphic>();
    if (item.Source && item.Source->Enabled()) {
        item.Role = RoleOf(node, item.MaskDepth);
        items.push_back(item);
    }

    // Still Plain when the object has no enabled graphic, so a mask without one leaves its
    // children's depth unchanged.
    const bool masks = item.Role != CanvasItem::Kind::Plain;
    for (const Transform* child : node.Children()) {
        if (!IsDrawnWithParent(*child))
            continue;
        const Matrix4 toRoot = item.ToRoot * child->LocalMatrix();
        Collect(*child, {.ToRoot = toRoot, .Alpha = item.Alpha, .MaskDepth = item.MaskDepth + masks}, items);
    }

    if (masks) {
        item.Role = CanvasItem::Kind::EndMask;
        items.push_back(item);
    }
}

} // namespace

void CollectItems(const Transform& top, const CanvasPlacement& placement, std::vector<CanvasItem>& items)
{
    Collect(top, {.ToRoot = placement.ToRoot, .Alpha = placement.Alpha}, items);
}

} // namespace Zeph::Engine
