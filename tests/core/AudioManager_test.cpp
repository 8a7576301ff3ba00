/*
 * Checks how AudioManager turns sound names into players and limits what it starts. A request
 * passes the stored switches and a time guard per name, takes a player from the pool or makes one,
 * and gives it back once the sound ends. The tests move game time with Play and Frames, and read
 * what was started from the recording audio object of ScreenTest. Because of the guard, a test
 * that repeats a name must let at least 0.1 s pass first. The last test covers BundleCache on its
 * own, without an engine.
 */
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "core/BundleCache.h"

namespace core::test {
namespace {

struct AudioManagerTest : ScreenTest {
    AudioManagerTest() { WriteClips({"button", "coin", "match_explode1", "match_explode6"}); }

    AudioManager& Audio() { return AudioManager::Instance(); }
    // Counts busy and idle players alike, so the number minus IdleCount() gives those in use.
    size_t PlayersOnHost() {
        std::vector<AudioPlayer*> players;
        Audio().Host()->GetComponentsInChildren(players, true);
        return players.size();
    }
};

TEST_F(AudioManagerTest, OneNameStartsAtMostOncePerTenthOfASecond) {
    EXPECT_TRUE(Audio().PlaySound("button"));
    EXPECT_FALSE(Audio().PlaySound("button")) << "same frame";
    EXPECT_TRUE(Audio().PlaySound("coin")) << "the guard is per name";
    Play(0.05);
    EXPECT_FALSE(Audio().PlaySound("button"));
    // The refused attempt at 0.05 s does not restart the wait: 0.1 s after the first start the
    // name plays again.
    Play(0.05);
    EXPECT_TRUE(Audio().PlaySound("button"));
    EXPECT_EQ(Played("button"), 2);
}

TEST_F(AudioManagerTest, VibrationIsGuardedForFiveHundredthsOfASecond) {
    Audio().Vibrate();
    Audio().Vibrate();
    EXPECT_EQ(audio->vibrations, std::vector<int>{5});
    Play(0.05);
    Audio().Vibrate();
    EXPECT_EQ(audio->vibrations.size(), 2u);
}

TEST_F(AudioManagerTest, StoredSwitchesTurnSoundAndVibrationOffApart) {
    struct Case {
        int isSound, isHint;  // -1: not stored
        bool sounds, vibrates;
    };
    // Only a stored 1 or no value at all turns a switch on; the 2 in the last case counts as off.
    for (Case c : {Case{-1, -1, true, true}, Case{0, 1, false, true}, Case{1, 0, true, false},
                   Case{2, 1, false, true}}) {
        // Drops the AudioManager of the previous case, so the next one starts from the switches
        // stored below.
        ResetSingletonsForTests();
        engine.prefs.DeleteAll();
        if (c.isSound >= 0) engine.prefs.SetInt("is_sound", c.isSound);
        if (c.isHint >= 0) engine.prefs.SetInt("is_hint", c.isHint);
        audio->played.clear();
        audio->vibrations.clear();
        // Longer than both guards, so nothing started in the previous case can hold back this one.
        Play(0.2);
        Audio().PlaySoundAndVibrate("button");
        SCOPED_TRACE("is_sound " + std::to_string(c.isSound) + ", is_hint " +
                     std::to_string(c.isHint));
        EXPECT_EQ(Played("button"), c.sounds ? 1 : 0);
        EXPECT_EQ(audio->vibrations.size(), c.vibrates ? 1u : 0u);
    }
}

TEST_F(AudioManagerTest, TenSoundsAtOnceUseTenPlayersAndKeepFiveAfterwards) {
    std::vector<std::string> names;
    // Ten different names, since the guard would refuse the same name twice in one frame.
    for (int i = 0; i < 10; ++i)
        names.push_back("s" + std::to_string(i));
    WriteClips(names);
    for (auto& n : names)
        ASSERT_TRUE(Audio().PlaySound(n));
    EXPECT_EQ(PlayersOnHost(), 10u);
    EXPECT_EQ(Audio().IdleCount(), 0u);

    audio->FinishAll();
    // Players come back to the pool on later frames, not at the moment the sound ends. Five are
    // kept and the surplus five leave the host.
    Frames(2);
    EXPECT_EQ(Audio().IdleCount(), 5u);
    EXPECT_EQ(PlayersOnHost(), 5u);

    // Idle players are reused before new ones are made.
    Play(0.1);
    Audio().PlaySound("s0");
    EXPECT_EQ(PlayersOnHost(), 5u);
    EXPECT_EQ(Audio().IdleCount(), 4u);
}

TEST_F(AudioManagerTest, AStoppedLoopReturnsItsPlayerToThePool) {
    auto loop = Audio().PlaySound("coin", 0.5f, true);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(audio->played.back().loop);
    Frames(5);
    EXPECT_EQ(Audio().IdleCount(), 0u);
    loop->Stop();
    // Stop alone does not refill the pool; the player is idle after the next frame.
    Frames(1);
    EXPECT_EQ(Audio().IdleCount(), 1u);
}

TEST_F(AudioManagerTest, VolumesAndMatchSounds) {
    struct Case {
        int combo;
        const char* clip;
    };
    // Combos above 6 use the clip of 6, and so does combo 0.
    for (Case c : {Case{0, "match_explode6"}, Case{1, "match_explode1"}, Case{6, "match_explode6"},
                   Case{9, "match_explode6"}}) {
        // Several combos share a clip name, so the guard has to run out between them.
        Play(0.2);
        audio->played.clear();
        Audio().PlayMatchSound(c.combo);
        ASSERT_EQ(audio->played.size(), 1u) << "combo " << c.combo;
        EXPECT_EQ(audio->played[0].clip, c.clip) << "combo " << c.combo;
        EXPECT_FLOAT_EQ(audio->played[0].volume, 2.0f);
    }
    Play(0.2);
    // A volume of zero or below does not mute the sound but plays it at 1.
    for (float v : {0.f, -1.f}) {
        Play(0.2);
        Audio().PlaySound("coin", v);
        EXPECT_FLOAT_EQ(audio->played.back().volume, 1.0f) << "volume " << v;
    }
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndFreesItsPlayerAtOnce) {
    auto player = Audio().PlaySound("no_such_sound");
    ASSERT_TRUE(player) << "a player is still handed out";
    EXPECT_TRUE(audio->played.empty());
    // No frame has run since the call, so the player was returned within PlaySound itself.
    EXPECT_EQ(Audio().IdleCount(), 1u);
}

TEST(BundleCacheTest, OpensEachBundleOnceAndRemembersFailures) {
    std::vector<std::string> opened;
    BundleCache cache([&](const std::string& name) {
        opened.push_back(name);
        return name == "effect";
    });
    cache.Preload("effect");
    const AssetBundle* effect = cache.GetBundle("effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Name(), "effect");
    cache.Preload("effect");
    EXPECT_EQ(cache.GetBundle("missing"), nullptr);
    EXPECT_EQ(cache.GetBundle("missing"), nullptr);
    cache.Preload("missing");
    // Six calls reach the opener only twice. Preload and GetBundle share one record, which also
    // keeps the failure of "missing".
    EXPECT_EQ(opened, (std::vector<std::string>{"effect", "missing"}));
}

}  // namespace
}  // namespace core::test
