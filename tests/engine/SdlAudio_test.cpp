/*
 * Checks the SDL audio backend against small WAV files written to a temporary resource folder.
 * SetUp writes the clips and picks SDL's dummy driver, and only then does each test build its own
 * SdlAudio, because the driver is chosen when the device is opened. Play hands back a positive
 * voice number, or 0 when nothing plays, and the other calls take that number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "TestSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudio.h"

namespace engine {
namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
std::string Wav(float seconds, int rate = 22050) {
    // Copies the integer's bytes as they lie in memory, which matches WAV's little-endian fields
    // only on a little-endian host.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // Whole samples first, then two bytes each: 0.25 s at 22050 Hz is 5512 samples, so 11024
    // bytes.
    uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    return "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
           u32(rate * 2) + u16(2) + u16(16) + "data" + u32(bytes) + std::string(bytes, '\0');
}

// Sound tests run on SDL's dummy device, which plays without speakers.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path / "Audios");
        test::WriteBytes(dir / "Audios/tick.wav", Wav(0.25f));
        // The outer tags are right but no format or data chunk follows, so the file is found and
        // then fails to load.
        test::WriteBytes(dir / "Audios/broken.wav", "RIFF....WAVEjunk");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The environment belongs to the whole process, so the setting must not leak into later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    test::TempDir dir;
    ComponentRegistry registry;
    Resources resources{{dir.path}, registry};
};

TEST_F(SdlAudioTest, ClipsPlayByNameAndStopByVoice) {
    SdlAudio audio(resources);
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_NEAR(audio.ClipLength("tick"), 0.25f, 0.01f);
    int once = audio.Play("tick", 2.0f);  // more than full volume plays at full
    int looped = audio.Play("tick", 1, true);
    EXPECT_GT(once, 0);
    EXPECT_GT(looped, once);
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
    EXPECT_FALSE(audio.IsPlaying(0));
}

TEST_F(SdlAudioTest, MissingAndBrokenClipsAreReportedOnceAndStaySilent) {
    SdlAudio audio(resources);
    test::LogCapture log;
    EXPECT_EQ(audio.Play("nope"), 0);
    EXPECT_EQ(audio.Play("nope"), 0);
    EXPECT_EQ(audio.Play("broken"), 0);
    EXPECT_EQ(audio.Play("../secret"), 0);
    EXPECT_EQ(audio.ClipLength("broken"), 0);
    int named = 0;
    for (const auto& l : log.lines)
        named += l.find("Audios/nope") != std::string::npos;
    EXPECT_EQ(named, 1) << "one line for a missing clip, however often it is asked for";
    EXPECT_TRUE(log.Has("broken.wav"));
}

TEST_F(SdlAudioTest, ThePoolDropsWhatDoesNotFit) {
    SdlAudio audio(resources);
    int played = 0;
    // Looped clips never end by themselves, so no channel comes free during the loop and the last
    // four requests find none.
    for (int i = 0; i < SdlAudio::kChannels + 4; ++i)
        played += audio.Play("tick", 1, true) > 0;
    EXPECT_EQ(played, SdlAudio::kChannels);
}

TEST_F(SdlAudioTest, WithoutADeviceItActsAsSilentAudio) {
    // Replaces the value from SetUp, and has to come before the SdlAudio is built.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    SdlAudio audio(resources);
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(log.Has("no audio device"));
    int voice = audio.Play("tick", 1, true);
    EXPECT_GT(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Vibrate(5);
    audio.Vibrate(5);
    EXPECT_EQ(audio.Vibrations(), 2);
}

}  // namespace
}  // namespace engine
