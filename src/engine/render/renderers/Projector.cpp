/*
 * Redraws opaque renderers with the projector's material for a camera that sees the projector's
 * layer. Submit first refreshes the projection rows, then takes each renderer's command for that
 * camera and swaps in its own material and properties, so the renderer's own property block has no
 * effect here.
 */
#include "engine/render/renderers/Projector.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"
#include "engine/render/renderers/Renderer.h"

namespace Zeph::Engine {

void Projector::Submit(DrawQueue& queue)
{
    if (!ProjectedMaterial || !queue.Sees(GetSceneObject()->Layer()))
        return;
    UpdateProjection();
    for (const auto& [serial, drawable] : Drawable::All()) {
        auto* renderer = dynamic_cast<Renderer*>(drawable);
        const Ref<Material> surface = renderer ? renderer->SharedMaterial() : nullptr;
        // The first material alone decides whether a renderer counts as opaque.
        if (!surface || surface->RenderQueue() > RenderQueues::LastOpaque)
            continue;
        // An IgnoreLayers of 4 leaves out layer 2.
        if (const int layer = renderer->GetSceneObject()->Layer(); !queue.Sees(layer) || IgnoreLayers >> layer & 1)
            continue;
        DrawCommand command = renderer->Command(*queue.GetCamera());
        command.Material = &*ProjectedMaterial;
        command.Properties = &_projection;
        if (command.Mesh)
            queue.Add(command);
    }
}

void Projector::UpdateProjection()
{
    static const PropertyId rows[] = {PropertyToId("_ProjectorX"), PropertyToId("_ProjectorY"),
        PropertyToId("_ProjectorZ"), PropertyToId("_ProjectorW")};
    const Projection projection{Orthographic, OrthographicSize, FieldOfView, AspectRatio, NearClipPlane, FarClipPlane};
    // glm indexes a matrix by column, so the transpose makes transposed[row] a row.
    const Matrix4 transposed = glm::transpose(projection.Matrix() * WorldToView(*GetTransform()));
    for (int row = 0; row < 4; ++row)
        _projection.Entry(rows[row]).Numbers = transposed[row];
}

} // namespace Zeph::Engine
