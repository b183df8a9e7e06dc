/*
 * Shortens lists of cells to straight lines given by their two ends. `ComputePaths` looks for
 * consecutive numbers within each row and column, while `ComputeDetailAreaMapPaths` follows a walk
 * in its given order.
 */
#include "map/areas/Segments.h"

#include "base/Numeric.h"
#include "map/coordinates/MapUtils.h"

#include <algorithm>

namespace Zeph::NewMapPlugin {

using Engine::Vector2;

namespace {

struct Run {
    int First;
    int Last;
};

/// Sorts `line`.
std::vector<Run> RunsOf(const List<int>& line)
{
    std::vector<int> values = line.ToVector();
    if (!std::is_sorted(values.begin(), values.end())) {
        std::sort(values.begin(), values.end());
        line.Assign(values);
    }

    std::vector<Run> runs;
    int start = 0;
    int previous = 0;
    bool isRunning = false;
    for (const int value : values) {
        // A start of 0 means that there is none yet. The values 3, 4, 5, 9 give the run 3 to 5,
        // and the lone 9 is dropped. A repeated value ends a run and starts anew: 3, 4, 4, 5 gives
        // 3 to 4 and 4 to 5.
        if (start != 0 && value == WrappingAdd(previous, 1)) {
            isRunning = true;
        } else {
            if (std::exchange(isRunning, false))
                runs.push_back({start, previous});
            start = value;
        }
        previous = value;
    }
    if (isRunning)
        runs.push_back({start, previous});
    return runs;
}

} // namespace

List<NewMapPath> ComputePaths(const CellLines& rowLines, const CellLines& colLines)
{
    std::vector<int> rows = rowLines.Keys();
    std::sort(rows.begin(), rows.end());

    List<NewMapPath> paths;
    for (const int y : rows) {
        for (const Run run : RunsOf(rowLines.Get(y)))
            paths.Add({{run.First, y}, {run.Last, y}});
    }
    for (const auto& [x, column] : colLines.Entries()) {
        for (const Run run : RunsOf(column))
            paths.Add({{x, run.First}, {x, run.Last}});
    }
    return paths;
}

List<NewMapPath> ComputeDetailAreaMapPaths(const List<int>& points)
{
    std::vector<Vector2> cells;
    for (const int id : points)
        cells.emplace_back(MapUtils::CastleId_to_XY(id));

    List<NewMapPath> paths;
    for (size_t head = 0; head < cells.size();) {
        // The first step sets the direction and is always taken.
        size_t tail = std::min(head + 1, cells.size() - 1);
        // Axis 0 keeps x and axis 1 keeps y. The walk (1,1), (2,1), (3,1), (3,2), (3,3) gives
        // (1,1) to (3,1), then (3,2) to (3,3). A single cell left at the end becomes a line to
        // itself.
        const int fixedAxis = cells[tail].x == cells[head].x ? 0 : 1;
        while (tail + 1 < cells.size() && cells[tail + 1][fixedAxis] == cells[tail][fixedAxis])
            ++tail;
        paths.Add({cells[head], cells[tail]});
        head = tail + 1;
    }
    return paths;
}

} // namespace Zeph::NewMapPlugin
