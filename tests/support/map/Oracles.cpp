#include "support/map/Oracles.h"

#include <algorithm>
#include <list>
#include <numbers>
#include <numeric>

namespace Zeph::Testing {

using Engine::Vector3;

namespace {

struct SearchNode {
    AStarPoint Point;
    const SearchNode* Father;
    int G;
    int H;
};

SearchNode* NodeAt(std::list<SearchNode>& nodes, AStarPoint point)
{
    for (SearchNode& node : nodes) {
        if (node.Point == point)
            return &node;
    }
    return nullptr;
}

bool IsIn(Vector3 p, Vector3 a, Vector3 b, Vector3 c, int axis)
{
    const float first = glm::cross(p - a, p - b)[axis];
    const float second = glm::cross(p - b, p - c)[axis];
    const float third = glm::cross(p - c, p - a)[axis];
    return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

} // namespace

std::optional<std::vector<AStarPoint>> PlainSearch(const AStarMapData& map, AStarPoint start, AStarPoint end)
{
    if (map[end] == Blocked)
        return std::nullopt;
    const auto estimate = [&](AStarPoint point) {
        return 10 * (std::abs(end.x - point.x) + std::abs(end.y - point.y));
    };

    std::list<SearchNode> open = {{start, nullptr, 0, estimate(start)}};
    std::list<SearchNode> closed;
    while (!open.empty()) {
        const auto best = std::min_element(
            open.begin(), open.end(), [](const auto& a, const auto& b) { return a.G + a.H < b.G + b.H; });
        closed.splice(closed.end(), open, best);

        for (const AStarPoint offset : {AStarPoint{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const AStarPoint near = {best->Point.x + offset.x, best->Point.y + offset.y};
            if (!map.Contains(near) || map[near] == Blocked || NodeAt(closed, near))
                continue;
            const SearchNode reached = {near, &*best, best->G + 10, estimate(near)};
            if (SearchNode* known = NodeAt(open, near); !known)
                open.push_back(reached);
            else if (reached.G < known->G)
                *known = reached;
        }

        if (const SearchNode* node = NodeAt(open, end)) {
            std::vector<AStarPoint> path;
            for (; node->Father; node = node->Father)
                path.insert(path.begin(), node->Point);
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> PlainTriangles(const std::vector<Vector3>& vertices, int axis)
{
    std::vector<int> ring(vertices.size());
    std::iota(ring.begin(), ring.end(), 0);
    const auto id = [&](size_t place) { return ring[place < ring.size() ? place : place - ring.size()]; };

    std::vector<int> triangles;
    for (size_t count = ring.size(); count > 2; --count) {
        std::vector<size_t> ears;
        for (size_t place = 0; place < count; ++place) {
            const Vector3 last = vertices[id(place + count - 1)];
            const Vector3 corner = vertices[id(place)];
            const Vector3 next = vertices[id(place + 1)];
            bool isEar = !(glm::cross(corner - last, next - corner)[axis] > 0);
            for (size_t other = 2; isEar && other < count - 1; ++other)
                isEar = !IsIn(vertices[id(place + other)], last, corner, next, axis);
            if (isEar)
                ears.push_back(place);
        }
        if (ears.empty())
            return std::nullopt;
        triangles.insert(triangles.end(), {id(ears[0] + count - 1), id(ears[0]), id(ears[0] + 1)});
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(ears[0]));
    }
    return triangles;
}

AStarMapData RandomGrid(std::mt19937& random, int width, int height, double blockedShare)
{
    AStarMapData map(width, height, 0);
    std::bernoulli_distribution isBlocked(blockedShare);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            map[{x, y}] = isBlocked(random) ? Blocked : 0;
    }
    return map;
}

std::vector<Vector3> RandomStar(std::mt19937& random, int points)
{
    std::uniform_real_distribution<double> distance(30, 100);
    std::vector<Vector3> star;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        const double radius = distance(random);
        star.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
    return star;
}

} // namespace Zeph::Testing
