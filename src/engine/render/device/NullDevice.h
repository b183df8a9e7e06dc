/*
 * Hands out ids and ignores the other calls, so code that creates and draws resources runs without
 * a graphics context. CreateProgram never looks at its sources and so reports no errors. Ids start
 * at 1 and are not reused, even after Release.
 */
#pragma once

#include "engine/render/device/RenderDevice.h"

namespace Zeph::Engine {

/// Accepts everything and draws nothing: the device until a window supplies a real one.
class NullDevice final : public RenderDevice {
public:
    DeviceId CreateTexture(const TextureDescription&) override { return ++_lastId; }
    void UploadTexture(DeviceId, int, int, const uint8_t*) override {}
    DeviceId CreateMesh() override { return ++_lastId; }
    void UploadMesh(DeviceId, std::span<const Vertex>, std::span<const uint32_t>) override {}
    DeviceId CreateProgram(const std::string&, const std::string&, std::span<const std::string>) override
    {
        return ++_lastId;
    }
    void Release(DeviceId) override {}
    void SetTarget(DeviceId, const PixelArea&) override {}
    void Clear(const std::optional<Color>&) override {}
    void Draw(const DrawCall&) override {}
    void Copy(DeviceId, const PixelArea&, DeviceId, const PixelArea&) override {}
    void Finish() override {}
    // Leaves the caller's pixels as they were, so their earlier contents remain.
    void ReadPixels(DeviceId, std::span<Color32>) override {}

private:
    DeviceId _lastId = 0;
};

} // namespace Zeph::Engine
