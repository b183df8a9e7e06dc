#pragma once

#include "base/String.h"
#include "engine/render/device/RenderDevice.h"

#include <memory>

namespace Zeph::Engine {

/// The device that draws with OpenGL ES 3. A context must be current on the main thread for as long as it lives,
/// and takes the device's resources with it when it ends. Linked programs are kept in `programCacheFolder`, unless
/// it is empty, for the devices of later runs.
std::unique_ptr<RenderDevice> CreateGlesDevice(String programCacheFolder = {});

} // namespace Zeph::Engine
