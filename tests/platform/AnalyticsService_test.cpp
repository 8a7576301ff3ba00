// The game's own analytics: the compact records, the events and the user properties they
// bring, and the counters kept in the save.
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "core/SaveManager.h"
#include "platform/AnalyticsService.h"
#include "platform/TallyJson.h"

namespace platform::test {
namespace {

// Service calls produce two kinds of output: compact records in the helper's log and counters in
// the save, and the cases check both. The accessors return references into the save singleton, so
// values written through them are what the next service call reads. Durations run from the start
// times that the base fixture sets to the current time, so Advance() alone decides session, cache
// and watch lengths. Calls() checks the order of the records, while Events() and UserRecords()
// check their contents.
struct AnalyticsServiceTest : PlatformTest {
    AnalyticsService& Service() { return AnalyticsService::Instance(); }
    core::SingleData& Single() { return core::SaveManager::Instance().GetSingleData(); }
    core::WalletData& Wallet() { return core::SaveManager::Instance().GetWalletData(); }
    // The helper's calls, "EventData:open_app" or "TallyUserAdd", in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& j : Analytics())
            if (j["sdk"] == "helper")
                out.push_back(j["call"].get<std::string>() +
                              (j.contains("name") ? ":" + j["name"].get<std::string>() : ""));
        return out;
    }
};

TEST_F(AnalyticsServiceTest, RecordsAreCompactInDeclarationOrderWithDefaultsLeftOut) {
    TallyEventData empty;
    EXPECT_EQ(EncodeTally(empty), "{}");

    TallyEventData e;
    // The fields are assigned out of order on purpose, as the output must follow the order of
    // declaration. The empty string shows that a text set to "" is still written, and only
    // untouched fields drop out.
    e.network = "WiFi";  // declared after the two below
    e.total_login_day = 3;
    e.is_first_open = -1;
    e.play_entry = "";
    e.award_back_type = "say \"hi\"";
    EXPECT_EQ(EncodeTally(e), R"({"is_first_open":-1,"total_login_day":3,"network":"WiFi",)"
                              R"("play_entry":"","award_back_type":"say \"hi\""})");

    TallyUserData u;
    // A float is printed in its short form, 1.99, not with the extra digits it would show after
    // widening to double.
    u.total_revenue = 1.99f;
    u.team = -1;
    EXPECT_EQ(EncodeTally(u), R"({"team":-1,"total_revenue":1.99})");
}

TEST_F(AnalyticsServiceTest, AppOpensCountTheFirstLaunchAndEachNewDayOfTheYear) {
    struct Launch {
        int afterDays;
        int isFirstOpen, loginDays, todayFirst;
    };
    // A new day is recognised by its number within the year. 365 days after 2026-03-11 is
    // 2027-03-11, with no leap day between, so the number is the same and the login days stay at
    // 2. The offsets are relative to the launch before.
    const Launch launches[] = {
        {0, 1, 1, 1},      // first launch
        {0, -1, 1, -1},    // again the same day
        {1, -1, 2, 1},     // the next day
        {365, -1, 2, -1},  // a year later, none in between: the same day of the year
    };
    int opens = 0;
    for (const Launch& l : launches) {
        Advance(l.afterDays * 86'400);
        // Clearing on each round means that the exact comparisons after the loop see the fourth
        // launch alone.
        ClearAnalytics();
        Service().OnAppOpen();
        ++opens;
        auto open = Events("open_app");
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]["is_first_open"], l.isFirstOpen) << "after " << l.afterDays;
        EXPECT_EQ(open[0]["total_login_day"], l.loginDays) << "after " << l.afterDays;
        EXPECT_EQ(open[0]["network"], "WiFi");
        EXPECT_EQ(Single().today_first_open, l.todayFirst);
        // Unlike the login days, this counter rises with every open, whatever the date.
        EXPECT_EQ(Single().total_login_num, opens);
    }
    EXPECT_EQ(Calls(), (std::vector<std::string>{"EventData:open_app", "TallyUserSetOnce",
                                                 "TallyUserUpdate", "TallyUserAdd"}));
    EXPECT_EQ(UserRecords("TallyUserSetOnce")[0].dump(),
              R"({"account_id":"match3_desktop","device_id":"desktop","channel":"google play",)"
              R"("area":"US","first_login_time":"2027-03-11 12:00:00"})");
    EXPECT_EQ(UserRecords("TallyUserUpdate")[0].dump(),
              R"({"team":-1,"team_id":-1,"last_login_time":"2026-03-10 12:00:00",)"
              R"("last_pay_time":"2023-01-01 05:22:17","current_coin":1000,"current_lev":1})");
    EXPECT_EQ(UserRecords("TallyUserAdd")[0].dump(), R"({"total_login":1})");
    // Opening the app changes counters in the save, so a save has to be waiting afterwards.
    EXPECT_TRUE(core::SaveManager::Instance().SavePending());
}

TEST_F(AnalyticsServiceTest, ClosingTheAppSendsTheSessionAndAddsTheRunningTotal) {
    // A total from earlier sessions is seeded so that adding can be told from overwriting: 100 +
    // 75 = 175.
    Single().total_login_time = 100;
    Service().OnAppClose();
    // No whole second has passed, so play_time is 0 and is left out of the record.
    EXPECT_EQ(Events("close_app")[0].dump(), R"({"current_lev":1})") << "under a second";
    Advance(75);
    Service().OnAppClose();
    EXPECT_EQ(Events("close_app")[1].dump(), R"({"play_time":75,"current_lev":1})");
    EXPECT_EQ(Single().total_login_time, 175);
    EXPECT_EQ(UserRecords("TallyUserAdd").back().dump(), R"({"total_session_time":175})");
}

TEST_F(AnalyticsServiceTest, LevelAndAdEventsCarryTheirFields) {
    Wallet().coin = 0;
    core::GameGlobals::CurrentLevel = 12;
    Service().OnLevelResult("level_win");
    EXPECT_EQ(
        Events("level")[0].dump(),
        R"({"current_lev":12,"is_pay_player":-1,"result":"level_win","current_coin":"0~1000"})");

    // Index 1 selects the label "middle" in the click event below.
    core::GameGlobals::RewardAdUnitIndex = 1;
    // These 40 s count twice: from the load time they give the "30~90s" interval, and from the
    // shown time they give the 40 s of watching when the ad closes.
    Advance(40);  // since the last rewarded load
    // An empty entry and a missing one differ: "" is written as an empty play_entry, while nullopt
    // leaves the key out.
    Service().OnRewardAdClick(-1, "");
    Service().OnRewardAdClick(-1, std::nullopt);
    auto clicks = Events("click_reward_adv");
    EXPECT_EQ(clicks[0].dump(),
              R"({"current_lev":12,"is_pay_player":-1,"current_coin":"0~1000","is_buy_no_adv":-1,)"
              R"("is_adv_play":-1,"play_entry":"","adv_value":"middle",)"
              R"("cache_time_interval":"30~90s"})");
    EXPECT_FALSE(clicks[1].contains("play_entry"));
    EXPECT_EQ(UserRecords("TallyUserAdd").size(), 2u) << "a request without an ad counts too";
    EXPECT_TRUE(Events("reward_adv").empty()) << "only a played video is the first one";

    core::GameGlobals::AdFlags = {-1, -1, 1};
    Service().OnAdClosed(1);
    EXPECT_EQ(Events("close_adv")[0].dump(),
              R"({"is_get_reward":1,"watch_adv_time":40,"is_adv_cache_finish":1})");
    EXPECT_EQ(UserRecords("TallyUserAdd").back().dump(), R"({"total_ad_time":40})");

    Service().OnAwardBack(2);
    EXPECT_EQ(Events("award_back")[0]["award_back_type"], "trhee");
}

TEST_F(AnalyticsServiceTest, APurchaseMarksThePayerOnceAndAddsTheRevenue) {
    // The purchase records take their level from this saved value, which appears as 30 both in the
    // event and in first_pay_lev.
    Wallet().curLevel = 30;
    Single().total_login_time = 500;
    // The event's total_login_time is the saved 500 s plus the 20 s of the running session, 520.
    Advance(20);
    Service().OnPay("coins_1", 1.99f);
    // The payer flag is set before the event is built, so the very first purchase already reports
    // is_pay_player as 1.
    EXPECT_EQ(Single().is_IAP_player, 1);
    EXPECT_EQ(Single().last_iap_time, Now());
    EXPECT_EQ(Events("pay")[0].dump(),
              R"({"total_login_day":1,"current_lev":30,"is_pay_player":1,"current_coin":"0~1000",)"
              R"("is_buy_no_adv":-1,"pay_entry":"coins_1","total_login_time":520})");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"EventData:pay", "TallyUserSetOnce",
                                                 "TallyUserUpdate", "TallyUserAdd"}));
    EXPECT_EQ(UserRecords("TallyUserSetOnce")[0].dump(),
              R"({"first_pay_time":"2026-03-10 12:00:20","first_pay_lev":30})");
    EXPECT_EQ(UserRecords("TallyUserAdd")[0].dump(), R"({"total_revenue":1.99})");

    core::Date first = Single().last_iap_time;
    // Without this gap both purchases would have the same time, and the check below would pass
    // even if the second overwrote the first.
    Advance(60);
    Service().OnPay("coins_2", 4.99f);
    EXPECT_EQ(Single().last_iap_time, first) << "it keeps the first purchase's time";
}

TEST_F(AnalyticsServiceTest, BucketsAndLabels) {
    // The upper bound of a coin band belongs to it: 1000 stays in the first and 1001 opens the
    // second, just as 15000 is the last value before the open-ended label.
    const std::pair<int, const char*> coins[] = {
        {0, "0~1000"},       {1000, "0~1000"},      {1001, "1001~2000"},    {3001, "3001~5000"},
        {9000, "7001~9000"}, {12000, "9001~12000"}, {15000, "12001~15000"}, {15001, ">15000"},
    };
    for (auto [c, label] : coins)
        EXPECT_EQ(AnalyticsService::CoinBucket(c), label) << c;

    const core::Date start = Now();
    // The edges differ from one band to the next: 30 s stays in the lower band, while 90 s and 180
    // s already move up.
    const std::pair<int, const char*> seconds[] = {
        {30, "0~30s"}, {31, "30~90s"}, {89, "30~90s"}, {90, "90~180s"}, {180, ">180s"}};
    int at = 0;
    for (auto [s, label] : seconds) {
        // The table holds seconds since the start, so the clock moves by the difference: 30, 1,
        // 58, 1 and 90.
        Advance(s - at);
        at = s;
        EXPECT_EQ(AnalyticsService::SecondsBucket(start), label) << s;
    }
    // Single-digit months, days, hours, minutes and seconds are padded to two digits.
    EXPECT_EQ(AnalyticsService::FormatTime(core::Date::FromLocal({2024, 3, 5, 7, 8, 9})),
              "2024-03-05 07:08:09");
}

TEST_F(AnalyticsServiceTest, DeveloperModeLogsEachRecord) {
    Service().OnLevelBegin();
    EXPECT_EQ(Count("TallyEvent:"), 0);
    core::GameGlobals::DebugMode = true;
    Service().OnLevelBegin();
    Service().AddUserTotal("total_iap_amount", 0, 2);
    // Exactly one match also shows that the call made before debug mode was switched on left no
    // line behind.
    EXPECT_EQ(Count(R"(TallyEvent:level_begin--->>>{"current_lev":1})"), 1);
    EXPECT_EQ(Count("TallyUserAdd:--->>>{}"), 1) << "an unknown key sends an empty add";
}

}  // namespace
}  // namespace platform::test
