#include "support/AudioOutput.h"

#include "engine/audio/AudioDevice.h"

#include <stdexcept>
#include <vector>

namespace Zeph::Testing {

AudioOutput::AudioOutput()
{
    if (!Engine::AudioDevice::OpenLoopback())
        throw std::runtime_error("The loopback audio device did not open");
}

float AudioOutput::Level(float seconds) const
{
    // In two parts, because the device ramps to a new gain over the first block that it mixes.
    std::vector<float> samples(static_cast<size_t>(seconds * Engine::AudioDevice::LoopbackFrequency / 2));
    Engine::AudioDevice::Render(samples);
    Engine::AudioDevice::Render(samples);
    return samples.back();
}

} // namespace Zeph::Testing
