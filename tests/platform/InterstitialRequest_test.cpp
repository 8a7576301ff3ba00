// The rule by which won and lost levels ask for an interstitial.
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "core/SaveManager.h"
#include "platform/InterstitialRequest.h"
#include "platform/RemoteConfigData.h"

namespace platform::test {
namespace {

// Won and lost levels reach the ad layer only when the current level is high enough and a counter
// is divisible by the remote rate. For wins the counter is the level, for losses the running
// LoseCount. The cases set the globals and the remote values, make the request, and compare the
// number of logged events before and after it.
struct InterstitialRequestTest : PlatformTest {
    // The ad layer has no interstitial loader yet, so each request that reaches it reports
    // one "insert_adv" with -1.
    size_t Requests() const { return Events("insert_adv").size(); }
};

TEST_F(InterstitialRequestTest, ACounterMeetsARateThatDividesIt) {
    struct Case {
        int counter, rate;
        bool meets;
    };
    // Divisibility decides, and the sign of either number plays no part: 4 by -2 and -4 by 2 both
    // meet, while 16 by 3 leaves 1. A rate of 0 never meets, so it must be caught before any
    // division.
    const Case cases[] = {{15, 1, true},  {16, 1, true}, {7, -1, true},  {18, 3, true},
                          {16, 3, false}, {4, -2, true}, {5, -2, false}, {15, 0, false},
                          {0, 0, false},  {-4, 2, true}};
    for (const Case& c : cases)
        EXPECT_EQ(InterstitialRequest::Meets(c.counter, c.rate), c.meets)
            << c.counter << " by " << c.rate;
}

TEST_F(InterstitialRequestTest, WinsAskFromTheRemoteLevelOnAtTheRemoteRate) {
    auto& remote = RemoteConfigData::Instance();
    remote.InterWinLevel = 15;
    remote.InterWinRate = 3;
    std::vector<int> asked;
    // Levels 13 and 14 lie below the remote level. From 15 to 22 the multiples of 3 are 15, 18 and
    // 21.
    for (int level = 13; level <= 22; ++level) {
        core::GameGlobals::CurrentLevel = level;
        size_t before = Requests();
        InterstitialRequest::Instance().RequestAfterWin();
        if (Requests() > before) asked.push_back(level);
    }
    EXPECT_EQ(asked, (std::vector<int>{15, 18, 21}));

    remote.InterWinRate = 0;
    // Level 30 is past the remote level, so the rate of 0 is the only thing left to stop this
    // request. The 3 events are those of the loop.
    core::GameGlobals::CurrentLevel = 30;
    InterstitialRequest::Instance().RequestAfterWin();
    EXPECT_EQ(Requests(), 3u) << "a rate of 0 switches it off";
}

TEST_F(InterstitialRequestTest, LossesCountAtEveryLevelButAskOnlyFromTheRemoteLevelOn) {
    auto& remote = RemoteConfigData::Instance();
    remote.InterLoseRate = 2;
    // At a rate of 2 the losses 2, 4 and 6 meet. The fourth happens at level 14, so it is counted
    // but does not ask.
    const int levels[] = {14, 15, 15, 14, 15, 15};
    std::vector<int> askedAtLoss;
    for (int i = 0; i < 6; ++i) {
        core::GameGlobals::CurrentLevel = levels[i];
        size_t before = Requests();
        InterstitialRequest::Instance().RequestAfterLose();
        if (Requests() > before) askedAtLoss.push_back(i + 1);
    }
    EXPECT_EQ(core::GameGlobals::LoseCount, 6);
    EXPECT_EQ(askedAtLoss, (std::vector<int>{2, 6})) << "loss 4 was below level 15";
    EXPECT_EQ(Count("Fail insert ad!!"), 2);
}

TEST_F(InterstitialRequestTest, RemovedAdsAskForNothing) {
    core::SaveManager::Instance().GetWalletData().removeAds = true;
    core::GameGlobals::CurrentLevel = 20;
    InterstitialRequest::Instance().RequestAfterWin();
    InterstitialRequest::Instance().RequestAfterLose();
    // The ad layer also logs nothing once ads are removed, so the zero holds whichever layer stops
    // the request.
    EXPECT_EQ(Requests(), 0u);
}

}  // namespace
}  // namespace platform::test
