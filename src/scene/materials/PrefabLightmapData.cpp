/*
 * Merges the template's lightmaps into the scene's shared list and translates each renderer's
 * index from the template's list to the scene's. CheckData runs before the list is touched, so
 * rejected data leaves it as it was.
 */
#include "scene/materials/PrefabLightmapData.h"

#include "base/Format.h"
#include "engine/render/renderers/LightmapSettings.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

void PrefabLightmapData::Awake()
{
    if (m_RendererInfo.empty())
        return;
    CheckData();

    std::vector<LightmapData>& lightmaps = LightmapSettings::Lightmaps;
    const int present = static_cast<int>(lightmaps.size());
    std::vector<int> slots;
    // Searches just the entries that were there at the start, from the last down. If the scene has
    // three, and the template's first map is found at 1 while its second is new, slots becomes {1,
    // 3}, and a renderer with lightmapIndex 1 gets 3.
    for (size_t i = 0; i < m_Lightmaps.size(); ++i) {
        int slot = present - 1;
        while (slot >= 0 && lightmaps[slot].LightmapColor != m_Lightmaps[i])
            --slot;
        if (slot < 0) {
            slot = static_cast<int>(lightmaps.size());
            lightmaps.push_back({m_Lightmaps[i], m_Lightmaps2[i]});
        }
        slots.push_back(slot);
    }
    for (const RendererInfo& info : m_RendererInfo) {
        info.renderer->LightmapIndex = slots[info.lightmapIndex];
        info.renderer->LightmapScaleOffset = info.lightmapOffsetScale;
    }
}

void PrefabLightmapData::CheckData()
{
    if (m_Lightmaps2.size() < m_Lightmaps.size())
        RejectSceneData(*this, "m_Lightmaps2 is shorter than m_Lightmaps");
    for (const RendererInfo& info : m_RendererInfo) {
        Required(*this, info.renderer, "a renderer of m_RendererInfo");
        // The cast makes a negative index huge, so this test covers both ends.
        if (static_cast<size_t>(info.lightmapIndex) >= m_Lightmaps.size())
            RejectSceneData(*this, Format("m_Lightmaps has no entry {0}", info.lightmapIndex));
    }
}

} // namespace Zeph
