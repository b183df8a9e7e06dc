#pragma once

#include "base/Delegate.h"
#include "base/StringMap.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Routine.h"

namespace Zeph {

/// The channels. The first two loop and follow the music scale; the others follow the sound scale.
enum class AudioType { AS_Bgm, AS_Ambient, AS_Operation, AS_Tip, AS_Battle, AM_Max };

/// The app's sound player: one audio source per channel, and a cache of clips. Fades take real time and waits game
/// time; a fade that is under way is never cancelled. Asking anything of a type without a channel does nothing. Main
/// thread only.
class AudioManager : public Engine::Component {
public:
    /// Null until start-up has added the manager. Spelled as script code knows it.
    static Engine::Ref<AudioManager> Instace();

    /// Told the clip's name and 1 at every attempt to load one.
    static inline Action<String, int> CounterFunc;

    /// A negative scale counts as 0. Setting the first two to 0 pauses their channel, and above 0 resumes it.
    float BgmVolume() const { return _bgmVolumeScale; }
    void SetBgmVolume(float scale);
    /// Holds until the next play or volume change on the ambient channel, which use the music scale.
    float AmbientVolume() const { return _ambientVolumeScale; }
    void SetAmbientVolume(float scale);
    float SoundVolume() const { return _soundVolumeScale; }
    void SetSoundVolume(float scale);

    float BgmPitch() const { return PitchOf(AudioType::AS_Bgm); }
    void SetBgmPitch(float pitch) { SetAudioSourcePitch(AudioType::AS_Bgm, pitch); }
    float AmbientPitch() const { return PitchOf(AudioType::AS_Ambient); }
    void SetAmbientPitch(float pitch) { SetAudioSourcePitch(AudioType::AS_Ambient, pitch); }

    /// Plays nothing for a clip that cannot be loaded, and starts nothing while the channel's scale is 0. A new clip
    /// with a fade first fades out what is playing (or, with `forceWaitStop`, waits as long), then waits `delayTime`
    /// and fades in; without a fade it starts at once.
    void PlaySound(AudioType sourceType, const String& soundId, float volume = 1, float delayTime = 0,
        float fadeDuration = 0, float pitch = 1, bool forceWaitStop = true);
    /// The same on a source of the caller's, under the sound scale.
    void PlaySound(const Engine::Ref<Engine::AudioSource>& audio, const String& soundId, float volume = 1,
        float delayTime = 0, float fadeDuration = 0, float pitch = 1, bool forceWaitStop = true);

    /// The forms that name the clip by its number.
    template <class Target, class... Options>
    void PlaySound(const Target& target, int soundId, Options... options)
    {
        PlaySound(target, GetClipName(soundId), options...);
    }

    void PauseSound(AudioType sourceType);
    void ResumeSound(AudioType sourceType);
    void StopSound(AudioType sourceType, float fadeDuration = 0.25f);
    void StopAll();
    bool IsPlaying(AudioType sourceType) const;

    void SetAudioSourcePitch(AudioType sourceType, float pitch);
    void SetAudioSourceVolume(AudioType sourceType, float volume);
    void SetAudioSourceMode(AudioType sourceType, bool isLoop);

    static String GetClipName(int soundId);
    static String GetClipName(const String& soundId) { return soundId; }
    /// Null, after the resource manager has logged why, for a clip that cannot be loaded.
    Engine::Ref<Engine::AudioClip> GetClipInfo(const String& clipName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct AudioSourceInfo {
        Engine::Ref<Engine::AudioSource> Source;
        /// AM_Max for a source of the caller's.
        AudioType Type = AudioType::AM_Max;
        /// As last asked for, before scaling.
        float Volume = 1;
    };

    struct Playing {
        Engine::Ref<Engine::AudioClip> Clip;
        float Volume;
        float DelayTime;
        float FadeDuration;
        float Pitch;
        bool ForceWaitStop;
    };

    using Channel = std::shared_ptr<AudioSourceInfo>;

    /// Null for a type without a channel, and for a channel whose source is gone.
    Channel ChannelOf(AudioType sourceType) const;
    float PitchOf(AudioType sourceType) const;
    float ScaleOf(const AudioSourceInfo& channel) const;
    void ApplyMusicScale(AudioType sourceType, float scale);

    void Play(const Channel& channel, const Playing& playing);
    Engine::Routine FadeIn(Channel channel, Playing playing);
    Engine::Routine FadeOut(Channel channel, float fadeDuration);

    std::vector<Channel> _channels;
    StringMap<Engine::Ref<Engine::AudioClip>> _clips;
    float _bgmVolumeScale = 1;
    float _ambientVolumeScale = 1;
    float _soundVolumeScale = 1;
};

} // namespace Zeph
