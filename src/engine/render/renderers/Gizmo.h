#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/renderers/GeneratedMesh.h"

namespace Zeph::Engine {

/// Lines that help a developer, drawn by the main camera while `Visible` is set.
class Gizmo : public Drawable {
public:
    static inline bool Visible = false;

protected:
    /// Calls `DrawLine` for each line. The rules of `Submit` apply.
    virtual void OnDrawGizmos() = 0;

    void DrawLine(Vector3 from, Vector3 to, Color color) { _lines.Add({{from, color}, {to, color}}, {0, 1}); }

private:
    void Submit(DrawQueue& queue) final;

    GeneratedMesh _lines;
};

} // namespace Zeph::Engine
