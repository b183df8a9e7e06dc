#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/object/Component.h"

#include <optional>

namespace Zeph::Engine {

/// Plays one clip at a time, without a position in space. It keeps time by the engine's real-time clock, so it behaves
/// alike with and without an audio device and needs no work per frame. Disabling it stops it. Main thread only.
class AudioSource : public Component {
public:
    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(const Ref<AudioClip>& clip);

    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    float Pitch() const { return _pitch; }
    /// The playing speed, clamped to 0..3.
    void SetPitch(float pitch);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    bool IsPlaying() const;
    /// Seconds into the clip; 0 when stopped.
    float PlaybackTime() const;

    /// Goes on after a pause; otherwise starts from the beginning, even while playing.
    void Play();
    void Pause();
    void Stop();

    /// Whether the source plays whenever it is enabled with a clip.
    bool PlayOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    /// Not wrapped around for a looping source.
    double Position() const;
    /// Brings the stored position up to now, before the pitch or looping that it depends on changes.
    void Settle();
    void ConfigureVoice();

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;

    double _position = 0;
    /// The real time at which `_position` held; nothing while paused or stopped.
    std::optional<double> _since;
    std::optional<Voice> _voice;
};

} // namespace Zeph::Engine
