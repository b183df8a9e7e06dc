/*
 * Turns a polygon into a mesh, and cuts it into triangles again only when the points differ from
 * those of the last rebuild.
 */
#include "map/areas/Area.h"

#include "map/areas/Triangulation.h"

namespace Zeph {

using Engine::Vector3;

void Area::OnPopulateMesh(Engine::MeshBuilder& mesh)
{
    if (std::vector<Vector3> polygon = _points ? _points.ToVector() : std::vector<Vector3>(); polygon != _polygon) {
        _indexs = PolygonTool::Triangulation(polygon).GetTriangles().value_or(std::vector<int>());
        _polygon = std::move(polygon);
    }

    mesh.Clear();
    // Each index gets its own vertex, so consecutive threes form the triangles.
    for (const int index : _indexs)
        mesh.AddVertex({_polygon[index].x, _polygon[index].z, 0}, GetColor());
    for (int first = 0; first < mesh.VertexCount(); first += 3)
        mesh.AddTriangle(first, first + 1, first + 2);
}

} // namespace Zeph
