/*
 * Checks how the save record is loaded, repaired, written and backed up, and how boosters and
 * rewards change it. Changes are made in memory through the records; RequestSave schedules a
 * delayed write, Flush performs a pending one, and WriteSave writes at once. Persistence is proved
 * by dropping the singletons and reading the file again. The record is loaded on first access, not
 * when the manager is obtained, so a test can place a damaged file first.
 */
#include "core/SaveManager.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "CoreTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LivesManager.h"
#include "engine/SaveFile.h"

namespace core::test {
namespace {

namespace fs = std::filesystem;

struct SaveManagerTest : CoreTest {
    SaveManager& save = SaveManager::Instance();
    fs::path main = File(SaveManager::kFileName);

    // What a fresh run of the app reads from the data folder.
    SaveManager& Relaunch() {
        // The old manager is discarded, so the returned one can know only what is on disk. Later
        // steps in a test must fetch the instance again rather than go on with the save member.
        ResetSingletonsForTests();
        return SaveManager::Instance();
    }
    // Comparing the JSON form covers every field that is written, without needing equality
    // operators on the records.
    nlohmann::json Json(const SaveData& d) {
        nlohmann::json j;
        WriteValue(j, d);
        return j;
    }
    // Half a file imitates a write that was interrupted, leaving a beginning that looks right and
    // no end.
    static void Cut(const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }
};

TEST_F(SaveManagerTest, FirstLaunchWritesNothingUntilADelayAfterTheFirstRequest) {
    EXPECT_EQ(save.GetWalletData().curLevel, 1);
    EXPECT_EQ(save.GetWalletData().coin, 1000);
    EXPECT_EQ(save.GetWalletData().energy, 5);
    EXPECT_FALSE(fs::exists(main));

    engine.Run(1.0);
    EXPECT_FALSE(fs::exists(main)) << "a new save lives in memory until asked for";
    save.RequestSave();
    // The write is still outstanding 0.09 s after the request and done by 0.11 s.
    engine.Run(0.09);
    EXPECT_FALSE(fs::exists(main));
    engine.Run(0.02);
    EXPECT_TRUE(fs::exists(main));
}

TEST_F(SaveManagerTest, RequestsWithinTheDelayGiveOneWriteOfTheLatestState) {
    for (int i = 0; i < 10; ++i)
        save.RequestSave();
    // The write takes the state at the time it runs, not at the time of the request, so 1234 must
    // reach the file.
    save.GetWalletData().coin = 1234;  // changed after the requests, before the write
    EXPECT_EQ(Count("goto SaveGameData!"), 10);
    engine.Run(0.2);
    EXPECT_TRUE(fs::exists(main));
    // Writing over an existing file keeps the previous one as .bak, so its absence proves that ten
    // requests led to a single write.
    EXPECT_FALSE(fs::exists(main.string() + ".bak")) << "a second write would have kept one";

    save.GetWalletData().coin = 99;
    engine.Run(1.0);
    EXPECT_EQ(Relaunch().GetWalletData().coin, 1234) << "no write without a request";

    // A request after the write schedules the next one.
    SaveManager::Instance().GetWalletData().coin = 77;
    SaveManager::Instance().RequestSave();
    engine.Run(0.2);
    EXPECT_EQ(Relaunch().GetWalletData().coin, 77);
}

TEST_F(SaveManagerTest, FlushWritesAPendingRequestAtOnce) {
    save.GetWalletData().coin = 321;
    save.RequestSave();
    save.Flush();
    EXPECT_FALSE(save.SavePending());
    EXPECT_EQ(Relaunch().GetWalletData().coin, 321);
    // Runs past the delay: had Flush left the scheduled write in place, it would now replace the
    // file and leave a .bak behind.
    engine.Run(0.2);
    EXPECT_FALSE(fs::exists(main.string() + ".bak")) << "the delayed write was dropped";
}

TEST_F(SaveManagerTest, EveryRecordRoundTripsThroughTheFile) {
    WalletData& w = save.GetWalletData();
    w.curLevel = 57;
    w.key = 3;
    w.coin = 4321;
    w.energy = 2;
    // The values in this test differ from the defaults where possible, so a field lost on the way
    // shows up as a difference instead of being hidden by its default.
    w.tool_game_3 = {4, true, true, Now().AddSeconds(-60), 900};
    w.tool_double_reward.isUnlimit = true;
    w.removeAds = true;
    SingleData& s = save.GetSingleData();
    s.lastTime = Now().AddSeconds(-500);
    s.unlimitOpen = true;
    s.unlimitTime = Now().WholeSeconds();
    s.unlimitNum = 3600;
    s.winCount = 2;
    s.offerDict = std::vector<OfferCountdown>{{Now(), 60, true, OfferKind::Energy}};
    s.total_login_num = 12;
    s.today_first_open = 1;
    GameProgress& p = save.GetGameProgress();
    p.levelFailCount = 4;
    p.grandpaPackIndex = 2;
    p.buyGloryTeamPack = 1;
    p.Last_Login_time = Now().AddSeconds(-86400);
    p.daily_start_day = 3;
    BookData& b = save.GetBookData();
    b.score = 40;
    b.isOpen = true;
    b.taskType = BookTaskType::drone;
    GloryData& g = save.GetGloryData();
    g.passLv = 6;
    g.buyGoldPass = true;
    g.passFreeClaimList = std::vector<int>{1, 2, 5};
    g.pigCoin = 800;
    // Taken before the write and the relaunch, while the references into the old manager can still
    // be read.
    const nlohmann::json before = Json(SaveData{w, s, p, b, g});
    ASSERT_TRUE(save.WriteSave());

    SaveManager& again = Relaunch();
    SaveData loaded{again.GetWalletData(), again.GetSingleData(), again.GetGameProgress(),
                    again.GetBookData(), again.GetGloryData()};
    EXPECT_EQ(Json(loaded), before);
    // Repairs are logged, so a silent load shows that no sound value was mistaken for a bad one.
    EXPECT_EQ(CountAt(engine::LogLevel::Warning), 0);
    EXPECT_EQ(CountAt(engine::LogLevel::Error), 0);
}

TEST_F(SaveManagerTest, AFileCutShortLoadsTheBackupAndIsKeptAside) {
    save.GetWalletData().coin = 500;
    ASSERT_TRUE(save.WriteSave());
    // The second write moves the 500 file to the backup and puts 600 in the main file. Cutting the
    // main file then leaves 500 as the newest readable state, which costs one save and not the
    // whole progress.
    save.GetWalletData().coin = 600;
    ASSERT_TRUE(save.WriteSave());
    Cut(main);

    EXPECT_EQ(Relaunch().GetWalletData().coin, 500);
    EXPECT_GE(Count("/GameConfig.save: the file was damaged"), 1);
    EXPECT_TRUE(fs::exists(main.string() + ".damaged"));
}

TEST_F(SaveManagerTest, OnlyWhenNeitherFileNorBackupCanBeReadDoesANewSaveStart) {
    // No save has been written yet, so there is no backup to fall back on and the default 1000
    // coins appear.
    std::ofstream(main, std::ios::binary) << "random bytes, not a save";
    EXPECT_EQ(save.GetWalletData().coin, 1000);
    EXPECT_EQ(Count("/GameConfig.save: the file and its backup are unreadable"), 1);

    save.GetWalletData().coin = 10;
    save.RequestSave();
    engine.Run(0.2);
    EXPECT_EQ(Relaunch().GetWalletData().coin, 10) << "the first save replaced the bad file";
}

TEST_F(SaveManagerTest, AFolderInPlaceOfTheSaveStartsANewRecordAndEveryWriteIsReported) {
    // A folder can be neither read as a save nor replaced by one, so both the load and the later
    // write fail. Neither failure may touch the values in memory or remove the folder.
    fs::create_directories(main);
    EXPECT_EQ(save.GetWalletData().coin, 1000);
    EXPECT_EQ(Count("/GameConfig.save: the file and its backup are unreadable"), 1);
    EXPECT_GE(Count("is a folder, not a file"), 1);

    save.GetWalletData().coin = 10;
    save.RequestSave();
    engine.Run(0.2);
    EXPECT_EQ(Count("/GameConfig.save: could not be written"), 1);
    EXPECT_EQ(save.GetWalletData().coin, 10) << "the game goes on with what it holds";
    EXPECT_TRUE(fs::is_directory(main));
}

// Repair works field by field: a wrong type, a value out of range or an oversized list resets that
// field alone, with one log line naming it. Coin -5 becomes 1000 and energy "five" becomes 5,
// while key 7 in the same record is kept.
TEST_F(SaveManagerTest, BadValuesAreRepairedToTheirDefaultsWithALogLine) {
    nlohmann::json record = {
        {"walletData",
         {{"curLevel", 0},
          {"key", 7},
          {"coin", -5},
          {"energy", "five"},
          {"tool_game_1", {{"num", -2}, {"isUnLock", true}}}}},
        {"singleData", {{"unlimitNum", -60}, {"winCount", 9}, {"lastTime", -1}}},
        {"gloryData", {{"passLv", 3}, {"passFreeClaimList", std::vector<int>(5000, 1)}}},
        {"bookData", {{"taskType", 7}, {"score", 12}}},
    };
    // Written through SaveFile so that the file itself is valid and only the values in it are bad.
    // Otherwise the whole file would be rejected and no field would be checked.
    ASSERT_TRUE(engine::SaveFile(main).Write(record));

    const WalletData& w = save.GetWalletData();
    EXPECT_EQ(w.curLevel, 1);
    EXPECT_EQ(w.coin, 1000);
    EXPECT_EQ(w.energy, 5);
    EXPECT_EQ(w.tool_game_1.num, 0);
    EXPECT_EQ(w.key, 7) << "sound values beside bad ones are kept";
    EXPECT_TRUE(w.tool_game_1.isUnLock);
    EXPECT_EQ(save.GetSingleData().unlimitNum, 0);
    EXPECT_EQ(save.GetSingleData().winCount, 0);
    EXPECT_EQ(save.GetSingleData().lastTime, Now());
    EXPECT_EQ(save.GetGloryData().passLv, 3);
    EXPECT_FALSE(save.GetGloryData().passFreeClaimList.has_value());
    EXPECT_EQ(save.GetBookData().taskType, BookTaskType::book);
    EXPECT_EQ(save.GetBookData().score, 12);

    for (const char* field :
         {"walletData.curLevel", "walletData.coin", "walletData.energy",
          "walletData.tool_game_1.num", "singleData.unlimitNum", "singleData.winCount",
          "singleData.lastTime", "gloryData.passFreeClaimList", "bookData.taskType"}) {
        EXPECT_EQ(Count(std::string("/GameConfig.save: ") + field), 1) << field;
    }
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedAndRetriedByTheNextRequest) {
    // A folder under the scratch file's name makes the write fail before the main file is touched.
    fs::create_directories(main.string() + ".tmp");  // the write's scratch file can't be made
    save.GetWalletData().coin = 42;
    EXPECT_FALSE(save.WriteSave());
    EXPECT_EQ(Count("/GameConfig.save: could not be written"), 1);
    EXPECT_EQ(save.GetWalletData().coin, 42);

    fs::remove_all(main.string() + ".tmp");
    // The failed write must not block later ones: once the obstacle is gone, an ordinary request
    // saves the 42 still held in memory.
    save.RequestSave();
    engine.Run(0.2);
    EXPECT_EQ(Relaunch().GetWalletData().coin, 42);
}

// Boosters

TEST_F(SaveManagerTest, UnlimitedBoosterPeriodsExtendWhileRunningAndRestartOnceOver) {
    // The second grant falls 300 s into a 600 s period, so the start is kept and the length
    // becomes 600 + 600 = 1200. Another 1200 s brings the elapsed time to 1500, past the end, so
    // the third grant starts afresh with 600.
    save.AddUnlimitedBooster(ItemType::Hammer, 600);
    const Date start = Now();
    Advance(300);
    save.AddUnlimitedBooster(ItemType::Hammer, 600);
    // A reference, not a copy, so the checks after the third grant see the updated record.
    const Booster& hammer = save.GetBooster(ItemType::Hammer);
    EXPECT_EQ(hammer.unlimitTime, start);
    EXPECT_EQ(hammer.continueCount, 1200);

    Advance(1200);
    save.AddUnlimitedBooster(ItemType::Hammer, 600);
    EXPECT_EQ(hammer.unlimitTime, Now());
    EXPECT_EQ(hammer.continueCount, 600);
}

TEST_F(SaveManagerTest, UseBoosterIsFreeOnlyWhileItsPeriodRuns) {
    save.AddBooster(ItemType::TNT, 3);
    save.AddUnlimitedBooster(ItemType::TNT, 60);
    save.UseBooster(ItemType::TNT, 1);
    EXPECT_EQ(save.GetBooster(ItemType::TNT).num, 3);

    // The end is exclusive: at 60 of 60 s a use costs a booster again, 3 to 2. The decision rests
    // on the time, since isUnlimit is still true here.
    Advance(60);  // over, though the flag stays set
    ASSERT_TRUE(save.GetBooster(ItemType::TNT).isUnlimit);
    save.UseBooster(ItemType::TNT, 1);
    EXPECT_EQ(save.GetBooster(ItemType::TNT).num, 2);
}

TEST_F(SaveManagerTest, SpendingMoreBoostersThanOwnedLeavesNoneAndTheSaveReadsBack) {
    save.AddBooster(ItemType::Rocket, 1);
    save.UseBooster(ItemType::Rocket, 1);
    // The count is already 0, so this use and the negative add below are both held at 0, with a
    // warning each.
    save.UseBooster(ItemType::Rocket, 1);
    save.AddBooster(ItemType::Hammer, -3);
    EXPECT_EQ(save.GetBooster(ItemType::Rocket).num, 0);
    EXPECT_EQ(save.GetBooster(ItemType::Hammer).num, 0);
    EXPECT_EQ(CountAt(engine::LogLevel::Warning), 2);
    save.GetWalletData().coin = 4321;
    save.RequestSave();
    save.Flush();
    EXPECT_EQ(Relaunch().GetWalletData().coin, 4321) << "a negative count would refuse the save";
}

TEST_F(SaveManagerTest, KindsWithoutARecordOfTheirOwnNeverChangeTheRocketRecord) {
    // GetBooster gives tool_bring_1, the rocket record, for a kind that has none of its own.
    // Writing through that result would hand out rockets, so the changing calls have to refuse
    // such kinds.
    EXPECT_EQ(&save.GetBooster(ItemType::Coin), &save.GetWalletData().tool_bring_1);
    EXPECT_EQ(&save.GetBooster(ItemType::limitDbReward), &save.GetWalletData().tool_double_reward);
    save.AddBooster(ItemType::Rocket, 2);
    const nlohmann::json rocket = [&] {
        nlohmann::json j;
        WriteValue(j, save.GetWalletData().tool_bring_1);
        return j;
    }();

    for (ItemType kind : {ItemType::Coin, ItemType::limitLife, ItemType::limitDbBook}) {
        logs.clear();
        save.AddBooster(kind, 5);
        save.UseBooster(kind, 1);
        save.AddUnlimitedBooster(kind, 600);
        nlohmann::json now;
        WriteValue(now, save.GetWalletData().tool_bring_1);
        EXPECT_EQ(now, rocket) << static_cast<int>(kind);
        // One warning for each of the three refused calls; the logs are cleared for each kind.
        EXPECT_EQ(CountAt(engine::LogLevel::Warning), 3) << static_cast<int>(kind);
    }
    // Reward lists must follow the same rule: a timed reward of a kind without a record may not
    // make rockets unlimited.
    save.GrantRewards({{ItemType::limitDbBook, -30}});
    EXPECT_FALSE(save.GetWalletData().tool_bring_1.isUnlimit);
}

// Grants

TEST_F(SaveManagerTest, ARewardListGrantsEachStepOnceAndRequestsOneSave) {
    struct Probe {
        int coinEvents = 0;
        void OnChangeCoin(const std::any&) { ++coinEvents; }
    } probe;
    EventCenter::Instance().AddListener(events::ChangeCoin, &probe, &Probe::OnChangeCoin);

    // The sign chooses the form of a reward: a positive number is a quantity, a negative one is
    // minutes of unlimited use. Hammer -30 gives 30 * 60 = 1800 s and no hammers, limitLife -60
    // gives 3600 s, and Glove 3 adds three.
    save.GrantRewards({{ItemType::Coin, 50},
                       {ItemType::Hammer, -30},
                       {ItemType::limitLife, -60},
                       {ItemType::Glove, 3}});
    EXPECT_EQ(save.GetWalletData().coin, 1050);
    EXPECT_EQ(probe.coinEvents, 1);
    EXPECT_EQ(save.GetBooster(ItemType::Hammer).UnlimitedSecondsLeft(Now()), 1800);
    EXPECT_TRUE(save.GetBooster(ItemType::Hammer).IsUnlimitedAt(Now()));
    EXPECT_EQ(save.GetBooster(ItemType::Hammer).num, 0);
    EXPECT_EQ(save.GetBooster(ItemType::Glove).num, 3);
    EXPECT_TRUE(LivesManager::Instance().IsUnlimited());
    EXPECT_EQ(save.GetSingleData().unlimitNum, 3600);
    // Four rewards together request one save, so the list is stored as a whole.
    EXPECT_EQ(Count("goto SaveGameData!"), 1);
}

TEST_F(SaveManagerTest, ARewardRowGrantsItsCoinsLivesAndRemoveAdsWithOneSave) {
    RewardConfig row;
    row.coin = 100;
    save.GrantReward(row);
    EXPECT_EQ(save.GetWalletData().coin, 1100);
    EXPECT_FALSE(LivesManager::Instance().IsUnlimited());
    EXPECT_EQ(Count("goto SaveGameData!"), 1);

    // Resetting the row clears the 100 coins, so the balance must stay at 1100 while the other
    // parts are granted.
    row = {};
    row.list = {{ItemType::Rocket, -30}};
    row.unlimitLife = 45;
    row.isRemoveAd = true;
    save.GrantReward(row);
    EXPECT_EQ(save.GetWalletData().coin, 1100);
    EXPECT_EQ(save.GetSingleData().unlimitNum, 45 * 60);
    EXPECT_TRUE(save.GetBooster(ItemType::Rocket).IsUnlimitedAt(Now()));
    EXPECT_TRUE(save.GetWalletData().removeAds);
    EXPECT_EQ(Count("goto SaveGameData!"), 2);
}

// A row with one life adds it, but a larger number fills to the maximum: 1 with 3 lives becomes 5,
// not 4. A count already above the maximum, such as 7, is left as it is.
TEST_F(SaveManagerTest, ARowsLivesAreGrantedWithItAndOutlastItsUnlimitedLives) {
    struct Case {
        int before, lives, unlimitMinutes, after;
    } cases[] = {
        {0, 1, 0, 1},    // one life adds one
        {1, 3, 0, 5},    // more fill to the maximum
        {0, 5, 120, 5},  // lives first: the unlimited lives would turn them away
        {7, 5, 0, 7},    // lives above the maximum from an earlier grant stay
    };
    for (const Case& c : cases) {
        // Ends the period left by the previous case. The third case opens one of 120 minutes,
        // under which the fourth could not show how counted lives are treated.
        LivesManager::Instance().EndUnlimitedLives();
        save.GetWalletData().energy = c.before;
        RewardConfig row;
        row.lives = c.lives;
        row.unlimitLife = c.unlimitMinutes;
        save.GrantReward(row);
        EXPECT_EQ(save.GetWalletData().energy, c.after) << c.before << " + " << c.lives;
        EXPECT_EQ(LivesManager::Instance().IsUnlimited(), c.unlimitMinutes > 0);
    }
}

}  // namespace
}  // namespace core::test
