/*
 * Pins down the arithmetic between map cells, castle ids, blocks of cells and scene positions,
 * largely by fixed numbers and by going there and back. MapUtils works with fixed sizes, whereas
 * NewMapPlugin reads them from a shared config that has to be set before a cell is converted.
 * MapInfoHelper uses the same cell layout to collect the cells that a camera's view covers.
 */
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "map/coordinates/MapInfoHelper.h"
#include "map/coordinates/MapUtils.h"
#include "map/coordinates/NewMapPlugin.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Compares by distance with a tolerance of 0.001, since the conversions leave rounding errors, and
// prints the actual vector on failure.
MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

TEST(MapUtils, NamesCellsAndBlocks)
{
    using namespace MapUtils;
    // An id is 1000000 + 1000 * x + y with fractions dropped, here 1000000 + 12000 + 7. NaN counts
    // as 0.
    EXPECT_EQ(XY_to_CastleId(12.9f, 7.9f), 1012007);
    EXPECT_THAT(CastleId_to_XY(1012007), IsAt(12, 7, 0));
    EXPECT_THAT(CastleId_to_XY(-3004), IsAt(-3, -4, 0));
    EXPECT_EQ(XY_to_CastleId(NAN, NAN), 1000000);

    // Blocks are 100 cells wide and numbered along y first, five to a column: (x - 1) / 100 * 5 +
    // (y - 1) / 100. Cell (500, 500) gives 4 * 5 + 4 = 24.
    for (const auto& [id, block] : {std::pair{1001001, 0}, {1100100, 0}, {1101001, 5}, {1001101, 1}, {1500500, 24}})
        EXPECT_EQ(CastleId_to_TYPE(id), block) << id;
    EXPECT_THAT(TYPE_to_XY_fix(4), IsAt(50, 450, 0));
    EXPECT_THAT(TYPE_to_XY_fix(5), IsAt(150, 50, 0));
    EXPECT_THAT(TYPE_TO_XY(0), IsAt(-1, 5, 0));
    EXPECT_THAT(TYPE_TO_XY(6), IsAt(1, 1, 0));
    EXPECT_THAT(mapToTile({1, 1, 0}), IsAt(8, 107, 0));
    EXPECT_THAT(mapToTile({200, 100, 0}), IsAt(107, 8, 0));

    EXPECT_EQ(PosToList({12, -7, 0}), "12|-7");
    EXPECT_THAT(ListToPos("12|-7|x"), IsAt(12, -7, 0));
    EXPECT_THROW(ListToPos("1.5|2"), FormatError);
    EXPECT_THROW(ListToPos("12"), IndexError);
}

TEST(MapUtils, ConvertsBetweenCellsAndTheScene)
{
    using namespace MapUtils;
    // Tiles are diamonds: x + y - 1 steps of 2 go along the scene's x and y - x steps of 2 along
    // its z. Cell (3, 1) lands at 3 * 2 and -2 * 2.
    EXPECT_THAT(MapToScreen(3, 1), IsAt(6, 0, -4));
    EXPECT_THAT(ScreenToMapFloat({6, 0, -4}), IsAt(2.5, 0.5, 0));
    // The offset moves the point 0.45 of a cell along x, just short of the border at 0.5, so it
    // still has to yield the same cell.
    for (int x = 1; x <= TOTAL_MAP_GRID_SIZE; ++x) {
        for (int y = 1; y <= TOTAL_MAP_GRID_SIZE; ++y)
            ASSERT_EQ(ScreenToMap(MapToScreen(Vector3(x, y, 0)) + Vector3(0.9f, 0, -0.9f)), Vector3(x, y, 0));
    }
    EXPECT_THAT(MapToScreenDelta({1, 3, 0}), IsAt(3.5777, 0, 0.8944));
    EXPECT_THAT(ScreenToMapDelta(MapToScreenDelta({1, 3, 0})), IsAt(1, 3, 0));

    const Rect minimap = {0, 0, 400, 200};
    // The minimap shows the viewer's block, here 101 to 200 by 301 to 400. Its corners touch the
    // edges, 200 to the side of the middle and 100 above it.
    const Vector3 viewer = {120, 330, 0};
    EXPECT_THAT(MapToScreen_Common({200.5, 400.5, 0}, viewer, minimap), IsAt(200, 0, 0));
    EXPECT_THAT(MapToScreen_Common({100.5, 400.5, 0}, viewer, minimap), IsAt(0, 100, 0));
    EXPECT_THAT(MapToScreen_Common2({100.5, 400.5, 0}, viewer, minimap, 0.6f, 0.8f), IsAt(0, 150, 0));
    EXPECT_THAT(ScreenToMap_Common(MapToScreen_Common({7, 290, 0}, viewer, minimap), minimap, viewer), IsAt(7, 290, 0));
}

using MapGeometry = Testing::EngineTest;

TEST_F(MapGeometry, FollowsTheConfiguration)
{
    using namespace NewMapPlugin;
    EXPECT_THROW(MapToScreen(1, 1), NullReferenceError);
    config = std::make_shared<NewMapPluginConfig>(
        NewMapPluginConfig{.TOTAL_MAP_GRID_SIZE = 500, .TILE_WIDTH = 6, .TILE_HEIGHT = 2, .SIN = 0.6f, .COS = 0.8f});

    EXPECT_THAT(MapToScreen(3, 1), IsAt(9, 0, -2));
    EXPECT_THAT(ScreenToMap({9, 0, -2}), IsAt(3, 1, 0));
    // The sum 1 + 3 is scaled by COS and the difference 3 - 1 by SIN: 4 * 0.8 = 3.2 and 2 * 0.6 =
    // 1.2.
    EXPECT_THAT(MapToScreenDelta({1, 3, 0}), IsAt(3.2, 0, 1.2));
    EXPECT_THAT(ScreenToMapDelta({3.2, 0, 1.2}), IsAt(1, 3, 0));
    EXPECT_THAT(TileToWorld(4, 490), IsAt(5, 10, 1));
    // With areas of 50 there are 500 / 50 = 10 to a column. Cell (120, 30) is in column 2, row 0,
    // so its area is 2 * 10 + 0, and AreaToPos returns that area's middle.
    EXPECT_EQ(PosToArea({120, 30, 0}, 50), 20);
    EXPECT_THAT(AreaToPos(20, 50), IsAt(125, 25, 0));
    EXPECT_THAT(AreaToPos(7, 100), IsAt(150, 250, 0));

    float x = 0;
    float y = 0;
    // Cell (3, 1) is at (9, 0, -2). That is 10 of 40 units from the left and 4 of 10 from the
    // bottom.
    GetPercent(1003001, {-1, 0, 0}, {39, 0, 0}, {0, 0, 4}, {0, 0, -6}, x, y);
    EXPECT_EQ(Vector2(x, y), Vector2(0.25f, 0.4f));
}

TEST_F(MapGeometry, FindsThePointUnderAPixelAtTheOriginsDepth)
{
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({1, 20, 2});
    // Looking straight down from a height of 20 gives all points with y = 0 the origin's depth.
    // The 99 passed as z below must have no effect.
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
    const Vector2 pixel = camera->WorldToScreenPoint({3, 0, -4});
    EXPECT_THAT(NewMapPlugin::ScreenToWorldPoint(camera, {pixel, 99}), IsAt(3, 0, -4));
}

TEST(MapInfoHelper, KeepsWhatTheCameraSees)
{
    // The view reaches 2 to each side and 4 forward and back, and the cells around (5, 5) lie at multiples of 2.
    const MapInfoHelper view(1, 4, 4, 2, 0.5f, false);
    const Vector3 centre = MapUtils::MapToScreen(5, 5);
    // The 42 is stale content that the first call has to clear.
    const List<int> cells = {42};
    view.InitInViewPoint(cells, 2, {5.7f, 5, 0}, centre);
    EXPECT_THAT(cells.ToVector(), ElementsAre(1005005));
    view.InitInViewPoint2(cells, 1, 1, 0, 1, {5, 5, 0}, centre);
    EXPECT_THAT(cells.ToVector(), ElementsAre(1004006, 1005005, 1006004));
    view.InitInViewPoint2(cells, 0, 2, 1, 0, {5, 5, 0}, centre);
    EXPECT_THAT(cells.ToVector(), ElementsAre(1005004, 1005005, 1005006));

    EXPECT_TRUE(view.IsVisibleInMap({2.7f, 0, 3.9f}, {0, 0, 0}, 2));
    EXPECT_FALSE(view.IsVisibleInMap({2.8f, 0, 0}, {0, 0, 0}, 2));
    EXPECT_FALSE(view.IsVisibleInMap({0, 0, -4}, {0, 0, 0}, 2));
}

} // namespace
} // namespace Zeph
