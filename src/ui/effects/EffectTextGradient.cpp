/*
 * Colours the triangle stream in sixes, one group to a character: vertices 0, 1 and 5 take the top
 * colour, the others the bottom one.
 */
#include "ui/effects/EffectTextGradient.h"

namespace Zeph {

using namespace Engine;

void EffectTextGradient::ModifyMesh(MeshBuilder& mesh)
{
    if (!IsActive())
        return;
    constexpr bool IsTop[] = {true, true, false, false, false, true};
    std::vector<Vertex>& stream = StreamOf(mesh);
    // An incomplete last group keeps its colours: of 14 vertices, 12 are painted.
    for (size_t i = 0; i < stream.size() - stream.size() % 6; ++i)
        stream[i].Color = IsTop[i % 6] ? colorTop : colorBottom;
    mesh.SetStream(stream);
}

} // namespace Zeph
