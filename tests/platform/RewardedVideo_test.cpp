// The rewarded-video button over the test ad network: the overlay, the ad's countdown or its
// close button, and what reaches the screen.
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/AdsManager.h"
#include "platform/TestAd.h"
#include "platform/TestAdView.h"
#include "platform/VideoButton.h"

namespace platform::test {
namespace {

// Fixture with one rewarded-video button built by hand under UIRoot. The two listeners only count,
// so a test can tell a completed video from a failed one and from no answer.
struct RewardedVideoTest : PlatformTest {
    engine::Node* buttonNode = nullptr;
    VideoButton* button = nullptr;
    int completes = 0, fails = 0;

    RewardedVideoTest() {
        buttonNode = core::GameGlobals::UIRoot->CreateChild("VideoBtn");
        buttonNode->size = {200, 100};
        buttonNode->AddComponent<engine::Image>();
        buttonNode->AddComponent<engine::Button>();
        button = buttonNode->AddComponent<VideoButton>();
        button->SetPlayEntry("win_double");
        button->completeAction.AddListener([this] { ++completes; });
        button->failAction.AddListener([this] { ++fails; });
    }

    // Sends a press and a release at the node's position instead of calling its handler, so the
    // event system has to find the button there.
    void Click(engine::Node* n) {
        engine::Vec3 p = n->WorldPosition();
        engine.events.PointerDown(0, {p.x, p.y});
        engine.events.PointerUp(0, {p.x, p.y});
    }
    // The ad SDK started and its first loads answered (1 s each by default).
    void LoadAds() {
        AdsManager::Instance().Init();
        Play(1.2);
        // A failed ASSERT leaves only this helper, not the test that called it, so a caller that
        // depends on the ad has to check again itself.
        ASSERT_TRUE(AdsManager::Instance().HasRewardAd());
    }
    engine::Node* Overlay(const char* name) const { return core::GameGlobals::UIRoot2->Find(name); }
    // Returns null both when the ad canvas does not exist and when it exists without an ad on it.
    engine::Node* Ad() {
        engine::Node* canvas = engine.scenes.Persistent().Find(TestAd::kCanvas);
        return canvas ? canvas->Find("TestAd") : nullptr;
    }
};

TEST_F(RewardedVideoTest, TheRewardArrivesAfterTheCountdownAndNotWhenTheAdIsClosedEarly) {
    struct Case {
        const char* name;
        bool closeEarly;
        int completes, fails;
        size_t closeEvents;
    };
    // Watching to the end gives one completion and one close_adv. Closing early gives one failure
    // and no close_adv.
    const Case cases[] = {{"watched to the end", false, 1, 0, 1}, {"closed early", true, 0, 1, 0}};
    LoadAds();
    for (const Case& c : cases) {
        // Counters and recorded events start from zero in each round, so the expected numbers are
        // those of a single ad.
        completes = fails = 0;
        ClearAnalytics();
        ASSERT_TRUE(AdsManager::Instance().HasRewardAd()) << c.name;
        Click(buttonNode);
        ASSERT_TRUE(Overlay("VideoLoad")) << c.name;
        ASSERT_TRUE(Ad()) << c.name;
        EXPECT_EQ(Ad()->GetComponent<TestAdView>()->SecondsLeft(), 5) << c.name;
        Play(2);
        if (c.closeEarly) {
            Click(Ad()->Find("CloseBtn"));
            Frames(1);
        } else {
            // 2 s and 2.9 s make 4.9 s, just short of the 5 s countdown. The 0.3 s that follow
            // reach 5.2 s, which also covers the short delay before the completion runs.
            Play(2.9);
            EXPECT_EQ(completes, 0) << c.name << ": not before the countdown ends";
            EXPECT_TRUE(Overlay("VideoLoad")) << c.name;
            Play(0.3);
        }
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(fails, c.fails) << c.name;
        EXPECT_FALSE(Overlay("VideoLoad")) << c.name << ": the screen is free again";
        EXPECT_FALSE(Ad()) << c.name;
        auto clicks = Events("click_reward_adv");
        ASSERT_EQ(clicks.size(), 1u) << c.name;
        EXPECT_EQ(clicks[0]["is_adv_play"], 1);
        EXPECT_EQ(clicks[0]["play_entry"], "win_double");
        EXPECT_EQ(Events("close_adv").size(), c.closeEvents) << c.name;
        // The other loader took over and has loaded meanwhile.
        Play(1);
    }
}

TEST_F(RewardedVideoTest, TheFirstPlayedVideoOfTheInstallIsReportedOnce) {
    LoadAds();
    for (int i = 0; i < 2; ++i) {
        Click(buttonNode);
        // 5.3 s see the ad through to its completion, and one more second lets the next ad load
        // before the second click.
        Play(5.3);
        Play(1);
    }
    EXPECT_EQ(completes, 2);
    // The first two adv_cache entries come from LoadAds. After that, each click is followed by one
    // adv_cache before its close_adv, and reward_adv appears in the first round only.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"adv_cache", "adv_cache", "click_reward_adv", "reward_adv",
                                        "adv_cache", "close_adv", "click_reward_adv", "adv_cache",
                                        "close_adv"}));
    EXPECT_EQ(Events("reward_adv")[0].dump(), R"({"is_first_play_adv":1})");
}

TEST_F(RewardedVideoTest, WithoutAReadyAdAClickOnlyShowsTheToast) {
    Click(buttonNode);
    EXPECT_TRUE(Overlay("GuidePanel"));
    // Longer than a whole ad would take, so a late overlay or result would have shown up by now.
    Play(6);
    EXPECT_FALSE(Overlay("VideoLoad"));
    EXPECT_EQ(completes + fails, 0);
    auto clicks = Events("click_reward_adv");
    ASSERT_EQ(clicks.size(), 1u);
    // The click is still reported, with -1 in place of the 1 sent when an ad plays.
    EXPECT_EQ(clicks[0]["is_adv_play"], -1);
    EXPECT_EQ(UserRecords("TallyUserAdd").back().dump(), R"({"total_ad_num":1})")
        << "every request counts";
}

TEST_F(RewardedVideoTest, AButtonGoneBeforeItsDelayedCompletionRunsNothing) {
    LoadAds();
    Click(buttonNode);
    Play(5.0);
    // The reward was earned this frame or the last; the screen closes before 0.05 s pass.
    buttonNode->Destroy();
    Play(0.5);
    EXPECT_EQ(completes, 0);
    // The close is reported even though the button is gone. Only the button's own delayed
    // completion is dropped.
    EXPECT_EQ(Events("close_adv").size(), 1u);
}

TEST_F(RewardedVideoTest, TheTestNetworkFollowsItsSettings) {
    struct Case {
        const char* name;
        const char* key;
        // Holds a string or a number, because a setting of the wrong type is one of the cases.
        Json value;
        bool loaded;
        int errors;
    };
    // A refused setting does not stop the network: with 1.5 or "soon" the ads still load and an
    // error names the key. The first two rows hold valid settings, so nothing loads and nothing is
    // logged as an error.
    const Case cases[] = {
        {"every unit failing", "test_ad_fail_units",
         "test-rewarded-high,test-rewarded-middle,test-rewarded-low", false, 0},
        {"no fill", "test_ad_fill_rate", 0.0, false, 0},
        {"a fill rate out of range", "test_ad_fill_rate", 1.5, true, 1},
        {"latency of the wrong type", "test_ad_latency", "soon", true, 1},
    };
    for (const Case& c : cases) {
        // The value is stored under its own type. Turning "soon" into a number first would lose
        // the case.
        if (c.value.is_string())
            Set(c.key, c.value.get<std::string>());
        else
            Set(c.key, c.value.get<double>());
        logs.clear();
        AdsManager::Instance().Init();
        Play(1.2);
        EXPECT_EQ(AdsManager::Instance().HasRewardAd(), c.loaded) << c.name;
        int refused = 0;
        for (const auto& l : logs)
            refused +=
                l.level == engine::LogLevel::Error && l.text.find(c.key) != std::string::npos;
        // Only whether there was an error is compared, not how many, since a setting may be read
        // more than once.
        EXPECT_EQ(refused > 0, c.errors > 0) << c.name;
        engine.prefs.Delete(c.key);
        // Removing the manager's node makes the next Init start anew under the next setting,
        // instead of finding ads loaded in this round.
        AdsManager::Instance().node().Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace platform::test
