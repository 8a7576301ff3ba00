// Remote configuration: built-in defaults, the server's values copied in once they are
// fetched and activated, and values that are refused.
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformTest.h"
#include "core/GameConfig.h"
#include "platform/RemoteConfigData.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/TestAnalyticsSdk.h"

namespace platform::test {
namespace {

// Fixture that feeds the remote-config code through a file on disk and moves time on with Play,
// then reads the result from the shared RemoteConfigData instance.
struct RemoteConfigTest : PlatformTest {
    RemoteConfigData& Data() { return RemoteConfigData::Instance(); }
    // Must run before the fetch that should see the text. The temporary stream is destroyed at the
    // end of the statement, so the file is flushed and closed by then. Opening it also truncates,
    // so a second call replaces the first text.
    void WriteServer(const std::string& text) {
        std::ofstream(File(TestAnalyticsSdk::kDataFile)) << text;
    }
    // Init, the check, the fetch of 1 s and the activation.
    void Fetch() {
        RemoteConfigSdk::Init();
        // 1.2 s leaves 0.2 s beyond the fetch for the dependency check and the activation
        // callback.
        Play(1.2);
    }
    // Counts error lines that contain the key anywhere in their text. Lines of lower levels are
    // ignored, so a plain notice about a key is not taken for a refusal.
    int ErrorsAbout(const std::string& key) const {
        int n = 0;
        for (const auto& l : logs)
            n += l.level == engine::LogLevel::Error && l.text.find(key) != std::string::npos;
        return n;
    }
};

TEST_F(RemoteConfigTest, TheServersValuesReplaceTheDefaultsOnceActivated) {
    // A start value other than 35, so the 35 expected below can only have come from the server's
    // book_start_level.
    core::GameConfig::Instance().OpenBooksLevel = 28;
    WriteServer(R"({"ad_inters_win_rate": 0, "game_rate": 0.4, "bg_image_indexs": "654321",
                    "book_start_level": 35, "award_back_quit_time4": 45, "race_start_level": 99,
                    "map_move_lvs_1_200": "{}"})");
    RemoteConfigSdk::Init();
    // 0.9 s stops short of the 1 s fetch, and the 0.3 s further down passes it. Ready is already
    // true here because it follows the dependency check, not the fetch.
    Play(0.9);
    EXPECT_TRUE(RemoteConfigSdk::Ready);
    EXPECT_EQ(Data().InterWinRate, 1) << "defaults until the server has answered";
    Play(0.3);

    EXPECT_EQ(Data().InterWinRate, 0);
    EXPECT_FLOAT_EQ(Data().GameRate, 0.4f) << "stored; the level decides whether to use it";
    EXPECT_EQ(Data().BgImageIndexText, "654321");
    // The text is also split into one number per digit, in the order written: "654321" gives 6, 5,
    // 4, 3, 2, 1.
    EXPECT_EQ(Data().BgImageIndexes, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Data().BookStartLevel, 35);
    EXPECT_EQ(core::GameConfig::Instance().OpenBooksLevel, 35);
    EXPECT_EQ(Data().AwardBackQuitTime4, 45);
    EXPECT_EQ(Data().RaceStartLevel, 20) << "the race level has no remote key";
    EXPECT_EQ(Data().MapMoveLevelsText, "{}");
    EXPECT_EQ(Data().InterLoseLevel, 15) << "the built-in file's value";
    EXPECT_EQ(Count("GameConfig.Instance.OpenBooksLevel 35"), 1);
    EXPECT_EQ(Count("set award_back_quit_time4 45"), 1);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(RemoteConfigTest, ABadValueKeepsItsFieldWithALogLineAndTheOthersStillCopy) {
    struct Case {
        const char* key;
        const char* value;  // as written in the file
        // A pointer to member, so one loop can check a different field for each row.
        int RemoteConfigData::*field;
        int kept;
    };
    // Each row breaks the rule of a whole number that fits an int in its own way: letters, too
    // large, one below the minimum, a fraction, an array, and digits with a letter behind. For
    // 30.5 and [7] the kept value equals what a lenient reading would give, so there the error
    // count is what tells a refusal from a copy.
    const Case cases[] = {
        {"ad_inters_win_rate", R"("abc")", &RemoteConfigData::InterWinRate, 1},
        {"ad_inters_lose_lv", "99999999999", &RemoteConfigData::InterLoseLevel, 15},
        {"ad_inters_win_lv", "-2147483649", &RemoteConfigData::InterWinLevel, 15},
        {"team_pack_start_level", "30.5", &RemoteConfigData::TeamPackStartLevel, 30},
        {"award_back_quit_time2", "[7]", &RemoteConfigData::AwardBackQuitTime2, 7},
        {"award_daily_quit_lv", R"("12a")", &RemoteConfigData::DailyQuitLevel, 20},
    };
    // The object is opened with pairs already in it, because the loop below puts a comma before
    // each pair it adds. circle_pack_start_level is the valid value that must still get through.
    std::string file = R"({"circle_pack_start_level": 50, "game_rate": "fast",)"
                       R"( "bg_image_indexs": "12a456")";
    for (const Case& c : cases)
        file += std::string(", \"") + c.key + "\": " + c.value;
    WriteServer(file + "}");
    Fetch();
    for (const Case& c : cases) {
        EXPECT_EQ(Data().*c.field, c.kept) << c.key;
        EXPECT_EQ(ErrorsAbout(c.key), 1) << c.key;
    }
    EXPECT_FLOAT_EQ(Data().GameRate, 1);
    EXPECT_EQ(ErrorsAbout("game_rate"), 1);
    // One letter refuses the whole text. Neither the string nor the list takes over the digits
    // around it.
    EXPECT_EQ(Data().BgImageIndexText, "123456");
    EXPECT_EQ(Data().BgImageIndexes, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Data().CirclePackStartLevel, 50);
    EXPECT_EQ(core::GameConfig::Instance().OpenBooksLevel, 28);
}

// Nothing indexes by these numbers, so the server's word stands, whatever its sign.
TEST_F(RemoteConfigTest, WholeNumbersAreCopiedAsGivenNegativeOnesAndTheExtremesIncluded) {
    struct Case {
        const char* key;
        const char* value;
        int RemoteConfigData::*field;
        int copied;
    };
    // Both ends of the int range are accepted, and so is a quoted number: the string "12" is
    // stored as 12.
    const Case cases[] = {
        {"book_start_level", "-5", &RemoteConfigData::BookStartLevel, -5},
        {"circle_pack_start_level", "-1", &RemoteConfigData::CirclePackStartLevel, -1},
        {"award_back_quit_time1", "-1", &RemoteConfigData::AwardBackQuitTime1, -1},
        {"award_back_quit_time4", "2147483647", &RemoteConfigData::AwardBackQuitTime4, 2147483647},
        {"ad_inters_lose_rate", "-3", &RemoteConfigData::InterLoseRate, -3},
        {"award_daily_quit_lv", "-2147483648", &RemoteConfigData::DailyQuitLevel, -2147483648},
        {"team_pack_start_level", R"("12")", &RemoteConfigData::TeamPackStartLevel, 12},
    };
    std::string file = "{";
    for (const Case& c : cases)
        file += std::string(file.size() > 1 ? ", " : "") + "\"" + c.key + "\": " + c.value;
    WriteServer(file + "}");
    Fetch();
    for (const Case& c : cases)
        EXPECT_EQ(Data().*c.field, c.copied) << c.key;
    // The negative level is passed on to the game's configuration as well, not only stored.
    EXPECT_EQ(core::GameConfig::Instance().OpenBooksLevel, -5);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(RemoteConfigTest, AResourceFolderReplacesTheBuiltInValuesAndTheDataFileGoesOverThem) {
    // Three layers meet here. The resource sets 20 and 25, the server sends only the second key as
    // 30, so the result is 20 and 30.
    WriteTemplate("Configs/RemoteConfig", {{"ad_inters_win_lv", 20}, {"ad_inters_lose_lv", 25}});
    WriteServer(R"({"ad_inters_lose_lv": 30})");
    Fetch();
    EXPECT_EQ(Data().InterWinLevel, 20);
    EXPECT_EQ(Data().InterLoseLevel, 30);
    // Keys without a remote default that this server does not send keep the built-in value.
    EXPECT_EQ(Data().BookStartLevel, 28);
    // A key with no value anywhere is noted in the log, but not as an error, as the last check
    // shows.
    EXPECT_EQ(Count("[RemoteConfig] book_start_level: no value"), 1);
    EXPECT_EQ(Data().AwardBackQuitTime1, 3) << "a remote default answers for a key not sent";
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(RemoteConfigTest, AFailedFetchOrCheckLeavesTheDefaults) {
    // A null setting or file means that the row skips that step.
    struct Case {
        const char* name;
        const char* setting;
        const char* file;
        const char* logged;
        bool ready;
    };
    // Ready stays true when only the fetch or its content fails. It is false just for the row
    // whose dependency check fails, and that row's valid file with a 0 must then have no effect.
    const Case cases[] = {
        {"no network", "test_remote_offline", nullptr,
         "FetchComplete was unsuccessful\nLastFetchStatus: Failure", true},
        {"a broken file", nullptr,
         "{\"ad_inters_win_rate\": ", "remote_config.json: not valid JSON", true},
        {"not an object", nullptr, "[0]", "remote values must be a JSON object", true},
        {"no analytics SDK", "test_analytics_unavailable", R"({"ad_inters_win_rate": 0})",
         "could not resolve all of the analytics SDK's dependencies", false},
    };
    for (const Case& c : cases) {
        logs.clear();
        // Ready is static and keeps its value between rounds. Without the reset the last row would
        // still see true from the row before it.
        RemoteConfigSdk::Ready = false;
        if (c.setting) Set(c.setting, true);
        if (c.file) WriteServer(c.file);
        Fetch();
        EXPECT_EQ(RemoteConfigSdk::Ready, c.ready) << c.name;
        EXPECT_EQ(Count(c.logged), 1) << c.name;
        EXPECT_EQ(Data().InterWinRate, 1) << c.name;
        EXPECT_EQ(Count("Remote data loaded"), 0) << c.name;
        if (c.setting) engine.prefs.Delete(c.setting);
        // Setting and file are both taken away, so the next row meets only its own failure. In the
        // first row there may be no file, which remove reports by returning false rather than
        // throwing.
        std::filesystem::remove(File(TestAnalyticsSdk::kDataFile));
    }
    EXPECT_EQ(Count("Fetching data..."), 0) << "the last case never fetched";
}

}  // namespace
}  // namespace platform::test
