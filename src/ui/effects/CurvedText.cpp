/*
 * Shifts each vertex vertically by the arc's offset, which is zero at the rectangle's ends and
 * lowest in its middle.
 */
#include "ui/effects/CurvedText.h"

#include <cmath>

namespace Zeph {

using namespace Engine;

float CurvedText::DoRadians(float x, float y1, float width) const
{
    const float fromMiddle = x - width / 2;
    // The clamp keeps the root real for vertices that lie further out than the radius.
    return y1 - std::sqrt(std::max(0.0f, curveRadians * curveRadians - fromMiddle * fromMiddle));
}

void CurvedText::ModifyMesh(MeshBuilder& mesh)
{
    if (!IsActive())
        return;
    const Ref<RectTransform> rect = GetRectTransform();
    const float width = rect->Size().x;
    curveRadians = std::max(width / 2, curveRadians);
    // Width 6 and radius 5 give 4, so the offset is 4 - 4 = 0 at the ends and 4 - 5 = -1 in the
    // middle.
    const float centreHeight = std::sqrt(std::max(0.0f, curveRadians * curveRadians - width * width / 4));
    const float left = rect->LocalPosition().x - width * rect->Pivot().x;
    std::vector<Vertex>& stream = StreamOf(mesh);
    for (Vertex& vertex : stream)
        vertex.Position.y += DoRadians(vertex.Position.x - left, centreHeight, width);
    mesh.SetStream(stream);
}

} // namespace Zeph
