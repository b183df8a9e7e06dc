/*
 * Looks the MeshFilter up again for each command, so a swapped filter or mesh shows without any
 * notice to the renderer.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/object/SceneObject.h"
#include "engine/render/renderers/MeshFilter.h"

namespace Zeph::Engine {

void MeshRenderer::Describe(DrawCommand& command, const Camera&)
{
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (filter && filter->SharedMesh)
        command.Mesh = &*filter->SharedMesh;
}

} // namespace Zeph::Engine
