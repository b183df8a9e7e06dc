/*
 * Converts between cell ids, map positions, blocks, scene positions and minimap offsets for one
 * fixed geometry. A block starts at cell 1, so finding it means rounding up and subtracting one; x
 * gives the row and y the column. The scene conversions hand the fixed tile or slope to
 * `IsometricGrid`, while the minimap pair works on offsets from a block's centre.
 */
#include "map/coordinates/MapUtils.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "map/coordinates/IsometricGrid.h"

namespace Zeph::MapUtils {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int FirstCellId = 1'000'000;
constexpr int CellIdsPerColumn = 1000;
constexpr int BlocksPerRow = TOTAL_MAP_GRID_SIZE / SINGLE_MAP_GRID_SIZE;
constexpr float BlockSize = SINGLE_MAP_GRID_SIZE;
constexpr int HalfWidth = GRID_WIDTH / 2;
constexpr int HalfHeight = GRID_HEIGHT / 2;

/// The row or column of the block that holds a coordinate.
float BlockOf(float coordinate)
{
    // Cells 1 to 100 give 0 and 101 gives 1; rounding down would put cell 100 in the next block.
    return std::ceil(coordinate / BlockSize) - 1;
}

Vector2 BlockCentre(Vector3 pos)
{
    // The mean of cells 1 to 100 is 50.5, half a cell more than `TYPE_to_XY_fix` gives.
    return (BlockSize + 1) / 2 + BlockSize * Vector2(BlockOf(pos.x), BlockOf(pos.y));
}

float MinimapScale(Rect mapSize, float cos)
{
    // Offsets of up to 50 cells each way make x + y run from -100 to 100, so the block's diamond
    // is 200 x cos wide and fills the width. The height is not read.
    return mapSize.width / (2 * cos * BlockSize);
}

} // namespace

// Must stay above SIN and COS, which are computed from it in the order of definition.
const float UNIT_SIZE = std::sqrt(static_cast<float>(HalfHeight * HalfHeight + HalfWidth * HalfWidth));
const float SIN = HalfHeight / UNIT_SIZE;
const float COS = HalfWidth / UNIT_SIZE;

int XY_to_CastleId(float x, float y)
{
    // A y of 1000 or more runs into the next column: (1, 1000) and (2, 0) both give 1002000.
    const int column = WrappingMultiply(TruncateToInt(x), CellIdsPerColumn);
    return WrappingAdd(WrappingAdd(column, TruncateToInt(y)), FirstCellId);
}

int XY_to_CastleId(Vector3 mapPos)
{
    return XY_to_CastleId(mapPos.x, mapPos.y);
}

Vector3 CastleId_to_XY(int castleId)
{
    // The remainder after the division drops the leading million: 1012034 gives x = 12 and y = 34.
    return {castleId / CellIdsPerColumn % CellIdsPerColumn, castleId % CellIdsPerColumn, 0};
}

void CastleId_to_XY(int castleId, float& x, float& y)
{
    const Vector3 cell = CastleId_to_XY(castleId);
    x = cell.x;
    y = cell.y;
}

int CastleId_to_TYPE(int castleId)
{
    return XY_TO_TYPE(CastleId_to_XY(castleId));
}

int XY_TO_TYPE(Vector3 pos)
{
    return WrappingAdd(TruncateToInt(BlockOf(pos.y)), WrappingMultiply(TruncateToInt(BlockOf(pos.x)), BlocksPerRow));
}

Vector3 TYPE_to_XY_fix(int type)
{
    const auto index = static_cast<float>(type);
    // Adding 1 before rounding up keeps a row's last block in it: type 4 gives row 0, column 4.
    // Type 7 gives row 1, column 2, so the cell (150, 250).
    const float row = std::ceil((index + 1) / BlocksPerRow) - 1;
    const float column = index - BlocksPerRow * row;
    return {BlockSize / 2 + BlockSize * row, BlockSize / 2 + BlockSize * column, 0};
}

Vector3 TYPE_TO_XY(int type)
{
    const auto index = static_cast<float>(type);
    const float row = std::ceil(index / BlocksPerRow) - 1;
    return {row, index - BlocksPerRow * row, 0};
}

Vector3 mapToTile(Vector3 mpos)
{
    // An x from 1 to 100 gives 8 to 107, while y runs the other way, from 107 down to 8.
    return {std::fmod(mpos.x - 1, BlockSize) + EXTRA_MAP_GRID_NUM,
        BlockSize - 1 - std::fmod(mpos.y - 1, BlockSize) + EXTRA_MAP_GRID_NUM, 0};
}

Vector3 MapToScreen(float x, float y)
{
    return IsometricGrid::ToScene(x, y, {TILEW, TILEH});
}

Vector3 MapToScreen(Vector3 pos)
{
    return MapToScreen(pos.x, pos.y);
}

Vector3 ScreenToMap(Vector3 pos)
{
    return IsometricGrid::ToCell(pos, {TILEW, TILEH});
}

Vector3 ScreenToMapFloat(Vector3 pos)
{
    return IsometricGrid::ToMap(pos, {TILEW, TILEH});
}

Vector3 MapToScreenDelta(Vector3 pos)
{
    return IsometricGrid::OffsetToScene(pos, SIN, COS);
}

Vector3 ScreenToMapDelta(Vector3 pos)
{
    return IsometricGrid::OffsetToMap(pos, SIN, COS);
}

Vector3 MapToScreen_Common(Vector3 pos, Vector3 cpos, Rect mapSize)
{
    return MapToScreen_Common2(pos, cpos, mapSize, SIN, COS);
}

Vector3 ScreenToMap_Common(Vector3 pos, Rect mapSize, Vector3 cpos)
{
    return ScreenToMap_Common2(pos, mapSize, cpos, SIN, COS);
}

Vector3 MapToScreen_Common2(Vector3 pos, Vector3 cpos, Rect mapSize, float sin, float cos)
{
    const Vector2 offset = Vector2(pos) - BlockCentre(cpos);
    const float scale = MinimapScale(mapSize, cos);
    return {(offset.x + offset.y) * scale * cos, (offset.y - offset.x) * scale * sin, 0};
}

Vector3 ScreenToMap_Common2(Vector3 pos, Rect mapSize, Vector3 cpos, float sin, float cos)
{
    const float scale = MinimapScale(mapSize, cos);
    // Recovers the x + y and y - x that `MapToScreen_Common2` scaled; half their difference is x
    // and half their sum is y.
    const float sum = pos.x / (scale * cos);
    const float difference = pos.y / (scale * sin);
    return {BlockCentre(cpos) + Vector2(sum - difference, sum + difference) / 2.0f, 0};
}

String PosToList(float x, float y)
{
    return Format("{0}|{1}", x, y);
}

String PosToList(Vector3 pos)
{
    return PosToList(pos.x, pos.y);
}

Vector3 ListToPos(const String& key)
{
    const std::vector<String> parts = key.Split(u'|');
    return {ParseInt(At(parts, 0)), ParseInt(At(parts, 1)), 0};
}

} // namespace Zeph::MapUtils
