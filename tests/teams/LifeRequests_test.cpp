/*
 * Checks the rules for asking for lives, giving them and claiming received ones, and how ranking
 * rows are labelled. The functions are called directly with built profiles and answer texts, and
 * the effects are read back from the wallet, the profile store and counted events. Dropping the
 * singletons plays a restart, so what is read after it must have been stored.
 */
#include "teams/LifeRequests.h"

#include "TeamsTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LifeMgr.h"
#include "core/SaveManager.h"
#include "teams/Rankings.h"

namespace teams::test {
namespace {

// The first id is the help's own and livesId is the request it answers, so several helps may share
// one livesId.
MyTeam::HelpInfo Help(int id, int livesId) {
    MyTeam::HelpInfo h;
    h.id = id;
    h.livesId = livesId;
    h.userName = "Bo";
    return h;
}

TEST_F(TeamsTest, AskingWaitsFourHoursAndStopsAtTenUnclaimedLives) {
    // One reading of the clock serves all the calls, which keeps the cases at the edge of the four
    // hours exact.
    const core::Date now = core::Date::Now();
    UserConfig profile;
    EXPECT_FALSE(AskRefusal(now, profile, 0)) << "a new profile asks at once";

    // Exactly 14400 s is long enough and a tenth of a second less is not; 9 unused lives still
    // allow a request and 10 do not. The last row breaks both rules and expects the wait tip, so
    // the wait is the one reported first.
    struct Case {
        int64_t ticksAgo;
        int unused;
        const char* refusal;
    } cases[] = {
        {14400 * core::Date::kTicksPerSecond, 0, nullptr},
        {14400 * core::Date::kTicksPerSecond - core::Date::kTicksPerSecond / 10, 0,
         LifeRules::kWaitTip},
        {14400 * core::Date::kTicksPerSecond, 9, nullptr},
        {14400 * core::Date::kTicksPerSecond, 10, LifeRules::kCapTip},
        {100 * core::Date::kTicksPerSecond, 12, LifeRules::kWaitTip},
    };
    for (const Case& c : cases) {
        profile.requestLivesTime = {now.ticks - c.ticksAgo};
        auto refusal = AskRefusal(now, profile, c.unused);
        // Both sides turn "no refusal" into the word none, so a null tip in the table can be
        // compared with an empty optional.
        EXPECT_EQ(refusal.value_or("none"), c.refusal ? c.refusal : "none")
            << c.ticksAgo << " ticks ago, " << c.unused << " unused";
    }

    profile.requestLivesTime = now;
    EXPECT_EQ(CooldownLeft(now, profile), 14400);
    EXPECT_EQ(CooldownLeft(now.AddSeconds(14400), profile), 0);
    // Above 3600 s the text has hours and minutes and drops the seconds, so 3601 reads 1h 0m; from
    // 3600 s down it has minutes and seconds, so the full hour reads 60:00.
    for (auto [left, text] : {std::pair{14400, "4h 0m"}, {3601, "1h 0m"}, {3600, "60:00"},
                              {59, "00:59"}})
        EXPECT_EQ(CountdownText(left), text);
}

TEST_F(TeamsTest, AHelpGivesFiveCoinsOnceAndARefusedOneNoneButCountsAsDone) {
    auto& save = core::SaveManager::Instance();
    save.GetWalletData().coin = 100;
    int coinEvents = 0;
    // The listener counts into a local variable, so it is removed again before the test ends.
    core::EventCenter::Instance().AddListener(core::events::ChangeCoin, this, "t",
                                              [&](const std::any&) { ++coinEvents; });
    // Code 200 pays 5 coins, 100 to 105, and sends one event. The answer with code 500 below pays
    // nothing and sends none, yet still marks request 11 as helped.
    EXPECT_TRUE(TakeHelpAnswer(10, R"({"msg":"success","code":200,"data":{"id":3}})"));
    EXPECT_EQ(save.GetWalletData().coin, 105);
    EXPECT_FALSE(TakeHelpAnswer(11, R"({"msg":"a second help","code":500,"data":null})"));
    EXPECT_EQ(save.GetWalletData().coin, 105);
    EXPECT_EQ(coinEvents, 1);
    auto& store = UserConfigStore::Instance();
    EXPECT_TRUE(store.HasHelped(10));
    EXPECT_TRUE(store.HasHelped(11)) << "a refused help stays done on this device";
    core::EventCenter::Instance().RemoveListener(core::events::ChangeCoin, this, "t");

    // Saved: a restart still knows both.
    core::ResetSingletonsForTests();
    // Asks Instance() again instead of using the reference taken before the reset.
    EXPECT_TRUE(UserConfigStore::Instance().HasHelped(11));
}

TEST_F(TeamsTest, AReceivedHelpIsStoredOnceAndItsLifeClaimedOnceIntoTheSave) {
    auto& store = UserConfigStore::Instance();
    UserConfig& profile = store.GetConfig();
    // The result is the number of helps newly stored, told apart by their own id: helps 1 and 2
    // both count though they answer the same request, while help 2 in the second list is skipped
    // and only help 3 is added.
    EXPECT_EQ(StoreHelps(profile, {Help(1, 10), Help(2, 10)}), 2);
    EXPECT_EQ(StoreHelps(profile, {Help(2, 10), Help(3, 10)}), 1) << "two polls, one help";
    EXPECT_EQ(store.CountHelpsFor(10), 3);
    store.Save();

    auto& wallet = core::SaveManager::Instance().GetWalletData();
    wallet.energy = 5;
    // With 5 lives the claim changes nothing, so the same help can be claimed further down once
    // there is room.
    EXPECT_EQ(ClaimReceivedLife(1), LifeClaim::Full) << "full lives: the life waits";
    EXPECT_EQ(store.CountUnusedHelps(), 3);
    wallet.energy = 2;
    int updates = 0;
    core::EventCenter::Instance().AddListener(core::events::OnUpdateFreeLivesNum, this, "t",
                                              [&](const std::any&) { ++updates; });
    // The first claim raises energy from 2 to 3 and sends the event; the repeat finds no unused
    // help with that id, so both the energy and the event count stay.
    EXPECT_EQ(ClaimReceivedLife(1), LifeClaim::Added);
    EXPECT_EQ(ClaimReceivedLife(1), LifeClaim::Unknown) << "a second tap adds nothing";
    EXPECT_EQ(wallet.energy, 3);
    EXPECT_EQ(updates, 1);
    core::EventCenter::Instance().RemoveListener(core::events::OnUpdateFreeLivesNum, this, "t");

    // No view took part: the life is in the save and the mark in the profile.
    engine->Run(0.5);
    core::ResetSingletonsForTests();
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().energy, 3);
    UserConfigStore::Instance().GetConfig();
    // Three helps were stored and one was claimed, which leaves two after the restart.
    EXPECT_EQ(UserConfigStore::Instance().CountUnusedHelps(), 2);
}

// RankOf takes a position counted from zero: 0 to 2 give that medal and no text, and later ones
// give medal -1 and the position plus one, so 3 reads 4.
TEST(Rankings, MedalsForTheFirstThreeNumbersAfterAndTheOwnRowById) {
    EXPECT_EQ(RankOf(0).medal, 0);
    EXPECT_EQ(RankOf(2).medal, 2);
    EXPECT_TRUE(RankOf(2).text.empty());
    EXPECT_EQ(RankOf(3).medal, -1);
    EXPECT_EQ(RankOf(3).text, "4");
    EXPECT_EQ(RankOf(99).text, "100");
    // Ties keep the backend's order: the own row is the one with the own id.
    EXPECT_EQ(OwnRow({4, 9, 7, 7}, 7), 2);
    EXPECT_EQ(OwnRow({4, 9}, 7), -1);
    // Id 0 stands for having no team, so it matches no row even when the list itself holds a 0.
    EXPECT_EQ(OwnRow({0, 9}, 0), -1) << "no team: no own team row";
}

}  // namespace
}  // namespace teams::test
