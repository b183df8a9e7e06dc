#pragma once

#include "engine/render/texture/Texture2D.h"

namespace Zeph::Engine {

struct LightmapData {
    Ref<Texture2D> LightmapColor;
    Ref<Texture2D> LightmapDir;
};

/// The baked light of the current scene. Main thread only.
struct LightmapSettings {
    /// What the lightmap indexes of renderers point into.
    static inline std::vector<LightmapData> Lightmaps;
};

} // namespace Zeph::Engine
