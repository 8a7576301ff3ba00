/*
 * Tests how a level ends: the win check, what a win books, the harvest of leftover moves, and the
 * continue and lose screens. The tests set m_targetCounts and m_moveNum by hand, then call the
 * code that ends the level, mostly CheckGameOver. What follows is timed, so engine.Run moves the
 * clock to the moment under test. The recorder logs the screens and keeps the actions handed to
 * it, which a test calls in place of a button. Only reads the log without emptying it, so Take
 * comes first where earlier calls would count.
 */
#include <gtest/gtest.h>

#include "LevelEndTest.h"
#include "core/GameConfig.h"
#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "level/LevelEnd.h"
#include "level/OutOfMoves.h"

using namespace level;
using level::test::CallLog;
using level::test::LevelEndTest;

namespace {

// Three in a row of red after swapping (1, 1) up; no other move matters here.
constexpr const char* kBoard = R"(
    G B R G
    R R Y B
    B G B Y )";

}  // namespace

// Type 17 is the coin goal, decided by the moves alone: not won with 1 move to go, won with none,
// whatever its count. It also ends the walk, so the 5 still open behind it in {0, 5} does not
// matter, while the open goal in front of it in {2, 0} stops the win first.
TEST_F(LevelEndTest, TheWinTestWalksTheGoalsInOrder) {
    struct Case {
        const char* name;
        std::vector<Target> goals;
        std::vector<int> left;
        int moves;
        bool won;
    };
    const Case cases[] = {
        {"no goals", {}, {}, 5, true},
        {"every goal met", {{1, 5}, {2, 3}}, {0, 0}, 5, true},
        {"one goal open", {{1, 5}, {2, 3}}, {0, 1}, 5, false},
        {"a coin goal with moves left", {{17, 40}}, {0}, 1, false},
        {"a coin goal when the moves ran out", {{17, 40}}, {12}, 0, true},
        {"goals after a coin goal are not looked at", {{17, 40}, {1, 5}}, {0, 5}, 0, true},
        {"an open goal before a coin goal", {{1, 5}, {17, 40}}, {2, 0}, 0, false},
    };
    ASSERT_TRUE(Start(kBoard));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gc->m_collectTargets = c.goals;
        gc->m_targetCounts = c.left;
        gc->m_moveNum = c.moves;
        EXPECT_EQ(CheckWin(*gc), c.won);
    }
}

// The difficulty sets three rewards: 10, 100 or 150 coins, 1, 3 or 5 pass points and a book
// multiplier of 1, 3 or 5. A closed pass takes away the points and leaves the rest. The count of a
// coin goal holds what was collected, so 23 pays 23 coins in place of the 150.
TEST_F(LevelEndTest, AWinBooksItsRewardOnce) {
    struct Case {
        const char* name;
        int difficulty;
        std::vector<Target> goals;
        std::vector<int> left;
        bool passOpen;
        int coins, passPoints, bookMultiplier;
    };
    const int passLevel = core::GameConfig::Instance().OpenGloryPass;
    const Case cases[] = {
        {"easy", 0, {{1, 10}}, {0}, true, 10, 1, 1},
        {"hard", 1, {{1, 10}}, {0}, true, 100, 3, 3},
        {"very hard", 2, {{1, 10}}, {0}, true, 150, 5, 5},
        {"the season pass closed", 2, {{1, 10}}, {0}, false, 150, 0, 5},
        {"a coin goal pays what it collected", 2, {{17, 40}}, {23}, true, 23, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(kBoard);
        level.difficulty = c.difficulty;
        level.targets = c.goals;
        level.move = 3;
        ASSERT_TRUE(Start(level, passLevel + nextLevel++));
        auto& save = core::SaveManager::Instance();
        const int current = core::GameGlobals::CurrentLevel;
        save.GetWalletData().energy = 3;
        save.GetGloryData().getExp = 0;
        const int coinsBefore = save.GetWalletData().coin;
        core::GameGlobals::GloryPassOpened = c.passOpen;
        gc->m_targetCounts = c.left;
        if (c.goals[0].type == 17) gc->m_moveNum = 0;

        EXPECT_TRUE(gc->CheckGameOver());
        EXPECT_EQ(gc->m_levelCoins, c.coins);
        EXPECT_EQ(save.GetGloryData().getExp, c.passPoints);
        EXPECT_EQ(gc->m_bookMultiplier, c.bookMultiplier);
        EXPECT_EQ(save.GetWalletData().curLevel, current + 1);
        EXPECT_EQ(save.GetWalletData().energy, 4) << "one life back";
        EXPECT_EQ(save.GetWalletData().coin, coinsBefore + c.coins) << "in the wallet at once";
        EXPECT_TRUE(save.SavePending());
        EXPECT_TRUE(gc->m_levelWon && gc->m_isWin && core::GameGlobals::ReturnFromWin);

        // Settle steps after the win change nothing.
        EXPECT_TRUE(gc->CheckGameOver());
        // Settling goes on after a win, so the booking has to be guarded. A second one would put
        // 300 coins in the wallet on a very hard level, not 150.
        EXPECT_EQ(gc->m_levelCoins, c.coins);
        EXPECT_EQ(save.GetWalletData().curLevel, current + 1);
        EXPECT_EQ(save.GetWalletData().energy, 4);
        EXPECT_EQ(save.GetWalletData().coin, coinsBefore + c.coins);
    }
}

// A hard level's 100 coins must be on disk one second after the win, and the coins of fired
// specials join them at the next settle step: 100 + 6 = 106. If they waited for the win screen, a
// player who quits during the harvest would lose them.
TEST_F(LevelEndTest, AGameEndedDuringTheHarvestKeepsTheCoinsEarnedSoFar) {
    struct Case {
        const char* name;
        double endAt;    // seconds after the win
        int firedCoins;  // paid by specials fired before the end
        int savedCoins;  // on top of the coins before the level
    };
    const Case cases[] = {
        {"during the level-complete effect", 1.0, 0, 100},
        {"while moves turn into specials", 3.6, 0, 100},
        {"after a special has fired and its cascade settled", 5.0, 6, 106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(kBoard);
        level.difficulty = 1;
        level.move = 3;
        ASSERT_TRUE(Start(level));
        auto& save = core::SaveManager::Instance();
        const int coinsBefore = save.GetWalletData().coin;
        const int levelBefore = save.GetWalletData().curLevel;
        gc->m_targetCounts = {0};
        ASSERT_TRUE(gc->CheckGameOver());
        engine.Run(c.endAt);
        if (c.firedCoins > 0) {
            ASSERT_LT(gc->m_moveNum, 0) << "the specials fire";
            gc->m_levelCoins += c.firedCoins;  // as the clear pass pays a fired special
            gc->CheckGameOver();               // its settle step
            engine.Run(0.2);
        }
        EXPECT_FALSE(gc->m_outOfMovesShown) << "the win screen is not open yet";

        // The game is gone without a word: the save on disk is all that is left.
        engine.scenes.UnloadAll();
        // A second manager reads the file afresh; the shared instance has the coins in memory and
        // could hide a missing write.
        core::SaveManager reloaded;
        reloaded.Load();
        EXPECT_EQ(reloaded.GetWalletData().coin, coinsBefore + c.savedCoins);
        EXPECT_EQ(reloaded.GetWalletData().curLevel, levelBefore + 1);
    }
}

TEST_F(LevelEndTest, TheWinScreenBooksOnlyWhatTheWalletDoesNotHoldYet) {
    MapData level = LevelFromPicture(kBoard);
    level.move = 2;
    ASSERT_TRUE(Start(level));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    const int coinsBefore = wallet.coin;
    gc->m_targetCounts = {0};
    gc->CheckGameOver();
    EXPECT_EQ(wallet.coin, coinsBefore + 10);
    // The conversions start 3.0 s after the win and come 0.15 s apart. By 3.9 s both moves have
    // become specials and neither has fired.
    engine.Run(3.0 + 0.15 * 2 + 0.6);
    ASSERT_EQ(CountSpecials(*gc), 2);
    gc->m_levelCoins += 4;  // a special fired and paid
    gc->CheckGameOver();
    gc->CheckGameOver();
    EXPECT_EQ(wallet.coin, coinsBefore + 14) << "each coin once";

    // The tap: the move and the two specials still standing pay 2 each.
    OnSkipPanelClick(*gc);
    // WinCoins is the whole take of the level, but the wallet already holds 14 of it. The tap may
    // add just the rest, or the wallet would end 14 too high.
    EXPECT_EQ(core::GameGlobals::WinCoins, 10 + 4 + 2 * (gc->m_moveNum + 2));
    EXPECT_EQ(wallet.coin, coinsBefore + core::GameGlobals::WinCoins);

    // A special still firing after the tap pays nothing more.
    gc->m_levelCoins += 2;
    // m_levelCoins is now larger than what was booked, yet neither this settle step nor a second
    // tap may pay the difference.
    gc->CheckGameOver();
    OnSkipPanelClick(*gc);
    EXPECT_EQ(wallet.coin, coinsBefore + core::GameGlobals::WinCoins);
}

TEST_F(LevelEndTest, OutOfMovesTheBannerShowsAndTheContinueScreenFollows) {
    ASSERT_TRUE(Start(kBoard));
    gc->m_moveNum = 0;
    EXPECT_FALSE(CheckWin(*gc));
    Take();
    EXPECT_TRUE(gc->CheckGameOver());
    EXPECT_TRUE(Logged("You Lose!"));
    EXPECT_EQ(Only({"Open"}), CallLog{"OpenOutOfMove"});
    EXPECT_FALSE(gc->m_touchEnble);
    // CheckGameOver has already started the wait for the continue screen. This second request must
    // have no effect, or the log would end up with two OpenFuhuoLayer calls.
    ShowFuhuoLayer(*gc);
    engine.Run(1.6);
    EXPECT_EQ(Only({"Open"}), CallLog{"OpenOutOfMove"}) << "once per run of moves";
    // The screen opens between 1.6 and 1.8 s after the moves ran out, which is why later tests run
    // 1.8 s before they use its actions.
    engine.Run(0.2);
    EXPECT_EQ(Only({"Open"}), (CallLog{"OpenOutOfMove", "OpenFuhuoLayer(0,0)"}));
    EXPECT_FALSE(gc->m_touchEnble) << "the screen decides";

    // With moves left and a goal open, play goes on.
    gc->m_moveNum = 1;
    gc->m_outOfMovesShown = false;
    EXPECT_FALSE(gc->CheckGameOver());
}

// The continues bought before pick the bonus: nothing, a rocket, rocket and TNT, light ball and
// TNT, then two light balls. The count stops at 4, so a sixth continue gets the two light balls
// again.
TEST_F(LevelEndTest, AContinueGivesMovesAndBonusSpecialsByTheContinuesBefore) {
    struct Case {
        int bought;  // continues bought before this one
        CallLog bonus;
        int boughtAfter;
        const char* logged;  // the developer line of what was given
    };
    const Case cases[] = {
        {0, {"InitBoxList"}, 1, nullptr},
        {1, {"InitBoxList", "BringInRocket"}, 2, "continue bonus: row rocket"},
        {2, {"InitBoxList", "BringInRocket", "BringInTNT"}, 3, "continue bonus: row rocket, TNT"},
        {3,
         {"InitBoxList", "BringInLightball", "BringInTNT"},
         4,
         "continue bonus: light ball, TNT"},
        {4,
         {"InitBoxList", "BringInLightball", "BringInLightball"},
         4,
         "continue bonus: light ball, light ball"},
    };
    ASSERT_TRUE(Start(kBoard));
    for (const Case& c : cases) {
        SCOPED_TRACE("bought " + std::to_string(c.bought));
        gc->m_reviveCount = c.bought;
        gc->m_moveNum = 0;
        gc->CheckGameOver();
        engine.Run(1.8);
        Take();
        logs.clear();
        // The action comes from the OpenFuhuoLayer call of this round, so the 1.8 s above must
        // have passed before it is used.
        screens->actions.continueAction();
        EXPECT_EQ(Only({"InitBoxList", "BringIn"}), c.bonus);
        if (c.logged)
            EXPECT_TRUE(Logged(c.logged));
        else
            EXPECT_FALSE(Logged("continue bonus"));
        EXPECT_EQ(gc->m_moveNum, 5);
        EXPECT_EQ(gc->m_reviveCount, c.boughtAfter);
        EXPECT_FALSE(gc->m_touchEnble) << "until the moves have flown to the counter";
        engine.Run(1.2);
        EXPECT_TRUE(gc->m_touchEnble);
        EXPECT_FALSE(gc->m_boardBusy);
        EXPECT_EQ(gc->m_moveText->text, "5");
    }
}

// Up to 3 losses a continue gives 5 moves. From the fourth on, each loss adds 5 until 30 is
// reached at 8. For 6 losses that is 5 + 3 * 5 = 20.
TEST_F(LevelEndTest, AfterFourLossesInARowABoughtContinueGivesMoreMoves) {
    const int expected[] = {5, 5, 5, 5, 10, 15, 20, 25, 30, 30, 30};
    for (int fails = 0; fails <= 10; ++fails)
        EXPECT_EQ(ContinueMoves(fails), expected[fails]) << fails << " losses";

    ASSERT_TRUE(Start(kBoard));
    core::SaveManager::Instance().GetGameProgress().levelFailCount = 6;
    gc->m_moveNum = 0;
    gc->CheckGameOver();
    engine.Run(1.8);
    screens->actions.continueAction();
    // 20 is the value for 6 losses. Running out of moves must not count as a loss yet, since 7
    // would give 25.
    EXPECT_EQ(gc->m_moveNum, 20);
}

TEST_F(LevelEndTest, TheVideoContinueGivesThreeMovesOnceAndNoBonus) {
    ASSERT_TRUE(Start(kBoard));
    gc->m_reviveCount = 3;
    gc->m_moveNum = 0;
    gc->CheckGameOver();
    engine.Run(1.8);
    Take();
    screens->actions.videoContinueAction();
    EXPECT_EQ(gc->m_moveNum, 3);
    EXPECT_EQ(gc->m_videoReviveCount, 1);
    EXPECT_TRUE(Only({"InitBoxList", "BringIn"}).empty());
    engine.Run(1.2);
    EXPECT_TRUE(gc->m_touchEnble);

    // The next loss offers the screen again with both counts.
    gc->m_moveNum = 0;
    gc->CheckGameOver();
    engine.Run(1.8);
    // The video raised its own count and left the bought ones at 3. The continue also had to let
    // the banner show again, as nothing here clears m_outOfMovesShown.
    EXPECT_EQ(Only({"OpenFuhuoLayer"}), CallLog{"OpenFuhuoLayer(3,1)"});
}

TEST_F(LevelEndTest, GivingUpOpensTheLoseScreenWithOneDoneFlagPerGoal) {
    MapData level = LevelFromPicture(kBoard);
    level.targets = {{1, 10}, {2, 5}, {3, 4}};
    ASSERT_TRUE(Start(level));
    // These counts are what is still open: goals 1 and 3 are at 0 and show x, goal 2 lacks 3 of
    // its 5 and shows a dot.
    gc->m_targetCounts = {0, 3, 0};
    gc->m_moveNum = 0;
    gc->CheckGameOver();
    engine.Run(1.8);
    Take();
    screens->actions.giveUpAction();
    EXPECT_EQ(Only({"Open"}), CallLog{"OpenLoseLayer(x.x)"});
}

TEST_F(LevelEndTest, TheTestModesImmediateWinBooksTheWinOnceWithoutPlaying) {
    ASSERT_TRUE(Start(kBoard));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    const int current = wallet.curLevel;
    const int coins = wallet.coin;
    ImmediateWin(*gc);
    ImmediateWin(*gc);
    EXPECT_TRUE(gc->m_levelWon);
    EXPECT_EQ(wallet.curLevel, current + 1);
    EXPECT_EQ(gc->m_levelCoins, 10);
    EXPECT_EQ(wallet.coin, coins + 10);
    engine.Run(0.6);
    EXPECT_TRUE(gc->m_logoObj) << "the level-complete effect follows";
}

// Both leftover moves become specials in each case, but they earn points only while the event runs
// and from its first level on. A book task gives 5 each, so 10, shown as book pieces; a drone task
// gives 1 each, so 2, shown as floating numbers.
TEST_F(LevelEndTest, HarvestConversionsEarnCollectionPointsWhileTheEventRuns) {
    struct Case {
        const char* name;
        bool active;
        core::BookTaskType task;
        int levelOffset;  // from the event's first level
        int points;       // per conversion
        size_t bookCalls, floatingNumbers;
    };
    const Case cases[] = {
        {"a book task", true, core::BookTaskType::book, 0, 5, 2, 0},
        {"a drone task", true, core::BookTaskType::drone, 0, 1, 0, 2},
        {"no event", false, core::BookTaskType::book, 0, 0, 0, 0},
        {"below the event's first level", true, core::BookTaskType::book, -1, 0, 0, 0},
    };
    const int eventLevel = core::GameConfig::Instance().OpenBooksLevel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(kBoard);
        level.move = 2;
        ASSERT_TRUE(Start(level, eventLevel + c.levelOffset));
        core::GameGlobals::BookActive = c.active;
        core::GameGlobals::BookPointsEarned = 0;
        core::SaveManager::Instance().GetBookData().taskType = c.task;
        gc->m_targetCounts = {0};
        gc->CheckGameOver();
        engine.Run(3 + 0.15 + 0.5 + 0.05);
        EXPECT_EQ(Only({"MakeCombine"}).size(), 2u);
        EXPECT_EQ(Only({"ShowBookPieces(5)"}).size(), c.bookCalls);
        size_t floating = 0;
        // The floating numbers do not go through the recorded specials, so they are counted as
        // objects under m_actionRoot, by their exact name.
        for (size_t i = 0; i < gc->m_actionRoot->ChildCount(); ++i)
            floating += gc->m_actionRoot->Child(i)->Name() == "dronekPrefab";
        EXPECT_EQ(floating, c.floatingNumbers);
        EXPECT_EQ(gc->m_bookPoints, 2 * c.points);
        EXPECT_EQ(core::GameGlobals::BookPointsEarned, 2 * c.points);
        Take();
    }
}
