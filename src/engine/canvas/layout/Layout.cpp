/*
 * Queues and rebuilds layout trees. MarkForRebuild climbs through the groups directly above a
 * rectangle and queues the topmost; RebuildMarked sorts the queue by depth and hands each root to
 * RebuildNow, which arranges the whole tree along axis 0 and then axis 1. Trees marked during a
 * pass wait in the queue for the next one. The queue and the list of rebuilds in progress are
 * state shared by these functions.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/host/Log.h"

#include <algorithm>
#include <climits>

namespace Zeph::Engine::Layout {
namespace {

/// Resizing marks the trees further down. What is still marked after this many passes waits for the next update.
constexpr int MaxPasses = 16;

struct MarkedTree {
    Ref<RectTransform> Root;
    int Depth = 0;
};

std::vector<MarkedTree> marked;
std::vector<MarkedTree> thisPass;
/// The roots of the rebuilds in progress. The size changes that a rebuild makes must not mark it again.
std::vector<const RectTransform*> inProgress;

/// The value that decides one of the three sizes.
struct Vote {
    float Value = 0;
    int Priority = INT_MIN;

    // A higher priority wins even with a smaller value, and equal priorities take the larger: 50
    // at priority 1 beats 120 at priority 0. A negative value is no vote.
    void Cast(float value, int priority)
    {
        if (value >= 0 && (priority > Priority || (priority == Priority && value > Value)))
            *this = {value, priority};
    }
};

template <class Interface>
bool Has(const Transform& node)
{
    bool found = false;
    node.GetSceneObject()->ForEachEnabled<Interface>([&](Interface&) { found = true; });
    return found;
}

void Arrange(const Transform& node, int axis)
{
    const Ref<SceneObject> object = node.GetSceneObject();
    // Fitters go first, so that a group shares out the new size.
    object->ForEachEnabled<ILayoutSelfController>([&](ILayoutSelfController& fitter) { fitter.FitSelf(axis); });
    bool isGroup = false;
    object->ForEachEnabled<ILayoutGroup>([&](ILayoutGroup& group) {
        isGroup = true;
        group.Arrange(axis);
    });
    // Children come after their parent has placed them; without a group the walk ends here.
    for (int i = 0; isGroup && object && i < node.ChildCount(); ++i)
        Arrange(*node.GetChild(i), axis);
}

int DepthOf(const Transform& node)
{
    const Ref<Transform> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

void RebuildPass()
{
    // Leaves the queue empty for marks made while this pass runs.
    thisPass.swap(marked);
    std::erase_if(thisPass, [](const MarkedTree& tree) { return !tree.Root; });
    for (MarkedTree& tree : thisPass)
        tree.Depth = DepthOf(*tree.Root);
    // The id puts entries for one root side by side, so that the duplicate test below can compare
    // neighbours.
    const auto key = [](const MarkedTree& tree) { return std::pair(tree.Depth, tree.Root->GetInstanceID()); };
    std::sort(thisPass.begin(), thisPass.end(),
        [&](const MarkedTree& left, const MarkedTree& right) { return key(left) < key(right); });
    for (size_t i = 0; i < thisPass.size(); ++i) {
        if (thisPass[i].Root && (i == 0 || thisPass[i].Root != thisPass[i - 1].Root))
            Log::Guard([&] { RebuildNow(thisPass[i].Root); });
    }
    thisPass.clear();
}

} // namespace

LayoutSizes Measure(const RectTransform& rect, int axis)
{
    Vote min;
    Vote preferred;
    Vote flexible;
    rect.GetSceneObject()->ForEachComponent<ILayoutElement>([&](ILayoutElement& element, const Component& component) {
        if (!component.Enabled())
            return;
        const LayoutSizes sizes = element.Measure(axis);
        min.Cast(sizes.Min, element.LayoutPriority());
        preferred.Cast(sizes.Preferred, element.LayoutPriority());
        flexible.Cast(sizes.Flexible, element.LayoutPriority());
    });
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

void MarkForRebuild(const Ref<RectTransform>& rect)
{
    Ref<RectTransform> root = rect;
    while (root) {
        if (std::find(inProgress.begin(), inProgress.end(), root.Get()) != inProgress.end())
            return;
        const Ref<RectTransform> parent = root->Parent().As<RectTransform>();
        if (!parent || !Has<ILayoutGroup>(*parent))
            break;
        root = parent;
    }
    // Compares with the last entry only; other duplicates are dropped in the pass.
    if (!root || (!marked.empty() && marked.back().Root == root))
        return;
    // A lone rectangle with neither group nor fitter has nothing to arrange.
    if (root != rect || Has<ILayoutGroup>(*root) || Has<ILayoutSelfController>(*root))
        marked.push_back({root});
}

void RebuildNow(const Ref<RectTransform>& rect)
{
    struct Progress {
        explicit Progress(const RectTransform& root) { inProgress.push_back(&root); }
        // Runs on an exception too; a leftover entry would keep IsRebuilding true for good.
        ~Progress() { inProgress.pop_back(); }
    };

    const Ref<RectTransform> root = rect;
    const Progress progress(*root);
    for (int axis = 0; axis < 2 && root; ++axis)
        Arrange(*root, axis);
}

void RebuildMarked()
{
    for (int pass = 0; pass < MaxPasses && !marked.empty() && !IsRebuilding(); ++pass)
        RebuildPass();
}

bool IsRebuilding()
{
    return !inProgress.empty();
}

} // namespace Zeph::Engine::Layout
