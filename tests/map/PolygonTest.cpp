/*
 * Checks how polygons are cut into triangles, first by the index lists and then by the pixels they
 * fill. Hand-worked outlines pin down the order of the cuts, and random ones are compared with a
 * second, plain implementation. The last test sends outlines through an Area to its mesh and the
 * rendered canvas, and counts red pixels after a refresh.
 */
#include "engine/canvas/Canvas.h"
#include "engine/reflect/Registry.h"
#include "map/Bindings.h"
#include "map/areas/Area.h"
#include "map/areas/Triangulation.h"
#include "support/CanvasStage.h"
#include "support/PixelTest.h"
#include "support/map/Oracles.h"

namespace Zeph {
namespace {

using namespace Engine;
using PolygonTool::Triangulation;
using testing::ElementsAre;
using testing::Field;
using Testing::IsColor;
using testing::Optional;

const std::vector<Vector3> Square = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
const std::vector<Vector3> LShape = {{0, 0, 0}, {80, 0, 0}, {80, 0, 40}, {40, 0, 40}, {40, 0, 80}, {0, 0, 80}};

TEST(Triangulation, CutsTheFirstEarEachTime)
{
    EXPECT_THAT(Triangulation(std::span(Square).first(3)).GetTriangles(), Optional(ElementsAre(2, 0, 1)));
    // A triple is the previous vertex, the cut one and the next. Cutting vertex 0 gives 3, 0, 1;
    // vertices 1, 2, 3 remain, and cutting 1 gives 3, 1, 2.
    EXPECT_THAT(Triangulation(Square).GetTriangles(), Optional(ElementsAre(3, 0, 1, 3, 1, 2)));
    // Too few vertices give an empty list, while the wrong winding below gives no list at all.
    EXPECT_THAT(Triangulation(std::span(Square).first(2)).GetTriangles(), Optional(ElementsAre()));
    EXPECT_EQ(Triangulation(std::vector(Square.rbegin(), Square.rend())).GetTriangles(), std::nullopt);

    // The notch lies on the diagonal of vertex 0, which makes that no ear.
    Triangulation notched(LShape);
    const auto result = notched.SplitPolygon();
    const auto is = [](int id) { return Field(&Triangulation::Node::id, id); };
    ASSERT_TRUE(result);
    EXPECT_THAT(result->concaveVertexs, ElementsAre(is(3)));
    EXPECT_THAT(result->polygonEars, ElementsAre(is(1), is(2), is(4), is(5)));
    // Cutting 1 and 2 leaves 0, 3, 4, 5. Vertex 0 is an ear by then and comes before 4, hence 5,
    // 0, 3 and last 5, 3, 4.
    EXPECT_THAT(notched.GetTriangles(), Optional(ElementsAre(0, 1, 2, 0, 2, 3, 5, 0, 3, 5, 3, 4)));
}

TEST(Triangulation, GivesTheVeryTrianglesOfThePlainVersion)
{
    std::mt19937 random(2);
    int cut = 0;
    for (int round = 0; round < 6000; ++round) {
        std::vector<Vector3> polygon = Testing::RandomStar(random, 3 + round % 41);
        const int axis = round / 7 % 3;
        for (Vector3& vertex : polygon) {
            // A coarse grid gives repeated and straight vertices.
            if (round % 4 == 1)
                vertex = glm::round(vertex / 25.0f);
            // Both rearrangements are cyclic shifts of the coordinates, so the winding seen along
            // the chosen axis stays the same.
            vertex = axis == 0 ? Vector3(5, vertex.z, vertex.x) : axis == 2 ? Vector3(vertex.z, vertex.x, 5) : vertex;
        }
        if (round % 4 == 2)
            std::swap(polygon[0], polygon[random() % polygon.size()]);
        // This comes after the shift, so that no coordinate of the vertex is finite, not even the
        // constant one.
        if (round % 100 == 3)
            polygon[1] = Vector3(round % 200 == 3 ? NAN : INFINITY);

        Triangulation triangulation(polygon);
        triangulation.SetCompareAxle(static_cast<PolygonTool::CompareAxle>(axis));
        const auto triangles = triangulation.GetTriangles();
        ASSERT_EQ(triangles, Testing::PlainTriangles(polygon, axis)) << round;
        cut += triangles.has_value();
    }
    // Both outcomes must occur, or the comparison would cover just polygons that can be cut or
    // just those that cannot.
    EXPECT_GT(cut, 3000);
    EXPECT_LT(cut, 6000);
}

using AreaFill = Testing::PixelTest;

TEST_F(AreaFill, ShowsTheLatestPolygon)
{
    Registry::Global().Include(RegisterMapBindings);
    const auto area = Testing::Add<Area>(Testing::CreateStage(), {10, 10, 0, 0});
    area->SetColor({1, 0, 0, 1});
    const auto filled = [&] {
        area->Refresh();
        Testing::StepFrames();
        return CountPixels({0, 0, 200, 200}, IsColor(255, 0, 0));
    };
    EXPECT_EQ(filled(), 0);

    const List<Vector3> points(LShape);
    area->SetPoints(points);
    EXPECT_EQ(filled(), 3 * 40 * 40);
    EXPECT_EQ(area->GetMesh().VertexCount(), 12);
    EXPECT_THAT(Pixel(70, 70), Not(IsColor(255, 0, 0)));

    // The area shares this list, so the change shows without another SetPoints. Points 0, 1 and 5
    // remain, a right triangle with sides of 80.
    points.RemoveRange(2, 3);
    // The centres of 80 pixels lie exactly on the slanted side. Without them the count is 3160,
    // with them 3240, so 3200 needs a tolerance of 40.
    EXPECT_NEAR(filled(), 80 * 80 / 2, 40);
    area->SetPoints({{0, 0, 0}, {0, 0, 50}, {50, 0, 0}});
    EXPECT_EQ(filled(), 0) << "clockwise";
    area->SetPoints({{0, 0, 0}, {30, 0, 0}, {30, 0, 10}, {0, 0, 10}});
    EXPECT_EQ(filled(), 300);
    EXPECT_THAT(Pixel(35, 15), IsColor(255, 0, 0));
}

} // namespace
} // namespace Zeph
