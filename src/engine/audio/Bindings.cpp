/*
 * Registers the audio classes with their saved and script-visible members, and the importer that
 * decodes sound files into clips. Importing needs no audio device: a clip's buffer is made when a
 * source first plays it with a device open.
 */
#include "engine/audio/Bindings.h"

#include "engine/assets/AssetImporters.h"
#include "engine/assets/Bindings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

void RegisterAudioBindings(Registry& registry)
{
    // AudioClip names Asset as its base, which these bindings register.
    registry.Include(RegisterAssetBindings);
    registry.Object<AudioClip, Asset>("Zeph.Engine.AudioClip").Property("Length", &AudioClip::Length);
    registry.Component<AudioListener>("Zeph.Engine.AudioListener");
    // Volume and Pitch are set through their setters, so a pitch of 5 ends up as 3.
    registry.Component<AudioSource>("Zeph.Engine.AudioSource")
        .SavedAndBound("Clip", &AudioSource::Clip, &AudioSource::SetClip)
        .SavedAndBound("Volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .SavedAndBound("Pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .SavedAndBound("Loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .SavedAndBound("PlayOnEnable", &AudioSource::PlayOnEnable)
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Property("PlaybackTime", &AudioSource::PlaybackTime)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop);

    // The extension only selects this importer. Decode tells Ogg from WAV by the first bytes and
    // throws when there are no samples.
    AssetImporters::Add<AudioClip>({".wav", ".ogg"},
        [](const AssetSource& source) -> Ref<Object> { return New<AudioClip>(Sound::Decode(source.Data())); });
}

} // namespace Zeph::Engine
