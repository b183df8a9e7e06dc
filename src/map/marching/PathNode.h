#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/math/Color.h"
#include "map/marching/StraightMarch.h"
#include "map/marching/VisibleBox.h"

namespace Zeph {

/// One mover of a group.
struct PathNodeInfo : StraightMarch {
    /// With 0, and no delay, it runs its line again and again.
    int type = 0;

    // Only kept for script code.
    std::optional<String> aname;
    int zorder = 0;
    Engine::Color uclr = Engine::Color::Clear();
};

/// Moves a group of units along straight lines. It must be held by a shared pointer. Main thread.
class PathNode : public VisibleBox, public std::enable_shared_from_this<PathNode> {
public:
    using Mover = std::shared_ptr<PathNodeInfo>;

    /// Makes `node`, under `parent` if there is one, and a new list.
    void Init(const String& tag, const Engine::Ref<Engine::Transform>& parent);

    /// The step of a frame, for each mover as in `NewMapStraightHeroNode`. The callbacks may change the list: a mover
    /// that they take out is left alone from then on, and one that they add waits for the next step.
    void GetVisibleNodes(
        double curTime, const Action<Mover, std::shared_ptr<PathNode>>& create, const Action<Mover>& remove);

    /// Destroys `node` at once and empties the list.
    void Delete();

    /// A parent for the movers' views.
    Engine::Ref<Engine::SceneObject> node;
    List<Mover> list;

private:
    /// Whether `mover`, which was at `index`, is still in the list. `shift` says how far the one before it had moved.
    bool StillHolds(const Mover& mover, int index, int& shift) const;
};

} // namespace Zeph
