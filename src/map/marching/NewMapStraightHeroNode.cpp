/*
 * Asks the march where it is at the given time, then creates and places the view or removes it, so
 * that a unit outside its time span is treated like one outside the box.
 */
#include "map/marching/NewMapStraightHeroNode.h"

#include "base/Required.h"
#include "engine/object/Transform.h"

namespace Zeph {

using Engine::Vector3;

void NewMapStraightHeroNode::GetVisibleNodes(
    double curTime, const Callback& create, const Callback& remove, Vector3& curPos)
{
    // A copy, since a callback may replace the field.
    const std::shared_ptr<Loc_StraightHeroInfo> held = nodeInfo;
    const StraightMarch& march = Required(held, "nodeInfo");
    const std::optional<Vector3> position = march.PositionAt(march.ProgressAt(curTime));
    curPos = position.value_or(Vector3(0));
    if (position && Shows(*position)) {
        create(held);
        march.obj->GetTransform()->SetPosition(*position);
    } else if (march.obj) {
        remove(held);
    }
}

} // namespace Zeph
