/*
 * Keeps the decoded sound until Buffer is first called, then hands it over and shares that one
 * buffer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Voice.h"

namespace Zeph::Engine {

// The length is stored because Buffer empties the sound.
AudioClip::AudioClip(Sound sound) : _sound(std::move(sound)), _length(static_cast<float>(_sound.Seconds())) {}

std::shared_ptr<const SoundBuffer> AudioClip::Buffer()
{
    if (!_buffer)
        _buffer = std::make_shared<SoundBuffer>(std::exchange(_sound, {}));
    return _buffer;
}

} // namespace Zeph::Engine
