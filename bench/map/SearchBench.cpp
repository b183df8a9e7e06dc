/*
 * Times the game's A* search against Boost's on the same grid and the same trips. Workload draws
 * both from a fixed seed, so the two benchmarks get equal work. Boost needs its edges listed
 * beforehand, which GraphOf does outside the timed loop, and its path lengths are checked against
 * those the game's search found.
 */
#include "map/paths/AStar.h"
#include "support/Goals.h"
#include "support/map/Oracles.h"

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

namespace Zeph {
namespace {

constexpr int Side = 500;
constexpr int Trips = 64;

/// A grid with a fifth of its cells blocked, and pairs of cells that a path joins. An iteration searches them all.
struct Workload {
    struct Trip {
        AStarPoint Start;
        AStarPoint End;
        int Steps;
    };

    Workload()
    {
        const auto anyCell = [&] {
            return AStarPoint{static_cast<int>(Random() % Side), static_cast<int>(Random() % Side)};
        };
        while (Pairs.size() < Trips) {
            const AStarPoint start = anyCell();
            const AStarPoint end = anyCell();
            // Keeps drawing until 64 trips have a path. A blocked start is passed over because
            // GraphOf gives such a cell no edges, so Boost could not leave it.
            if (const auto path = AStar(Map, start, end, Testing::Blocked).Start(); path && Map[start] == 0)
                Pairs.push_back({start, end, path.Count()});
        }
    }

    // Members are set up in this order, so Random must stay above Map, which draws from it, and
    // both are ready when the constructor's body picks the trips.
    std::mt19937 Random{1};
    AStarMapData Map = Testing::RandomGrid(Random, Side, Side, 0.2);
    std::vector<Trip> Pairs;
};

void Search(benchmark::State& state)
{
    const Workload work;
    Bench::Measure(state, [&] {
        for (const Workload::Trip& trip : work.Pairs)
            benchmark::DoNotOptimize(AStar(work.Map, trip.Start, trip.End, Testing::Blocked).Start());
    });
    // An iteration makes 64 searches; dividing gives the allocations of one, which is what the
    // goal is about.
    state.counters["allocations"].value /= Trips;
}
BENCHMARK(Search);

using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, boost::no_property,
    boost::no_property, unsigned, unsigned>;

Graph GraphOf(const AStarMapData& map)
{
    std::vector<std::pair<unsigned, unsigned>> edges;
    for (int x = 0; x < Side; ++x) {
        for (int y = 0; y < Side; ++y) {
            for (const AStarPoint near : {AStarPoint{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}}) {
                // Contains comes before the read of `near`, which may lie off the grid: cell (0,
                // 0) also yields (0, -1) and (-1, 0).
                if (map[{x, y}] == 0 && map.Contains(near) && map[near] == 0)
                    edges.emplace_back(map.IndexOf({x, y}), map.IndexOf(near));
            }
        }
    }
    // The graph trusts that edges come ordered by source. They do, since x is the outer loop and y
    // the inner one, and the index grows in that order.
    return {boost::edges_are_sorted, edges.begin(), edges.end(), Side * Side};
}

/// The library's way to end a search early is to throw.
struct StopAtEnd : boost::default_astar_visitor {
    unsigned End;

    void discover_vertex(unsigned vertex, const Graph&) const
    {
        // Stopping at discovery still gives the shortest length. Each neighbour of the end has an
        // estimate of 1, so the one nearest to the start is expanded first.
        if (vertex == End)
            throw *this;
    }
};

void SearchWithBoost(benchmark::State& state)
{
    const Workload work;
    const Graph graph = GraphOf(work.Map);
    // Allocated once and reused, so their allocation is not timed. astar_search resets them for
    // every vertex at each call, so nothing carries over between trips.
    std::vector<unsigned> fathers(Side * Side);
    std::vector<int> distances(Side * Side);
    std::vector<int> ranks(Side * Side);
    std::vector<boost::default_color_type> colors(Side * Side);
    for (auto _ : state) {
        for (const Workload::Trip& trip : work.Pairs) {
            // Undoes the index, so vertex 1007 is x 2, y 7. The distance along both axes cannot
            // exceed the real number of steps, as A* needs for a shortest path.
            const auto estimate = [end = trip.End](unsigned vertex) {
                return std::abs(static_cast<int>(vertex / Side) - end.x) +
                    std::abs(static_cast<int>(vertex % Side) - end.y);
            };
            try {
                boost::astar_search(graph, static_cast<unsigned>(work.Map.IndexOf(trip.Start)), estimate,
                    boost::weight_map(boost::static_property_map<int>(1))
                        .predecessor_map(fathers.data())
                        .distance_map(distances.data())
                        .rank_map(ranks.data())
                        .color_map(colors.data())
                        .visitor(StopAtEnd{.End = static_cast<unsigned>(work.Map.IndexOf(trip.End))}));
            } catch (const StopAtEnd&) {
            }
            if (distances[work.Map.IndexOf(trip.End)] != trip.Steps)
                state.SkipWithError("The two searches disagree on a path's length.");
        }
    }
}
BENCHMARK(SearchWithBoost);

// The result is a list: its handle's count, its storage and its items.
const bool goals = Bench::RatioGoal("Search", "SearchWithBoost", 0.5) && Bench::CounterGoal("Search", "allocations", 3);

} // namespace
} // namespace Zeph
