#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "map/coordinates/NewMapPluginConfig.h"

#include <memory>

namespace Zeph {

namespace Engine {
class Camera;
}

enum class NewMapType { SMALL, BIG, TOTAL };

/// The conversions of `MapUtils` with the geometry that script code sets, and a few more. The headers in map/areas add
/// the operations on outlines. Main thread.
namespace NewMapPlugin {

/// Never copied, so a later change of a field takes effect.
inline std::shared_ptr<NewMapPluginConfig> config;

/// Throws a null-reference error until `config` is set, and so does every function that needs the geometry.
const NewMapPluginConfig& Geometry();

int PosToCastleId(float x, float y);
Engine::Vector3 CastleIdToPos(int castleId);

Engine::Vector3 MapToScreen(float x, float y);
/// The scene position of a cell's centre.
Engine::Vector3 CellToScreen(int castleId);
Engine::Vector3 ScreenToMap(Engine::Vector3 pos);
Engine::Vector3 ScreenToMapFloat(Engine::Vector3 pos);
Engine::Vector3 MapToScreenDelta(Engine::Vector3 pos);
Engine::Vector3 ScreenToMapDelta(Engine::Vector3 pos);

/// The texel of a cell in a texture of the map's size.
Engine::Vector3 WorldToTile(float mx, float my);
/// The inverse, with a z of 1.
Engine::Vector3 TileToWorld(float tx, float ty);

/// Square areas count from 0, ten to a row whatever their size.
int PosToArea(Engine::Vector3 pos, float areaSize);
/// The centre of an area. Here a row has as many areas as fit the map.
Engine::Vector3 AreaToPos(int type, float areaSize);

/// The point under a pixel that is as far from the camera as the scene's origin.
Engine::Vector3 ScreenToWorldPoint(const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 inputPos);

/// How far a cell lies from the map's left corner to its right one, and from the bottom corner to the top, from 0 to 1.
void GetPercent(int castleId, Engine::Vector3 left, Engine::Vector3 right, Engine::Vector3 top, Engine::Vector3 bottom,
    float& x, float& y);
/// The same for a map position, on every kind of map alike.
void Offset2AreaPos(NewMapType type, Engine::Vector2 offset, Engine::Vector3 left, Engine::Vector3 right,
    Engine::Vector3 top, Engine::Vector3 bottom, float& x, float& y);

} // namespace NewMapPlugin

} // namespace Zeph
