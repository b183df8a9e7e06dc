/*
 * Turns a rendering mode into blend factors, keyword and queue through one table, and writes alpha
 * into a material's colour. SwitchRenderingMode and SetAlpha both walk the list from Materials and
 * pass over null entries. A switch sets the mode first and then, if `_enableInit` is set, the
 * alpha, so it replaces what SetAlpha wrote before.
 */
#include "scene/materials/ModelAlpha.h"

#include "engine/object/SceneObject.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

namespace {

struct ModeSettings {
    BlendFactor Source;
    BlendFactor Destination;
    const char* Keyword;
    int Queue;
};

/// Indexed by rendering mode.
constexpr ModeSettings Modes[] = {
    {BlendFactor::One, BlendFactor::Zero, nullptr, RenderQueues::FromShader},
    {BlendFactor::One, BlendFactor::Zero, "_ALPHATEST_ON", RenderQueues::AlphaTest},
    {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, "_ALPHABLEND_ON", RenderQueues::Transparent},
    {BlendFactor::One, BlendFactor::OneMinusSrcAlpha, "_ALPHAPREMULTIPLY_ON", RenderQueues::Transparent},
};

void SetMaterialAlpha(Material& material, float alpha)
{
    if (!material.HasProperty("_Color"))
        return;
    Color color = material.GetColor("_Color");
    color.a = alpha;
    material.SetColor("_Color", color);
}

} // namespace

void ModelAlpha::SetMaterialRenderingMode(const Ref<Material>& material, RenderingMode renderingMode)
{
    // A negative value becomes a huge index, so the one comparison rejects values on both sides of
    // the table. The rows must stay in the order of RenderingMode: Fade is 2 and picks the
    // SrcAlpha row.
    const auto index = static_cast<size_t>(renderingMode);
    if (index >= std::size(Modes))
        return;
    const ModeSettings& mode = Modes[index];
    material->SetFloat("_SrcBlend", static_cast<float>(mode.Source));
    material->SetFloat("_DstBlend", static_cast<float>(mode.Destination));
    material->SetFloat("_ZWrite", 1);
    // Clears the keywords of all modes before setting the new one. Otherwise a change from Cutout
    // to Fade would leave "_ALPHATEST_ON" enabled beside "_ALPHABLEND_ON".
    for (const ModeSettings& other : Modes) {
        if (other.Keyword)
            material->DisableKeyword(other.Keyword);
    }
    if (mode.Keyword)
        material->EnableKeyword(mode.Keyword);
    material->SetRenderQueue(mode.Queue);
}

void ModelAlpha::SwitchRenderingMode(RenderingMode mode)
{
    for (const Ref<Material>& material : Materials()) {
        if (!material || !material->HasProperty("_SrcBlend") || !material->HasProperty("_DstBlend"))
            continue;
        SetMaterialRenderingMode(material, mode);
        if (_enableInit)
            SetMaterialAlpha(*material, _initAlpha);
    }
}

void ModelAlpha::SetAlpha(float alpha)
{
    for (const Ref<Material>& material : Materials()) {
        if (material)
            SetMaterialAlpha(*material, alpha);
    }
}

// The list belongs to the renderer, so the reference must not outlive it; the callers here walk it
// at once.
const std::vector<Ref<Material>>& ModelAlpha::Materials()
{
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        RejectSceneData(*this, "the object has no MeshRenderer");
    return renderer->Materials();
}

} // namespace Zeph
