#pragma once

#include "base/List.h"

#include <cstdint>

/// Which city owns each border cell, and which cells are river; script code fills both from its map data. Main thread.
namespace Zeph::NewMapDataExtra {

/// Gives the cells to the city `castleId`, except those that have an owner.
void ReadEdgeData(uint32_t castleId, const List<uint32_t>& list);
void ReadRiverData(const List<uint32_t>& rivers);

/// The owner of a cell, or 0.
uint32_t GetMapPosBelong(uint32_t castleId);
bool IsMapRiver(uint32_t castleId);

/// Whether there are both owners and rivers.
bool IsInited();
void Clear();

} // namespace Zeph::NewMapDataExtra
