/*
 * Moves heroes and trader groups along their ways at chosen times and checks where they are and
 * which callbacks run. Create and Remove append to Calls, so a string such as "+-+-" records the
 * order in which views appear and vanish. The fixture sets the shared map config first, because
 * routes are turned from cells into scene positions through it.
 */
#include "engine/object/Transform.h"
#include "map/coordinates/NewMapPlugin.h"
#include "map/marching/NewMapRouteHeroNode.h"
#include "map/marching/NewMapStraightHeroNode.h"
#include "map/marching/PathNode.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

using namespace Engine;

/// Callbacks that make and remove views as a game would, and write down their calls.
class Marching : public Testing::EngineTest {
protected:
    Marching()
    {
        NewMapPlugin::config =
            std::make_shared<NewMapPluginConfig>(NewMapPluginConfig{.TILE_WIDTH = 4, .TILE_HEIGHT = 4, .COS = 1});
    }

    auto Create()
    {
        // The trailing pack accepts whatever else a caller passes, so one lambda serves heroes and
        // groups alike.
        return [this](const auto& mover, const auto&...) {
            Calls += '+';
            // An object that is already there has to be kept, or a repeated call would leave it
            // behind in the scene.
            if (!mover->obj)
                mover->obj = SceneObject::Create();
        };
    }

    auto Remove()
    {
        return [this](const auto& mover) {
            Calls += '-';
            DestroyImmediate(mover->obj);
        };
    }

    /// From x = 0 to x = 8 in the ten seconds from time 100.
    template <class T>
    static std::shared_ptr<T> NewMover()
    {
        // The y of 5 in destPos does not reach the result: halfway, at time 105, a mover is at (4,
        // 0, 2).
        return std::make_shared<T>(T{{.destPos = {8, 5, 4}, .startTime = 100, .time = 10}});
    }

    static std::shared_ptr<PathNode> NewGroup(int movers)
    {
        const auto group = std::make_shared<PathNode>();
        group->Init("Traders", nullptr);
        // The cast assigns just the box part of the group. Its bounds of 9 enclose the whole way
        // to (8, 0, 4).
        static_cast<VisibleBox&>(*group) = {-9, 9, -9, 9};
        for (int i = 0; i < movers; ++i)
            group->list.Add(NewMover<PathNodeInfo>());
        return group;
    }

    std::string Calls;
};

TEST_F(Marching, ARouteIsWalkedAtAnEvenPace)
{
    // The cells lie at (2, 0), (4, 2) and (6, 0).
    NewMapRouteHeroNode hero(std::make_shared<Loc_RouteHeroInfo>(
        Loc_RouteHeroInfo{.pathLine = {1001001, 1001002, 1002002}, .startTime = 100, .totalTime = 8, .rate = 0.25}));
    const auto step = [&](double time, Vector3 centre = {}) {
        Vector3 position;
        const auto update = [&](const auto& info, const auto&) {
            // position is both the output argument and what the callback compares with, so it has
            // to be written, and the object moved, before update runs.
            Calls += info->obj->GetTransform()->Position() == position ? 'u' : '?';
        };
        hero.UpdateHeroPos(time, centre, 20, 5, Create(), Remove(), update, position);
        return position;
    };

    // The rate is a head start: 0.25 + 4 / 8 = 0.75 of two equal legs, which is halfway along the
    // second.
    EXPECT_EQ(step(104), Vector3(5, 0, 1));
    EXPECT_EQ(std::pair(hero.status->curCastleId, hero.status->nextcastleId), std::pair(1001002, 1002002));
    EXPECT_EQ(step(0), Vector3(2, 0, 0));
    EXPECT_EQ(step(999), Vector3(6, 0, 0));
    EXPECT_EQ(std::pair(hero.status->curCastleId, hero.status->nextcastleId), std::pair(1002002, 1002002));
    // UpdateHeroPos stops at the ends of the route, but this call runs on past them: 0.25 - 4 / 8
    // = -0.25 is half a leg before the first cell.
    EXPECT_EQ(hero.GetHeroWorldPos(96), Vector3(1, 0, -1));

    Calls.clear();
    // The hero stands at (6, 0, 0). It shows at 10.9 away in x and goes at 11, and a distance of 5
    // in z is outside too. The repeated centre adds no call, as the view is already gone.
    for (const Vector3 centre : {Vector3(16.9, 0, 4.9), {17, 0, 0}, {17, 0, 0}, {6, 0, 0}, {6, 0, -5}})
        step(999, centre);
    EXPECT_EQ(Calls, "+u-+u-");

    // Without a duration the route is a jump: the first cell before the start time, the last one
    // from then on.
    hero.info->totalTime = 0;
    EXPECT_EQ(step(99), Vector3(2, 0, 0));
    EXPECT_EQ(step(100), Vector3(6, 0, 0));
    EXPECT_EQ(hero.GetHeroPos(INFINITY), Vector3(6, 0, 0));
    EXPECT_EQ(hero.GetHeroPos(NAN), Vector3(2, 0, 0));
    hero.info->pathLine.Clear();
    EXPECT_THROW(step(100), ArgumentError);
}

TEST_F(Marching, AStraightMarchShowsWhileItIsUnderWayAndInTheBox)
{
    NewMapStraightHeroNode hero = {{.minX = -11, .maxX = -4, .minY = -9, .maxY = 9, .diffPos = {10, 0, 0}}};
    hero.nodeInfo = NewMover<Loc_StraightHeroInfo>();
    hero.nodeInfo->delay = 0.5;
    Vector3 position;
    const auto step = [&](double time) {
        hero.GetVisibleNodes(time, Create(), Remove(), position);
        return position;
    };

    // The delay of 0.5 is a share of the way, not seconds: 10 / 10 - 0.5 = 0.5. The box is tested
    // after taking off diffPos, and 4 - 10 = -6 lies inside.
    EXPECT_EQ(step(110), Vector3(4, 0, 2));
    EXPECT_EQ(hero.nodeInfo->obj->GetTransform()->Position(), Vector3(4, 0, 2));
    // Here 6 - 10 = -4 equals maxX, which counts as outside. The position is reported all the
    // same.
    EXPECT_EQ(step(112.5), Vector3(6, 0, 3)) << "on the edge";
    step(105);
    EXPECT_EQ(step(104), Vector3(0));
    hero.nodeInfo->time = 0;
    EXPECT_EQ(step(100), Vector3(0));
    EXPECT_EQ(Calls, "+-+-");

    hero.nodeInfo->time = 10;
    EXPECT_THROW(hero.GetVisibleNodes(110, nullptr, nullptr, position), NullReferenceError);
    EXPECT_THROW(hero.GetVisibleNodes(
                     110, [](const auto&) {}, nullptr, position),
        NullReferenceError);
}

TEST_F(Marching, OnlyPlainMoversOfAGroupLoop)
{
    const auto group = NewGroup(4);
    group->list[1]->type = 1;
    group->list[2]->delay = 0.25;
    group->list[3]->time = 0;
    group->GetVisibleNodes(105, Create(), Remove());
    EXPECT_EQ(group->list[2]->obj->GetTransform()->Position(), Vector3(2, 0, 1));
    // 22.5 seconds are two full rounds and a quarter, so the looping mover is again a quarter
    // along its way. Two of the others are removed.
    group->GetVisibleNodes(122.5, Create(), Remove());
    EXPECT_EQ(group->list[0]->obj->GetTransform()->Position(), Vector3(2, 0, 1));
    EXPECT_EQ(Calls, "++++--");
}

TEST_F(Marching, ACallbackMayChangeTheGroup)
{
    const auto group = NewGroup(5);
    for (int i = 0; i < 5; ++i)
        group->list[i]->hid = i;
    std::string visited;
    const auto meddle = [&](const PathNode::Mover& mover, const auto&) {
        visited += std::to_string(mover->hid);
        mover->obj = SceneObject::Create();
        // When mover 1 is visited the list holds the newcomer, 0, 1, 2, 3 and 4. The first three
        // go, and another newcomer is put in front. The walk must still reach 2, 3 and 4 once and
        // pass over the newcomers.
        if (mover->hid == 1)
            group->list.RemoveRange(0, 3);
        group->list.Insert(0, NewMover<PathNodeInfo>());
    };
    group->GetVisibleNodes(105, meddle, nullptr);
    EXPECT_EQ(visited, "01234");

    const auto doomed = NewGroup(3);
    doomed->GetVisibleNodes(
        105,
        [&](const auto&, const auto& owner) {
            Calls += '+';
            owner->Delete();
        },
        nullptr);
    // Deleting the group ends the walk, so the other two movers get no callback.
    EXPECT_EQ(Calls, "+");
    EXPECT_FALSE(doomed->node);
}

} // namespace
} // namespace Zeph
