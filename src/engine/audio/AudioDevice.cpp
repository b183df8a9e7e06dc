/*
 * Holds the process's one OpenAL device and its mute state. Whichever output opens first stays:
 * OpenDefault then merely reports success, and OpenLoopback succeeds only if the open device is
 * the loopback one.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Error.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace Zeph::Engine::AudioDevice {
namespace {

// Never closed: sources and clips may still release their voices and buffers while the process exits.
ALCdevice* openDevice = nullptr;
bool isLoopback = false;
// Kept apart from the device, so that muting works before one is open; Adopt applies it.
bool isMuted = true;

// Makes the device the open one. Without a context it is closed again and nothing changes, so
// another attempt can follow.
bool Adopt(ALCdevice* device, const ALCint* attributes)
{
    if (!device)
        return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    openDevice = device;
    SetMuted(isMuted);
    return true;
}

} // namespace

bool OpenDefault()
{
    return IsOpen() || Adopt(alcOpenDevice(nullptr), nullptr);
}

bool OpenLoopback()
{
    static constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackFrequency, 0};
    if (!IsOpen())
        isLoopback = Adopt(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
    return isLoopback;
}

void Render(std::span<float> samples)
{
    if (!isLoopback)
        throw InvalidOperationError("Only the loopback audio device can be rendered.");
    // The call counts frames, which equals the number of samples because the output is mono.
    alcRenderSamplesSOFT(openDevice, samples.data(), static_cast<ALCsizei>(samples.size()));
}

bool IsOpen()
{
    return openDevice != nullptr;
}

void SetMuted(bool muted)
{
    isMuted = muted;
    if (IsOpen())
        alListenerf(AL_GAIN, muted ? 0 : 1);
}

} // namespace Zeph::Engine::AudioDevice
