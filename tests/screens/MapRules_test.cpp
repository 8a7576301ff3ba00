// What the map shows by level, weekday and week; the weekly and daily resets across New Year;
// the background order the remote text gives.
#include "screens/MapRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/RemoteConfigData.h"

namespace screens {
namespace {

using Kind = core::UIPopManager::PopupKind;
using namespace std::chrono;

struct MapRulesTest : ::testing::Test {
    engine::Engine e;
    platform::RemoteConfigData remote;  // the built-in start levels
    std::vector<std::string> errors;

    MapRulesTest() {
        e.calendar.SetUtcOffset(seconds(0));
        // Weeks start on day 0, a Sunday, and week 1 is the one that holds 1 January. The week
        // keys expected below depend on both settings.
        e.calendar.SetWeekSettings(0, engine::WeekRule::FirstDay);
        engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            // Only errors are collected, so the tests can count refusals without other log lines
            // getting in.
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink holds a pointer to this fixture. Left in place, a later error would be written into
    // a destroyed vector.
    ~MapRulesTest() override { engine::SetLogSink({}); }

    // Noon of a calendar day.
    core::Date At(int y, int m, int d, int hour = 12) {
        // The call also leaves the calendar fixed at this time, so a later Date::Now() or Advance
        // goes on from the last At, while dates returned earlier keep their values.
        e.calendar.SetFixedNow(sys_days{year{y} / m / d} + hours(hour));
        return core::Date::Now();
    }
};

TEST_F(MapRulesTest, FeatureButtonsByLevelWeekdayAndWeek) {
    struct Case {
        const char* what;
        int level;
        int day;  // of March 2026: 1 is a Sunday
        bool inTeam;
        // An index of 0 shows the ladder offer at level 64 on Monday, and 5 hides it on the same
        // day.
        int grandpaPackIndex;
        bool carnie, race, circle, grandpa, team;
        // The order is compared as well as the content. The race never adds an entry: level 20 on
        // Thursday shows its button with an empty list.
        std::vector<Kind> popups;  // a first visit: every shown weekly feature starts its week
    };
    const Case cases[] = {
        {"below every start level", 15, 5, true, 0, false, false, false, false, false, {}},
        {"race on Thursday", 20, 5, false, 0, false, true, false, false, false, {}},
        {"no race on Wednesday", 20, 4, false, 0, false, false, false, false, false, {}},
        {"team pack the day before Sunday",
         30,
         7,
         true,
         0,
         false,
         true,
         false,
         false,
         true,
         {Kind::TeamPack}},
        {"no team pack without a team", 30, 7, false, 0, false, true, false, false, false, {}},
        {"no team pack on Tuesday", 30, 3, true, 0, false, false, false, false, false, {}},
        {"chain offer every day",
         45,
         4,
         false,
         0,
         false,
         false,
         true,
         false,
         false,
         {Kind::CirclePack}},
        {"apple chests on Sunday",
         53,
         1,
         false,
         0,
         true,
         false,
         true,
         false,
         false,
         {Kind::CarnieReward, Kind::CirclePack}},
        {"no apple chests on Wednesday",
         53,
         4,
         false,
         0,
         false,
         false,
         true,
         false,
         false,
         {Kind::CirclePack}},
        {"ladder offer on Monday",
         64,
         2,
         false,
         0,
         true,
         false,
         true,
         true,
         false,
         {Kind::CarnieReward, Kind::CirclePack, Kind::GrandaPack}},
        {"ladder offer on Friday",
         64,
         6,
         false,
         0,
         false,
         true,
         true,
         true,
         false,
         {Kind::CirclePack, Kind::GrandaPack}},
        {"no ladder offer on Saturday",
         64,
         7,
         false,
         0,
         false,
         true,
         true,
         false,
         false,
         {Kind::CirclePack}},
        {"no ladder offer past its fifth pack",
         64,
         2,
         false,
         5,
         true,
         false,
         true,
         false,
         false,
         {Kind::CarnieReward, Kind::CirclePack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress must be new for each case. All the days lie in the one week from Sunday 1 to
        // Saturday 7 March, and the check stores that week, so shared progress would rob later
        // cases of their pop-ups.
        core::GameProgress progress;
        progress.grandpaPackIndex = c.grandpaPackIndex;
        const MapDay day = MapDayOf(c.level, At(2026, 3, c.day), c.inTeam, false);
        FeatureButtons b = CheckFeatureButtons(day, progress, remote);
        EXPECT_EQ(b.carnie, c.carnie);
        EXPECT_EQ(b.race, c.race);
        EXPECT_EQ(b.circlePack, c.circle);
        EXPECT_EQ(b.grandpaPack, c.grandpa);
        EXPECT_EQ(b.teamPack, c.team);
        EXPECT_EQ(b.popups, c.popups);
        // A save is due just when a weekly feature started its week, which is also when a pop-up
        // is listed.
        EXPECT_EQ(b.save, !c.popups.empty());

        // The same day again: the week is stored, so nothing resets and nothing is queued.
        FeatureButtons again = CheckFeatureButtons(day, progress, remote);
        EXPECT_EQ(again.circlePack, c.circle);
        EXPECT_TRUE(again.popups.empty());
        EXPECT_FALSE(again.save);
    }
}

TEST_F(MapRulesTest, ABoughtLadderOfferHidesItsButtonUntilTheNextWeek) {
    core::GameProgress progress;
    const MapDay monday = MapDayOf(64, At(2026, 3, 2), false, false);
    // This first call stores the week. Without it, the call for the 3rd would be the one that
    // starts the week, and the purchase flag would be cleared there.
    CheckFeatureButtons(monday, progress, remote);
    progress.grandpaAlreadyBuy = true;
    EXPECT_FALSE(CheckFeatureButtons(MapDayOf(64, At(2026, 3, 3), false, false), progress, remote)
                     .grandpaPack);
    // 9 March is the Monday after, so the stored week no longer matches. The check itself clears
    // the purchase flag and shows the button again.
    const FeatureButtons next =
        CheckFeatureButtons(MapDayOf(64, At(2026, 3, 9), false, false), progress, remote);
    EXPECT_TRUE(next.grandpaPack);
    EXPECT_FALSE(progress.grandpaAlreadyBuy);
}

// A week or a day number comes round again a year later; the stored keys carry the year, so
// the features still reset.
TEST_F(MapRulesTest, WeeklyAndDailyResetsHappenAcrossNewYear) {
    const core::Date lastYear = At(2025, 1, 2);  // Thursday, week 1
    const core::Date thisYear = At(2026, 1, 1);  // Thursday, week 1 again
    // Guards the premise of the test: the bare week numbers are equal, so only a key with the year
    // in it can tell the two days apart.
    ASSERT_EQ(core::UiTools::WeekOfYear(lastYear), core::UiTools::WeekOfYear(thisYear));
    // The key is the year times 100 plus the week: 2025 * 100 + 1.
    EXPECT_EQ(core::UiTools::WeekKey(lastYear), 202501);
    EXPECT_EQ(core::UiTools::WeekKey(thisYear), 202601);
    EXPECT_EQ(core::UiTools::WeekKey(At(2025, 12, 31)), 202601)
        << "31 December in next year's week 1 keys as that week";
    // The day key is the year times 1000 plus the day of the year, and 2024 is a leap year, so its
    // last day is number 366.
    EXPECT_EQ(core::UiTools::DayKey(At(2024, 12, 31)), 2024366);

    core::GameProgress progress;
    // These first visits store last year's keys. The counters are then moved off their starting
    // values, so that a reset can be seen.
    CheckFeatureButtons(MapDayOf(53, lastYear, false, false), progress, remote);
    bool queued = false;
    CheckDaily(MapDayOf(53, lastYear, false, false), progress, 20, queued);
    progress.cicle_pack_index = 3;
    progress.daily_get_num = 4;
    progress.is_daily_get_today = true;
    // Back to false as in a new run, so the pop-up of the new year is not held back by last
    // year's.
    queued = false;

    const MapDay day = MapDayOf(53, thisYear, false, false);
    const FeatureButtons b = CheckFeatureButtons(day, progress, remote);
    EXPECT_EQ(progress.cicle_pack_index, 0);
    // The chain offer is the one weekly feature shown at level 53 on a Thursday, so it stands
    // alone.
    EXPECT_EQ(b.popups, std::vector<Kind>{Kind::CirclePack});
    const DailyCheck daily = CheckDaily(day, progress, 20, queued);
    EXPECT_EQ(progress.daily_get_num, 0);
    EXPECT_FALSE(progress.is_daily_get_today);
    EXPECT_TRUE(daily.queue);

    // The remove-ads window opens again on the same day of the next year.
    std::optional<core::VideoStep> window = core::VideoStep(At(2025, 3, 10, 12), 3600, 1);
    bool save = false;
    // The stored window has the same day and month but the year before, so the full 3600 seconds
    // come back and must be saved.
    EXPECT_EQ(RemoveAdsWindowLeft(window, At(2026, 3, 10, 11), save), 3600);
    EXPECT_TRUE(save);
}

// The first call finds no window and opens one of 3600 seconds. After 1800 seconds 1800 are left,
// and after 1800 more none.
TEST_F(MapRulesTest, TheRemoveAdsWindowRunsAnHourFromTheFirstVisitOfTheDay) {
    std::optional<core::VideoStep> window;
    bool save = false;
    EXPECT_EQ(RemoveAdsWindowLeft(window, At(2026, 3, 10, 9), save), 3600);
    EXPECT_TRUE(save);
    // Cleared by hand, so that the false expected further down shows that neither later call on
    // the 10th asked for a save.
    save = false;
    e.calendar.Advance(seconds(1800));
    EXPECT_EQ(RemoveAdsWindowLeft(window, core::Date::Now(), save), 1800);
    e.calendar.Advance(seconds(1800));
    // At exactly 3600 seconds the answer is empty rather than 0, and no new window opens, since
    // the day is still the 10th.
    EXPECT_EQ(RemoveAdsWindowLeft(window, core::Date::Now(), save), std::nullopt);
    EXPECT_FALSE(save);
    // Only 23 hours after the first window began at 9, a new one opens: the change of day decides,
    // not a full 24 hours.
    EXPECT_EQ(RemoveAdsWindowLeft(window, At(2026, 3, 11, 8), save), 3600);
    EXPECT_TRUE(save);
}

TEST_F(MapRulesTest, TheDailyPopUpIsQueuedOnceARunUntilTheDayMovesOn) {
    core::GameProgress progress;
    // One variable goes through all the calls and carries what the run has already queued.
    bool queued = false;
    EXPECT_FALSE(CheckDaily(MapDayOf(20, At(2026, 3, 2), false, false), progress, 20, queued).queue)
        << "only above the daily level";
    // The refused call at level 20 must not have used up the day: level 21 on the same date still
    // queues.
    EXPECT_TRUE(CheckDaily(MapDayOf(21, At(2026, 3, 2), false, false), progress, 20, queued).queue);
    // Six hours later the day is the same, so the pop-up is not queued twice.
    EXPECT_FALSE(
        CheckDaily(MapDayOf(21, At(2026, 3, 2, 18), false, false), progress, 20, queued).queue);
    // The flag is still set from the 2nd, yet the new day queues the pop-up again.
    EXPECT_TRUE(CheckDaily(MapDayOf(21, At(2026, 3, 3), false, false), progress, 20, queued).queue);
}

TEST_F(MapRulesTest, TheBackgroundFollowsTheRemoteOrderAndFallsBackToTheDefault) {
    struct Case {
        int level;
        std::vector<int> order;
        const char* sprite;
        bool refused;
    };
    const std::vector<int> kDefault{1, 2, 3, 4, 5, 6};
    // The level picks a band and the band indexes the order. Level 51 is in the second band; 2001
    // is in the sixth, where the reversed order holds picture 1. A refused order gives way to the
    // default, so {6, 9, 4, 3, 2, 1} at level 51 shows picture 2.
    const Case cases[] = {
        {0, kDefault, "", false},  // no band below the level: the scene's picture stays
        {1, kDefault, "bgs/bg1", false},
        {50, kDefault, "bgs/bg1", false},  // thresholds compare strictly
        {51, kDefault, "bgs/bg2", false},
        {2001, {6, 5, 4, 3, 2, 1}, "bgs/bg1", false},
        {51, {6, 9, 4, 3, 2, 1}, "bgs/bg2", true},  // a picture that does not exist
        {51, {6, 0, 4, 3, 2, 1}, "bgs/bg2", true},
        {2001, {6, 5, 4}, "bgs/bg6", true},  // too short to index the band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        errors.clear();
        EXPECT_EQ(MapBackgroundSprite(c.level, c.order), c.sprite);
        // A refused order logs one error. Level 0 gives an empty name without any, because having
        // no band is no fault of the order.
        EXPECT_EQ(errors.size(), c.refused ? 1u : 0u);
    }

    // The remote text itself: a bad one takes the default order, not the last good one.
    remote.ParseBgImageIndexes("654321");
    EXPECT_EQ(remote.BgImageIndexes, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    errors.clear();
    // A valid text is six digits from 1 to 6. These break that in turn: a digit out of range, one
    // too few, one too many, and a letter.
    for (const char* bad : {"654329", "65432", "6543210", "65a321"}) {
        // The good order is put back before each bad text, so keeping the last good one would show
        // up as a mismatch.
        remote.ParseBgImageIndexes("654321");
        remote.ParseBgImageIndexes(bad);
        EXPECT_EQ(remote.BgImageIndexes, kDefault) << bad;
        EXPECT_EQ(remote.BgImageIndexText, "123456") << bad;
    }
    // One error for each of the four bad texts; parsing the good one in between adds none.
    EXPECT_EQ(errors.size(), 4u);
}

TEST(MapReturnRules, BoosterUnlocksAndTheRatingPrompt) {
    // Only the exact level unlocks a booster: 8 gives index 0, while its neighbours 7 and 9 give
    // -1.
    for (auto [level, index] : {std::pair{8, 0}, {14, 1}, {17, 2}, {19, 3}, {7, -1}, {9, -1}})
        EXPECT_EQ(BoosterUnlockIndex(level), index) << level;
    // These fit steps of 40 from 21, as in 21 + 6 * 40 = 261, and steps of 50 from 301.
    for (int level : {21, 61, 261, 301, 351})
        EXPECT_TRUE(RateDue(level, false)) << level;
    // 341 would be due if the steps of 40 went on past 301, and 41 if they were 20. The others lie
    // just beside a due level or, like 1, before the first.
    for (int level : {1, 20, 41, 300, 341, 302})
        EXPECT_FALSE(RateDue(level, false)) << level;
    EXPECT_FALSE(RateDue(21, true)) << "never once rated";
}

}  // namespace
}  // namespace screens
