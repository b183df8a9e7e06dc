#pragma once

#include "engine/math/Vector.h"
#include "map/paths/AStarMapData.h"

#include <optional>
#include <random>

/// The map's algorithms in their plainest, slowest form. They define the results that the real ones must give.
namespace Zeph::Testing {

constexpr int Blocked = 1;

/// A* over scanned lists.
std::optional<std::vector<AStarPoint>> PlainSearch(const AStarMapData& map, AStarPoint start, AStarPoint end);

/// Ear clipping that classifies every vertex before each cut. `axis` is 0, 1 or 2.
std::optional<std::vector<int>> PlainTriangles(const std::vector<Engine::Vector3>& vertices, int axis = 1);

/// Each cell is `Blocked` with that probability, and otherwise 0.
AStarMapData RandomGrid(std::mt19937& random, int width, int height, double blockedShare);

/// Counter-clockwise in the x-z plane, at even angles and random distances from the origin.
std::vector<Engine::Vector3> RandomStar(std::mt19937& random, int points);

} // namespace Zeph::Testing
