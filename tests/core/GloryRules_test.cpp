// The season pass's rules: its table, the season's calendar with the piggy bank's pay-out,
// experience into levels, the claims and the gold pass with its lives cap.
#include "core/GloryRules.h"

#include <nlohmann/json.hpp>

#include "ScreenTest.h"
#include "core/GameConfig.h"
#include "core/LifeMgr.h"
#include "core/SaveManager.h"
#include "core/UIPopManager.h"

namespace core::test {
namespace {

using glory::Claim;
using glory::Season;

// Adds short ways to the saved season data and plays a restart of the app. The loaded table is
// forgotten after each case, so the next one loads it again.
struct GloryRulesTest : ScreenTest {
    ~GloryRulesTest() override { glory::ForgetTable(); }
    // Asked for anew at each use, because Relaunch resets the singletons: a reference taken before
    // it belongs to the earlier run.
    GloryData& G() { return SaveManager::Instance().GetGloryData(); }
    WalletData& Wallet() { return SaveManager::Instance().GetWalletData(); }
    // Counts from zero and reads the shipped table, so the cases hold when its numbers change. The
    // table must have loaded.
    int Need(int level) const { return glory::Table()->levels[static_cast<size_t>(level)].need; }
    // A later run of the app: only what was written comes back.
    void Relaunch() {
        // The lives cap is a static outside the singletons. Left alone, a cap of 8 would survive
        // the restart and hide whether the saved pass brings it back.
        ResetSingletonsForTests();
        LifeMgr::Max_Life = LifeMgr::kBaseMaxLives;
    }
    static Date At(int year, int month, int day) {
        engine::DateTime local;
        local.year = year;
        local.month = month;
        local.day = day;
        local.hour = 10;
        return Date::FromLocal(local);
    }
    // Whether the finish pop-up is queued; the queue is emptied for the next look.
    static bool FinishQueued() {
        // A reference, so the clear below empties the real queue, other pop-ups included. A second
        // call finds nothing unless something was queued in between.
        auto& list = UIPopManager::Instance().popLists;
        const bool queued =
            std::find(list.begin(), list.end(), UIPopManager::PopupKind::GloryPassFinish) != list.end();
        list.clear();
        return queued;
    }
};

TEST_F(GloryRulesTest, TheShippedTableHasThirtyLevelsAndBrokenTablesAreRefused) {
    const glory::SeasonTable* table = glory::Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->levels.size(), 30u);
    for (const auto& level : table->levels) {
        EXPECT_GT(level.need, 0);
        EXPECT_FALSE(level.free.goods.empty());
        EXPECT_FALSE(level.gold.goods.empty());
    }
    // One outer array holds the list of levels. A row is the level's number, its need, the gold
    // reward and then the free reward; a reward is a chest kind followed by pairs of good and
    // count.
    nlohmann::json good = nlohmann::json::array({nlohmann::json::array()});
    for (int i = 0; i < 30; ++i)
        good[0].push_back({i + 1, 3, {0, {{8, 100}}}, {1, {{1, 1}, {9, -30}}}});
    glory::SeasonTable parsed;
    EXPECT_EQ(glory::ParseSeasonTable(good, parsed), std::nullopt);
    // The free reward comes from the row's last column, hence chest kind 1 and not 0.
    EXPECT_EQ(parsed.levels[0].free.chestKind, 1);
    // A negative count is accepted, while the rows below show that 0 is refused.
    EXPECT_EQ(parsed.levels[0].free.goods[1].num, -30);
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
    };
    // Each row spoils a single spot, so the refusal can only come from that. The indexes go list,
    // level, column, goods, good, field: j[0][7][2][1][0][0] is the first good in the gold reward
    // of the eighth level.
    const Case cases[] = {
        {"29 levels", [](nlohmann::json& j) { j[0].erase(j[0].begin()); }},
        {"a need of 0", [](nlohmann::json& j) { j[0][4][1] = 0; }},
        {"an unknown good", [](nlohmann::json& j) { j[0][7][2][1][0][0] = 42; }},
        {"a good of count 0", [](nlohmann::json& j) { j[0][7][3][1][0][1] = 0; }},
        {"no goods", [](nlohmann::json& j) { j[0][2][3][1] = nlohmann::json::array(); }},
        {"a text for a need", [](nlohmann::json& j) { j[0][2][1] = "3"; }},
        {"no level list", [](nlohmann::json& j) { j = nlohmann::json::object(); }},
    };
    for (const Case& c : cases) {
        // A fresh copy, so the damage of one row does not reach the next.
        nlohmann::json bad = good;
        c.spoil(bad);
        EXPECT_NE(glory::ParseSeasonTable(bad, parsed), std::nullopt) << c.what;
    }
}

TEST_F(GloryRulesTest, WonLevelsFillTheLevelAndALevelUpCarriesTheRestOver) {
    GloryData& g = G();
    const int need0 = Need(0), need1 = Need(1), need2 = Need(2);
    // A few won levels short of the need only fill the bar.
    g.getExp = need0 - 1;
    // Filled tells that the bar took experience, even though no level was reached. The amount
    // moves from getExp to passExp.
    EXPECT_TRUE(glory::ApplyExperience(g).filled);
    EXPECT_EQ(g.passLv, 0);
    EXPECT_EQ(g.passExp, need0 - 1);
    EXPECT_EQ(g.getExp, 0);
    // Three more: one level up, the rest carried into the next level.
    g.getExp = 3;
    auto step = glory::ApplyExperience(g);
    EXPECT_EQ(step.levelsUp, 1);
    EXPECT_EQ(g.passLv, 1);
    // need0 - 1 in the bar plus 3 is need0 + 2: one level and 2 over.
    EXPECT_EQ(g.passExp, 2);
    EXPECT_EQ(g.getExp, 0);
    // Enough for two levels at once.
    g.getExp = need1 - 2 + need2 + 1;
    // With the 2 already in the bar the sum is need1 + need2 + 1, which pays for both levels and
    // leaves 1.
    EXPECT_EQ(glory::ApplyExperience(g).levelsUp, 2);
    EXPECT_EQ(g.passLv, 3);
    EXPECT_EQ(g.passExp, 1);
    EXPECT_EQ(glory::NeedOf(g), Need(3));
}

TEST_F(GloryRulesTest, ExperiencePastTheLastLevelFillsThePiggyBankOneStepPerOpening) {
    GloryData& g = G();
    // passLv counts finished levels, so 29 means the thirtieth, at index 29, is being filled.
    g.passLv = 29;
    g.getExp = Need(29) + 20;
    EXPECT_EQ(glory::ApplyExperience(g).levelsUp, 1);
    EXPECT_EQ(g.passLv, 30);
    // On earlier levels the rest goes into passExp; after the last one it stays in getExp.
    EXPECT_EQ(g.getExp, 20) << "the rest waits for the piggy bank";
    // Level 30 has no row in the table, so the need comes from the piggy bank's constant.
    EXPECT_EQ(glory::NeedOf(g), glory::kPiggyNeed);
    // A call makes one step even when there is enough for more: 10 experience become 100 coins, so
    // 20 takes two calls.
    EXPECT_TRUE(glory::ApplyExperience(g).piggy);
    EXPECT_EQ(g.pigCoin, 100);
    EXPECT_EQ(g.getExp, 10);
    EXPECT_TRUE(glory::ApplyExperience(g).piggy);
    EXPECT_EQ(g.pigCoin, 200);
    EXPECT_EQ(g.getExp, 0);
    EXPECT_EQ(g.passExp, 0);
    EXPECT_EQ(g.passLv, 30);
}

TEST_F(GloryRulesTest, AMonthChangeEndsTheSeasonAndPaysTheGoldPassPiggyBankOnce) {
    // The start is what the save holds, now is the day of the check, and owed is the pay-out
    // expected from a bank of 700.
    struct Case {
        const char* what;
        int startYear, startMonth;
        bool gold;
        Date now;
        Season season;
        int owed;
    };
    // The last three rows need the year. From December to January the month number falls, and a
    // year later it is the same although the season is over. A stored year of 0 leaves only the
    // month to compare.
    const Case cases[] = {
        {"the same month", 2026, 3, true, At(2026, 3, 31), Season::Running, 0},
        {"a new month with the gold pass", 2026, 3, true, At(2026, 4, 1), Season::Finished, 700},
        {"a new month without it", 2026, 3, false, At(2026, 4, 1), Season::Finished, 0},
        {"across New Year", 2026, 12, true, At(2027, 1, 1), Season::Finished, 700},
        {"the same month a year later", 2026, 3, true, At(2027, 3, 5), Season::Finished, 700},
        {"a save without the year", 0, 3, true, At(2026, 3, 20), Season::Running, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Relaunch();
        GloryData& g = G();
        g.startYear = c.startYear;
        g.startMonth = c.startMonth;
        g.buyGoldPass = c.gold;
        g.passLv = 30;
        g.pigCoin = 700;
        // The list is optional in the save, so it is given a whole vector before anything reads
        // through it.
        g.passFreeClaimList = std::vector<int>{0, 1, 2};
        // Applies the pass set above, so the cap stands at 8 before the check and its return to 5
        // is a real change.
        LifeMgr::UpdateMaxLife();
        EXPECT_EQ(glory::CheckSeason(c.now), c.season);
        // The bank is paid only to holders of the gold pass; without it the 700 coins are lost
        // with the season.
        EXPECT_EQ(g.pigPayout, c.owed);
        const engine::DateTime local = c.now.ToLocal();
        EXPECT_EQ(g.startMonth, local.month);
        // Holds for each row, so the save without a year also gets its year filled in, though its
        // season goes on.
        EXPECT_EQ(g.startYear, local.year);
        if (c.season == Season::Finished) {
            EXPECT_EQ(g.passLv, 0);
            EXPECT_EQ(g.pigCoin, 0);
            EXPECT_FALSE(g.buyGoldPass);
            EXPECT_TRUE(g.passFreeClaimList->empty());
            EXPECT_EQ(LifeMgr::Max_Life, 5) << "back to the base cap";
            // Found again later the same month: nothing more is owed or reset.
            EXPECT_EQ(glory::CheckSeason(c.now.AddSeconds(3600)), Season::Running);
            // The second check neither adds to the debt nor clears it; only the pay-out does that.
            EXPECT_EQ(g.pigPayout, c.owed);
        } else {
            EXPECT_EQ(g.passLv, 30);
            EXPECT_EQ(LifeMgr::Max_Life, c.gold ? 8 : 5);
        }
        const int coins = Wallet().coin;
        EXPECT_EQ(glory::PayOutPiggyBank(), c.owed);
        EXPECT_EQ(glory::PayOutPiggyBank(), 0) << "paid once";
        // The two calls together add the owed amount once.
        EXPECT_EQ(Wallet().coin, coins + c.owed);
    }
}

TEST_F(GloryRulesTest, TheStartUpEndsASeasonAndAPayOutOwedSurvivesARestartUntilPaid) {
    // Read from the config, so level - 1 is the last level at which the pass is still closed.
    const int level = GameConfig::Instance().OpenGloryPass;
    GloryData& g = G();
    g.startYear = 2026;
    g.startMonth = 2;
    g.buyGoldPass = true;
    g.pigCoin = 300;
    // The stored February is over by the fixture's 10 March, so only the player's level keeps the
    // season from ending here.
    glory::CheckSeasonAtStart(level - 1, Now());
    EXPECT_EQ(g.startMonth, 2) << "below the pass's level nothing changes";
    glory::CheckSeasonAtStart(level, Now());
    EXPECT_EQ(g.startMonth, 3);
    EXPECT_EQ(g.pigPayout, 300);
    EXPECT_TRUE(FinishQueued());
    // Writes the debt and the new month, which the restart below has to find.
    SaveManager::Instance().Flush();

    // The app ends before the pop-up pays: the next start queues it again, owing the same.
    Relaunch();
    // The saved month is already March, so no season ends this time. The pop-up is queued because
    // 300 coins are still owed.
    glory::CheckSeasonAtStart(level, Now());
    EXPECT_EQ(G().pigPayout, 300);
    EXPECT_TRUE(FinishQueued());
    const int coins = Wallet().coin;
    EXPECT_EQ(glory::PayOutPiggyBank(), 300);
    // Saves the paid coins and the cleared debt together, so the next run sees both.
    SaveManager::Instance().Flush();
    Relaunch();
    EXPECT_EQ(Wallet().coin, coins + 300);
    EXPECT_EQ(G().pigPayout, 0);
    glory::CheckSeasonAtStart(level, Now());
    EXPECT_FALSE(FinishQueued());
}

TEST_F(GloryRulesTest, FreeAndGoldCellsAreClaimedOnceEachWhenReachedAndUnlocked) {
    GloryData& g = G();
    g.passLv = 2;
    // Cell n takes its goods from row n - 1. Cell 0 stands before the table and gives one TNT.
    const auto& level1 = glory::Table()->levels[0];
    const int coins = Wallet().coin;
    const int tnt = SaveManager::Instance().GetBooster(ItemType::TNT).num;
    EXPECT_EQ(glory::ClaimReward(0, false), Claim::Granted);
    EXPECT_EQ(SaveManager::Instance().GetBooster(ItemType::TNT).num, tnt + 1);
    EXPECT_EQ(glory::ClaimReward(0, false), Claim::AlreadyClaimed);
    // Passing a list returns the goods that were granted.
    std::vector<RewardStep> granted;
    EXPECT_EQ(glory::ClaimReward(1, false, &granted), Claim::Granted);
    ASSERT_EQ(granted.size(), level1.free.goods.size());
    EXPECT_EQ(glory::ClaimReward(1, false), Claim::AlreadyClaimed);
    // Level 3 exists but lies above passLv 2, which is a different answer from a cell outside the
    // table.
    EXPECT_EQ(glory::ClaimReward(3, false), Claim::NotReached);
    // The level is reached, so only the missing pass refuses the claim.
    EXPECT_EQ(glory::ClaimReward(1, true), Claim::NeedsGoldPass);
    EXPECT_EQ(glory::ClaimReward(31, false), Claim::NoReward);
    // The range is checked before the pass: the gold pass is not owned yet, but the answer is
    // NoReward.
    EXPECT_EQ(glory::ClaimReward(-1, true), Claim::NoReward);
    EXPECT_TRUE(glory::GrantGoldPass());
    EXPECT_FALSE(glory::GrantGoldPass()) << "bought once";
    // The earlier refusal did not mark the cell, so it can still be claimed.
    EXPECT_EQ(glory::ClaimReward(1, true), Claim::Granted);
    EXPECT_EQ(glory::ClaimReward(1, true), Claim::AlreadyClaimed);
    // Free and gold claims are kept in separate lists, and refused or repeated claims add nothing
    // to either.
    EXPECT_EQ(*g.passFreeClaimList, (std::vector<int>{0, 1}));
    EXPECT_EQ(*g.passGoldClaimList, (std::vector<int>{1}));
    // Counts the coins of both cells of level 1, whatever the table gives there.
    int expected = coins;
    for (const auto* reward : {&level1.free, &level1.gold})
        for (const RewardStep& s : reward->goods)
            if (s.type == ItemType::Coin) expected += s.num;
    EXPECT_EQ(Wallet().coin, expected);
}

TEST_F(GloryRulesTest, AClaimCutByARestartKeepsTheCellAndItsGoodsTogether) {
    const auto& first = glory::Table()->levels[0].free.goods;
    // The wallet is the measure below, so the first free reward must be a single good made of
    // coins.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].type, ItemType::Coin);
    // Saved before the claim, or the restart would lose the level too and the second claim would
    // be refused as not reached.
    G().passLv = 1;
    SaveManager::Instance().RequestSave();
    SaveManager::Instance().Flush();
    const int coins = Wallet().coin;

    // The app dies before the claim's save is written: neither the cell nor its coins.
    EXPECT_EQ(glory::ClaimReward(1, false), Claim::Granted);
    // The claim has only asked for a save; restarting now throws away the cell and the coins
    // alike.
    EXPECT_TRUE(SaveManager::Instance().SavePending());
    Relaunch();
    EXPECT_FALSE(glory::IsClaimed(G(), 1, false));
    EXPECT_EQ(Wallet().coin, coins);

    // Claimed again and written: both, and never a second time.
    EXPECT_EQ(glory::ClaimReward(1, false), Claim::Granted);
    // Half a second of running lets the requested save be written by itself, without a Flush.
    engine.Run(0.5);
    EXPECT_FALSE(SaveManager::Instance().SavePending());
    Relaunch();
    EXPECT_TRUE(glory::IsClaimed(G(), 1, false));
    EXPECT_EQ(Wallet().coin, coins + first[0].num);
    EXPECT_EQ(glory::ClaimReward(1, false), Claim::AlreadyClaimed);
    EXPECT_EQ(Wallet().coin, coins + first[0].num);
}

TEST_F(GloryRulesTest, TheGoldPassRaisesTheLivesCapToEightUntilTheSeasonEnds) {
    // The month of the fixture's clock, so the first check finds the season running.
    G().startYear = 2026;
    G().startMonth = 3;
    EXPECT_EQ(glory::CheckSeason(Now()), Season::Running);
    EXPECT_EQ(LifeMgr::Max_Life, 5);
    glory::GrantGoldPass();
    EXPECT_EQ(LifeMgr::Max_Life, 8);
    // Granting the pass asks for a save itself; the Flush only writes it at once.
    ASSERT_TRUE(SaveManager::Instance().SavePending());
    SaveManager::Instance().Flush();
    Relaunch();
    // Relaunch put the cap back to its base, so the 8 below comes from the saved pass through this
    // check.
    EXPECT_EQ(glory::CheckSeason(Now()), Season::Running);
    EXPECT_EQ(LifeMgr::Max_Life, 8) << "a later run of the same season";
    // April ends the season and takes the pass with it, so the cap falls back to 5.
    EXPECT_EQ(glory::CheckSeason(At(2026, 4, 2)), Season::Finished);
    EXPECT_EQ(LifeMgr::Max_Life, 5);
}

}  // namespace
}  // namespace core::test
