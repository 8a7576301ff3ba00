/*
 * Drives SilentAudio and reads back what it keeps: voice handles, of which only looped ones count
 * as playing, and a record of sounds, music, volume and vibrations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"

using namespace engine;

TEST(SilentAudioTest, OnlyLoopedVoicesPlayUntilStopped) {
    SilentAudio audio;
    const int once = audio.Play("button", 1, false);
    const int loopA = audio.Play("fuse", 1, true);
    const int loopB = audio.Play("rain", 0.5f, true);
    EXPECT_GT(once, 0);
    EXPECT_NE(once, loopA);
    EXPECT_NE(loopA, loopB);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(loopA));
    audio.Stop(loopA);
    audio.Stop(once);  // stopping a finished voice is harmless
    EXPECT_FALSE(audio.IsPlaying(loopA));
    EXPECT_TRUE(audio.IsPlaying(loopB));
    // The log keeps names in call order, and stopping a voice takes none out.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"button", "fuse", "rain"}));
}

TEST(SilentAudioTest, RemembersMusicAndVibrations) {
    SilentAudio audio;
    audio.PlayMusic("map", true);
    audio.SetMusicVolume(0.25f);
    audio.Vibrate(5);
    audio.Vibrate(5);
    EXPECT_EQ(audio.music, "map");
    // 0.25 is exact in binary, so comparing the floats for equality holds.
    EXPECT_EQ(audio.musicVolume, 0.25f);
    EXPECT_EQ(audio.vibrations, (std::vector<int>{5, 5}));
    audio.StopMusic();
    EXPECT_TRUE(audio.music.empty());
}
