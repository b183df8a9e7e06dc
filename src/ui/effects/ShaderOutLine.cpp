/*
 * Prepares quads for the outline shader and swaps in its material. Mesh and material both depend
 * on `IsActive`, so enabling or disabling the component marks the whole graphic dirty to change
 * them together. What differs between outlines travels in the vertices, which lets them all share
 * one material.
 */
#include "ui/effects/ShaderOutLine.h"

#include "engine/canvas/Canvas.h"
#include "resources/ZPResources.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr int AllExtraTextureCoordinates = 7;

Ref<Material> shaderMaterial;

/// The least and the greatest of one attribute over a quad's first three vertices.
template <class T>
std::pair<Vector2, Vector2> RangeOf(std::span<const Vertex> quad, T Vertex::*attribute)
{
    // Three corners are enough for an upright rectangle whose vertices run around its edge, since
    // two of them are opposite.
    const Vector2 first = quad[0].*attribute;
    const Vector2 second = quad[1].*attribute;
    const Vector2 third = quad[2].*attribute;
    return {glm::min(first, glm::min(second, third)), glm::max(first, glm::max(second, third))};
}

} // namespace

void ShaderOutLine::Outline1(MeshBuilder& vh, Color effectColor, Vector2 effectDistance)
{
    if (vh.VertexCount() % 4 != 0)
        return;
    // The whole part carries one channel and the fraction another, so the first must be whole.
    const Color32 bytes = effectColor;
    // The factor 0.9 keeps a full channel from carrying into the whole part: red 1 and blue 1 give
    // 255.9, not 256.
    const Vector2 packed(bytes.r + 0.9f * effectColor.b, bytes.g + 0.9f * effectColor.a);
    const Vector2 growth = glm::abs(effectDistance) * 0.1f;
    for (int first = 0; first < vh.VertexCount(); first += 4) {
        const std::span<Vertex> quad = vh.Vertices().subspan(first, 4);
        // Both ranges are copies taken before the loop moves the vertices, so all four corners
        // grow from the same centre.
        const auto [min, max] = RangeOf(quad, &Vertex::Position);
        const auto [uvMin, uvMax] = RangeOf(quad, &Vertex::Uv0);
        for (Vertex& vertex : quad) {
            // A distance of 1 in x gives a growth of 0.1, so a quad 20 wide becomes 22 wide. The
            // same factor applies to its height.
            vertex.Position += (vertex.Position - Vector3((min + max) * 0.5f, 0)) * growth.x;
            vertex.Uv0 += (vertex.Uv0 - (uvMin + uvMax) * 0.5f) * growth.y;
            vertex.Uv1 = uvMin;
            vertex.Uv2 = uvMax;
            vertex.Uv3 = packed;
        }
    }
}

void ShaderOutLine::ModifyMesh(MeshBuilder& mesh)
{
    if (IsActive())
        Outline1(mesh, EffectColor(), EffectDistance());
}

Ref<Material> ShaderOutLine::GetModifiedMaterial(const Ref<Material>& material)
{
    if (!IsActive())
        return material;
    // Loaded at first use and then kept; a load that gives null is tried again at the next call.
    if (!shaderMaterial)
        shaderMaterial = ZPResources::Load<Material>("mat_ui_outline");
    return shaderMaterial;
}

// The canvas has to pass on the extra texture coordinates, as `Outline1` leaves its data in Uv1 to
// Uv3.
void ShaderOutLine::Start()
{
    const Ref<Graphic> graphic = GetGraphic();
    if (const Ref<Canvas> canvas = graphic ? graphic->GetCanvas() : nullptr)
        canvas->AdditionalShaderChannels = AllExtraTextureCoordinates;
}

void ShaderOutLine::SetGraphicDirty() const
{
    if (const Ref<Graphic> graphic = GetGraphic())
        graphic->SetAllDirty();
}

} // namespace Zeph
