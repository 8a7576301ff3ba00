/*
 * Exercises the saved record of video offers through its manager: the defaults of a new record, a
 * write and re-read, and the behaviour when the file is damaged or can't be written. Dropping the
 * singletons stands for an app restart, since the next access must load from disk. The log lines
 * are checked too, as they tell a failed save from a successful one.
 */
#include "core/VideoDataManager.h"

#include <filesystem>
#include <fstream>

#include "CoreTest.h"

namespace core::test {
namespace {

namespace fs = std::filesystem;

struct VideoTest : CoreTest {
    fs::path main = File(VideoDataManager::kFileName);

    VideoDataManager& Relaunch() {
        ResetSingletonsForTests();
        return VideoDataManager::Instance();
    }
};

TEST_F(VideoTest, ANewRecordOffersTheShopVideoAtOnceAndFiveLadderVideos) {
    VideoData& data = VideoDataManager::Instance().GetData();
    EXPECT_LE(data.shopCoinData.SecondsLeft(Now()), 0);
    EXPECT_EQ(data.freeCoinData.count, 5);
    EXPECT_FALSE(data.noAdsPackData.has_value());
    EXPECT_FALSE(fs::exists(main)) << "nothing is written until a screen saves";

    // A watched shop video starts its cool-down.
    data.shopCoinData.dateTime = Now();
    data.shopCoinData.continueTime = 1800;
    // The cool-down lasts from dateTime for continueTime seconds: one second is left after 1799,
    // none after 1800, and zero already counts as ready.
    Advance(1799);
    EXPECT_GT(data.shopCoinData.SecondsLeft(Now()), 0);
    Advance(1);
    EXPECT_LE(data.shopCoinData.SecondsLeft(Now()), 0);
}

TEST_F(VideoTest, TheRecordRoundTripsAndSuccessIsLoggedOnlyAfterTheWrite) {
    VideoData& data = VideoDataManager::Instance().GetData();
    data.freeCoinData.count = 2;
    // This step is absent by default, so setting it makes the round trip cover an optional value
    // that is present.
    data.noAdsPackData = VideoStep{Now().AddSeconds(-10), 3600, 1};

    fs::create_directories(main.string() + ".tmp");  // the write's scratch file can't be made
    EXPECT_FALSE(VideoDataManager::Instance().Save());
    EXPECT_EQ(Count("Video Data Save Successful!"), 0);
    EXPECT_EQ(Count("/VideoConfig.save: could not be written"), 1);

    fs::remove_all(main.string() + ".tmp");
    EXPECT_TRUE(VideoDataManager::Instance().Save());
    EXPECT_EQ(Count("Video Data Save Successful!"), 1);

    nlohmann::json before, after;
    // `data` refers into the manager that Relaunch discards, so it has to be turned into JSON
    // first. Comparing JSON covers every field that is written.
    WriteValue(before, data);
    WriteValue(after, Relaunch().GetData());
    EXPECT_EQ(after, before);
}

TEST_F(VideoTest, ADamagedFileWithoutBackupGivesTheDefaultsAndIsReplacedByTheNextSave) {
    std::ofstream(main, std::ios::binary) << "not a video record";
    VideoData& data = VideoDataManager::Instance().GetData();
    EXPECT_EQ(data.freeCoinData.count, 5);
    EXPECT_EQ(Count("/VideoConfig.save: the file and its backup are unreadable"), 1);

    data.freeCoinData.count = 4;
    ASSERT_TRUE(VideoDataManager::Instance().Save());
    EXPECT_EQ(Relaunch().GetData().freeCoinData.count, 4);
}

TEST_F(VideoTest, AFolderInPlaceOfTheFileGivesTheDefaultsAndASaveThatFailsAloud) {
    // A folder at the path exists but can't be read as a file, so loading takes the same way as
    // for damaged content.
    fs::create_directories(main);
    VideoData& data = VideoDataManager::Instance().GetData();
    EXPECT_EQ(data.freeCoinData.count, 5);
    EXPECT_EQ(Count("/VideoConfig.save: the file and its backup are unreadable"), 1);
    EXPECT_FALSE(VideoDataManager::Instance().Save());
    EXPECT_EQ(Count("/VideoConfig.save: could not be written"), 1);
}

}  // namespace
}  // namespace core::test
