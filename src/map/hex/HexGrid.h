#pragma once

#include "core/helpers/GLobal.h"

/// Pointy-top hexagons of radius 1 in rows that run toward -z, the odd ones shifted to the left. Directions go
/// clockwise from 0, up and to the right. Script code spells `SearchAroud` so. Main thread.
namespace Zeph::GLobal {

inline constexpr float Sqrt3 = 1.7320508f;

/// Takes one step. Throws an index error for a direction outside 0 to 5.
void SearchOneDirection(int& x, int& z, int direction);

/// The ring at a distance around cell `x` of row `y`, as texts "x,y", clockwise from direction 0. At distance 0 it is
/// the centre six times. The list is a new one, and becomes `RoundPid`.
List<String> SearchAroud(int x, int y, int distance);
/// The same around a cell given as such a text. Throws a format error, or an index error when it has no comma.
List<String> SearchAroud(const String& pid, int distance);

/// The centre of the hexagon (pos.x, pos.z).
Engine::Vector3 GetWorldPosByMapPos(Engine::Vector3 pos);

} // namespace Zeph::GLobal
