/*
 * Cuts a polygon into triangles by clipping ears: corners whose triangle holds no other vertex.
 * The nodes form a ring, from which `CutFirstEar` takes one ear at a time and records its three
 * ids. `SetCompareAxle` picks the two coordinates in which all tests are made. Each node remembers
 * a vertex that kept it from being an ear, which spares repeated searches.
 */
#include "map/areas/Triangulation.h"

#include "base/Numeric.h"

#include <array>

namespace Zeph::PolygonTool {

using Engine::Vector2;
using Engine::Vector3;

namespace {

float Cross(Vector2 first, Vector2 second)
{
    return first.x * second.y - first.y * second.x;
}

bool IsInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    // All three signs must agree, so either winding of the triangle works and a point on an edge
    // counts as inside. For (0,0), (4,0), (0,4) and the point (1,1) the products are 4, 8 and 4.
    const float ab = Cross(p - a, p - b);
    const float bc = Cross(p - b, p - c);
    const float ca = Cross(p - c, p - a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

} // namespace

void Triangulation::NodeManager::Init(std::span<const Vector3> vertexs)
{
    const size_t count = vertexs.size();
    // The nodes point at each other inside this vector, so it gets its full size before any
    // address is taken.
    _nodeList.resize(count);
    for (size_t i = 0; i < count; ++i)
        _nodeList[i] = {
            static_cast<int>(i), vertexs[i], &_nodeList[(i + count - 1) % count], &_nodeList[(i + 1) % count]};
    _first = count > 0 ? _nodeList.data() : nullptr;
    _length = static_cast<int>(count);
}

void Triangulation::NodeManager::RemoveNode(Node& node)
{
    if (--_length == 0)
        _first = nullptr;
    else if (_first == &node)
        _first = node.nextNode;
    // The neighbours now span other triangles, so what they remember no longer holds. The node's
    // own links become null, which also tells `IsEar` that a remembered vertex has left the ring.
    node.lastNode->nextNode = node.nextNode;
    node.nextNode->lastNode = node.lastNode;
    node.lastNode->Intruder = node.nextNode->Intruder = nullptr;
    node.lastNode = node.nextNode = nullptr;
}

Triangulation::Triangulation(std::span<const Vector3> polygonVertexs)
{
    _nodeManager.Init(polygonVertexs);
    SetCompareAxle(CompareAxle::Y);
}

void Triangulation::SetCompareAxle(CompareAxle compareAxle)
{
    static constexpr std::array Coordinates = {&Vector3::x, &Vector3::y, &Vector3::z};
    _across = At(Coordinates, (static_cast<int64_t>(compareAxle) + 1) % 3);
    _up = At(Coordinates, (static_cast<int64_t>(compareAxle) + 2) % 3);

    Node* node = _nodeManager.FirstNode();
    // Vertices found inside a triangle in the old plane may lie outside it in the new one.
    for (int i = 0; i < _nodeManager.LinkedListLength(); ++i, node = node->nextNode)
        node->Intruder = nullptr;
}

std::optional<std::vector<int>> Triangulation::GetTriangles()
{
    // Each cut removes one vertex, so 5 vertices give 3 triangles. Fewer than three vertices give
    // an empty list, not a failure.
    while (_nodeManager.LinkedListLength() > 2) {
        if (!CutFirstEar())
            return std::nullopt;
    }
    return _vertexsSequence;
}

std::optional<Triangulation::SplitResult> Triangulation::SplitPolygon()
{
    if (_nodeManager.LinkedListLength() < 3)
        return std::nullopt;

    SplitResult result;
    Node* node = _nodeManager.FirstNode();
    for (int i = 0; i < _nodeManager.LinkedListLength(); ++i, node = node->nextNode) {
        (IsConcave(*node) ? result.concaveVertexs : result.raisedVertexs).push_back(node);
        if (IsEar(*node))
            result.polygonEars.push_back(node);
    }
    // The corners are sorted before the cut, so the lists still include the ear that is now
    // removed from the ring.
    return CutFirstEar() ? std::optional(std::move(result)) : std::nullopt;
}

bool Triangulation::IsIn(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) const
{
    return IsInTriangle(Flatten(p), Flatten(a), Flatten(b), Flatten(c));
}

bool Triangulation::IsConcave(const Node& node) const
{
    const Vector2 corner = Flatten(node.vertex);
    // A positive product is a left turn, so the vertices are expected clockwise in the flattened
    // plane. A straight corner gives 0 and may be an ear.
    return Cross(corner - Flatten(node.lastNode->vertex), Flatten(node.nextNode->vertex) - corner) > 0;
}

bool Triangulation::IsEar(Node& node) const
{
    if ((node.Intruder && node.Intruder->nextNode) || IsConcave(node))
        return false;

    // Every vertex is tried, not only the concave or near ones: with rounding and flat triangles, either shortcut
    // would choose other ears.
    const Vector2 a = Flatten(node.lastNode->vertex);
    const Vector2 b = Flatten(node.vertex);
    const Vector2 c = Flatten(node.nextNode->vertex);
    // The walk leaves out the triangle's own corners. With three vertices left there is nothing to
    // try.
    for (const Node* other = node.nextNode->nextNode; other != node.lastNode; other = other->nextNode) {
        if (IsInTriangle(Flatten(other->vertex), a, b, c)) {
            node.Intruder = other;
            return false;
        }
    }
    return true;
}

bool Triangulation::CutFirstEar()
{
    Node* node = _nodeManager.FirstNode();
    for (int i = 0; i < _nodeManager.LinkedListLength(); ++i, node = node->nextNode) {
        if (IsEar(*node)) {
            _vertexsSequence.insert(_vertexsSequence.end(), {node->lastNode->id, node->id, node->nextNode->id});
            _nodeManager.RemoveNode(*node);
            return true;
        }
    }
    return false;
}

} // namespace Zeph::PolygonTool
