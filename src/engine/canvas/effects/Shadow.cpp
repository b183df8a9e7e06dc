/*
 * Makes shadows by repeating the mesh's vertex stream: the displaced, recoloured copies come first
 * and the untouched original last, so that it is drawn over them.
 */
#include "engine/canvas/effects/Shadow.h"

namespace Zeph::Engine {

void Shadow::SetEffectColor(Color color)
{
    if (Assign(_effectColor, color))
        SetMeshDirty();
}

void Shadow::SetEffectDistance(Vector2 distance)
{
    if (Assign(_effectDistance, distance))
        SetMeshDirty();
}

void Shadow::AddCopies(MeshBuilder& mesh, std::initializer_list<Vector2> offsets) const
{
    std::vector<Vertex>& stream = StreamOf(mesh);
    const size_t count = stream.size();
    stream.resize(count * (offsets.size() + 1));
    // Reading one block back spreads the original through the whole list: 6 vertices and 4 offsets
    // give 30, of which the loops below change the first 24.
    for (size_t i = count; i < stream.size(); ++i)
        stream[i] = stream[i - count];

    const Color32 color = _effectColor;
    auto vertex = stream.begin();
    for (const Vector2 offset : offsets) {
        for (size_t i = 0; i < count; ++i, ++vertex) {
            vertex->Position += Vector3(offset, 0);
            vertex->Color = {color.r, color.g, color.b, static_cast<uint8_t>(color.a * vertex->Color.a / 255)};
        }
    }
    mesh.SetStream(stream);
}

} // namespace Zeph::Engine
