#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/math/Vector.h"
#include "engine/object/SceneObject.h"

namespace Zeph {

/// A march along a route. Times are seconds on the caller's clock, and progress runs from 0 to 1.
struct Loc_RouteHeroInfo {
    /// The ids of the cells from the origin to the target. Each step takes the same time.
    List<int> pathLine;
    double startTime = 0;
    /// With 0 the unit arrives at `startTime`.
    double totalTime = 0;
    /// The progress already made at `startTime`.
    double rate = 0;
    /// The view, while it is shown.
    Engine::Ref<Engine::SceneObject> obj;

    // Only kept for script code.
    std::optional<String> lineId;
    int aim = 0;
    int ori = 0;
    double endTime = 0;
    int index = 0;
    Any item;
    int uid = 0;
    std::optional<String> uname;
    int state = 0;
    std::optional<String> hids;
    float rotation = 0;
};

/// The cell that a unit passed last, and the next one. Script code spells the second so.
struct Loc_RouteHeroStatus {
    int curCastleId = 0;
    int nextcastleId = 0;
};

/// Moves one unit along a route of cells, in the geometry of `NewMapPlugin`. A route without a cell throws an argument
/// error. Main thread.
class NewMapRouteHeroNode {
public:
    using Callback = Action<std::shared_ptr<Loc_RouteHeroInfo>>;
    using UpdateCallback = Action<std::shared_ptr<Loc_RouteHeroInfo>, std::shared_ptr<Loc_RouteHeroStatus>>;

    explicit NewMapRouteHeroNode(std::shared_ptr<Loc_RouteHeroInfo> routeHeroInfo) : info(std::move(routeHeroInfo)) {}

    /// The scene position at a progress, which also goes into `status`.
    Engine::Vector3 GetHeroPos(double curRate);
    /// The same at a time. The progress is not clamped.
    Engine::Vector3 GetHeroWorldPos(double curTime);

    /// The step of a frame; the unit waits on its first cell and stays on its last. While it is in the view around
    /// `cpos`, calls `createHero`, which must leave a view in `obj`, places that and calls `updateHero`. Otherwise
    /// calls `removeHero` if there is a view.
    void UpdateHeroPos(double curTime, Engine::Vector3 cpos, float screenWidth, float screenHeight,
        const Callback& createHero, const Callback& removeHero, const UpdateCallback& updateHero,
        Engine::Vector3& heroPos);

    std::shared_ptr<Loc_RouteHeroInfo> info;
    std::shared_ptr<Loc_RouteHeroStatus> status = std::make_shared<Loc_RouteHeroStatus>();

private:
    double ProgressAt(double curTime) const;
};

} // namespace Zeph
