/*
 * Ties each OpenAL buffer or source to the lifetime of one C++ object, and lets several voices
 * share one uploaded buffer.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace Zeph::Engine {

SoundBuffer::SoundBuffer(const Sound& sound)
{
    alGenBuffers(1, &_id);
    alBufferData(_id, sound.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.Samples.data(),
        static_cast<ALsizei>(sound.Samples.size() * sizeof(int16_t)), sound.Frequency);
}

SoundBuffer::~SoundBuffer()
{
    alDeleteBuffers(1, &_id);
}

Voice::Voice(std::shared_ptr<const SoundBuffer> buffer) : _buffer(std::move(buffer))
{
    alGenSources(1, &_id);
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->Id()));
}

Voice::~Voice()
{
    // The source goes first; _buffer is released only after this body, so the buffer is no longer
    // attached if it is then deleted.
    alDeleteSources(1, &_id);
}

void Voice::Configure(float gain, float pitch, bool loop)
{
    alSourcef(_id, AL_GAIN, gain);
    alSourcef(_id, AL_PITCH, pitch);
    alSourcei(_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::PlayFrom(double seconds)
{
    alSourcef(_id, AL_SEC_OFFSET, static_cast<float>(seconds));
    alSourcePlay(_id);
}

} // namespace Zeph::Engine
