/*
 * Plays sounds on a fixed set of channels, one audio source for each type, and on sources that
 * callers bring along. PlaySound gets the clip from the cache or loads it, and Play then either
 * starts it at once or leaves it to the FadeIn routine, which may first await FadeOut. A channel
 * remembers its volume unscaled, and the scale of its group is multiplied in whenever the source
 * is set. Routines run on over many frames, so they test the source again after each wait.
 */
#include "core/audio/AudioManager.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/audio/AudioListener.h"
#include "engine/host/Time.h"
#include "resources/ZPResources.h"

namespace Zeph {

using namespace Engine;

namespace {

Ref<AudioManager> instance;

bool IsMusic(AudioType type)
{
    return type == AudioType::AS_Bgm || type == AudioType::AS_Ambient;
}

/// How far a fade has come, from 0 on.
class FadeProgress {
public:
    // The clock starts at construction. Half a second into a fade of 2 seconds gives 0.25, and
    // later values go past 1. The duration must not be 0, since it is the divisor; fades are
    // started only for durations above 0.
    explicit FadeProgress(float duration) : _duration(duration) {}

    float operator()() const { return static_cast<float>(Time::PreciseRealtime() - _start) / _duration; }

private:
    double _start = Time::PreciseRealtime();
    float _duration;
};

} // namespace

Ref<AudioManager> AudioManager::Instace()
{
    return instance;
}

void AudioManager::Awake()
{
    // The order matters: ChannelOf uses the number of a type as the index into this list.
    for (int number = 0; number < static_cast<int>(AudioType::AM_Max); ++number) {
        const AudioSourceInfo channel{GetSceneObject()->AddComponent<AudioSource>(), AudioType{number}};
        channel.Source->SetLoop(IsMusic(channel.Type));
        _channels.push_back(std::make_shared<AudioSourceInfo>(channel));
    }
    GetSceneObject()->GetOrAddComponent<AudioListener>();
    instance = this;
}

void AudioManager::OnDestroy()
{
    // The list is emptied first, so ChannelOf finds nothing from here on. Routines that still run
    // keep their channel alive through their own shared pointer.
    for (const Channel& channel : std::exchange(_channels, {})) {
        if (channel->Source)
            channel->Source->SetClip(nullptr);
    }
}

void AudioManager::SetBgmVolume(float scale)
{
    _bgmVolumeScale = std::max(0.0f, scale);
    ApplyMusicScale(AudioType::AS_Bgm, _bgmVolumeScale);
}

void AudioManager::SetAmbientVolume(float scale)
{
    _ambientVolumeScale = std::max(0.0f, scale);
    ApplyMusicScale(AudioType::AS_Ambient, _ambientVolumeScale);
}

void AudioManager::SetSoundVolume(float scale)
{
    _soundVolumeScale = std::max(0.0f, scale);
    // Starts from the remembered volume, so that scales do not pile up: a volume of 0.5 gives 0.4
    // at scale 0.8, and 0.5 again at scale 1. At scale 0 these channels play on silently, whereas
    // music is paused.
    for (const Channel& channel : _channels) {
        if (!IsMusic(channel->Type))
            SetAudioSourceVolume(channel->Type, channel->Volume);
    }
}

void AudioManager::PlaySound(AudioType sourceType, const String& soundId, float volume, float delayTime,
    float fadeDuration, float pitch, bool forceWaitStop)
{
    if (const Channel channel = ChannelOf(sourceType))
        Play(channel, {GetClipInfo(soundId), volume, delayTime, fadeDuration, pitch, forceWaitStop});
}

void AudioManager::PlaySound(const Ref<AudioSource>& audio, const String& soundId, float volume, float delayTime,
    float fadeDuration, float pitch, bool forceWaitStop)
{
    if (!audio)
        throw Error("the audioSource is null!");
    // The channel made here is not in the list, so a later SetSoundVolume does not reach this
    // source.
    Play(std::make_shared<AudioSourceInfo>(AudioSourceInfo{audio}),
        {GetClipInfo(soundId), volume, delayTime, fadeDuration, pitch, forceWaitStop});
}

void AudioManager::PauseSound(AudioType sourceType)
{
    if (IsPlaying(sourceType))
        ChannelOf(sourceType)->Source->Pause();
}

void AudioManager::ResumeSound(AudioType sourceType)
{
    if (const Channel channel = ChannelOf(sourceType); channel && !channel->Source->IsPlaying())
        channel->Source->Play();
}

void AudioManager::StopSound(AudioType sourceType, float fadeDuration)
{
    if (!IsPlaying(sourceType))
        return;
    if (fadeDuration > 0)
        StartRoutine(FadeOut(ChannelOf(sourceType), fadeDuration));
    else
        ChannelOf(sourceType)->Source->Stop();
}

void AudioManager::StopAll()
{
    for (const Channel& channel : _channels) {
        if (channel->Source)
            channel->Source->Stop();
    }
}

bool AudioManager::IsPlaying(AudioType sourceType) const
{
    const Channel channel = ChannelOf(sourceType);
    return channel && channel->Source->IsPlaying();
}

void AudioManager::SetAudioSourcePitch(AudioType sourceType, float pitch)
{
    if (const Channel channel = ChannelOf(sourceType))
        channel->Source->SetPitch(pitch);
}

void AudioManager::SetAudioSourceVolume(AudioType sourceType, float volume)
{
    if (const Channel channel = ChannelOf(sourceType)) {
        channel->Volume = volume;
        channel->Source->SetVolume(volume * ScaleOf(*channel));
    }
}

void AudioManager::SetAudioSourceMode(AudioType sourceType, bool isLoop)
{
    if (const Channel channel = ChannelOf(sourceType))
        channel->Source->SetLoop(isLoop);
}

String AudioManager::GetClipName(int soundId)
{
    return Format("Audio/{0}", soundId);
}

// A clip that failed to load is not cached, so the next call tries again. CounterFunc hears of
// loads and not of cache hits.
Ref<AudioClip> AudioManager::GetClipInfo(const String& clipName)
{
    if (clipName.IsEmpty())
        return nullptr;
    // A cached clip is gone once a sweep has unloaded its bundle.
    if (const auto cached = _clips.find(clipName); cached != _clips.end() && cached->second)
        return cached->second;

    Ref<AudioClip> clip = ZPResources::Load<AudioClip>(clipName, false);
    if (clip)
        _clips[clipName] = clip;
    if (CounterFunc)
        CounterFunc(clipName, 1);
    return clip;
}

// Gives null for AM_Max, which is one past the end, for a negative number, which becomes a huge
// index, before Awake, and for a source that is gone. Callers therefore need only this one test.
AudioManager::Channel AudioManager::ChannelOf(AudioType sourceType) const
{
    const auto index = static_cast<size_t>(sourceType);
    return index < _channels.size() && _channels[index]->Source ? _channels[index] : nullptr;
}

float AudioManager::PitchOf(AudioType sourceType) const
{
    const Channel channel = ChannelOf(sourceType);
    return channel ? channel->Source->Pitch() : 1;
}

float AudioManager::ScaleOf(const AudioSourceInfo& channel) const
{
    return IsMusic(channel.Type) ? _bgmVolumeScale : _soundVolumeScale;
}

void AudioManager::ApplyMusicScale(AudioType sourceType, float scale)
{
    const Channel channel = ChannelOf(sourceType);
    if (!channel || scale == 0)
        return PauseSound(sourceType);
    // The volume is set before the channel resumes, so that it does not start at the old level.
    channel->Source->SetVolume(channel->Volume * scale);
    ResumeSound(sourceType);
}

void AudioManager::Play(const Channel& channel, const Playing& playing)
{
    const Ref<AudioSource>& source = channel->Source;
    if (!playing.Clip || !source)
        return;
    // A clip that is already in place is not faded in again, even with a duration.
    if (source->Clip() != playing.Clip && playing.FadeDuration > 0) {
        StartRoutine(FadeIn(channel, playing));
        return;
    }

    const float scale = ScaleOf(*channel);
    channel->Volume = playing.Volume;
    source->SetClip(playing.Clip);
    source->SetVolume(playing.Volume * scale);
    source->SetPitch(playing.Pitch);
    // Asking with a fade for the clip that is playing changes only volume and pitch; without a
    // fade it starts again. At scale 0 the clip is put in place but not started.
    const bool goesOnUndisturbed = playing.FadeDuration != 0 && source->IsPlaying();
    if (scale > 0 && !goesOnUndisturbed)
        source->Play();
}

// Takes its arguments by value, since the routine outlives the call that started it.
Routine AudioManager::FadeIn(Channel channel, Playing playing)
{
    const Ref<AudioSource> source = channel->Source;
    // Fading the old clip out takes the fade's duration. With ForceWaitStop an idle source waits
    // just as long, so the new clip starts at the same moment either way.
    if (source->IsPlaying())
        co_await FadeOut(channel, playing.FadeDuration);
    else if (playing.ForceWaitStop)
        co_await Seconds(playing.FadeDuration);
    if (!source)
        co_return;

    channel->Volume = playing.Volume;
    source->SetPitch(playing.Pitch);
    source->SetClip(playing.Clip);
    const bool isCallers = channel->Type == AudioType::AM_Max;
    const float scaleAtStart = ScaleOf(*channel);
    if (!isCallers && scaleAtStart == 0) {
        source->SetVolume(0);
        co_return;
    }

    co_await Seconds(playing.DelayTime);
    if (source)
        source->Play();
    for (const FadeProgress progress(playing.FadeDuration); source;) {
        const float level = std::min(progress(), 1.0f);
        // A quarter of the way in, a volume of 0.8 at scale 0.5 gives 0.25 * 0.8 * 0.5 = 0.1. The
        // level is capped at exactly 1, so the comparison below is sure to end the fade.
        source->SetVolume(level * channel->Volume * (isCallers ? _soundVolumeScale : scaleAtStart));
        if (level == 1)
            co_return;
        co_await NextFrame();
    }
}

// Leaves the channel's remembered volume alone, so the next clip or scale change starts from the
// full value.
Routine AudioManager::FadeOut(Channel channel, float fadeDuration)
{
    const Ref<AudioSource> source = channel->Source;
    for (const FadeProgress progress(fadeDuration); source && progress() < 1;) {
        // Under the music scale, whatever the channel.
        source->SetVolume((1 - progress()) * channel->Volume * _bgmVolumeScale);
        co_await NextFrame();
    }
    if (source)
        source->Stop();
}

} // namespace Zeph
