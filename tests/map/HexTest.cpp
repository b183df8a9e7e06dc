/*
 * Checks the walk around a hexagonal cell and the border meshes of the small map. SmallMapTool
 * makes a mesh for a mask of bordered sides, and DrawGridBorder puts one on a filter and turns it
 * to fit, so the last test reads the sides back from the turned triangles.
 */
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshFilter.h"
#include "map/hex/HexGrid.h"
#include "map/hex/SmallMapTool.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <unordered_set>

namespace Zeph {
namespace {

using namespace Engine;
using namespace GLobal;
using testing::ElementsAre;

TEST(HexGrid, WalksRingsClockwise)
{
    EXPECT_THAT(SearchAroud(0, 0, 1).ToVector(), ElementsAre("1,-1", "1,0", "1,1", "0,1", "-1,0", "0,-1"));
    // Rows are staggered. From an even z the diagonal neighbours are at x and x + 1, from an odd z
    // at x - 1 and x, so above (5, 5) lie (5, 4) and (4, 4).
    EXPECT_THAT(SearchAroud("5,5", 1).ToVector(), ElementsAre("5,4", "6,5", "5,6", "4,6", "4,5", "4,4"));
    EXPECT_THAT(SearchAroud(0, 0, 2).ToVector(),
        ElementsAre("1,-2", "2,-1", "2,0", "2,1", "1,2", "0,2", "-1,2", "-1,1", "-2,0", "-1,-1", "-1,-2", "0,-2"));
    // Radius 0 still takes six directions and reports the centre for each of them.
    EXPECT_EQ(SearchAroud(3, 4, 0).ToVector(), std::vector<String>(6, "3,4"));

    EXPECT_THROW(SearchAroud("1,2,x", 1), FormatError);
    EXPECT_THROW(SearchAroud("1", 1), IndexError);
    int x = 0;
    int z = 0;
    EXPECT_THROW(SearchOneDirection(x, z, 6), IndexError);
}

using SmallMap = Testing::EngineTest;

TEST_F(SmallMap, BuildsAFanWithMidpointsBetweenBorders)
{
    const auto lineShare = [](const Ref<Mesh>& mesh) {
        std::vector<float> shares;
        for (const Vector2 uv : mesh->Uv())
            shares.push_back(uv.y);
        return shares;
    };
    const Ref<Mesh> plain = SmallMapTool::CreateOneMesh(0);
    EXPECT_THAT(plain->Triangles(), ElementsAre(5, 0, 1, 5, 1, 4, 4, 1, 2, 4, 2, 3));
    EXPECT_EQ(lineShare(plain), std::vector(6, 0.6f));

    // 40 is 32 + 8, the sides 0 and 2. Vertex 0 is the centre, and vertex 3 is the extra midpoint
    // on side 1 between the two borders, where the value dips to 0.75.
    const Ref<Mesh> twoSides = SmallMapTool::CreateOneMesh(40);
    EXPECT_THAT(twoSides->Triangles(), ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 1));
    EXPECT_THAT(lineShare(twoSides), ElementsAre(0.6f, 0.92f, 0.92f, 0.75f, 0.92f, 0.92f, 0.6f, 0.6f));
    EXPECT_EQ(twoSides->Vertices()[3], Vector3(Sqrt3 / 2, 0, 0));
    EXPECT_THROW(SmallMapTool::CreateOneMesh(64), ArgumentOutOfRangeError);
}

TEST_F(SmallMap, DrawsEveryMaskByTurningOneOfFourteenMeshes)
{
    const auto filter = SceneObject::Create()->AddComponent<MeshFilter>();
    std::unordered_set<Ref<Mesh>> meshes;
    for (int mask = 0; mask < 64; ++mask) {
        // The filter is reused for all masks, so a turn left over from the previous one would show
        // up as wrong sides.
        SmallMapTool::DrawGridBorder(mask, filter);
        meshes.insert(filter->SharedMesh);

        // A triangle whose outer edge is all line lies on a bordered side.
        const std::span<const Vertex> vertices = filter->SharedMesh->VertexData();
        const std::vector<int> triangles = filter->SharedMesh->Triangles();
        int drawn = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            // Index i is the centre of the fan and the other two span the outer edge. Mask 0 has
            // no centre, but none of its vertices has 0.92, so nothing is counted.
            const Vertex& from = vertices[triangles[i + 1]];
            const Vertex& to = vertices[triangles[i + 2]];
            const Vector3 outward = filter->GetTransform()->TransformPoint(from.Position + to.Position);
            // The angle runs clockwise from up, and adding 360 keeps it positive before the
            // division. An edge facing +x has 90 degrees: 450 / 60 = 7, and 7 % 6 = 1, which is
            // bit 16.
            const int side = static_cast<int>(glm::degrees(std::atan2(outward.x, outward.y)) + 360) / 60 % 6;
            if (from.Uv0.y == 0.92f && to.Uv0.y == 0.92f)
                drawn |= 32 >> side;
        }
        EXPECT_EQ(drawn, mask);
    }
    EXPECT_EQ(meshes.size(), 14u);
}

} // namespace
} // namespace Zeph
