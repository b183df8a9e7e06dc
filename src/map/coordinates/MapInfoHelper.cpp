/*
 * Tests cells and positions against a rectangle on the ground around the view's centre. The cell
 * search walks a block of map cells and keeps those whose centre passes, while the position tests
 * take a scene point as it is. The methods change nothing but the caller's list.
 */
#include "map/coordinates/MapInfoHelper.h"

#include "base/Numeric.h"
#include "map/coordinates/MapUtils.h"

namespace Zeph {

using Engine::Vector3;

MapInfoHelper::MapInfoHelper(float c, float w, float h, float cameraSize, float aspect, bool isCurImperial)
    : isImperial(isCurImperial), _cameraSize(cameraSize), _aspect(aspect), _margin(c), _tile(w, h)
{
}

void MapInfoHelper::InitInViewPoint2(
    const List<int>& cells, int radiusW, int radiusH, int extraW, int extraH, Vector3 mapPos, Vector3 screenPos) const
{
    cells.Clear();
    const float reachX = _cameraSize * _aspect + _margin + static_cast<float>(extraW);
    const float reachZ = 2 * _cameraSize + static_cast<float>(extraH);
    // In 64 bits, adding a radius to a centre near the limits of int can't overflow.
    const int64_t centreX = TruncateToInt(mapPos.x);
    const int64_t centreY = TruncateToInt(mapPos.y);
    for (int64_t x = centreX - radiusW; x <= centreX + radiusW; ++x) {
        for (int64_t y = centreY - radiusH; y <= centreY + radiusH; ++y) {
            // The cell's centre by the rule of `IsometricGrid::ToScene`: with a 4 by 4 tile, cell
            // (3, 2) lies at x = 8, z = -2. A centre exactly at the reach is left out.
            if (std::abs(screenPos.x - _tile.x * static_cast<float>(x + y - 1) / 2) < reachX &&
                std::abs(screenPos.z - _tile.y * static_cast<float>(y - x) / 2) < reachZ)
                cells.Add(MapUtils::XY_to_CastleId(static_cast<float>(x), static_cast<float>(y)));
        }
    }
}

void MapInfoHelper::InitInViewPoint(const List<int>& cells, int radius, Vector3 mapPos, Vector3 screenPos) const
{
    InitInViewPoint2(cells, radius, radius, 0, 0, mapPos, screenPos);
}

bool MapInfoHelper::IsVisibleInMap(Vector3 realPos, Vector3 cpos, int len) const
{
    // The length widens the test across the view only, not in depth.
    return std::abs(cpos.x - realPos.x) < MapUtils::COS * static_cast<float>(len) + _cameraSize * _aspect &&
        std::abs(cpos.z - realPos.z) < 2 * _cameraSize;
}

bool MapInfoHelper::IsVisibleInMap2(Vector3 realPos, Vector3 cpos, int len) const
{
    return IsVisibleInMap(realPos, cpos, len);
}

} // namespace Zeph
