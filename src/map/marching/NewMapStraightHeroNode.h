#pragma once

#include "base/Delegate.h"
#include "map/marching/StraightMarch.h"
#include "map/marching/VisibleBox.h"

namespace Zeph {

/// The fields that it adds are only kept for script code, which spells `fromCaslte` so.
struct Loc_StraightHeroInfo : StraightMarch {
    std::optional<String> lineId;
    int aim = 0;
    int src = 0;
    int fromCaslte = 0;
    int toCastle = 0;
    int status = 0;
    double endTime = 0;
    int uid = 0;
};

/// Moves one unit along a straight line. Main thread.
struct NewMapStraightHeroNode : VisibleBox {
    using Callback = Action<std::shared_ptr<Loc_StraightHeroInfo>>;

    /// The step of a frame. While the unit is on its way and in the box, calls `create`, which must leave a view in
    /// `obj`, and places that. Otherwise calls `remove` if there is a view. `curPos` is zero unless it is on its way.
    void GetVisibleNodes(double curTime, const Callback& create, const Callback& remove, Engine::Vector3& curPos);

    std::shared_ptr<Loc_StraightHeroInfo> nodeInfo;
};

} // namespace Zeph
