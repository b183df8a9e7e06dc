#pragma once

#include "engine/audio/Sound.h"

#include <memory>

namespace Zeph::Engine {

/// A sound as the open audio device holds it. Main thread only.
class SoundBuffer {
public:
    explicit SoundBuffer(const Sound& sound);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
};

/// One playing of a sound on the open audio device, cut off when the voice ends. It stays silent when the device has
/// no voice left. Main thread only.
class Voice {
public:
    explicit Voice(std::shared_ptr<const SoundBuffer> buffer);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Configure(float gain, float pitch, bool loop);
    void PlayFrom(double seconds);

private:
    /// The device refuses to free a buffer that a voice still uses.
    std::shared_ptr<const SoundBuffer> _buffer;
    unsigned _id = 0;
};

} // namespace Zeph::Engine
