// The events that go to the other analytics SDKs: level calls with their band events, named
// events, revenue, and the count of days since the first launch.
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/AnalyticsFacade.h"
#include "platform/RemoteConfigSdk.h"

namespace platform::test {
namespace {

// Facade calls end up as JSON lines in the shared analytics log, and the cases compare those lines
// as exact text, one SDK at a time. RemoteConfigSdk::Ready decides whether the "analytics" SDK
// receives an event, while "stats" receives it either way, so a case that expects both must set
// the flag first. The day count also keeps its state in the preferences, which are checked
// directly.
struct AnalyticsFacadeTest : PlatformTest {
    // Parsing into ordered JSON keeps the keys as they were written, so the dumped text can be
    // matched literally, key order included.
    std::vector<std::string> Lines(const char* sdk) const {
        std::vector<std::string> out;
        for (const auto& j : Analytics())
            if (j["sdk"] == sdk) out.push_back(j.dump());
        return out;
    }
};

TEST_F(AnalyticsFacadeTest, LevelCallsAddTheEventOfTheirBandOfLevels) {
    struct Case {
        int level;
        // A plain function pointer lets the three static level calls share one loop. They differ
        // in the stats call they make and in the value key: start, fail or success.
        void (*call)(int);
        std::vector<std::string> stats;
    };
    // The cases sit on the edges of the bands. 999 is still in the first, 1000 and 1999 are both
    // in the second, and 2000 has no band event, only the level call.
    const Case cases[] = {
        {999,
         AnalyticsFacade::LevelStart,
         {R"({"sdk":"stats","call":"startLevel","level":"999"})",
          R"({"sdk":"stats","call":"onEvent","name":"level_1_1000","values":{"start":"999"}})"}},
        {1000,
         AnalyticsFacade::LevelLose,
         {R"({"sdk":"stats","call":"failLevel","level":"1000"})",
          R"({"sdk":"stats","call":"onEvent","name":"level_1001_2000","values":{"fail":"1000"}})"}},
        {1999,
         AnalyticsFacade::LevelWin,
         {R"({"sdk":"stats","call":"finishLevel","level":"1999"})",
          R"({"sdk":"stats","call":"onEvent","name":"level_1001_2000","values":{"success":"1999"}})"}},
        {2000,
         AnalyticsFacade::LevelStart,
         {R"({"sdk":"stats","call":"startLevel","level":"2000"})"}},
    };
    RemoteConfigSdk::Ready = true;
    for (const Case& c : cases) {
        ClearAnalytics();
        c.call(c.level);
        EXPECT_EQ(Lines("stats"), c.stats) << c.level;
        ASSERT_EQ(Lines("analytics").size(), 1u) << c.level;
    }
    // The log was cleared at the start of each round, so this line belongs to level 2000, which
    // still reaches this SDK without a band.
    EXPECT_EQ(Lines("analytics")[0],
              R"({"sdk":"analytics","event":"level_start","params":{"level":"2000"}})");
}

TEST_F(AnalyticsFacadeTest, ThePurchaseEventNamesTheProductAndTheRevenueGoesToAttribution) {
    RemoteConfigSdk::Ready = true;
    core::GameGlobals::CurrentLevel = 42;
    // The product id becomes the parameter's key and the level its value, written as the string
    // "42".
    AnalyticsFacade::TrackEvent("purchase", "coins_1", core::GameGlobals::CurrentLevel);
    AnalyticsFacade::TrackRevenue(1.99f);
    EXPECT_EQ(
        Lines("stats"),
        (std::vector<std::string>{
            R"({"sdk":"stats","call":"onEvent","name":"purchase","values":{"coins_1":"42"}})"}));
    EXPECT_EQ(Lines("analytics"),
              (std::vector<std::string>{
                  R"({"sdk":"analytics","event":"purchase","params":{"coins_1":"42"}})"}));
    // The revenue was tracked last, so its record is the final line of the log.
    auto attribution = Analytics().back();
    EXPECT_EQ(attribution["token"], "k4tbxe");
    // 1.99f widened to double is not exactly 1.99, hence the tolerance.
    EXPECT_NEAR(attribution["revenue"].get<double>(), 1.99, 1e-6);
    EXPECT_EQ(attribution["currency"], "USD");
}

TEST_F(AnalyticsFacadeTest, EventsBeforeTheAnalyticsSdkIsReadyReachOnlyTheSecondSdk) {
    AnalyticsFacade::TrackEvent("video_addLife", "level", 3);
    EXPECT_EQ(Lines("stats").size(), 1u);
    EXPECT_TRUE(Lines("analytics").empty());
}

TEST_F(AnalyticsFacadeTest, TheDayCountSinceTheFirstLaunchIsReportedOncePerCount) {
    RemoteConfigSdk::Ready = true;
    struct Launch {
        int afterHours;
        const char* sent;  // the parameter of "level_user_start", or none
    };
    // The hours add up to 0, 36, 38 and 52 since the first launch, and whole 24-hour spans count:
    // 36 h gives 1, 38 h still gives 1 and sends nothing, 52 h gives 2. Counting calendar dates
    // would already give 2 at 36 h, which is midnight two dates later.
    const Launch launches[] = {{0, nullptr}, {36, "day1"}, {2, nullptr}, {14, "day2"}};
    for (const Launch& l : launches) {
        Advance(l.afterHours * 3600);
        ClearAnalytics();
        AnalyticsFacade::CheckLoginDay(7);
        auto lines = Lines("analytics");
        // The first launch only stores its time, and a repeated count is silent, so both expect an
        // empty log.
        if (!l.sent) {
            EXPECT_TRUE(lines.empty()) << l.afterHours;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << l.afterHours;
        EXPECT_EQ(lines[0],
                  std::string(R"({"sdk":"analytics","event":"level_user_start","params":{")") +
                      l.sent + R"(":"7"}})");
    }
    // The stored first launch never moves with later ones. The second key holds the last count
    // reported, which is what suppresses a repeat.
    EXPECT_EQ(engine.prefs.GetString(AnalyticsFacade::kFirstLoginKey), "2026-03-10 12:00:00");
    EXPECT_EQ(engine.prefs.GetInt(AnalyticsFacade::kLoginDayKey), 2);
}

TEST_F(AnalyticsFacadeTest, AnUnreadableFirstLoginTimeStartsTheCountAgain) {
    // Text that does not parse as a time logs one error and is replaced by the current time, so
    // later launches count from now.
    Set(AnalyticsFacade::kFirstLoginKey, "yesterday");
    AnalyticsFacade::CheckLoginDay(1);
    EXPECT_EQ(ErrorsLogged(), 1);
    EXPECT_EQ(engine.prefs.GetString(AnalyticsFacade::kFirstLoginKey), "2026-03-10 12:00:00");
}

}  // namespace
}  // namespace platform::test
