/*
 * Checks what follows a won level: the harvest that turns moves left into specials and fires them,
 * the win screen with its coin count, doubling offer and streak box, and what reaches the save.
 * Some tests win a real level by setting its target counts to zero and calling CheckGameOver, then
 * follow the times that the fixture's harvest recorder noted. Others skip the harvest through
 * OpenWin or ShowWinLayer with the coins set by hand. Saved values are checked by loading a second
 * SaveManager from disk, and static hooks and flags are put back before a test ends.
 */
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "core/EventRules.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelEnd.h"
#include "level/TouchSwap.h"
#include "platform/RemoteConfigData.h"
#include "screens/WinLayer2.h"

using namespace screens::test;
using level::LevelFromPicture;
using level::MapData;

namespace {

// One engine step; timings are checked to within two of these, since events fall on frame borders.
constexpr double kFrame = engine::Engine::kStep;

// Coins a special pays when it fires in the harvest.
int HarvestCoins(ClearType type) {
    return type == level::Fly_Clear ? 1 : 2;
}

// A 5 x 5 board of plain pieces without a match.
constexpr const char* kPlain = R"(
    R Y B G P
    Y B G P R
    B G P R Y
    G P R Y B
    P R Y B G )";

}  // namespace

TEST_F(ScreensTest, AWinWithMovesLeftRunsTheHarvestAndOpensTheWinScreen) {
    MapData level = LevelFromPicture(kPlain);
    level.move = 3;
    ASSERT_TRUE(Start(level));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    const int coinsBefore = wallet.coin;
    gc->m_targetCounts = {0};  // the goal met by the move that just settled
    const double won = Now();
    ASSERT_TRUE(gc->CheckGameOver());
    EXPECT_TRUE(gc->m_levelWon);

    // Stops one frame short of 0.5 s and then goes one frame past it, so the effect can come
    // neither early nor late.
    engine.Run(0.5 - kFrame);
    EXPECT_FALSE(gc->m_logoObj);
    engine.Run(2 * kFrame);
    EXPECT_TRUE(gc->m_logoObj) << "the level-complete effect at 0.5 s";
    EXPECT_TRUE(gc->TouchPanel->ActiveSelf());

    // 2.5 s later each move left becomes a special, 0.15 s apart, when its trail arrives.
    ASSERT_TRUE(RunUntil([&] { return harvest->builds.size() == 3; }, 4));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("conversion " + std::to_string(i));
        // 3.0 is the 0.5 s before the effect plus its 2.5 s, and the last 0.5 is the trail's
        // flight. The third special is therefore due 3.0 + 0.30 + 0.5 = 3.8 s after the win.
        EXPECT_NEAR(harvest->builds[i].time - won, 3.0 + 0.15 * i + 0.5, 2 * kFrame);
        EXPECT_NE(harvest->builds[i].type, level::Color_Clear);
    }
    EXPECT_FALSE(gc->m_logoObj);
    EXPECT_EQ(gc->m_moveNum, 0);
    EXPECT_EQ(gc->m_moveText->text, "0");
    EXPECT_EQ(CountSpecials(*gc), 3);
    const auto board = Rows(*gc);
    // Calls the swap directly, past the touch lock, so the swap itself has to refuse.
    level::SwapElement(*gc, *At(0, 0), 1, 0);
    EXPECT_EQ(Rows(*gc), board) << "the won level takes no swap";

    // 1 s after the last conversion started the specials fire, the topmost first each time.
    ASSERT_TRUE(RunUntil([&] { return Screen("WinLayer2") != nullptr; }, 20));
    ASSERT_FALSE(harvest->fired.empty());
    // 3.0 + 0.45 + 1.0 = 4.45 s: the 0.15 s gap is counted after the third conversion as well,
    // before the wait of 1 s.
    EXPECT_NEAR(harvest->fired[0].time - won, 3.0 + 0.15 * 3 + 1.0, 2 * kFrame);
    // A blast may fire another special on its way: at most one pass for each.
    EXPECT_LE(harvest->fired.size(), 3u);
    for (const auto& f : harvest->fired)
        EXPECT_TRUE(f.topmost);
    EXPECT_EQ(CountSpecials(*gc), 0);

    // 0.6 s after the settle step that found no special left.
    ASSERT_FALSE(harvest->settles.empty());
    EXPECT_NEAR(Now() - harvest->settles.back(), 0.6, 2 * kFrame);
    // The expected sum is 10 for the win plus what each special pays. Three that pay 2 make 16,
    // and with one Fly_Clear among them it is 15.
    int coins = 10;  // an easy level
    for (const Build& b : harvest->builds)
        coins += HarvestCoins(b.type);
    EXPECT_EQ(gc->m_levelCoins, coins) << "no move and no special left to pay for";
    EXPECT_EQ(core::GameGlobals::WinCoins, coins);
    EXPECT_EQ(wallet.coin, coinsBefore + coins);
    EXPECT_TRUE(gc->m_skipped);
    EXPECT_FALSE(gc->m_targetRoot->ActiveSelf());
    EXPECT_TRUE(gc->TouchHeld(GameControl::TouchHold::LevelEnd));
}

TEST_F(ScreensTest, TheHarvestEndsAtATapOnTheSkipPanel) {
    struct Case {
        const char* name;
        const char* board;
        int moves;
        double tapAt;  // seconds after the win
        int builds;
        int movesAtTap;
    };
    const Case cases[] = {
        // Nothing is converted yet.
        {"during the level-complete effect", kPlain, 3, 1.0, 0, 3},
        // Two plain pieces for four moves: two stay, the firing step takes one, one special
        // fires, and with moves left the harvest waits for the tap.
        {"after a harvest short of plain pieces", "R k\nk Y", 4, 12, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(c.board);
        level.move = c.moves;
        // The recorder belongs to the fixture, so the first case's conversions would be counted in
        // the second.
        harvest->builds.clear();
        ASSERT_TRUE(Start(level));
        gc->m_targetCounts = {0};
        gc->CheckGameOver();
        engine.Run(c.tapAt);
        EXPECT_FALSE(Screen("WinLayer2"));
        EXPECT_EQ(gc->m_moveNum, c.movesAtTap);
        // Every move and every special left pays 2.
        const int coins = gc->m_levelCoins + 2 * (gc->m_moveNum + CountSpecials(*gc));
        Click(gc->TouchPanel.Get());
        EXPECT_TRUE(Screen("WinLayer2")) << "at once";
        EXPECT_EQ(gc->m_levelCoins, coins);
        EXPECT_EQ(core::GameGlobals::WinCoins, coins);
        // Runs well past the time the conversions would have come, 3 to 4 s after the win, to show
        // that the tap cancelled them and did not just hide them.
        engine.Run(6);
        EXPECT_EQ(static_cast<int>(harvest->builds.size()), c.builds) << "none after the tap";
        EXPECT_EQ(gc->m_levelCoins, coins);
        Click(gc->TouchPanel.Get());
        EXPECT_EQ(gc->m_levelCoins, coins) << "once";
    }
}

// The win screen of a level played under `number`, its coins booked: 40 and 5 moves left.
screens::WinLayer2* OpenWin(ScreensTest& t, int number) {
    // Null tells the caller that the level did not start. Otherwise ShowWinLayer opens the screen
    // directly, with no harvest, and the five moves still pay 2 each: 40 + 10 = 50 coins.
    if (!t.Start(kPlain, number)) return nullptr;
    t.gc->m_levelCoins = 40;
    t.gc->m_moveNum = 5;
    level::ShowWinLayer(*t.gc);
    return t.ScreenOf<screens::WinLayer2>("WinLayer2");
}

TEST_F(ScreensTest, TheWinScreenCountsTheCoinsUpThenShowsTheOfferAndTheStreakByLevel) {
    const int streakLevel = core::GameConfig::Instance().OpenWinLevel;
    // The table relies on this order: its second row needs a level that has the offer but not yet
    // the streak.
    ASSERT_GT(streakLevel, screens::WinLayer2::DoubleLevel);
    struct Case {
        int level;
        bool offer, streak;
        float glowY;
        int streakBefore, streakAfter;
    };
    // The streak rises at streakLevel, from 1 to 2, stays as it was below that level, and stops at
    // 3 when the box is already full.
    const Case cases[] = {
        {9, false, false, 60, 1, 1},
        {10, true, false, 80, 1, 1},
        {streakLevel, true, true, 130, 1, 2},
        {streakLevel + 1, true, true, 130, 3, 3},
    };
    auto& save = core::SaveManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        save.GetSingleData().winCount = c.streakBefore;
        // A run of losses is set up so that the win has something to clear.
        save.GetGameProgress().levelFailCount = 3;
        const int coinsBefore = save.GetWalletData().coin;
        auto* win = OpenWin(*this, c.level);
        ASSERT_TRUE(win);
        EXPECT_EQ(core::GameGlobals::WinCoins, 40 + 5 * 2);
        const double opened = Now();
        engine.Run(0.5);
        EXPECT_EQ(save.GetGameProgress().levelFailCount, 0) << "the run of losses is over";
        EXPECT_FALSE(win->m_continueObj->ActiveSelf()) << "it pops in after the count-up";
        // The streak box's effect shows while the bar fills, when the streak can still rise.
        engine.Run(2.1);
        EXPECT_EQ(win->m_box->node().Find("RewardIn") != nullptr, c.streak && c.streakBefore < 3);

        // A tap before the button is open does nothing.
        ASSERT_TRUE(RunUntil([&] { return win->m_continueObj->ActiveSelf(); }, 5));
        EXPECT_EQ(win->m_numText->text, "x50");
        EXPECT_TRUE(win->locked);
        // Called while the button is visible but still locked; if it counted, the screen would be
        // gone 0.2 s later.
        win->OnPointerClick();
        engine.Run(0.2);
        EXPECT_TRUE(Screen("WinLayer2")) << "ignored while locked";
        ASSERT_TRUE(RunUntil([&] { return !win->locked; }, 2));
        // 1.2 s before the count, the count, 0.6 s, the offer and 0.6 s, the button and 0.6 s.
        const double count = 49 * engine::Engine::kStep + 0.1;
        // The offer adds one more 0.6 s step, making 1.8 s after the count instead of 1.2 s. The
        // wide tolerance covers the frames between the steps.
        EXPECT_NEAR(Now() - opened, 1.2 + count + 0.6 * (c.offer ? 3 : 2), 0.15);

        EXPECT_EQ(win->m_doubleBg->ActiveSelf(), c.offer);
        EXPECT_NEAR(win->m_guangObj->localPosition.y, c.glowY, 0.01);
        EXPECT_EQ(win->m_panel->ActiveSelf(), c.streak);
        if (c.streak) {
            EXPECT_NEAR(win->m_panel->localPosition.y, -5, 0.01);
            EXPECT_NEAR(win->m_doubleBg->localPosition.y, -220, 0.01);
            EXPECT_NEAR(win->m_continueObj->localPosition.y, -373, 0.01);
            EXPECT_EQ(win->m_numImage->text, std::to_string(c.streakAfter) + "/3");
            // The box pictures are indexed by the streak, so m_boxSps needs an entry for each
            // value from 0 to 3.
            EXPECT_EQ(win->m_box->sprite, win->m_boxSps[static_cast<size_t>(c.streakAfter)]);
        }
        EXPECT_EQ(save.GetSingleData().winCount, c.streakAfter);
        EXPECT_EQ(save.GetWalletData().coin, coinsBefore + 50) << "the level booked them";

        // Back to the map, so that the next case starts its level from there.
        Click(win->m_continueObj.Get());
        engine.Run(1);
        EXPECT_EQ(engine.scenes.Active()->Name(), "MainScene");
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, OnANarrowScreenTheWinPanelShrinksWithItsContentsAndStaysOnTheStreakPanel) {
    // The panel's bottom edge less the streak panel's top edge, and the scales, once all is in.
    struct Look {
        float gap, panelScale, glowScale, continueScale;
    };
    auto look = [&](int w, int h) {
        // The size is set before the screen opens, so the panel is laid out for it from the start.
        engine.screen.SetSize(w, h);
        auto* win = OpenWin(*this, core::GameConfig::Instance().OpenWinLevel);
        EXPECT_TRUE(win);
        // ASSERT macros cannot be used in a lambda that returns a value, so a failure is recorded
        // by EXPECT and an empty Look is returned.
        if (!win) return Look{};
        EXPECT_TRUE(RunUntil([&] { return !win->locked; }, 8));
        engine.Run(1);
        engine::Node* panel = win->node().Find("bg");
        engine::Node* streak = win->m_panel->Find("content");
        EXPECT_TRUE(panel && streak);
        if (!panel || !streak) return Look{};
        // The edge is taken in the panel's own coordinates and carried through its world matrix,
        // so the panel's scale is part of the result.
        const float bottom = panel->WorldMatrix().Apply({0, -panel->size.y / 2}).y;
        const float top = streak->WorldMatrix().Apply({0, streak->size.y / 2}).y;
        Look l{bottom - top, panel->localScale.x, win->m_guangObj->localScale.x,
               win->m_continueObj->localScale.x};
        Click(win->m_continueObj.Get());
        engine.Run(1);
        return l;
    };
    // The narrow size comes second on purpose: NarrowScale below is read from the screen as that
    // call left it.
    const Look wide = look(720, 1280), narrow = look(1080, 2400);
    const float s = engine.screen.NarrowScale();
    // Without a clear difference from 1 the scale checks would pass even if nothing shrank.
    ASSERT_LT(s, 0.9f);
    EXPECT_FLOAT_EQ(wide.panelScale, 1);
    EXPECT_NEAR(wide.gap, 5, 0.5) << "the panel overlaps the streak panel's rim";
    EXPECT_FLOAT_EQ(narrow.panelScale, s);
    EXPECT_NEAR(narrow.gap, wide.gap * s, 0.5) << "no band between them";
    for (const Look& l : {wide, narrow}) {
        // These are local scales under an already scaled panel. A scale of their own would count
        // twice, s * s.
        EXPECT_FLOAT_EQ(l.glowScale, 1) << "the panel carries the screen's scale";
        EXPECT_FLOAT_EQ(l.continueScale, 1);
    }
}

TEST_F(ScreensTest, AWatchedDoubleCoinVideoAddsTheCoinsOnceAndLeavesForTheMapByItself) {
    auto& save = core::SaveManager::Instance();
    const int coinsBefore = save.GetWalletData().coin;
    auto* win = OpenWin(*this, screens::WinLayer2::DoubleLevel);
    ASSERT_TRUE(win);
    ASSERT_TRUE(RunUntil([&] { return !win->locked; }, 6));
    EXPECT_EQ(save.GetWalletData().coin, coinsBefore + 50);

    // Reported twice without playing an ad: the first call takes the doubling and locks the
    // screen, the second must change nothing.
    win->m_videoButton->VideoSuccess();
    win->m_videoButton->VideoSuccess();
    EXPECT_TRUE(win->doubled);
    EXPECT_TRUE(win->locked);
    EXPECT_FALSE(win->m_videoButton->node().GetComponent<engine::Button>()->interactable);
    // The continue action is locked as well, so a tap cannot leave for the map before the extra
    // coins are in.
    win->OnPointerClick();
    engine.Run(0.3);
    EXPECT_EQ(core::GameGlobals::WinCoins, 50) << "the coins are added after the pop-out";
    // 0.3 s after the video the coins are still 50, and 0.8 s after it they are 100, in the wallet
    // and in WinCoins alike.
    engine.Run(0.5);
    EXPECT_EQ(core::GameGlobals::WinCoins, 100) << "the map's flight shows the doubled coins";
    EXPECT_EQ(save.GetWalletData().coin, coinsBefore + 100) << "doubled once";
    EXPECT_FALSE(win->m_continueObj->ActiveSelf());
    engine.Run(1.2);
    EXPECT_EQ(win->m_numText->text, "x100");
    EXPECT_TRUE(Screen("WinLayer2")) << "the count shows for 1.2 s";
    // No tap is made here; 3.5 s after the video the screen has left for the map by itself.
    engine.Run(1.5);
    EXPECT_EQ(engine.scenes.Active()->Name(), "MainScene");
    EXPECT_EQ(save.GetWalletData().coin, coinsBefore + 100);
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, TheWinScreenReportsLevelsFrom15To3400OutsideTheDebugMode) {
    std::vector<int> reported;
    // Replaces the static hook with one that writes to a local vector, so UseStandIns has to put
    // the usual hook back before the vector goes.
    core::TeamsLink::UpdateLevel = [&](int level) { reported.push_back(level); };
    struct Case {
        int level;
        bool debug;
    };
    // Both ends of the range with their neighbours outside it, and 16, which is within it but held
    // back by the debug mode.
    const Case cases[] = {{14, false}, {15, false}, {16, true}, {3400, false}, {3401, false}};
    for (const Case& c : cases) {
        core::GameGlobals::DebugMode = c.debug;
        ASSERT_TRUE(OpenWin(*this, c.level));
        engine.Run(0.1);
    }
    core::GameGlobals::DebugMode = false;
    core::TeamsLink::UseStandIns();
    EXPECT_EQ(reported, (std::vector<int>{15, 3400}));
    EXPECT_TRUE(Logged("UpdateLevel 15"));
}

TEST_F(ScreensTest, TheSaveHoldsTheWinsCoinsOnceAndTheWatchedDoublingOnce) {
    struct Case {
        const char* name;
        bool watch;
        int factor;  // of the win's coins, in the save
    };
    const Case cases[] = {{"the game ends on the win screen", false, 1},
                          {"the doubling is watched, then the game ends", true, 2}};
    // Levels that offer the doubling, with no tutorial, below those whose win plays an
    // interstitial over the screen.
    int number = screens::WinLayer2::DoubleLevel;
    // The two cases use two levels in a row, so the second one has to be below the limit too.
    ASSERT_LT(number + 1, platform::RemoteConfigData::Instance().InterWinLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(kPlain);
        level.move = 2;
        ASSERT_TRUE(Start(level, number++));
        // The doubling needs a video that is ready; one left over from the first case is used as
        // it is.
        if (!platform::AdsManager::Instance().HasRewardAd()) {
            ASSERT_TRUE(LoadAds());
        }
        auto& save = core::SaveManager::Instance();
        const int coinsBefore = save.GetWalletData().coin;
        gc->m_targetCounts = {0};
        gc->CheckGameOver();
        ASSERT_TRUE(RunUntil([&] { return Screen("WinLayer2") != nullptr; }, 20));
        const int coins = core::GameGlobals::WinCoins;
        EXPECT_GE(coins, 10);
        auto* win = ScreenOf<screens::WinLayer2>("WinLayer2");
        ASSERT_TRUE(win);
        if (c.watch) {
            ASSERT_TRUE(RunUntil([&] { return !win->locked; }, 6));
            Click(win->m_videoButton->GetNode());
            ASSERT_TRUE(Ad());
            // Just past the end of the 5 s ad, by when the screen has taken the reward.
            engine.Run(5.5);
            EXPECT_FALSE(Ad());
            EXPECT_TRUE(win->doubled);
            engine.Run(0.5);
            // A repeated report after the doubling is done must not pay again.
            win->VideoSuccess();
            EXPECT_EQ(core::GameGlobals::WinCoins, 2 * coins) << "doubled once";
        }
        engine.Run(0.5);
        EXPECT_EQ(save.GetWalletData().coin, coinsBefore + c.factor * coins);

        // Ends the game by unloading the scenes, then reads the file with a fresh manager, so
        // coins that were held in memory alone would show up as a difference.
        engine.scenes.UnloadAll();
        core::SaveManager reloaded;
        reloaded.Load();
        EXPECT_EQ(reloaded.GetWalletData().coin, coinsBefore + c.factor * coins);
    }
}

TEST_F(ScreensTest, AGameEndedWhileTheHarvestFiresKeepsTheCoinsOfEveryCascadeThatSettled) {
    MapData level = LevelFromPicture(kPlain);
    level.move = 3;
    ASSERT_TRUE(Start(level));
    auto& save = core::SaveManager::Instance();
    const int coinsBefore = save.GetWalletData().coin;
    gc->m_targetCounts = {0};
    gc->CheckGameOver();
    // The first special has fired and a settle step has followed it.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !harvest->fired.empty() && !harvest->settles.empty() &&
                   harvest->settles.back() > harvest->fired[0].time;
        },
        10));
    ASSERT_FALSE(Screen("WinLayer2"));
    // What the level has paid so far in memory, which may be ahead of the save.
    const int earned = gc->m_levelCoins;
    EXPECT_GT(earned, 10) << "the fired special paid";
    engine.Run(0.2);

    // The level ends here without a win screen or an explicit Flush, so what was saved came from
    // the settle steps.
    engine.scenes.UnloadAll();
    core::SaveManager reloaded;
    reloaded.Load();
    // Each settle step books what the passes before it paid; a pass still running may not be.
    EXPECT_GE(reloaded.GetWalletData().coin,
              coinsBefore + 10 + HarvestCoins(harvest->builds[0].type));
    EXPECT_LE(reloaded.GetWalletData().coin, coinsBefore + earned);
}

// The points a level earned are the player's the moment it is won, flight or not: the map
// that would fly them in never opens here.
TEST_F(ScreensTest, TheWinScreenBanksTheLevelsCollectionPointsIntoTheSave) {
    auto& save = core::SaveManager::Instance();
    core::BookData& book = save.GetBookData();
    // The book is tied to the round running now, with its end date and theme, so the win screen
    // finds it open and current.
    const core::events::Round round = core::events::ScheduleRound(core::Date::Now());
    book.isOpen = true;
    book.endDate = round.end;
    book.taskType = round.theme;
    const core::BookConfigs* table = core::events::RoundTable(round.theme);
    ASSERT_TRUE(table);
    // One point short of the first step: if that needed 10, the score would be 9 and the level
    // still 0, so the points stay readable as a plain score.
    const int points = table->list[0].needs - 1;
    ASSERT_TRUE(Start(kPlain, core::GameConfig::Instance().OpenBooksLevel));
    core::GameGlobals::BookActive = true;
    core::GameGlobals::BookPointsEarned = points;
    // The same points are put in the level's own field and in the global, as they would be after
    // collecting them in play.
    gc->m_bookPoints = points;
    level::ShowWinLayer(*gc);
    ASSERT_TRUE(ScreenOf<screens::WinLayer2>("WinLayer2"));
    engine.Run(0.1);
    save.Flush();
    core::SaveManager reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetBookData().score, points);
    EXPECT_EQ(reloaded.GetBookData().level, 0);
    // The pending flight is global, and no map has used it up here, so it is cleared for the tests
    // that follow.
    core::events::PendingBookFlight.reset();
}
