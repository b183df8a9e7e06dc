/*
 * Plays clips of a constant level through AudioManager and measures the mixed output, so that
 * volumes and fades show up as plain numbers. The tests step the engine's time and compare the
 * measured level with the product of clip level, volume scales and progress of the fade.
 */
#include "core/Bindings.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundTrigger.h"
#include "engine/canvas/controls/Button.h"
#include "engine/reflect/Registry.h"
#include "resources/ZPResources.h"
#include "resources/bundles/ZpResUnit.h"
#include "support/AudioOutput.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"
#include "support/Wav.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace Engine;
using namespace testing;
using enum AudioType;

// The levels that the tests expect lie 0.2 or more apart, so this can't confuse two of them.
constexpr float Tolerance = 0.03f;

/// The clip "Audio/8" has the level 0.8 and "Audio/4" the level 0.4, both for 4 seconds.
class Sounds : public Testing::EngineTest {
protected:
    Sounds()
    {
        Registry::Global().Include(RegisterCoreBindings);
        _content.Add("Audio/8.wav", Testing::LevelWavFile(0.8f, 4));
        _content.Add("Audio/4.wav", Testing::LevelWavFile(0.4f, 4));
        _content.Pack();
    }

    float LevelAfter(float seconds)
    {
        Testing::StepSeconds(seconds);
        return _output.Level(0.1f);
    }

    Testing::TestContent _content;
    Testing::AudioOutput _output;
    Ref<AudioManager> _audio = SceneObject::Create()->AddComponent<AudioManager>();
};

TEST_F(Sounds, ChannelsFollowTheirOwnScale)
{
    // The clip gives 0.8 * 0.5 = 0.4. The last argument is a wait that takes effect only with a
    // fade, so the sound starts at once.
    _audio->PlaySound(AS_Bgm, 8, 0.5f, 9.0f);
    _audio->PlaySound(AS_Tip, "Audio/4");
    EXPECT_NEAR(LevelAfter(0), 0.4 + 0.4, Tolerance);
    // A negative volume silences the sound channels like zero. What is playing runs on unheard,
    // and a new sound does not start.
    _audio->SetSoundVolume(-1);
    EXPECT_NEAR(LevelAfter(0), 0.4, Tolerance);
    EXPECT_TRUE(_audio->IsPlaying(AS_Tip));
    _audio->PlaySound(AS_Battle, 8);
    EXPECT_FALSE(_audio->IsPlaying(AS_Battle));

    _audio->SetBgmVolume(0);
    EXPECT_FALSE(_audio->IsPlaying(AS_Bgm));
    _audio->SetBgmVolume(0.5f);
    // Five seconds are more than the clip's four, so the music must have looped while the tip has
    // ended. The level is 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(LevelAfter(5), 0.2, Tolerance);
    EXPECT_TRUE(_audio->IsPlaying(AS_Bgm));
    EXPECT_FALSE(_audio->IsPlaying(AS_Tip));
    _audio->StopAll();
    _audio->PlaySound(AM_Max, 8);
    EXPECT_NEAR(LevelAfter(0), 0, Tolerance);
}

TEST_F(Sounds, AFadeTakesTheOldClipOutWaitsAndBringsTheNewOneIn)
{
    _audio->PlaySound(AS_Bgm, 8);
    // The wait is 0.5 and the fade 1 second each way. At 0.25 the old clip is at 0.8 * 0.75 = 0.6,
    // from 1 to 1.5 there is silence, at 2 the new clip is halfway at 0.2, and from 2.5 on it has
    // its full 0.4.
    _audio->PlaySound(AS_Bgm, "Audio/4", 1, 0.5f, 1);
    EXPECT_NEAR(LevelAfter(0.25f), 0.6, Tolerance);
    EXPECT_NEAR(LevelAfter(1), 0, Tolerance);
    EXPECT_FALSE(_audio->IsPlaying(AS_Bgm));
    EXPECT_NEAR(LevelAfter(0.75f), 0.2, Tolerance);
    EXPECT_NEAR(LevelAfter(1), 0.4, Tolerance);

    _audio->StopSound(AS_Bgm, 1);
    EXPECT_NEAR(LevelAfter(0.5f), 0.2, Tolerance);
    Testing::StepSeconds(0.6f);
    // The time for fading out passes even though nothing plays: 0.5 out, 0.5 waiting and 0.5 in
    // make 1.5 seconds, so there is silence at 0.9 and the full level at 1.6.
    _audio->PlaySound(AS_Bgm, "Audio/8", 1, 0.5f, 0.5f);
    Testing::StepSeconds(0.9f);
    EXPECT_FALSE(_audio->IsPlaying(AS_Bgm));
    EXPECT_NEAR(LevelAfter(0.7f), 0.8, Tolerance);
}

TEST_F(Sounds, TheSameClipRestartsOnlyWithoutAFade)
{
    const Ref<AudioSource> own = SceneObject::Create()->AddComponent<AudioSource>();
    _audio->SetSoundVolume(0.5f);
    _audio->PlaySound(own, 8);
    Testing::StepSeconds(1);
    // With a fade the same clip plays on from where it is and only takes the new volume, 0.8 * 0.5
    // * 0.5 = 0.2.
    _audio->PlaySound(own, "Audio/8", 0.5f, 0, 1);
    EXPECT_NEAR(own->PlaybackTime(), 1, Tolerance);
    EXPECT_NEAR(LevelAfter(0), 0.2, Tolerance);
    _audio->PlaySound(own, 8);
    EXPECT_EQ(own->PlaybackTime(), 0);
    EXPECT_THAT(
        [&] { _audio->PlaySound(Ref<AudioSource>(), 8); }, ThrowsMessage<Error>(StrEq("the audioSource is null!")));
}

TEST_F(Sounds, EveryAttemptToLoadIsCountedAndASweptClipIsLoadedAgain)
{
    const Testing::LogCapture log;
    std::vector<String> counted;
    AudioManager::CounterFunc = [&](const String& name, int) { counted.push_back(name); };
    // The second 8 finds its clip loaded and is not counted, while the missing 5 is tried and
    // counted each time.
    for (const int id : {8, 8, 5, 5})
        _audio->PlaySound(AS_Tip, id);
    EXPECT_THAT(counted, ElementsAre("Audio/8", "Audio/5", "Audio/5"));
    EXPECT_THAT(log.Errors(), Contains("asset load4 null:audio/5:o_audio"));

    ZPResources::Unload("Audio/8");
    ZpResUnit::DoUnload();
    _audio->PlaySound(AS_Tip, 8);
    EXPECT_NEAR(LevelAfter(0), 0.8, Tolerance);
}

TEST_F(Sounds, ATriggerPlaysItsKeyOnAClickWhileItIsEnabled)
{
    _content.Add(
        "Ok.prefab", R"({"components": {"SoundTrigger": {"_soundType": "Audio/8", "m_volume": 0.5}, "Button": {}}})");
    _content.Pack();
    const Ref<SceneObject> ok = ZPResources::LoadInstance("Ok");
    ok->GetComponent<SoundTrigger>()->SetEnabled(false);
    ok->GetComponent<Button>()->OnClick.Invoke();
    EXPECT_FALSE(_audio->IsPlaying(AS_Operation));

    ok->GetComponent<SoundTrigger>()->SetEnabled(true);
    ok->GetComponent<Button>()->OnClick.Invoke();
    EXPECT_TRUE(_audio->IsPlaying(AS_Operation));
    EXPECT_NEAR(LevelAfter(0), 0.4, Tolerance);
}

} // namespace
} // namespace Zeph
