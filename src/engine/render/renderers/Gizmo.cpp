/*
 * Builds the lines anew for each main camera queue; DrawLine belongs inside OnDrawGizmos, because
 * Begin drops whatever was added before it.
 */
#include "engine/render/renderers/Gizmo.h"

#include "engine/render/Camera.h"
#include "engine/render/material/Material.h"

namespace Zeph::Engine {

void Gizmo::Submit(DrawQueue& queue)
{
    if (!Visible || !queue.GetCamera() || !queue.GetCamera()->IsMain)
        return;
    _lines.Begin(Vector3(0.0f));
    OnDrawGizmos();
    DrawCommand command{.Lines = true, .Material = &*Material::DefaultSprite()};
    _lines.Finish(command);
    queue.Add(command);
}

} // namespace Zeph::Engine
