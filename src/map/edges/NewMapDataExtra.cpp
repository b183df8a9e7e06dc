/*
 * Keeps two process-wide tables that the reads add to and only `Clear` empties, so it must run
 * before another map's data is read.
 */
#include "map/edges/NewMapDataExtra.h"

#include <unordered_map>
#include <unordered_set>

namespace Zeph::NewMapDataExtra {
namespace {

std::unordered_map<uint32_t, uint32_t> edgeData;
std::unordered_set<uint32_t> riverData;

} // namespace

void ReadEdgeData(uint32_t castleId, const List<uint32_t>& list)
{
    // The first city to claim a cell keeps it, so the order of the calls decides.
    for (const uint32_t cell : list)
        edgeData.try_emplace(cell, castleId);
}

void ReadRiverData(const List<uint32_t>& rivers)
{
    for (const uint32_t cell : rivers)
        riverData.insert(cell);
}

uint32_t GetMapPosBelong(uint32_t castleId)
{
    // A lookup must not insert, or `IsInited` would count it as an owner.
    const auto found = edgeData.find(castleId);
    return found == edgeData.end() ? 0 : found->second;
}

bool IsMapRiver(uint32_t castleId)
{
    return riverData.contains(castleId);
}

bool IsInited()
{
    return !edgeData.empty() && !riverData.empty();
}

void Clear()
{
    edgeData.clear();
    riverData.clear();
}

} // namespace Zeph::NewMapDataExtra
