#include "engine/render/device/Device.h"

#include "engine/render/device/NullDevice.h"

namespace Zeph::Engine::Device {
namespace {

// Never deleted at exit, when objects with static lifetime may still release resources.
RenderDevice* current = nullptr;
uint32_t generation = 0;
Counters counters;

} // namespace

RenderDevice& Current()
{
    if (!current)
        current = new NullDevice;
    return *current;
}

void Set(std::unique_ptr<RenderDevice> device)
{
    delete current;
    current = device.release();
    ++generation;
}

uint32_t Generation()
{
    return generation;
}

Counters& Work()
{
    return counters;
}

} // namespace Zeph::Engine::Device
