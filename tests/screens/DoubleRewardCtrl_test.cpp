// The double-reward badge on the level start screen: its time left while the wallet's
// double-reward period runs, and nothing once it has run out.
#include "screens/DoubleRewardCtrl.h"

#include <gtest/gtest.h>

#include "MapScreensTest.h"
#include "screens/StartLayer.h"

namespace screens::test {
namespace {

constexpr const char* kBadge = "StartLayer/bg/DoubleReward";

struct DoubleRewardTest : MapScreensTest {
    // Returns the wallet's own record, so what a test writes here is what an open badge reads at
    // its next update.
    core::Booster& Record() { return Wallet().tool_double_reward; }
    // Opens the start screen with the guide key already set and returns its badge, or null if the
    // screen or the badge is not there.
    DoubleRewardCtrl* Open() {
        engine.prefs.SetInt(StartLayer::kGuideLv7, 1);
        StartLayer* start = StartLayer::Open(9);
        Play(0.1);
        engine::Node* badge = start ? Ui(kBadge) : nullptr;
        return badge ? badge->GetComponent<DoubleRewardCtrl>() : nullptr;
    }
    bool Shown(const char* path) const {
        engine::Node* n = Ui(path);
        return n && n->ActiveInHierarchy();
    }
    void Close() {
        Ui("StartLayer")->Destroy();
        Play(0.1);
    }
};

TEST_F(DoubleRewardTest, TheBadgeShowsTheTimeLeftOfARunningPeriodAndNothingElse) {
    struct Case {
        const char* name;
        bool unlimited;
        int length, elapsed;  // seconds of the period, seconds since it started
        const char* text;     // null: hidden
    };
    // The time left is length minus elapsed: 11130 - 30 = 11100 seconds, which is 3h 5m. Above
    // 3600 seconds the text has hours and minutes, with the seconds cut off, and hours go on past
    // 24. From 3600 down it has minutes and seconds, so 3601 reads 1h 0m but 3600 reads 60:00, and
    // 600 - 510 = 90 reads 01:30.
    const Case cases[] = {
        {"three hours five minutes left", true, 3 * 3600 + 5 * 60 + 30, 30, "3h 5m"},
        {"more than a day", true, 27 * 3600 + 59 * 60 + 59, 0, "27h 59m"},
        {"an hour and a second", true, 3601, 0, "1h 0m"},
        {"one hour exactly", true, 3600, 0, "60:00"},
        {"a minute and a half", true, 600, 510, "01:30"},
        {"the last second", true, 10, 9, "00:01"},
        {"run out", true, 600, 600, nullptr},
        {"run out long ago", true, 600, 90000, nullptr},
        {"no period", false, 3600, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the whole record, since the badge of the case before may have changed it.
        Record() = {};
        Record().isUnlimit = c.unlimited;
        // Moves the start into the past, which leaves the clock itself alone.
        Record().unlimitTime = Now().AddSeconds(-c.elapsed);
        Record().continueCount = c.length;
        DoubleRewardCtrl* badge = Open();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->Showing(), c.text != nullptr);
        EXPECT_EQ(Shown("StartLayer/bg/DoubleReward/timeBg"), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(TextAt("StartLayer/bg/DoubleReward/timeBg/Text"), c.text);
        }
        EXPECT_EQ(Record().isUnlimit, c.text != nullptr) << "an ended period is marked ended";
        Close();
    }
}

TEST_F(DoubleRewardTest, ThePeriodEndsWhileTheScreenIsOpen) {
    Record().isUnlimit = true;
    Record().unlimitTime = Now();
    Record().continueCount = 3602;
    DoubleRewardCtrl* badge = Open();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(TextAt("StartLayer/bg/DoubleReward/timeBg/Text"), "1h 0m");
    // Advance moves the clock the period is measured by, and Play runs the engine so that the
    // badge updates. The values add up only through Advance: 3602 - 2 = 3600, then 3600 - 3599 =
    // 1, then 0.
    Advance(2);
    Play(1);
    EXPECT_EQ(TextAt("StartLayer/bg/DoubleReward/timeBg/Text"), "60:00");
    Advance(3599);
    Play(1);
    EXPECT_EQ(TextAt("StartLayer/bg/DoubleReward/timeBg/Text"), "00:01");
    EXPECT_TRUE(badge->Showing());
    Advance(1);
    Play(1);
    // The period is over when the time left reaches 0, not a second later.
    EXPECT_FALSE(badge->Showing());
    EXPECT_FALSE(Record().isUnlimit);

    // A period bought later shows at the next tick.
    Record().isUnlimit = true;
    Record().unlimitTime = Now();
    Record().continueCount = 120;
    // The badge object must go on checking after it has hidden itself, because the screen is not
    // opened again here.
    Play(1);
    EXPECT_TRUE(badge->Showing());
    EXPECT_EQ(TextAt("StartLayer/bg/DoubleReward/timeBg/Text"), "02:00");
}

}  // namespace
}  // namespace screens::test
