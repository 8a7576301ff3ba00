/*
 * Checks the opponents a player is given for the balloon race: real players first, by how near
 * their level is, then bots in the places left over. The tests read the list through the server,
 * and the second also calls RaceBot directly to show that the served bots can be made again from
 * the same inputs. Moving `now` by days takes the list from one week into the next.
 */
#include <set>
#include <string>

#include "BackendTest.h"
#include "server/RaceOpponents.h"

namespace server::test {
namespace {

using RaceTest = BackendTest;

constexpr const char* kRace = "/app/activity/list?activityType=BALLOON_RACE";

// The gaps to level 100 are 4 and 60, so `near` comes before `far`. The fourth account has no
// level to compare and is passed over, which leaves two places for bots.
TEST_F(RaceTest, FourOpponentsThePlayersNearestInLevelThenBots) {
    const Player me = Login("me");
    SetLevel(me, 100);
    const Player near = Login("near");
    SetLevel(near, 104);
    const Player far = Login("far");
    SetLevel(far, 40);
    Login("never-reported-a-level");

    const Answer a = Post(kRace, nullptr, me);
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.Msg(), "success");
    const json& opponents = a.Data();
    ASSERT_EQ(opponents.size(), 4u);
    EXPECT_EQ(opponents[0]["id"], near.id);
    EXPECT_EQ(opponents[0]["level"], 104);
    EXPECT_EQ(opponents[1]["id"], far.id);
    // Starting with the player's own id makes the check below also fail if they are listed as
    // their own opponent.
    std::set<int> ids = {me.id};
    for (const json& o : opponents) {
        EXPECT_TRUE(ids.insert(o["id"].get<int>()).second) << "ids must differ: " << o.dump();
        EXPECT_EQ(o["googleId"], "");
        EXPECT_FALSE(o["name"].get<std::string>().empty());
        EXPECT_TRUE(o.contains("teamName") && o.contains("teamImage"));
    }
    for (int i = 2; i < 4; ++i) {
        EXPECT_LT(opponents[i]["id"].get<int>(), 0) << "a bot";
        EXPECT_NEAR(opponents[i]["level"].get<int>(), 100, 5);
    }
    // An unknown activity type is refused, not answered with an empty list.
    EXPECT_EQ(Post("/app/activity/list?activityType=CUP", nullptr, me).status, 400);
}

TEST_F(RaceTest, BotsAreTheSameAllWeekAndNewTheNext) {
    const Player me = Login("me");
    SetLevel(me, 300);
    const json monday = Post(kRace, nullptr, me).Data();
    now += 6 * 24 * 3600;  // Sunday of the same week
    // Comparing the whole array holds each opponent's every member still, not just the ids.
    EXPECT_EQ(Post(kRace, nullptr, Login("me")).Data(), monday);
    now += 24 * 3600;
    const json next = Post(kRace, nullptr, Login("me")).Data();
    ASSERT_EQ(next.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(next[i]["id"], monday[i]["id"]);

    // Made from the week and the place alone.
    const UserRow bot = RaceBot(202610, 2, 300);
    EXPECT_EQ(bot.id, monday[2]["id"]);
    EXPECT_EQ(bot.name, monday[2]["name"]);
    EXPECT_EQ(bot.teamImage, monday[2]["teamImage"]);
    std::set<std::string> names;
    for (int slot = 0; slot < 4; ++slot)
        names.insert(RaceBot(202610, slot, 300).name);
    EXPECT_EQ(names.size(), 4u);
    // Bots stay within 5 of the player's level, which for level 1 could reach -4; the level must
    // still be at least 1.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_GE(RaceBot(202610, slot, 1).level, 1);
}

}  // namespace
}  // namespace server::test
