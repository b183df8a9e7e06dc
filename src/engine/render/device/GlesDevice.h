#pragma once

#include "engine/render/device/RenderDevice.h"

#include <memory>

namespace Zeph::Engine {

/// The device that draws with OpenGL ES 3. A context must be current on the main thread for as long as it lives,
/// and takes the device's resources with it when it ends.
std::unique_ptr<RenderDevice> CreateGlesDevice();

} // namespace Zeph::Engine
