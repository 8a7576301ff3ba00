/*
 * Checks the rules of the timed events: which round a date falls in, the countdown text, points
 * turned into filled steps, what a won level banks, text wrapping and the checks on the tables.
 * The banking cases set up the save through SaveManager, call BankWonLevel with a date and then
 * read the save, the wallet and the pending flights left for the map. Dates are either the
 * fixture's fixed Tuesday noon or built by At within the same month.
 */
#include "core/EventRules.h"

#include "CoreTest.h"
#include "core/GameGlobals.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"

namespace core::test {
namespace {

using events::CountdownText;
using events::ScheduleRound;

// 2026-03-09 is a Monday.
Date At(int day, int hour, int minute = 0, int second = 0) {
    // Only day and time vary: At(13, 12) is Friday 2026-03-13 at noon, local time.
    engine::DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return Date::FromLocal(t);
}

struct EventRulesTest : CoreTest {
    // These are globals that the base fixture's destructor does not name, so they are cleared
    // here, which runs before that destructor.
    void TearDown() override {
        GameGlobals::ResetLevelFlags();
        events::PendingBookFlight.reset();
    }
};

TEST_F(EventRulesTest, RoundsTurnFromDronesToBooksAndBackAtNoon) {
    // The rows sit on both sides of each change. The noon second already belongs to the new round:
    // Monday 11:59:59 is still drone, 12:00:00 is book.
    struct Case {
        Date now;
        BookTaskType theme;
        Date end;
    } cases[] = {
        {At(9, 11, 59, 59), BookTaskType::drone, At(9, 12)},   // Monday morning
        {At(9, 12), BookTaskType::book, At(13, 12)},           // Monday noon
        {At(11, 3, 30), BookTaskType::book, At(13, 12)},       // Wednesday
        {At(13, 11, 59), BookTaskType::book, At(13, 12)},      // Friday morning
        {At(13, 12), BookTaskType::drone, At(16, 12)},         // Friday noon
        {At(14, 23, 10, 5), BookTaskType::drone, At(16, 12)},  // Saturday
        {At(15, 0), BookTaskType::drone, At(16, 12)},          // Sunday
    };
    for (const Case& c : cases) {
        const events::Round round = ScheduleRound(c.now);
        EXPECT_EQ(round.theme, c.theme) << c.now.ToLocal().ToString();
        // Compared in whole seconds, so a fraction of a second cannot fail the case.
        EXPECT_EQ(round.end.WholeSeconds(), c.end.WholeSeconds()) << c.now.ToLocal().ToString();
    }
}

TEST_F(EventRulesTest, CountdownTakesItsFourFormsAtTheirEdges) {
    // The limits belong to the smaller form: exactly 86400 seconds is still "24h 0m" and one more
    // turns to days, and exactly 3600 is "60:00". Negative time shows as zero.
    const std::pair<int64_t, const char*> cases[] = {
        {86401, "1d 0h"}, {86400, "24h 0m"}, {3601, "1h 0m"}, {3600, "60:00"},
        {59, "00:59"},    {0, "00:00"},      {-5, "00:00"},   {3 * 86400 + 7200, "3d 2h"},
    };
    for (const auto& [remaining, text] : cases) EXPECT_EQ(CountdownText(remaining), text) << remaining;
}

TEST_F(EventRulesTest, PointsFillStepsCarryTheSurplusAndStopAtTheLast) {
    BookConfigs table;
    table.list = {{10, {{ItemType::Coin, 50}}, 0}, {20, {{ItemType::Rocket, 1}}, 1},
                  {30, {{ItemType::TNT, 1}}, 4}};
    BookData book;
    EXPECT_TRUE(events::AddPoints(book, table, 9).empty());
    EXPECT_EQ(book.score, 9);
    // 9 + 25: the first step (10) and 24 toward the second (20): both filled, 4 over.
    EXPECT_EQ(events::AddPoints(book, table, 25), (std::vector<int>{0, 1}));
    // The level counts filled steps, so 2 means steps 0 and 1 are done and step 2 is being filled.
    EXPECT_EQ(book.level, 2);
    EXPECT_EQ(book.score, 4);
    // 4 + 500 passes the last need of 30. No step is left to carry the other 474 to, so they are
    // dropped and the score is 0.
    EXPECT_EQ(events::AddPoints(book, table, 500), (std::vector<int>{2}));
    EXPECT_EQ(book.level, 3);
    EXPECT_EQ(book.score, 0);
    // With level 3 equal to the table's size, further points change nothing.
    EXPECT_TRUE(events::AddPoints(book, table, 5).empty());
}

TEST_F(EventRulesTest, AWonLevelBanksItsPointsAndGrantsTheChestsTheyFill) {
    auto& save = SaveManager::Instance();
    BookData& book = save.GetBookData();
    const events::Round round = ScheduleRound(Now());
    // The saved book has to match the round running now, or the points would not count. Tuesday
    // noon lies in the book round that ends on Friday.
    book.isOpen = true;
    book.endDate = round.end;
    book.taskType = round.theme;
    const BookConfigs* table = events::RoundTable(round.theme);
    ASSERT_NE(table, nullptr);
    // Two steps get filled and the three points over need a third one to rest in.
    ASSERT_GE(table->list.size(), 3u);
    const int coinsBefore = save.GetWalletData().coin;

    // Enough for the first two steps and three points over.
    const int points = table->list[0].needs + table->list[1].needs + 3;
    GameGlobals::BookActive = true;
    GameGlobals::BookPointsEarned = points;
    events::BankWonLevel(Now());

    EXPECT_EQ(book.level, 2);
    EXPECT_EQ(book.score, 3);
    // Summed from the shipped table, so the expectation follows changes to its rewards. Only the
    // first two steps are paid, and of their goods only coins show in the wallet.
    int coins = 0;
    for (int i : {0, 1})
        for (const RewardStep& r : table->list[static_cast<size_t>(i)].list)
            if (r.type == ItemType::Coin) coins += r.num;
    EXPECT_EQ(save.GetWalletData().coin, coinsBefore + coins);
    ASSERT_TRUE(events::PendingBookFlight.has_value());
    // The flight keeps the level from before the banking and the undivided points, not the level
    // and score after it.
    EXPECT_EQ(events::PendingBookFlight->fromLevel, 0);
    EXPECT_EQ(events::PendingBookFlight->points, points);

    // A round that ended while the level ran takes nothing.
    book.endDate = Now().AddSeconds(-1);
    // The call also has to clear the flight left by the first win, not just skip the points.
    events::BankWonLevel(Now());
    EXPECT_EQ(book.level, 2);
    EXPECT_FALSE(events::PendingBookFlight.has_value());
}

TEST_F(EventRulesTest, ApplesCountFromWonLevelsOnlyWhileTheChestsAreOpen) {
    auto& progress = SaveManager::Instance().GetGameProgress();
    events::BankWonLevel(Now());  // Tuesday, not opened yet
    EXPECT_EQ(progress.carnie_progress_lv, 0);
    EXPECT_EQ(events::PendingAppleFlight, 0) << "no apple to fly";
    progress.carnie_open = true;
    for (int i = 0; i < 7; ++i) events::BankWonLevel(Now());
    EXPECT_EQ(progress.carnie_progress_lv, 7);
    // Each call sets the count anew instead of adding to it: seven wins leave 1, not 7.
    EXPECT_EQ(events::PendingAppleFlight, 1) << "the map flies the last win's apple";
    // One full segment of 0.333 plus a fifth of the next, about 0.4 of the bar.
    EXPECT_FLOAT_EQ(events::CarnieBarFill(7), 0.2f * 0.333f + 0.333f);
    EXPECT_FLOAT_EQ(events::CarnieSegmentFill(7), 0.2f);
    EXPECT_EQ(events::CarnieTarget(7), 15);
    // With the reward index at 3 a win adds no apple, and the pending count returns to 0.
    progress.carnie_reward_index = 3;
    events::BankWonLevel(Now());
    EXPECT_EQ(progress.carnie_progress_lv, 7);
    EXPECT_EQ(events::PendingAppleFlight, 0);
    // Wednesday on, the event is over for the week.
    progress.carnie_reward_index = 1;
    // The index is back at 1, so the date alone is what stops the count here.
    events::BankWonLevel(At(11, 9));
    EXPECT_EQ(progress.carnie_progress_lv, 7);
}

TEST_F(EventRulesTest, WrappedTextsBreakAtSpacesAndTagsTakeNoRoom) {
    // Without its tags the middle line is "to collect 5", exactly 12 characters, so it still fits.
    // "Beat levels to" would be 14.
    EXPECT_EQ(events::WrapText("Beat levels to collect <color=#F4F606FF>5</color> more", 12),
              "Beat levels\nto collect <color=#F4F606FF>5</color>\nmore");
    EXPECT_EQ(events::WrapText("short", 16), "short");
}

TEST_F(EventRulesTest, ShippedLaddersAreUsable) {
    for (const char* path : {events::kBookConfigs, events::kDroneConfigs, events::kCarnieConfigs})
        EXPECT_NE(events::Table(path), nullptr) << path;
    BookConfigs bad;
    // A step that needs 0 points would fill with nothing earned, so the table must be reported as
    // faulty.
    bad.list = {{0, {{ItemType::Coin, 1}}, 0}};
    EXPECT_TRUE(events::TableFault(bad, 1, true).has_value());
}

}  // namespace
}  // namespace core::test
