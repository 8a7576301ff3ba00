// The ad layer: waterfalls with their retry and back-off, the two rewarded loaders, shows.
#include <gtest/gtest.h>

#include <memory>

#include "FakeAds.h"
#include "PlatformTest.h"
#include "core/SaveManager.h"
#include "platform/AdsManager.h"
#include "platform/PlatformSdks.h"

namespace platform::test {
namespace {

// A scripted ad network takes the place of the real one, so each load stays pending until a case
// fills or fails it. The fixture installs it before a case body runs. Start() then runs Init() and
// fires the stored SDK callback, which creates the loaders and queues their first loads, so it
// must come before any Answer() or FailAll(). Outcomes are read from three places: the analytics
// log, the flags and counters kept in globals and the save, and the loaders themselves.
constexpr const char* H = "test-rewarded-high";
constexpr const char* M = "test-rewarded-middle";
constexpr const char* L = "test-rewarded-low";

struct Recorder final : IVideoCallBack {
    int completes = 0, closes = 0;
    void onCompleteCallBack() override { ++completes; }
    void onCloseCallBack() override { ++closes; }
};

struct AdsManagerTest : PlatformTest {
    // The fixture keeps its own typed pointer to the object that it also hands over as an
    // AdNetwork, so a case can answer loads that the manager requested.
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();

    AdsManagerTest() { PlatformSdks::Use(std::static_pointer_cast<AdNetwork>(ads)); }

    AdsManager& Manager() { return AdsManager::Instance(); }
    // The SDK started: the loaders exist and their first loads wait.
    void Start() {
        // Init() only hands over a callback. The assert below guards against calling an empty
        // std::function, which would throw.
        Manager().Init();
        ASSERT_TRUE(ads->started);
        ads->started();
    }
    core::SingleData& Single() { return core::SaveManager::Instance().GetSingleData(); }
};

TEST_F(AdsManagerTest, StartGivesConsentThenMakesTheLoadersAndTheirFirstLoads) {
    Manager().Init();
    // The fake joins each consent as name, key and value. The count and both ends of the list are
    // pinned, and consent has to be given during Init(), before the callback fires.
    EXPECT_EQ(ads->consents.size(), 9u);
    EXPECT_EQ(ads->consents.front(), "mediation1.user_consent=true");
    EXPECT_EQ(ads->consents.back(), "mediation4.privacy.consent=true");
    EXPECT_TRUE(ads->asked.empty()) << "nothing loads before the SDK has started";
    ads->started();

    ASSERT_EQ(Manager().rewardLoaders.size(), 2u);
    ASSERT_EQ(Manager().interstitialLoaders.size(), 1u);
    EXPECT_EQ(Manager().currentReward, Manager().rewardLoaders.front());
    EXPECT_EQ(Manager().currentReward->node().Name(), "RewardAd1");
    EXPECT_EQ(Manager().currentReward->displayName, "容器1");
    // Only the head loader loads; the second waits until a show makes it the head.
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"test-interstitial-1", H}));
    for (const auto& e : Events("adv_cache"))
        FAIL() << "no result yet: " << e.dump();
    ads->Answer(AdFormat::Rewarded, true);
    // Only the rewarded load was answered, so one event is due. A counter with no failure behind
    // it is reported as -1, not 0.
    auto results = Events("adv_cache");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(
        results[0].dump(),
        R"({"adv_value":"high","is_adv_cache_finish":1,"cache_run_scene":"initialization",)"
        R"("high_adv_lose_counter":-1,"medium_adv_lose_counter":-1,"adv_type":"reward_adv"})");
}

TEST_F(AdsManagerTest, FailedRewardedUnitsRetryAfterSixtySecondsWithADoublingSkipOfTheHighUnit) {
    Start();
    struct Pass {
        std::vector<std::string> units;
        int skips, backoff;  // after the pass
    };
    // Each high failure doubles the back-off (1, 2, 4) and sets that many skips. The unit for the
    // next start is chosen as soon as the low unit fails, which spends one skip before the 60 s
    // wait. So the third pass ends with back-off 2 and 1 skip left, the fourth spends that one,
    // and the fifth still starts at the middle unit with none left. The sixth tries the high unit
    // again and ends at 4 and 3.
    const Pass passes[] = {
        {{H, M, L}, 0, 1},  // the high failure's one skip is spent on the next start at once
        {{M, L}, 0, 1},    {{H, M, L}, 1, 2}, {{M, L}, 0, 2}, {{M, L}, 0, 2}, {{H, M, L}, 3, 4},
    };
    int failures = 0;
    for (size_t i = 0; i < std::size(passes); ++i) {
        const Pass& p = passes[i];
        // FailAll() loops until nothing is pending. It ends because the low unit's failure starts
        // a timed wait instead of another immediate load.
        auto tried = ads->FailAll(AdFormat::Rewarded);
        EXPECT_EQ(tried, p.units) << "pass " << i;
        EXPECT_EQ(RewardAdInstance::HighTierSkips, p.skips) << "pass " << i;
        EXPECT_EQ(RewardAdInstance::HighTierBackoff, p.backoff) << "pass " << i;
        failures += static_cast<int>(tried.size());
        // 59.9 s and then 0.2 s bracket the 60 s delay. The second step also queues the load that
        // the next pass fails.
        Play(59.9);
        EXPECT_FALSE(ads->Pending(AdFormat::Rewarded)) << "pass " << i << " waits 60 s";
        Play(0.2);
    }
    // Three of the six passes include the high unit and all six include the middle one, hence 3
    // and 6.
    EXPECT_EQ(Single().reward_highads_fail, 3);
    EXPECT_EQ(Single().reward_mediumads_fail, 6);
    EXPECT_EQ(core::GameGlobals::AdFlags, (std::array<int, 3>{-1, -1, -1}));
    // The interstitial load queued by Start() is never answered here, so the 15 events all come
    // from rewarded failures (3+2+3+2+2+3).
    auto results = Events("adv_cache");
    ASSERT_EQ(static_cast<int>(results.size()), failures) << "one event per failure";
    EXPECT_EQ(results.back()["is_adv_cache_finish"], -1);
    EXPECT_EQ(results.back()["high_adv_lose_counter"], 3);
    EXPECT_EQ(results.back()["medium_adv_lose_counter"], 6);
}

TEST_F(AdsManagerTest, OneHighUnitSuccessClearsTheBackoff) {
    Start();
    ads->FailAll(AdFormat::Rewarded);  // H M L: one skip
    Play(60.1);
    ads->FailAll(AdFormat::Rewarded);  // M L
    Play(60.1);
    // The fill must land on the high unit, otherwise the cleared back-off below would prove
    // nothing about it.
    ASSERT_EQ(ads->asked.back(), H);
    ads->Answer(AdFormat::Rewarded, true);
    EXPECT_EQ(RewardAdInstance::HighTierSkips, 0);
    EXPECT_EQ(RewardAdInstance::HighTierBackoff, 0);
    EXPECT_TRUE(Manager().currentReward->IsAdLoaded());
    EXPECT_EQ(core::GameGlobals::AdFlags, (std::array<int, 3>{1, -1, -1}));
    EXPECT_TRUE(Manager().HasRewardAd());
}

TEST_F(AdsManagerTest, TheTwoRewardedLoadersTakeTurns) {
    Start();
    auto first = ads->Answer(AdFormat::Rewarded, true);
    // Both loaders are pinned by address up front, because currentReward moves from one to the
    // other with each successful show.
    RewardAdInstance* one = Manager().rewardLoaders[0].Get();
    RewardAdInstance* two = Manager().rewardLoaders[1].Get();
    Recorder cb;

    Manager().ShowRewardAd(&cb, "win_double");
    EXPECT_TRUE(first->shown);
    EXPECT_EQ(Manager().currentReward, two) << "rotated while the ad plays";
    EXPECT_TRUE(two->IsAdLoading());
    EXPECT_FALSE(Manager().HasRewardAd()) << "the new head has not loaded";

    // A second request before the second loader has an ad shows nothing and says so.
    Manager().ShowRewardAd(&cb, "win_double");
    auto clicks = Events("click_reward_adv");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0]["is_adv_play"], 1);
    EXPECT_EQ(clicks[1]["is_adv_play"], -1);
    EXPECT_EQ(Manager().currentReward, two);

    // The reward arrives before the close, and the close that follows a reward must not reach
    // onCloseCallBack.
    first->Earn();
    first->Close();
    EXPECT_EQ(cb.completes, 1);
    EXPECT_EQ(cb.closes, 0);
    EXPECT_FALSE(one->IsAdLoading()) << "a closed loader waits for its turn";

    // The first loader has not asked again yet, so the oldest pending rewarded load belongs to the
    // second.
    auto second = ads->Answer(AdFormat::Rewarded, true);
    ASSERT_TRUE(Manager().HasRewardAd());
    Manager().ShowRewardAd(&cb, "shop");
    EXPECT_TRUE(second->shown);
    EXPECT_EQ(Manager().currentReward, one);
    EXPECT_TRUE(one->IsAdLoading());
    EXPECT_TRUE(first->destroyed) << "the watched ad is let go when its loader loads again";
}

TEST_F(AdsManagerTest, ARewardedAdEndsInTheRewardOrInTheCloseOfItsCallback) {
    struct Case {
        const char* name;
        bool earn;
        bool failShow;
        int completes, closes, closeEvents;
    };
    // Whatever the ending, exactly one of the two callbacks runs, once. The close_adv event goes
    // with the reward only.
    const Case cases[] = {
        {"reward then close", true, false, 1, 0, 1},
        {"closed early", false, false, 0, 1, 0},
        {"show failed", false, true, 0, 1, 0},
    };
    Start();
    for (const Case& c : cases) {
        ClearAnalytics();
        // Each show makes the other loader the head and starts its load, which is the one filled
        // on the next round.
        auto ad = ads->Answer(AdFormat::Rewarded, true);
        ASSERT_TRUE(ad) << c.name;
        Recorder cb;
        Manager().ShowRewardAd(&cb, "p");
        if (c.earn) ad->Earn();
        if (c.failShow) {
            // The handler is copied before the call, so replacing the ad's events while it runs
            // cannot destroy the function being executed.
            auto failed = ad->events.showFailed;
            failed("busy");
        } else {
            ad->Close();
        }
        EXPECT_EQ(cb.completes, c.completes) << c.name;
        EXPECT_EQ(cb.closes, c.closes) << c.name;
        auto closed = Events("close_adv");
        EXPECT_EQ(static_cast<int>(closed.size()), c.closeEvents) << c.name;
        if (!closed.empty()) {
            EXPECT_EQ(closed[0]["is_get_reward"], 1);
            EXPECT_EQ(UserRecords("TallyUserAdd").back().dump(), "{}")
                << "watched under a second: the add of 0 s is empty";
        }
    }
}

TEST_F(AdsManagerTest, ACallbackGoneBeforeTheRewardIsNotCalled) {
    struct Listener final : engine::Component, IVideoCallBack {
        // The counter lives in the test body, so it can still be read after the component is gone.
        int* calls;
        explicit Listener(int* c) : calls(c) {}
        void onCompleteCallBack() override { ++*calls; }
        void onCloseCallBack() override { ++*calls; }
    };
    Start();
    auto ad = ads->Answer(AdFormat::Rewarded, true);
    int calls = 0;
    engine::Node* screen = core::GameGlobals::UIRoot->CreateChild("screen");
    Manager().ShowRewardAd(screen->AddComponent<Listener>(&calls), "p");
    // The screen goes away while the ad is still up, so the reward and the close arrive with no
    // listener left to call.
    screen->Destroy();
    Frames(1);
    ad->Earn();
    ad->Close();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Events("close_adv").size(), 1u) << "the reward is still reported";
}

TEST_F(AdsManagerTest, InterstitialWaterfallRetriesAfterSixtySecondsAndLabelsItsUnit) {
    Start();
    // The two failures use up the high and the middle unit. Nothing is pending after them until
    // the timed restart.
    ads->Answer(AdFormat::Interstitial, false);
    ads->Answer(AdFormat::Interstitial, false);
    EXPECT_FALSE(ads->Pending(AdFormat::Interstitial));
    Play(59.9);
    EXPECT_FALSE(ads->Pending(AdFormat::Interstitial));
    Play(0.2);
    ASSERT_TRUE(ads->Pending(AdFormat::Interstitial));
    EXPECT_EQ(ads->asked.back(), "test-interstitial-1") << "starts again from the first";
    auto ad = ads->Answer(AdFormat::Interstitial, true);

    auto results = Events("adv_cache");
    // Two failures and one fill make three events. The second already carries the scene of a later
    // load instead of the initial one.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["adv_value"], "high");
    EXPECT_EQ(results[1]["adv_value"], "middle");
    EXPECT_EQ(results[1]["cache_run_scene"], "adv_start_showing");
    for (const auto& r : results)
        EXPECT_EQ(r["medium_adv_lose_counter"], -1);
    EXPECT_EQ(results[0]["high_adv_lose_counter"], 1);

    Manager().ShowInterstitial();
    EXPECT_TRUE(ad->shown);
    ad->Close();
    // The next load starts on the close, not on the show. It is still unanswered when the second
    // show is requested, so that one reports -1.
    EXPECT_TRUE(ads->Pending(AdFormat::Interstitial)) << "the next one loads at once";
    Manager().ShowInterstitial();
    auto shows = Events("insert_adv");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0]["is_adv_play"], 1);
    EXPECT_EQ(shows[1]["is_adv_play"], -1);
}

TEST_F(AdsManagerTest, RemovedAdsLoadAndShowNoInterstitialButRewardedAdsAsUsual) {
    // The flag has to be set before Start(), since the first interstitial load would be requested
    // there.
    core::SaveManager::Instance().GetWalletData().removeAds = true;
    Start();
    EXPECT_FALSE(ads->Pending(AdFormat::Interstitial));
    Manager().ShowInterstitial();
    // With ads removed not even a -1 event is written, unlike a show that finds no loaded ad.
    EXPECT_TRUE(Events("insert_adv").empty());
    ASSERT_TRUE(ads->Answer(AdFormat::Rewarded, true));
    EXPECT_TRUE(Manager().HasRewardAd());
}

}  // namespace
}  // namespace platform::test
