/*
 * Turns a clock time into a point on a route of cells and keeps a unit's view there. Time becomes
 * progress, progress becomes a number of steps, and the cells on both sides of it go into `status`
 * and are blended in scene space. Asking for a position therefore changes `status`, and the frame
 * step hands on the pair that its own query has just written.
 */
#include "map/marching/NewMapRouteHeroNode.h"

#include "base/Numeric.h"
#include "base/Required.h"
#include "engine/object/Transform.h"
#include "map/coordinates/NewMapPlugin.h"
#include "map/marching/StraightMarch.h"

#include <algorithm>

namespace Zeph {

using Engine::Vector3;

Vector3 NewMapRouteHeroNode::GetHeroPos(double curRate)
{
    const List<int>& route = Required(info, "info").pathLine;
    const int last = route.Count() - 1;
    if (last < 0)
        throw ArgumentError("The route of a march has no cell.");

    // With 5 cells there are 4 steps, so a progress of 0.6 gives 2.4: from cell 2 toward cell 3,
    // with a share of 0.4.
    const double steps = last * curRate;
    const int current = std::clamp(TruncateToInt(steps), 0, last);
    Loc_RouteHeroStatus& cells = Required(status, "status");
    // On the last cell both ids are the same, so the share no longer moves the unit.
    cells = {route[current], route[std::min(current + 1, last)]};

    // Infinity minus infinity would be NaN and spoil the position.
    const double share = std::isfinite(steps) ? steps - std::trunc(steps) : 0;
    return StraightMarch::Between(
        NewMapPlugin::CellToScreen(cells.curCastleId), NewMapPlugin::CellToScreen(cells.nextcastleId), share);
}

Vector3 NewMapRouteHeroNode::GetHeroWorldPos(double curTime)
{
    return GetHeroPos(ProgressAt(curTime));
}

void NewMapRouteHeroNode::UpdateHeroPos(double curTime, Vector3 cpos, float screenWidth, float screenHeight,
    const Callback& createHero, const Callback& removeHero, const UpdateCallback& updateHero, Vector3& heroPos)
{
    heroPos = GetHeroPos(std::clamp(ProgressAt(curTime), 0.0, 1.0));
    const bool isVisible = std::abs(cpos.x - heroPos.x) < NewMapPlugin::Geometry().COS + screenWidth / 2 &&
        std::abs(cpos.z - heroPos.z) < screenHeight;

    // Copies, since a callback may replace the fields.
    const std::shared_ptr<Loc_RouteHeroInfo> march = info;
    const std::shared_ptr<Loc_RouteHeroStatus> cells = status;
    if (isVisible) {
        createHero(march);
        march->obj->GetTransform()->SetPosition(heroPos);
        updateHero(march, cells);
    } else if (march->obj) {
        removeHero(march);
    }
}

double NewMapRouteHeroNode::ProgressAt(double curTime) const
{
    const Loc_RouteHeroInfo& march = Required(info, "info");
    // Dividing by this zero would give infinity or NaN. `rate` plays no part in this case.
    if (march.totalTime == 0)
        return curTime < march.startTime ? 0 : 1;
    // With a rate of 0.25, a start at 100 and a duration of 40, time 110 gives 0.5.
    return march.rate + (curTime - march.startTime) / march.totalTime;
}

} // namespace Zeph
