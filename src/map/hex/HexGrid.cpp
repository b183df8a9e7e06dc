/*
 * Steps from hexagon to hexagon through tables of offsets, which for x depend on whether the row
 * is odd, and builds rings out of such steps.
 */
#include "map/hex/HexGrid.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"

namespace Zeph::GLobal {

void SearchOneDirection(int& x, int& z, int direction)
{
    // x goes first, since its offset depends on the row before the step.
    x = WrappingAdd(x, At(z & 1 ? OffsetxJ : OffsetxO, direction));
    z = WrappingAdd(z, At(Offsetz, direction));
}

List<String> SearchAroud(int x, int y, int distance)
{
    RoundPid = List<String>();
    for (int direction = 0; direction < 6; ++direction) {
        // Each direction starts from the centre, walks out to a corner of the ring and then along
        // one side, stopping before the next corner. Distance 2 gives 6 x 2 = 12 cells.
        int column = x;
        int row = y;
        for (int step = 0; step < distance; ++step)
            SearchOneDirection(column, row, direction);
        RoundPid.Add(Format("{0},{1}", column, row));
        for (int step = 1; step < distance; ++step) {
            SearchOneDirection(column, row, (direction + 2) % 6);
            RoundPid.Add(Format("{0},{1}", column, row));
        }
    }
    return RoundPid;
}

List<String> SearchAroud(const String& pid, int distance)
{
    std::vector<int> numbers;
    for (const String& part : pid.Split(u','))
        numbers.push_back(ParseInt(part));
    return SearchAroud(At(numbers, 0), At(numbers, 1), distance);
}

Engine::Vector3 GetWorldPosByMapPos(Engine::Vector3 pos)
{
    // Cell 2 of row 1 lies at x = (4 - 1) x 0.866 = 2.598, z = -1.5.
    return {(2 * pos.x - std::fmod(pos.z, 2.0f)) * Sqrt3 / 2, 0, -1.5f * pos.z};
}

} // namespace Zeph::GLobal
