/*
 * Mutes the device whenever the number of enabled listeners, counted over all instances, is 0.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace Zeph::Engine {
namespace {

int enabledCount = 0;

} // namespace

void AudioListener::OnEnable()
{
    AudioDevice::SetMuted(++enabledCount == 0);
}

void AudioListener::OnDisable()
{
    AudioDevice::SetMuted(--enabledCount == 0);
}

} // namespace Zeph::Engine
