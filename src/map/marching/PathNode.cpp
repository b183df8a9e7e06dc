/*
 * Keeps the views of a group of straight-line movers in step with the clock, while callbacks may
 * change that group. A frame walks over a copy of the list and, before it calls back for a mover,
 * looks whether the real list still holds it.
 */
#include "map/marching/PathNode.h"

#include "base/Required.h"
#include "base/ScratchList.h"
#include "engine/object/Transform.h"

#include <cmath>

namespace Zeph {

using namespace Engine;

namespace {

std::optional<Vector3> PositionOf(const PathNodeInfo& mover, double curTime)
{
    // A looping mover uses only the fraction: 2.25 becomes 0.25, and -0.25 becomes 0.75, so it is
    // on its line even before the start time. A duration of 0 leads to NaN, which `PositionAt`
    // rejects.
    const double progress = mover.ProgressAt(curTime);
    const bool loops = mover.type == 0 && mover.delay == 0;
    return mover.PositionAt(loops ? progress - std::floor(progress) : progress);
}

} // namespace

void PathNode::Init(const String& tag, const Ref<Transform>& parent)
{
    node = SceneObject::Create(tag);
    list = List<Mover>();
    if (parent) {
        node->GetTransform()->SetParent(parent);
        node->GetTransform()->SetLocalRotation(NoRotation);
    }
}

void PathNode::GetVisibleNodes(
    double curTime, const Action<Mover, std::shared_ptr<PathNode>>& create, const Action<Mover>& remove)
{
    // Keeps the group alive if a callback drops the last other pointer to it.
    const std::shared_ptr<PathNode> self = shared_from_this();
    ScratchList<Mover> movers;
    for (Mover mover : list)
        movers.push_back(std::move(mover));

    int shift = 0;
    for (int i = 0; i < static_cast<int>(movers.size()); ++i) {
        const Mover& mover = movers[i];
        const std::optional<Vector3> position = PositionOf(Required(mover, "A mover of the group"), curTime);
        const bool isVisible = position && Shows(*position);
        if ((!isVisible && !mover->obj) || !StillHolds(mover, i, shift))
            continue;
        if (!isVisible) {
            remove(mover);
            continue;
        }
        create(mover, self);
        // A missing view is an error, unless the callback has dropped the mover.
        if (mover->obj || StillHolds(mover, i, shift))
            mover->obj->GetTransform()->SetPosition(*position);
    }
}

void PathNode::Delete()
{
    if (node)
        node->GetTransform()->SetParent(nullptr);
    DestroyImmediate(node);
    list.Clear();
}

bool PathNode::StillHolds(const Mover& mover, int index, int& shift) const
{
    if (!list)
        return false;
    // If two movers before index 5 are gone, the search finds it at 3 and `shift` becomes -2.
    // Index 6 is then tried at 4 first, without a search.
    if (index + shift < list.Count() && list[index + shift] == mover)
        return true;
    const int found = list.IndexOf(mover);
    if (found >= 0)
        shift = found - index;
    return found >= 0;
}

} // namespace Zeph
