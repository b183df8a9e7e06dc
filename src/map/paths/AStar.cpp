#include "map/paths/AStar.h"

#include "map/paths/AStarNode.h"

#include <algorithm>
#include <functional>

namespace Zeph {
namespace {

constexpr int NoNode = -1;

/// What searches keep between them so as to allocate and clear nothing.
struct Workspace {
    /// In the order of discovery; a node's number is its index.
    std::vector<AStarNode> Nodes;
    /// For each cell, `FirstMark` plus the number of its node. Lower marks are left from earlier searches.
    std::vector<uint64_t> Marks;
    uint64_t FirstMark = 1;
    /// A heap with the lowest number on top.
    std::vector<int> Overtaken;
};

/// The open and closed nodes of a search.
///
/// A step toward the end keeps f = g + h and any other raises it by two steps' cost, so open nodes have one of two
/// values of f. They need no priority queue: a cursor passes over the nodes in the order of discovery and stops at
/// those of the lower value, then goes back for the rest. Only a node that gets cheaper after the cursor has passed it
/// waits in a heap.
class Frontier {
public:
    Frontier(Workspace& workspace, const AStarMapData& map, AStarPoint start, AStarPoint end, int blockTag)
        : _workspace(workspace), _map(map), _end(end), _blockTag(blockTag), _firstMark(workspace.FirstMark)
    {
        const size_t cells = map.Data().size();
        workspace.FirstMark += cells + 1;
        workspace.Marks.resize(std::max(workspace.Marks.size(), cells));
        workspace.Overtaken.clear();
        _marks = workspace.Marks.data();
        _endMark = &_marks[map.IndexOf(end)];
        MakeRoom();

        workspace.Nodes[_count++] = AStarNode(start, end, 0);
        if (map.Contains(start))
            _marks[map.IndexOf(start)] = _firstMark;
        _leastF = workspace.Nodes[0].h;
    }

    /// Closes the open node of least f and gives its number, or NoNode.
    int GetMinNode()
    {
        if (std::vector<int>& overtaken = _workspace.Overtaken; !overtaken.empty()) {
            std::pop_heap(overtaken.begin(), overtaken.end(), std::greater());
            const int number = overtaken.back();
            overtaken.pop_back();
            return number;
        }
        while (true) {
            while (_cursor < _count) {
                const AStarNode& node = _workspace.Nodes[_cursor++];
                if (node.g + node.h == _leastF)
                    return _cursor - 1;
            }
            if (_firstOfPass == _count)
                return NoNode;
            _cursor = std::exchange(_firstOfPass, _count);
            _leastF += 2 * AStarNode::StepCost;
        }
    }

    void Expand(int number)
    {
        MakeRoom();
        const AStarPoint point = _workspace.Nodes[number].point;
        const int g = _workspace.Nodes[number].g + AStarNode::StepCost;
        SearchNear(number, {point.x, point.y - 1}, g);
        SearchNear(number, {point.x, point.y + 1}, g);
        SearchNear(number, {point.x - 1, point.y}, g);
        SearchNear(number, {point.x + 1, point.y}, g);
    }

    /// The number of the end's node, or NoNode.
    int EndNode() const { return *_endMark >= _firstMark ? static_cast<int>(*_endMark - _firstMark) : NoNode; }

    std::vector<AStarPoint> PathTo(int number) const
    {
        std::vector<AStarPoint> path(_workspace.Nodes[number].g / AStarNode::StepCost);
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            *step = _workspace.Nodes[number].point;
            number = _workspace.Nodes[number].father;
        }
        return path;
    }

private:
    /// For the four neighbours of one node.
    void MakeRoom()
    {
        if (_workspace.Nodes.size() < static_cast<size_t>(_count) + 4)
            _workspace.Nodes.resize(2 * (static_cast<size_t>(_count) + 4));
    }

    [[gnu::always_inline]] void SearchNear(int father, AStarPoint point, int g)
    {
        if (!_map.Contains(point))
            return;
        const size_t cell = _map.IndexOf(point);
        uint64_t& mark = _marks[cell];
        if (mark < _firstMark) {
            if (_map.Data()[cell] != _blockTag) {
                mark = _firstMark + _count;
                _workspace.Nodes[_count++] = AStarNode(point, _end, g, father);
            }
            return;
        }
        // A closed node already has its least cost, so this is only ever true of an open one.
        if (const auto number = static_cast<int>(mark - _firstMark); g < _workspace.Nodes[number].g)
            Reroute(number, father, g);
    }

    void Reroute(int number, int father, int g)
    {
        _workspace.Nodes[number].father = father;
        _workspace.Nodes[number].g = g;
        if (number < _cursor) {
            _workspace.Overtaken.push_back(number);
            std::push_heap(_workspace.Overtaken.begin(), _workspace.Overtaken.end(), std::greater());
        }
    }

    Workspace& _workspace;
    const AStarMapData& _map;
    const AStarPoint _end;
    const int _blockTag;
    const uint64_t _firstMark;
    uint64_t* _marks = nullptr;
    const uint64_t* _endMark = nullptr;
    int _count = 0;
    int _leastF = 0;
    int _cursor = 0;
    /// The first node that was discovered at the present value of `_leastF`.
    int _firstOfPass = 0;
};

bool IsInOrBeside(const AStarMapData& map, AStarPoint point)
{
    return point.x >= -1 && point.x <= map.Width() && point.y >= -1 && point.y <= map.Height();
}

} // namespace

AStar::AStar(const AStarMapData& map2d, AStarPoint startPoint, AStarPoint endPoint, int blockTag)
    : _map2d(map2d), _startPoint(startPoint), _endPoint(endPoint), _blockTag(blockTag)
{
}

List<AStarPoint> AStar::Start() const
{
    if (_map2d[_endPoint] == _blockTag || _startPoint == _endPoint || !IsInOrBeside(_map2d, _startPoint))
        return nullptr;

    static Workspace workspace;
    Frontier frontier(workspace, _map2d, _startPoint, _endPoint, _blockTag);
    for (int number; (number = frontier.GetMinNode()) != NoNode;) {
        frontier.Expand(number);
        if (const int end = frontier.EndNode(); end != NoNode)
            return List<AStarPoint>(frontier.PathTo(end));
    }
    return nullptr;
}

} // namespace Zeph
