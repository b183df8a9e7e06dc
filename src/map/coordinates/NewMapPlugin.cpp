/*
 * Converts between cells, scene positions, texels and areas with the configured geometry.
 * Conversions that depend on it ask `Geometry()` anew, so `config` must be set first and a change
 * counts from the next call. Cell ids keep the fixed layout of `MapUtils`, whatever the configured
 * size.
 */
#include "map/coordinates/NewMapPlugin.h"

#include "base/Numeric.h"
#include "base/Required.h"
#include "engine/render/Camera.h"
#include "map/coordinates/IsometricGrid.h"
#include "map/coordinates/MapUtils.h"

namespace Zeph::NewMapPlugin {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int AreasPerRow = 10;

Vector2 Tile()
{
    return {Geometry().TILE_WIDTH, Geometry().TILE_HEIGHT};
}

float MapSize()
{
    return static_cast<float>(Geometry().TOTAL_MAP_GRID_SIZE);
}

} // namespace

const NewMapPluginConfig& Geometry()
{
    return Required(config, "NewMapPlugin.config");
}

int PosToCastleId(float x, float y)
{
    return MapUtils::XY_to_CastleId(x, y);
}

Vector3 CastleIdToPos(int castleId)
{
    return MapUtils::CastleId_to_XY(castleId);
}

Vector3 MapToScreen(float x, float y)
{
    return IsometricGrid::ToScene(x, y, Tile());
}

Vector3 CellToScreen(int castleId)
{
    const Vector3 cell = CastleIdToPos(castleId);
    return MapToScreen(cell.x, cell.y);
}

Vector3 ScreenToMap(Vector3 pos)
{
    return IsometricGrid::ToCell(pos, Tile());
}

Vector3 ScreenToMapFloat(Vector3 pos)
{
    return IsometricGrid::ToMap(pos, Tile());
}

Vector3 MapToScreenDelta(Vector3 pos)
{
    return IsometricGrid::OffsetToScene(pos, Geometry().SIN, Geometry().COS);
}

Vector3 ScreenToMapDelta(Vector3 pos)
{
    return IsometricGrid::OffsetToMap(pos, Geometry().SIN, Geometry().COS);
}

Vector3 WorldToTile(float mx, float my)
{
    // On a map of 500, cell (1, 1) is texel (0, 499) and cell (500, 500) is (499, 0), since texel
    // rows run against y.
    return {mx - 1, MapSize() - my, 0};
}

Vector3 TileToWorld(float tx, float ty)
{
    return {tx + 1, MapSize() - ty, 1};
}

int PosToArea(Vector3 pos, float areaSize)
{
    // In 64 bits, subtracting 1 from the lowest int can't overflow. With areas of 50, (51, 100)
    // gives row 1 and column 1, so area 11.
    const int64_t row = int64_t{CeilToInt(pos.x / areaSize)} - 1;
    const int64_t column = int64_t{CeilToInt(pos.y / areaSize)} - 1;
    return static_cast<int>(row * AreasPerRow + column);
}

Vector3 AreaToPos(int type, float areaSize)
{
    const auto index = static_cast<float>(type);
    // On a map of 500 with areas of 50 this is ten, and area 11 gives (75, 75). Beyond the first
    // row, this undoes `PosToArea` only with ten to a row.
    const float perRow = MapSize() / areaSize;
    const float row = std::ceil((index + 1) / perRow) - 1;
    return {areaSize / 2 + row * areaSize, areaSize / 2 + (index - perRow * row) * areaSize, 0};
}

Vector3 ScreenToWorldPoint(const Engine::Ref<Engine::Camera>& camera, Vector3 inputPos)
{
    return camera->ScreenToWorldPoint({inputPos.x, inputPos.y, camera->WorldToScreenPoint({0, 0, 0}).z});
}

void GetPercent(int castleId, Vector3 left, Vector3 right, Vector3 top, Vector3 bottom, float& x, float& y)
{
    Offset2AreaPos(NewMapType::TOTAL, CastleIdToPos(castleId), left, right, top, bottom, x, y);
}

void Offset2AreaPos(
    NewMapType, Vector2 offset, Vector3 left, Vector3 right, Vector3 top, Vector3 bottom, float& x, float& y)
{
    // Only the x of left and right and the z of top and bottom count. Nothing is clamped, and each
    // pair must differ or the division is by zero.
    const Vector3 point = MapToScreen(offset.x, offset.y);
    x = (point.x - left.x) / (right.x - left.x);
    y = (point.z - bottom.z) / (top.z - bottom.z);
}

} // namespace Zeph::NewMapPlugin
