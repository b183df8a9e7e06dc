/*
 * Scales positions between the world and a small map, and draws the borders of hexagonal cells
 * with meshes chosen by a six-bit mask. `DrawGridBorder` looks for a mesh that fits the mask after
 * turning, builds one with `CreateOneMesh` if there is none, and turns the cell's transform to
 * match. The scaling reads the shared `mapping`, so `SetSmallMapParams` must come first.
 */
#include "map/hex/SmallMapTool.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshFilter.h"
#include "map/hex/HexGrid.h"

namespace Zeph::GLobal::SmallMapTool {

using namespace Engine;

namespace {

constexpr int Sides = 6;
constexpr int Masks = 1 << Sides;

/// Clockwise from the top.
const std::vector<Vector3> Corners = {
    {0, 1, 0}, {Sqrt3 / 2, 0.5f, 0}, {Sqrt3 / 2, -0.5f, 0}, {0, -1, 0}, {-Sqrt3 / 2, -0.5f, 0}, {-Sqrt3 / 2, 0.5f, 0}};

const Vector2 UvCenter(0.6f, 0.6f);
const Vector2 UvMidpoint(0.6f, 0.75f);
const Vector2 UvLine(0.6f, 0.92f);

struct Mapping {
    Vector2 LeftTop{};
    Vector2 WorldSize{};
    Vector2 MapSize{};
} mapping;

/// By mask. Never destroyed, since the engine may be gone by the time the process ends.
std::array<Ref<Mesh>, Masks>& Meshes()
{
    static auto& meshes = *new std::array<Ref<Mesh>, Masks>;
    return meshes;
}

void CheckMask(int mask)
{
    if (mask < 0 || mask >= Masks)
        throw ArgumentOutOfRangeError(Format("The border mask {0} is outside 0 to 63.", mask));
}

bool HasBorder(int mask, int side)
{
    // The highest bit is side 0, so mask 32 is side 0 and mask 1 is side 5. The remainder lets
    // callers pass a neighbour's number past 5.
    return (mask >> (Sides - 1 - side % Sides)) & 1;
}

Ref<Mesh> NewMesh(
    const std::vector<Vector3>& vertices, const std::vector<Vector2>& uv, const std::vector<int>& triangles)
{
    Ref<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUv(uv);
    mesh->SetTriangles(triangles);
    return mesh;
}

/// The mesh for a mask, and by how many sides it must be turned clockwise.
std::pair<Ref<Mesh>, int> SharedMeshOf(int mask)
{
    for (int turns = 0, turned = mask; turns < Sides; ++turns) {
        if (Meshes()[turned])
            return {Meshes()[turned], turns};
        // Rotates the six bits left, which moves each border one side back: 33 gives 2 + 1 = 3.
        // Mask 16 thus finds the mesh of 32 after one turn, and 60 degrees clockwise puts its
        // border back on side 1.
        turned = turned * 2 % Masks + turned * 2 / Masks;
    }
    // Reached only when no rotation of the mask has a mesh, so the 64 masks need no more than 14.
    return {Meshes()[mask] = CreateOneMesh(mask), 0};
}

} // namespace

void SetSmallMapParams(
    Vector2 smallMapLeftTopPos, float worldWidth, float worldHeight, float cfgmapWidth, float cfgMapHeight)
{
    mapping = {smallMapLeftTopPos, {worldWidth, worldHeight}, {cfgmapWidth, cfgMapHeight}};
}

Vector2 WorldToMap(Vector3 worldPos)
{
    // With the corner at (10, 20), a world of 100 by 50 and a map of 200 by 100, x = 60 and z = 45
    // give (100, 50). Points outside are not clamped.
    return (Vector2(worldPos.x, worldPos.z) - mapping.LeftTop) / mapping.WorldSize * mapping.MapSize;
}

Vector3 MapToWorld(Vector2 mapPos)
{
    const Vector2 ground = mapping.LeftTop + mapPos / mapping.MapSize * mapping.WorldSize;
    return {ground.x, 0, ground.y};
}

Vector2 Tiled2World(Vector2 pos)
{
    return {pos.x * Sqrt3 - std::fmod(pos.x, 2.0f) * Sqrt3 / 2, -1.5f * pos.y};
}

Ref<Mesh> CreateOneMesh(int modelId)
{
    CheckMask(modelId);
    // Without borders the texture coordinate is the same everywhere, so four triangles over the
    // corners do without a centre.
    if (modelId == 0)
        return NewMesh(Corners, std::vector(Sides, UvCenter), {5, 0, 1, 5, 1, 4, 4, 1, 2, 4, 2, 3});

    std::vector<Vector3> vertices = {{0, 0, 0}};
    std::vector<Vector2> uv = {UvCenter};
    for (int side = 0; side < Sides; ++side) {
        const bool own = HasBorder(modelId, side);
        const bool previous = HasBorder(modelId, side + Sides - 1);
        vertices.push_back(Corners[side]);
        // A corner ends one side and starts the next, so a border on either puts it on the line.
        uv.push_back(own || previous ? UvLine : UvCenter);
        // Both ends of an open side between two borders are on a line; a midpoint keeps it from becoming one.
        if (!own && previous && HasBorder(modelId, side + 1)) {
            vertices.push_back((Corners[side] + Corners[(side + 1) % Sides]) / 2.0f);
            uv.push_back(UvMidpoint);
        }
    }

    std::vector<int> fan;
    const int rim = static_cast<int>(vertices.size()) - 1;
    // The remainder closes the fan: for mask 42, six corners and three midpoints make a rim of 9,
    // and vertex 9 joins vertex 1.
    for (int vertex = 1; vertex <= rim; ++vertex)
        fan.insert(fan.end(), {0, vertex, vertex % rim + 1});
    return NewMesh(vertices, uv, fan);
}

void DrawGridBorder(int border, const Ref<MeshFilter>& meshFilters)
{
    CheckMask(border);
    const auto [mesh, turns] = SharedMeshOf(border);
    // Cells may share this mesh, so the turn goes to the transform, where it replaces the rotation
    // that was there.
    meshFilters->SharedMesh = mesh;
    meshFilters->GetTransform()->SetEulerAngles({0, 0, -60 * turns});
}

} // namespace Zeph::GLobal::SmallMapTool
