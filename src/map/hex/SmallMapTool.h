#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

namespace Zeph::Engine {
class Mesh;
class MeshFilter;
} // namespace Zeph::Engine

/// The minimap: its coordinates, and the borders of its hexagons. Main thread.
///
/// Sides count clockwise from 0, the upper right one, and bit 5 - e of a border mask says that side e has a border. A
/// mask outside 0 to 63 throws an argument-range error.
namespace Zeph::GLobal::SmallMapTool {

/// Where the minimap's origin lies in the world (x and z), the world's size and the minimap's. Until they are set, the
/// two conversions divide by zero.
void SetSmallMapParams(
    Engine::Vector2 smallMapLeftTopPos, float worldWidth, float worldHeight, float cfgmapWidth, float cfgMapHeight);
Engine::Vector2 WorldToMap(Engine::Vector3 worldPos);
Engine::Vector3 MapToWorld(Engine::Vector2 mapPos);

/// The layout of the minimap's tile map, in which the odd columns are shifted.
Engine::Vector2 Tiled2World(Engine::Vector2 pos);

/// A new hexagon of radius 1 in the x-y plane. The v of its texture coordinates rises from 0.6 inside to 0.92 on a
/// border.
Engine::Ref<Engine::Mesh> CreateOneMesh(int modelId);

/// Gives the filter the mesh that all rotations of the mask share, and turns its object to match.
void DrawGridBorder(int border, const Engine::Ref<Engine::MeshFilter>& meshFilters);

} // namespace Zeph::GLobal::SmallMapTool
