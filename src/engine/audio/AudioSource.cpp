/*
 * Derives the playing position from a stored position, the clock time at which it held, and the
 * pitch. The voice exists only if a device was open at Play; it is what sounds, but it is never
 * asked for the time. Whatever changes the pitch or looping must call Settle first.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/host/Time.h"

#include <algorithm>
#include <cmath>

namespace Zeph::Engine {
namespace {

constexpr float MaxPitch = 3;

/// NaN gives 0.
float ClampFromZero(float value, float greatest)
{
    return value > 0 ? std::min(value, greatest) : 0;
}

} // namespace

void AudioSource::SetClip(const Ref<AudioClip>& clip)
{
    if (clip != _clip)
        Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume)
{
    _volume = ClampFromZero(volume, 1);
    ConfigureVoice();
}

void AudioSource::SetPitch(float pitch)
{
    // At position 2 with pitch 1, a change to pitch 2 after 3 seconds must go on from 5. Without
    // this, the new pitch would count for the past too and give 8.
    Settle();
    _pitch = ClampFromZero(pitch, MaxPitch);
    ConfigureVoice();
}

void AudioSource::SetLoop(bool loop)
{
    // A looping clip of 4 seconds at position 10 is brought back to 2; otherwise it would count as
    // ended once looping is off.
    Settle();
    _loop = loop;
    ConfigureVoice();
}

bool AudioSource::IsPlaying() const
{
    return _since && _clip && (_loop || Position() < _clip->Length());
}

float AudioSource::PlaybackTime() const
{
    if (!_clip || (_since && !IsPlaying()))
        return 0;
    return static_cast<float>(std::fmod(Position(), _clip->Length()));
}

void AudioSource::Play()
{
    if (!_clip || !IsActiveAndEnabled())
        return;
    // A start time means playing or played to the end, so begin anew. After a pause there is none,
    // and the stored position is kept.
    if (_since)
        _position = 0;
    _since = Time::PreciseRealtime();
    if (AudioDevice::IsOpen()) {
        _voice.emplace(_clip->Buffer());
        ConfigureVoice();
        _voice->PlayFrom(_position);
    }
}

void AudioSource::Pause()
{
    // Read before Stop, which sets the position to 0.
    const float position = PlaybackTime();
    Stop();
    _position = position;
}

void AudioSource::Stop()
{
    _position = 0;
    _since.reset();
    _voice.reset();
}

void AudioSource::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

double AudioSource::Position() const
{
    return _since ? _position + (Time::PreciseRealtime() - *_since) * _pitch : _position;
}

void AudioSource::Settle()
{
    if (IsPlaying()) {
        _position = PlaybackTime();
        _since = Time::PreciseRealtime();
    } else if (_since) {
        // The clip has run out, so a later change of pitch or looping cannot revive it.
        Stop();
    }
}

void AudioSource::ConfigureVoice()
{
    if (_voice)
        _voice->Configure(_volume, _pitch, _loop);
}

} // namespace Zeph::Engine
