/*
 * Submits one mesh once per material and tracks which materials belong to the renderer. Submit
 * refreshes the lightmap properties before it calls Command, then reuses that one command for the
 * materials in order. Materials replaces shared entries in place, so SharedMaterials holds the
 * copies afterwards, while _copies remembers them for OnDestroy and _assigned exempts the one
 * given to SetMaterial.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/LightmapSettings.h"

#include <algorithm>

namespace Zeph::Engine {

Ref<Material> Renderer::SharedMaterial() const
{
    return SharedMaterials.empty() ? nullptr : SharedMaterials.front();
}

void Renderer::SetSharedMaterial(const Ref<Material>& material)
{
    if (SharedMaterials.empty())
        SharedMaterials.emplace_back();
    SharedMaterials.front() = material;
}

const std::vector<Ref<Material>>& Renderer::Materials()
{
    for (Ref<Material>& material : SharedMaterials) {
        // A material already copied or assigned is kept, so repeated calls copy nothing new. A
        // shared one that fills two slots gets two copies.
        if (material && material != _assigned && std::find(_copies.begin(), _copies.end(), material) == _copies.end())
            material = _copies.emplace_back(New<Material>(material));
    }
    return SharedMaterials;
}

Ref<Material> Renderer::GetMaterial()
{
    Materials();
    return SharedMaterial();
}

void Renderer::SetMaterial(const Ref<Material>& material)
{
    SetSharedMaterial(material);
    _assigned = material;
}

DrawCommand Renderer::Command(const Camera& camera)
{
    DrawCommand command{.Properties = &_properties,
        .ObjectToWorld = GetTransform()->LocalToWorldMatrix(),
        .SortingOrder = SortingOrder};
    Describe(command, camera);
    return command;
}

void Renderer::OnDestroy()
{
    // This includes copies that SetMaterial has since pushed out of the list.
    for (const Ref<Material>& copy : _copies)
        Destroy(copy);
}

void Renderer::Submit(DrawQueue& queue)
{
    if (!queue.Sees(GetSceneObject()->Layer()))
        return;
    ApplyLightmap();
    DrawCommand command = Command(*queue.GetCamera());
    for (const Ref<Material>& material : SharedMaterials) {
        if (command.Mesh && material) {
            command.Material = &*material;
            queue.Add(command);
        }
    }
}

void Renderer::ApplyLightmap()
{
    static const PropertyId color = PropertyToId("_Lightmap");
    static const PropertyId direction = PropertyToId("_LightmapDir");
    static const PropertyId scaleOffset = PropertyToId("_LightmapST");
    // The cast turns -1 into a huge number, so one comparison rules out both ends.
    const bool isLit = static_cast<size_t>(LightmapIndex) < LightmapSettings::Lightmaps.size();
    // An unlit renderer without earlier entries is left alone. One that has them goes on, so that
    // its old lightmap textures are replaced by none.
    if (!isLit && !_properties.Find(scaleOffset))
        return;
    const LightmapData lightmap = isLit ? LightmapSettings::Lightmaps[LightmapIndex] : LightmapData();
    _properties.Entry(color).Texture = lightmap.LightmapColor;
    _properties.Entry(direction).Texture = lightmap.LightmapDir;
    _properties.Entry(scaleOffset).Numbers = LightmapScaleOffset;
}

} // namespace Zeph::Engine
