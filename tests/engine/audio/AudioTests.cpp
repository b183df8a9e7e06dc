/*
 * Plays a clip of known levels and decodes sound files, comparing the results with numbers worked
 * out by hand. The fixture hands its tests a source that already has its clip, and time passes
 * either while the output level is read or when the engine is stepped. Because the two halves of
 * the clip differ in level, a level also tells how far playback has got.
 */
#include "base/Error.h"
#include "base/File.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/AudioOutput.h"
#include "support/EngineTest.h"
#include "support/Wav.h"

#include <fstream>

namespace Zeph::Engine {
namespace {

class Audio : public Testing::EngineTest {
protected:
    /// One second long: 0.8 in its first half and 0.4 in its second.
    Audio()
    {
        std::vector<int16_t> samples(8000, INT16_MAX * 2 / 5);
        std::fill_n(samples.begin(), 4000, INT16_MAX * 4 / 5);
        _source->SetClip(New<AudioClip>(Sound::Decode(AsBytes(Testing::WavFile(samples, 8000)))));
    }

    Ref<AudioSource> _source = SceneObject::Create()->AddComponent<AudioSource>();
};

TEST_F(Audio, IsHeardThroughAListenerAtItsGainAndPitch)
{
    const Testing::AudioOutput output;
    _source->Play();
    EXPECT_EQ(output.Level(), 0);
    SceneObject::Create()->AddComponent<AudioListener>();
    EXPECT_NEAR(output.Level(), 0.8, 0.01);
    _source->SetVolume(0.5f);
    _source->SetPitch(2);
    // After 0.3 s at pitch 2 the clip is 0.6 s further on, in its quiet half: 0.4 at volume 0.5
    // gives 0.2. Another 0.3 s runs past the end.
    EXPECT_NEAR(output.Level(0.3f), 0.2, 0.01);
    EXPECT_NEAR(output.Level(0.3f), 0, 0.01);

    _source->SetLoop(true);
    _source->Play();
    // 0.6 s at pitch 2 is 1.2 s of clip, so the loop has wrapped to 0.2 s, where 0.8 at half
    // volume gives 0.4.
    EXPECT_NEAR(output.Level(0.6f), 0.4, 0.01);
    _source->SetEnabled(false);
    EXPECT_NEAR(output.Level(0.1f), 0, 0.01);
}

TEST_F(Audio, GoesOnWhereItWasPausedAndRestartsWhilePlaying)
{
    const Testing::AudioOutput output;
    SceneObject::Create()->AddComponent<AudioListener>();
    _source->Play();
    Testing::StepSeconds(0.6f);
    _source->Pause();
    Testing::StepSeconds(2);
    EXPECT_NEAR(output.Level(0.1f), 0, 0.01);
    _source->Play();
    // The clip stood at 0.6 s, in its quiet half. Had the two paused seconds counted, it would
    // have ended.
    EXPECT_NEAR(output.Level(), 0.4, 0.01);
    _source->Play();
    EXPECT_NEAR(output.Level(), 0.8, 0.02);
}

TEST_F(Audio, KeepsTimeWithoutADevice)
{
    _source->Play();
    Testing::StepSeconds(0.5f);
    _source->SetPitch(2);
    Testing::StepSeconds(0.2f);
    // 0.5 + 0.2 * 2 = 0.9 s. The next 0.1 s leads to 1.1 s, past the end, and turning on the loop
    // afterwards does not revive a source that has stopped.
    EXPECT_NEAR(_source->PlaybackTime(), 0.9, 0.06);
    EXPECT_TRUE(_source->IsPlaying());
    Testing::StepSeconds(0.1f);
    _source->SetLoop(true);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Play();
    Testing::StepSeconds(3);
    EXPECT_TRUE(_source->IsPlaying());
}

TEST(Sound, DecodesOggAndRefusesDamagedFiles)
{
    const Testing::TempDir folder;
    const std::string wav = Testing::LevelWavFile(0.5f, 1);
    // Needs the oggenc tool, which writes a.ogg beside its input. Vorbis is lossy, hence the wide
    // tolerance for the sample below.
    ASSERT_EQ(std::system(("oggenc -Q '" + folder.Write("a.wav", wav) + "'").c_str()), 0);
    const Bytes ogg = File::ReadAllBytes(folder / "a.ogg");
    const Sound sound = Sound::Decode(ogg);
    EXPECT_DOUBLE_EQ(sound.Seconds(), 1);
    EXPECT_NEAR(sound.Samples[4000], INT16_MAX * 0.5, 2000);

    for (const ByteSpan damaged : {ByteSpan(), AsBytes(wav).first(30), ByteSpan(ogg).first(100), AsBytes("text")})
        EXPECT_THROW(Sound::Decode(damaged), InvalidDataError) << damaged.size();
}

TEST(Sound, PlaysWhatAWavFileHoldsWhenAChunkClaimsMore)
{
    const std::vector<int16_t> samples = {0, 1000, -1000, 2000};
    std::string wav = Testing::WavFile(samples, 8000);
    const size_t data = wav.find("data");
    ASSERT_NE(data, std::string::npos);
    // Four bytes of a file that says it holds 4 GiB, as a damaged or streamed file may.
    wav.replace(data + 4, 4, "\xf0\xff\xff\xff");
    // Reserving what the chunk claims would show in the address space even if it was never touched.
    const auto peakKiB = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmPeak:"))
                return std::stoll(line.substr(7));
        }
        return 0LL;
    };
    // VmPeak is a high-water mark in KiB, so even memory given back before the second reading
    // counts. The limit of 1 << 20 KiB is 1 GiB.
    const long long before = peakKiB();
    EXPECT_EQ(Sound::Decode(AsBytes(wav)).Samples, samples);
    EXPECT_LT(peakKiB() - before, 1 << 20);
}

} // namespace
} // namespace Zeph::Engine
