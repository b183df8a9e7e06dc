/*
 * Pairs an id with the generation of its device, so an id from a replaced device is never released
 * into the new one.
 */
#include "engine/render/device/DeviceHandle.h"

#include "engine/render/device/Device.h"

namespace Zeph::Engine {

DeviceHandle::operator bool() const
{
    return _id != 0 && _generation == Device::Generation();
}

void DeviceHandle::Reset(uint32_t id)
{
    if (*this)
        Device::Current().Release(_id);
    _id = id;
    _generation = Device::Generation();
}

} // namespace Zeph::Engine
