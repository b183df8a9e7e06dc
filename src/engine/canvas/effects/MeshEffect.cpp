/*
 * Links an effect to its graphic by marking that graphic's vertices dirty, and unpacks meshes into
 * one reused list.
 */
#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph::Engine {

void MeshEffect::SetMeshDirty() const
{
    if (const Ref<Graphic> graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

std::vector<Vertex>& MeshEffect::StreamOf(const MeshBuilder& mesh)
{
    static std::vector<Vertex> stream;
    mesh.GetStream(stream);
    return stream;
}

} // namespace Zeph::Engine
