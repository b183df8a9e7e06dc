#pragma once

#include "base/List.h"
#include "engine/canvas/graphics/Graphic.h"

namespace Zeph {

/// A graphic that fills a polygon with its colour. One that `Triangulation` cannot cut draws nothing. Main thread.
class Area final : public Engine::Graphic {
public:
    /// Keeps the list itself. The x and z of its points become the graphic's x and y at the next rebuild.
    void SetPoints(const List<Engine::Vector3>& points) { _points = points; }

    /// Has the graphic rebuilt, after `SetPoints` or a change of the list.
    void Refresh() { SetAllDirty(); }

protected:
    void OnPopulateMesh(Engine::MeshBuilder& mesh) override;

private:
    List<Engine::Vector3> _points = nullptr;
    /// The points as they were when `_indexs` was cut from them.
    std::vector<Engine::Vector3> _polygon;
    std::vector<int> _indexs;
};

} // namespace Zeph
