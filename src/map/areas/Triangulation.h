#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <span>
#include <vector>

namespace Zeph::PolygonTool {

/// The axis that is perpendicular to a polygon.
enum class CompareAxle { X, Y, Z };

/// Cuts one simple polygon into triangles by clipping ears, always the first in the order of the vertices. Under the
/// default axis, `Y`, the polygon must run counter-clockwise as seen with x to the right and z upward. Not locked.
class Triangulation {
public:
    struct Node {
        /// The index of the vertex.
        int id = 0;
        Engine::Vector3 vertex{};
        /// Null once the node is cut off.
        Node* lastNode = nullptr;
        Node* nextNode = nullptr;
        /// A vertex that was found in this node's triangle. It keeps it from being an ear until one of them changes.
        const Node* Intruder = nullptr;
    };

    /// The ring of the vertices that are left.
    class NodeManager {
    public:
        NodeManager() = default;
        NodeManager(const NodeManager&) = delete;
        NodeManager& operator=(const NodeManager&) = delete;

        void Init(std::span<const Engine::Vector3> vertexs);
        int LinkedListLength() const { return _length; }
        /// In the order of the vertices; null when none is left.
        Node* FirstNode() const { return _first; }
        void RemoveNode(Node& node);

    private:
        std::vector<Node> _nodeList;
        Node* _first = nullptr;
        int _length = 0;
    };

    /// The ring as it was before a cut; the first ear is the one that was cut. A straight vertex counts as raised.
    struct SplitResult {
        std::vector<const Node*> raisedVertexs;
        std::vector<const Node*> concaveVertexs;
        std::vector<const Node*> polygonEars;
    };

    explicit Triangulation(std::span<const Engine::Vector3> polygonVertexs);

    void SetCompareAxle(CompareAxle compareAxle);

    /// Cuts all that is left. Three vertex indexes to a triangle, or nothing when at some point there is no ear.
    std::optional<std::vector<int>> GetTriangles();

    /// Cuts one ear, if there is one.
    std::optional<SplitResult> SplitPolygon();

    /// Whether `p` lies in the triangle or on its edge.
    bool IsIn(
        const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c) const;

private:
    Engine::Vector2 Flatten(const Engine::Vector3& vertex) const { return {vertex.*_across, vertex.*_up}; }
    bool IsConcave(const Node& node) const;
    bool IsEar(Node& node) const;
    bool CutFirstEar();

    /// The two coordinates of the polygon's plane.
    float Engine::Vector3::*_across = nullptr;
    float Engine::Vector3::*_up = nullptr;
    std::vector<int> _vertexsSequence;
    NodeManager _nodeManager;
};

} // namespace Zeph::PolygonTool
