#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Sound.h"

#include <memory>

namespace Zeph::Engine {

class SoundBuffer;

/// A sound asset, decoded whole when it is loaded. Main thread only.
class AudioClip : public Asset {
public:
    explicit AudioClip(Sound sound);

    /// In seconds.
    float Length() const { return _length; }

    /// The sound on the audio device, which must be open.
    std::shared_ptr<const SoundBuffer> Buffer();

private:
    /// Emptied once the device has its own copy.
    Sound _sound;
    float _length;
    std::shared_ptr<const SoundBuffer> _buffer;
};

} // namespace Zeph::Engine
