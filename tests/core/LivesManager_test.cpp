/*
 * Exercises the lives rules against a hand-driven clock: spending, adding and refilling counted
 * lives, unlimited periods, and the tick that earns lives back. The tests set the wallet and timer
 * records directly, call the manager or RunLivesClock, then read the same records again. Three
 * things are watched together: the life count, lastTime as the start of the current earning
 * period, and the number of update events. Time moves through Advance, so the limits are checked
 * to the second.
 */
#include "core/LivesManager.h"

#include <ostream>
#include <string>

#include "CoreTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LivesClock.h"
#include "core/SaveManager.h"

namespace core::test {
namespace {

// The references go straight to the live save records, so a test can put energy or lastTime into
// any state without raising an update event.
struct LivesTest : CoreTest {
    LivesManager& lives = LivesManager::Instance();
    WalletData& wallet = SaveManager::Instance().GetWalletData();
    SingleData& single = SaveManager::Instance().GetSingleData();
    int updates = 0;

    LivesTest() {
        EventCenter::Instance().AddListener(events::OnUpdateLife, this, "count",
                                            [this](const std::any&) { ++updates; });
    }
};

enum class Op { Use, Add, Refill };

struct CountedCase {
    int max;
    int energy;
    Op op;
    int n;
    int expected;
    // Expected only when a use takes the count from full to below the maximum. A use at 4 of 5
    // must leave the running period alone, or each loss would push the next life further away.
    bool clockRestarts;  // lastTime set to now
    int events;
    bool fullBefore;
};

std::string NameOf(const CountedCase& c) {
    const char* op = c.op == Op::Use ? "Use" : c.op == Op::Add ? "Add" : "Refill";
    return "Max" + std::to_string(c.max) + "With" + std::to_string(c.energy) + op +
           std::to_string(c.n);
}
void PrintTo(const CountedCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class CountedLives : public LivesTest, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(CountedLives, FollowTheMaximum) {
    const CountedCase& c = GetParam();
    LifeMgr::Max_Life = c.max;
    wallet.energy = c.energy;
    // A time clearly before now tells a restarted clock (lastTime equals Now()) from an untouched
    // one (still 700 s back).
    const Date earlier = Now().AddSeconds(-700);
    single.lastTime = earlier;
    EXPECT_EQ(lives.IsFull(), c.fullBefore);
    EXPECT_FALSE(lives.HasNoLives());

    switch (c.op) {
        case Op::Use:
            lives.UseLives(c.n);
            break;
        case Op::Add:
            lives.AddLives(c.n);
            break;
        case Op::Refill:
            lives.FillLives();
            break;
    }
    EXPECT_EQ(wallet.energy, c.expected);
    EXPECT_EQ(single.lastTime, c.clockRestarts ? Now() : earlier);
    EXPECT_EQ(updates, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Lives, CountedLives,
    ::testing::Values(
        // max, energy, op, n -> energy, clock restarts, events, full before
        CountedCase{5, 5, Op::Use, 1, 4, true, 1, true},
        CountedCase{5, 4, Op::Use, 1, 3, false, 1, false},
        CountedCase{5, 4, Op::Add, 3, 5, false, 1, false},
        CountedCase{5, 4, Op::Add, 1, 5, false, 1, false},
        CountedCase{5, 7, Op::Add, 1, 7, false, 1, true},  // above the maximum: kept
        CountedCase{5, 5, Op::Refill, 0, 5, false, 0, true},
        CountedCase{5, 2, Op::Refill, 0, 5, false, 1, false},
        CountedCase{8, 5, Op::Add, 10, 8, false, 1, false},
        CountedCase{8, 5, Op::Use, 1, 4, false, 1, false},
        CountedCase{8, 8, Op::Use, 1, 7, true, 1, true},
        CountedCase{8, 3, Op::Refill, 0, 8, false, 1, false}),
    [](const ::testing::TestParamInfo<CountedCase>& info) { return NameOf(info.param); });

// While unlimited lives run, use, add and refill must change neither count nor clock nor raise an
// event, even though the stored energy is 0 and a refill would otherwise fill it.
TEST_F(LivesTest, UnlimitedLivesIgnoreUseAndAddAndCountAsFull) {
    wallet.energy = 0;
    EXPECT_TRUE(lives.HasNoLives());
    lives.AddUnlimitedLives(600);
    const Date clock = single.lastTime;

    lives.UseLives(1);
    lives.AddLives(3);
    lives.FillLives();
    EXPECT_EQ(wallet.energy, 0);
    EXPECT_EQ(single.lastTime, clock);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(lives.HasNoLives());
    EXPECT_TRUE(lives.IsFull());
}

// The second grant comes 100 s into the first, so the start stays and the length grows to 3600 +
// 3600 = 7200. After another 7200 s, 7300 have passed, so the third grant starts a new period of
// 1800 instead of adding to a finished one.
TEST_F(LivesTest, UnlimitedGrantsExtendARunningPeriodAndRestartAnExpiredOne) {
    lives.AddUnlimitedLives(3600);
    const int64_t start = Now().WholeSeconds();
    Advance(100);
    lives.AddUnlimitedLives(3600);
    EXPECT_EQ(single.unlimitTime, start);
    EXPECT_EQ(single.unlimitNum, 7200);

    // Run out while no lives widget was ticking: the period is still open, but over.
    Advance(7200);
    ASSERT_TRUE(single.unlimitOpen);
    lives.AddUnlimitedLives(1800);
    EXPECT_EQ(single.unlimitTime, Now().WholeSeconds());
    EXPECT_EQ(single.unlimitNum, 1800);

    lives.EndUnlimitedLives();
    EXPECT_FALSE(lives.IsUnlimited());
    EXPECT_EQ(single.unlimitNum, 0);
}

TEST_F(LivesTest, EachTickAddsAtMostOneLifeAndRestartsThePeriod) {
    lives.UseLives(3);  // 2 of 5, the clock starts now
    logs.clear();

    // The limit is exclusive: at exactly 1200 s the countdown reads 0, but the life comes only on
    // a later tick.
    Advance(1200);
    LivesClockState state = RunLivesClock(Now());
    EXPECT_EQ(wallet.energy, 2) << "1200 s are due, not past";
    EXPECT_EQ(state.secondsToNextLife, 0);
    EXPECT_EQ(Count("goto SaveGameData!"), 0) << "nothing changed, nothing saved";

    // 3600 s have now passed since the clock started, yet one tick gives one life, 2 to 3, and
    // sets lastTime to now. The surplus time is dropped, so the countdown starts again at 1200.
    Advance(2 * 1200);  // a pause that would have earned two more
    state = RunLivesClock(Now());
    EXPECT_EQ(wallet.energy, 3);
    EXPECT_EQ(single.lastTime, Now()) << "the next life is counted from this one";
    EXPECT_EQ(state.secondsToNextLife, 1200);
    EXPECT_EQ(Count("goto SaveGameData!"), 1);

    Advance(10);
    EXPECT_EQ(RunLivesClock(Now()).secondsToNextLife, 1190);

    // A tick must not cut a count above the maximum back to 5.
    wallet.energy = 7;  // raised above the maximum by a grant
    Advance(5 * 1200);
    EXPECT_TRUE(RunLivesClock(Now()).full);
    EXPECT_EQ(wallet.energy, 7);
}

TEST_F(LivesTest, AGrantOfNoUnlimitedTimeOpensNoPeriod) {
    for (int seconds : {0, -60}) {
        lives.AddUnlimitedLives(seconds);
        EXPECT_FALSE(single.unlimitOpen) << seconds;
        EXPECT_EQ(single.unlimitNum, 0) << seconds;
    }
    wallet.energy = 0;
    EXPECT_TRUE(lives.HasNoLives()) << "so a level still needs a life";
}

TEST_F(LivesTest, TheClockClosesUnlimitedLivesWhenTheyRunOut) {
    lives.AddUnlimitedLives(60);
    Advance(59);
    LivesClockState state = RunLivesClock(Now());
    EXPECT_TRUE(state.unlimited);
    EXPECT_EQ(state.unlimitedSecondsLeft, 1);

    // At 60 of 60 s the period is over, so the tick itself clears unlimitOpen. The save count
    // covers the whole test, as the logs are not cleared after the grant.
    Advance(1);
    state = RunLivesClock(Now());
    EXPECT_FALSE(state.unlimited);
    EXPECT_FALSE(single.unlimitOpen);
    EXPECT_EQ(Count("goto SaveGameData!"), 1);
}

}  // namespace
}  // namespace core::test
