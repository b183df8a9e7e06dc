#pragma once

#include "base/String.h"
#include "engine/math/Rect.h"

/// Cell ids, blocks and the conversions of the fixed map geometry, spelled as script code knows them. "Screen" means
/// the scene's ground plane (see IsometricGrid.h), and a "type" is the index of a block. Main thread.
namespace Zeph::MapUtils {

/// Cells along one side of the map, and of a block.
inline constexpr int TOTAL_MAP_GRID_SIZE = 500;
inline constexpr int SINGLE_MAP_GRID_SIZE = 100;
/// A block's tile map has a margin on each side.
inline constexpr int EXTRA_MAP_GRID_NUM = 8;
inline constexpr int DESIGN_MAP_GRID_SIZE = SINGLE_MAP_GRID_SIZE + 2 * EXTRA_MAP_GRID_NUM;

/// A tile in pixels.
inline constexpr int GRID_WIDTH = 272;
inline constexpr int GRID_HEIGHT = 136;
inline constexpr float MAP_PIXELS_PER_UNIT = 68;

/// A tile on the ground, which the camera sees at half its depth.
inline constexpr float TILEW = GRID_WIDTH / MAP_PIXELS_PER_UNIT;
inline float TILEH = GRID_HEIGHT / MAP_PIXELS_PER_UNIT * 2;

/// The length in pixels of a tile's side, and the sine and cosine of its slope.
extern const float UNIT_SIZE;
extern const float SIN;
extern const float COS;

/// 1000000 + 1000 x + y, for coordinates from 0 to 999. Fractions are cut off.
int XY_to_CastleId(float x, float y);
int XY_to_CastleId(Engine::Vector3 mapPos);
Engine::Vector3 CastleId_to_XY(int castleId);
void CastleId_to_XY(int castleId, float& x, float& y);

/// Blocks count from 0, five to a row.
int CastleId_to_TYPE(int castleId);
int XY_TO_TYPE(Engine::Vector3 pos);
/// The centre cell of a block.
Engine::Vector3 TYPE_to_XY_fix(int type);
/// The row and column of a block. This one alone counts blocks and columns from 1.
Engine::Vector3 TYPE_TO_XY(int type);
/// Where a cell lies in its block's tile map.
Engine::Vector3 mapToTile(Engine::Vector3 mpos);

Engine::Vector3 MapToScreen(float x, float y);
Engine::Vector3 MapToScreen(Engine::Vector3 pos);
/// The cell under a point.
Engine::Vector3 ScreenToMap(Engine::Vector3 pos);
/// The same before it is rounded up.
Engine::Vector3 ScreenToMapFloat(Engine::Vector3 pos);
Engine::Vector3 MapToScreenDelta(Engine::Vector3 pos);
Engine::Vector3 ScreenToMapDelta(Engine::Vector3 pos);

/// Between a map position and its offset from the centre of a minimap that shows, in `mapSize`, the block of `cpos`.
Engine::Vector3 MapToScreen_Common(Engine::Vector3 pos, Engine::Vector3 cpos, Engine::Rect mapSize);
Engine::Vector3 ScreenToMap_Common(Engine::Vector3 pos, Engine::Rect mapSize, Engine::Vector3 cpos);
/// The same for another slope.
Engine::Vector3 MapToScreen_Common2(
    Engine::Vector3 pos, Engine::Vector3 cpos, Engine::Rect mapSize, float sin, float cos);
Engine::Vector3 ScreenToMap_Common2(
    Engine::Vector3 pos, Engine::Rect mapSize, Engine::Vector3 cpos, float sin, float cos);

/// The key "x|y".
String PosToList(float x, float y);
String PosToList(Engine::Vector3 pos);
/// Throws a format error unless both are integers, and an index error for a key without "|".
Engine::Vector3 ListToPos(const String& key);

} // namespace Zeph::MapUtils
