#pragma once

#include "engine/render/device/RenderDevice.h"

#include <memory>

/// The device that the process draws with. Main thread only.
namespace Zeph::Engine::Device {

/// Work handed to the device since the process began.
struct Counters {
    int64_t DrawCalls = 0;
    int64_t MeshUploads = 0;
    int64_t TextureUploads = 0;
};

RenderDevice& Current();

/// Replaces the device; none brings the null device back.
void Set(std::unique_ptr<RenderDevice> device);

/// Changes whenever the device does.
uint32_t Generation();

Counters& Work();

} // namespace Zeph::Engine::Device
