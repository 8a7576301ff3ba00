/*
 * Checks the stored player profile: its defaults, a save and reload, and the repair of bad values.
 * The tests share one pattern: fill or spoil UserConfig.save in the scratch folder, drop the
 * singletons, and read the profile through a new store. Loading is lazy, so the order of calls
 * matters: counting unused helps leaves the profile unloaded, while GetUserInfo loads it.
 */
#include "teams/UserConfigStore.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TeamsTest.h"
#include "core/RecordFile.h"

namespace teams::test {
namespace {

namespace fs = std::filesystem;

struct ProfileTest : TeamsTest {
    fs::path file = dir / "UserConfig.save";
    // Stands in for a new start of the game: the next store begins unloaded and has just the files
    // to go by. Callers go on with the returned reference, not with one taken earlier.
    UserConfigStore& Relaunch() {
        core::ResetSingletonsForTests();
        return UserConfigStore::Instance();
    }
};

TEST_F(ProfileTest, AFreshInstallHasTheDefaultProfileAndNoFileUntilASave) {
    UserConfigStore& store = UserConfigStore::Instance();
    // Has to come before GetUserInfo, which would load the profile and make the Loaded check below
    // fail.
    EXPECT_EQ(store.CountUnusedHelps(), 0);
    EXPECT_FALSE(store.Loaded()) << "counting helps does not load the profile";

    const MyTeam::UserInfo& user = store.GetUserInfo();
    EXPECT_EQ(user.name, "User001");
    EXPECT_EQ(user.googleId, TeamManager::GetDeviceId());
    EXPECT_EQ(user.googleId, "match3__desktop") << "the prefix, \"_\" and the device's id";
    EXPECT_EQ(user.teamId, 0);
    EXPECT_FALSE(fs::exists(file));

    EXPECT_FALSE(store.HasHelped(3)) << "never-made lists hold nothing";
    EXPECT_FALSE(store.IsOrderClaimed(3));
    EXPECT_EQ(store.CountHelpsFor(3), 0);
    UserConfig& profile = store.GetConfig();
    ASSERT_TRUE(profile.helpInfoList.has_value()) << "GetConfig makes the list";
    EXPECT_TRUE(profile.helpInfoList->empty());
    // GetConfig fills in helpInfoList alone. helpList stays without a value, so code that uses it
    // must check first.
    EXPECT_FALSE(profile.helpList.has_value());
    EXPECT_EQ(profile.requestLivesTime, core::Date{});
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ProfileTest, ASavedProfileComesBackWholeAndOnlyItsOwnerMayReadIt) {
    UserConfigStore& store = UserConfigStore::Instance();
    UserConfig& p = store.GetConfig();
    p.userInfo.id = 41;
    p.userInfo.teamId = 6;
    p.helpList = std::vector<int>{3, 9};
    p.orderList = std::vector<int>{12};
    // Pushing without a check is fine here because GetConfig has already made the list. Rows 1 and
    // 3 are unused, which gives CountUnusedHelps 2. Rows 1 and 2 share 70, which gives
    // CountHelpsFor(70) 2, so that count includes used helps.
    p.helpInfoList->push_back({1, 70, 5, "2026-03-02 10:00:00", "Bo", false});
    p.helpInfoList->push_back({2, 70, 8, "2026-03-02 10:01:00", "Cy", true});
    p.helpInfoList->push_back({3, 71, 8, "2026-03-02 10:02:00", "Cy", false});
    p.secret = std::string(64, 'a');
    // The token lives in memory only: after the relaunch it is empty, while the secret set above
    // comes back.
    p.token = "must not be written";
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    UserConfigStore& again = Relaunch();
    // Two unused helps are on disk, but the count stays 0 until GetUserInfo on the next line has
    // loaded them.
    EXPECT_EQ(again.CountUnusedHelps(), 0) << "before the first load";
    EXPECT_EQ(again.GetUserInfo().id, 41);
    EXPECT_EQ(again.CountUnusedHelps(), 2);
    EXPECT_EQ(again.CountHelpsFor(70), 2);
    EXPECT_TRUE(again.HasHelped(9));
    EXPECT_FALSE(again.HasHelped(4));
    EXPECT_TRUE(again.IsOrderClaimed(12));
    EXPECT_EQ(again.GetConfig().secret, std::string(64, 'a'));
    EXPECT_EQ(again.GetConfig().token, "");
}

TEST_F(ProfileTest, BadValuesAreRepairedAndAnUnreadableFileGivesTheDefault) {
    // A profile whose team id is text and whose helps list is no list: those two go back to
    // their defaults, the rest is kept.
    nlohmann::ordered_json j;
    UserConfig p;
    p.userInfo.id = 8;
    p.userInfo.name = "Dee";
    p.secret = "s";
    // Starting from a validly written profile and spoiling two members shows that the repair
    // touches those two and nothing else.
    core::WriteValue(j, p);
    j["userInfo"]["teamId"] = "six";
    j["helpList"] = 5;
    ASSERT_TRUE(core::WriteRecordJson(UserConfigStore::kFileName, j));
    UserConfigStore& store = Relaunch();
    EXPECT_EQ(store.GetUserInfo().id, 8);
    EXPECT_EQ(store.GetUserInfo().name, "Dee");
    EXPECT_EQ(store.GetUserInfo().teamId, 0);
    EXPECT_FALSE(store.GetConfig().helpList.has_value());
    EXPECT_EQ(store.GetConfig().secret, "s");
    EXPECT_GE(Count("repaired to the default"), 2);

    // With the .bak copy gone and the main file overwritten, no earlier profile is left to read.
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // relaunch.
    fs::remove(dir / "UserConfig.save.bak");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a profile";
    UserConfigStore& fresh = Relaunch();
    EXPECT_EQ(fresh.GetUserInfo().name, "User001");
    EXPECT_EQ(fresh.GetUserInfo().id, 0);
    EXPECT_GE(Count("UserConfig.save"), 1) << "the reason is logged";
    ASSERT_TRUE(fresh.Save());
    EXPECT_EQ(Relaunch().GetUserInfo().name, "User001");
}

}  // namespace
}  // namespace teams::test
