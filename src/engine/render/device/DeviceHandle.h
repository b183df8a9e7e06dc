#pragma once

#include <cstdint>

namespace Zeph::Engine {

/// Owns one resource of the current device. It reads as empty once that device has been replaced, which tells its
/// holder to create the resource again.
class DeviceHandle {
public:
    DeviceHandle() = default;
    ~DeviceHandle() { Reset(); }
    DeviceHandle(const DeviceHandle&) = delete;
    DeviceHandle& operator=(const DeviceHandle&) = delete;

    explicit operator bool() const;
    uint32_t Id() const { return _id; }

    /// Frees the resource, and takes over `id` of the current device when one is given.
    void Reset(uint32_t id = 0);

private:
    uint32_t _id = 0;
    uint32_t _generation = 0;
};

} // namespace Zeph::Engine
