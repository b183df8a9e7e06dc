#pragma once

#include "engine/math/Vector.h"

/// The isometric rule, for the fixed geometry and the configured one alike. A map position carries cell coordinates in
/// x and y; a scene position lies on the ground, with x to the right and z forward. Any thread.
namespace Zeph::IsometricGrid {

/// The centre of a cell. `tile` is the width and depth of its diamond.
inline Engine::Vector3 ToScene(float x, float y, Engine::Vector2 tile)
{
    return {(x + y) * tile.x / 2 - tile.x / 2, 0, (y - x) * tile.y / 2};
}

/// The centre of cell (x, y) gives (x - 0.5, y - 0.5).
inline Engine::Vector3 ToMap(Engine::Vector3 pos, Engine::Vector2 tile)
{
    return {pos.x / tile.x - pos.z / tile.y, pos.x / tile.x + pos.z / tile.y, 0};
}

/// The cell whose diamond holds the point.
inline Engine::Vector3 ToCell(Engine::Vector3 pos, Engine::Vector2 tile)
{
    return glm::ceil(ToMap(pos, tile));
}

inline Engine::Vector3 OffsetToScene(Engine::Vector3 offset, float sin, float cos)
{
    return {(offset.x + offset.y) * cos, 0, (offset.y - offset.x) * sin};
}

inline Engine::Vector3 OffsetToMap(Engine::Vector3 offset, float sin, float cos)
{
    return {(offset.x / cos - offset.z / sin) / 2, (offset.x / cos + offset.z / sin) / 2, 0};
}

} // namespace Zeph::IsometricGrid
