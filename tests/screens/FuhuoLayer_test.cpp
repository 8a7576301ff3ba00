/*
 * Runs a level out of moves and follows the ways on from the continue screen: paying coins,
 * watching an ad, buying the gold pass, or giving up and reaching the lose screen. A test starts
 * the level first, then usually calls LoseTheMoves, which leaves the continue screen open, presses
 * a button and steps engine time until the screens have opened or closed. Results are read from
 * the level object gc, from the wallet in the save singleton and from the screens under the UI
 * root. The wallet is live state, so a test sets its coins before the press that spends them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ScreensTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/SaveManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/FuhuoLayer.h"
#include "screens/LoseLayer.h"

using namespace screens::test;
using screens::FuhuoLayer;
using screens::LevelScreens;

namespace {

constexpr const char* kBoard = R"(
    G B R G
    R R Y B
    B G B Y )";

}  // namespace

TEST_F(ScreensTest, OutOfMovesTheBannerPassesAndTheContinueScreenOpens) {
    ASSERT_TRUE(Start(kBoard));
    // Puts the level into the losing state directly; the check on the next line then has to notice
    // it and bring up the banner.
    gc->m_moveNum = 0;
    gc->CheckGameOver();
    engine::Node* banner = Screen("OutOfMove");
    ASSERT_TRUE(banner);
    const float start = banner->localPosition.y;
    // The steps add up to a timeline: in the middle at 0.6 seconds, leaving at 1.2, gone by 1.6
    // with no other screen yet, and the continue screen open at 1.75.
    engine.Run(0.6);
    EXPECT_NEAR(banner->localPosition.y, 0, 1) << "in the middle";
    engine.Run(0.6);
    EXPECT_LT(banner->localPosition.y, start) << "on its way out";
    engine.Run(0.4);
    EXPECT_FALSE(Screen("OutOfMove")) << "gone before the continue screen";
    EXPECT_FALSE(Screen("FuhuoLayer"));
    engine.Run(0.15);
    auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->textPrice->text, "900");
    EXPECT_TRUE(screen->m_freeBtn->node().ActiveSelf());
    EXPECT_FALSE(gc->m_touchEnble);
}

TEST_F(ScreensTest, ABoughtContinueTakesItsPriceAndPlayGoesOn) {
    struct Case {
        int coins;
        const char* price;
        bool bought;
    };
    // Each purchase raises the price of the next; without the coins nothing is bought.
    const Case cases[] = {{5000, "900", true}, {5000, "1900", true}, {1000, "2900", false}};
    ASSERT_TRUE(Start(kBoard));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        wallet.coin = c.coins;
        LoseTheMoves();
        auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->textPrice->text, c.price);
        Click(screen->m_playBtn->GetNode());
        // The second press comes before any time has passed, while the screen is still there. It
        // must not charge again or buy a second set of moves.
        Click(screen->m_playBtn->GetNode());
        engine.Run(1.2);
        if (!c.bought) {
            EXPECT_EQ(wallet.coin, c.coins);
            EXPECT_EQ(gc->m_moveNum, 0);
            EXPECT_TRUE(Screen("FuhuoLayer")) << "the screen stays";
            EXPECT_TRUE(Screen("ShopLayer")) << "over it, the shop";
            EXPECT_FALSE(gc->m_touchEnble);
            continue;
        }
        // The expected amount is worked out from the price shown: 5000 - 900 = 4100, then 5000 -
        // 1900 = 3100. A double charge would leave 3200 in the first case.
        EXPECT_EQ(wallet.coin, c.coins - std::stoi(c.price)) << "taken once";
        EXPECT_EQ(gc->m_moveNum, 5);
        EXPECT_EQ(gc->m_moveText->text, "5");
        EXPECT_FALSE(Screen("FuhuoLayer"));
        EXPECT_TRUE(gc->m_touchEnble) << "play goes on";
        EXPECT_FALSE(gc->m_outOfMovesShown);
    }
}

TEST_F(ScreensTest, TheVideoContinueGivesThreeMovesOnceTheAdWasWatchedToItsEnd) {
    ASSERT_TRUE(Start(kBoard));
    // An ad has to be ready before the button is pressed; without one the press only brings up a
    // toast.
    ASSERT_TRUE(LoadAds());
    LoseTheMoves();
    auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);

    // Closed before the countdown ends: no reward, the player still decides.
    Click(screen->m_freeBtn->GetNode());
    ASSERT_TRUE(Ad());
    EXPECT_TRUE(Overlay("VideoLoad"));
    // Two seconds are well inside the countdown, which ends about five seconds after the ad opens.
    engine.Run(2);
    Click(Ad()->Find("CloseBtn"));
    engine.Run(1.2);
    EXPECT_FALSE(Ad());
    EXPECT_FALSE(Overlay("VideoLoad"));
    EXPECT_EQ(gc->m_moveNum, 0);
    EXPECT_EQ(ScreenOf<FuhuoLayer>("FuhuoLayer"), screen) << "the screen waits";
    EXPECT_FALSE(gc->m_touchEnble);

    // Watched to its end (the other loader has loaded meanwhile).
    Click(screen->m_freeBtn->GetNode());
    ASSERT_TRUE(Ad());
    // Stops just short of the end, so that the reward can be pinned to the half second that
    // follows.
    engine.Run(4.9);
    EXPECT_EQ(gc->m_moveNum, 0) << "not before the countdown ends";
    EXPECT_TRUE(RunUntil([&] { return gc->m_moveNum == 3; }, 0.5));
    // The screen is already closing and destroys itself soon, so it is held by a Ref, and the
    // check below makes sure it still exists when the second reward is sent.
    engine::Ref<FuhuoLayer> closing(screen);
    ASSERT_TRUE(closing);
    closing->m_freeBtn->VideoSuccess();  // a second reward reaching the closing screen
    EXPECT_EQ(gc->m_videoReviveCount, 1) << "granted once";
    EXPECT_FALSE(Overlay("VideoLoad"));
    engine.Run(1.2);
    EXPECT_FALSE(Screen("FuhuoLayer"));
    EXPECT_TRUE(gc->m_touchEnble) << "play goes on";
    EXPECT_EQ(gc->m_moveText->text, "3");

    // Once per level, and it is not a bought one.
    LoseTheMoves();
    screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);
    // Asks for the state in the hierarchy, because the button may be out of sight through a parent
    // that was switched off.
    EXPECT_FALSE(screen->m_freeBtn->node().ActiveInHierarchy());
    // The price is still that of a first purchase: a video continue is counted on its own and does
    // not raise it.
    EXPECT_EQ(screen->textPrice->text, "900");
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, WithoutAReadyAdTheVideoContinueOnlyShowsTheToast) {
    ASSERT_TRUE(Start(kBoard));
    LoseTheMoves();
    auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);
    Click(screen->m_freeBtn->GetNode());
    EXPECT_TRUE(Overlay("GuidePanel"));
    EXPECT_FALSE(Overlay("VideoLoad"));
    // Longer than an ad's countdown of about five seconds, so a reward that came late without an
    // ad would be noticed.
    engine.Run(6);
    EXPECT_EQ(gc->m_moveNum, 0);
    EXPECT_EQ(ScreenOf<FuhuoLayer>("FuhuoLayer"), screen);
    EXPECT_TRUE(screen->m_freeBtn->node().ActiveSelf()) << "it can be tried again";
}

TEST_F(ScreensTest, WithoutTheCoinsThePayButtonOpensTheShopAndTheContinueScreenWaits) {
    ASSERT_TRUE(Start(kBoard));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    // One coin less than the first price of 900.
    wallet.coin = 899;
    LoseTheMoves();
    auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);
    Click(screen->m_playBtn->GetNode());
    engine.Run(0.3);
    engine::Node* shop = Screen("ShopLayer");
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->ActiveInHierarchy());
    EXPECT_FALSE(screen->node().ActiveSelf()) << "hidden under the shop";
    EXPECT_EQ(wallet.coin, 899);
    EXPECT_EQ(gc->m_moveNum, 0);

    // The shop's close button hands back to the continue screen.
    Click(shop->Find("bg/m_closeBtn"));
    engine.Run(0.3);
    EXPECT_FALSE(Screen("ShopLayer"));
    // The continue screen was kept under the shop, so the pointer taken before the visit is still
    // the right one.
    ASSERT_EQ(ScreenOf<FuhuoLayer>("FuhuoLayer"), screen);
    EXPECT_TRUE(screen->node().ActiveSelf());

    // With the coins (bought elsewhere) the same button buys the continue.
    wallet.coin = 1000;
    Click(screen->m_playBtn->GetNode());
    engine.Run(1.2);
    EXPECT_EQ(wallet.coin, 100);
    EXPECT_EQ(gc->m_moveNum, 5);
    EXPECT_FALSE(Screen("FuhuoLayer"));
    EXPECT_TRUE(gc->m_touchEnble);
    EXPECT_EQ(errors, 0);
}

// Each bought continue turns plain pieces into the bonus specials of the continues bought before
// it, and hands touch back once they stand.
TEST_F(ScreensTest, ABoughtContinuePlacesItsBonusSpecialsOnPlainPieces) {
    ASSERT_TRUE(Start(kBoard));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    // Enough for all three purchases, which cost 5900 together, so none of the presses ends in the
    // shop.
    wallet.coin = 10000;
    // Counts the special pieces on the whole board by type. Empty cells and plain pieces are
    // passed over, so a board without specials gives an empty map and not one with zeros.
    auto specials = [this] {
        std::map<level::ClearType, int> n;
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                if (const Element* p = gc->Element_Arr[x][y].Get();
                    p && p->m_specialType != level::No_Clear)
                    ++n[p->m_specialType];
        return n;
    };
    using Bonus = std::map<level::ClearType, int>;
    // The board after the first, second and third purchase. The counts add up, because specials
    // placed earlier stay on the board: the second purchase places one row special, and the third
    // places another together with an area special.
    const Bonus after[] = {
        {},
        {{level::Row_Clear, 1}},
        {{level::Row_Clear, 2}, {level::Area_Clear, 1}},
    };
    for (const Bonus& expected : after) {
        LoseTheMoves();
        auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
        ASSERT_TRUE(screen);
        Click(screen->m_playBtn->GetNode());
        // Long enough for the screen to close and the bonus pieces to be placed; touch is expected
        // back only after that.
        engine.Run(1.2);
        EXPECT_EQ(gc->m_moveNum, 5);
        EXPECT_TRUE(gc->m_touchEnble);
        EXPECT_EQ(specials(), expected);
    }
    EXPECT_TRUE(Logged("continue bonus: row rocket"));
    EXPECT_TRUE(Logged("continue bonus: row rocket, TNT"));
    EXPECT_EQ(wallet.coin, 10000 - 900 - 1900 - 2900);
}

TEST_F(ScreensTest, GivingUpWarnsWhatWouldBeLostThenOpensTheLoseScreen) {
    struct Case {
        const char* name;
        int winCount, bookPoints;
        int closes;  // before the level is given up
    };
    // The last number is how often the close button has to be pressed. With nothing to lose one
    // press gives up; a win streak or collection points put a warning in between, which makes it
    // two.
    const Case cases[] = {
        {"nothing to lose", 0, 0, 1},
        {"a win streak", 2, 0, 2},
        {"collection points", 0, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level::MapData level = level::LevelFromPicture(kBoard);
        // Two goals with 10 and 5 pieces. The counts set further down, 3 and 0, are what is still
        // missing, so the first goal stays open and the second is done.
        level.targets = {{1, 10}, {2, 5}};
        ASSERT_TRUE(Start(level));
        auto& save = core::SaveManager::Instance();
        save.GetSingleData().winCount = c.winCount;
        core::GameGlobals::BookPointsEarned = c.bookPoints;
        // Starts the counter at 2, so exactly one counted failure makes it 3.
        save.GetGameProgress().levelFailCount = 2;
        gc->m_targetCounts = {3, 0};
        LoseTheMoves();
        auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
        ASSERT_TRUE(screen);
        // Runs closes - 1 times: not at all without a warning, once with it. These presses may
        // only switch to the second panel, and the level is not yet lost.
        for (int i = 1; i < c.closes; ++i) {
            Click(screen->m_closeBtn->GetNode());
            EXPECT_TRUE(screen->m_panel2->ActiveSelf()) << "the warning";
            EXPECT_FALSE(screen->m_pane11->ActiveSelf());
            EXPECT_FALSE(Screen("LoseLayer"));
        }
        Click(screen->m_closeBtn->GetNode());
        // Both are checked before any time passes, so the streak and the points are taken by the
        // press itself and not by the lose screen that opens later.
        EXPECT_EQ(save.GetSingleData().winCount, 0);
        EXPECT_EQ(core::GameGlobals::BookPointsEarned, 0);
        engine.Run(0.5);
        EXPECT_FALSE(Screen("FuhuoLayer"));
        auto* lose = ScreenOf<screens::LoseLayer>("LoseLayer");
        ASSERT_TRUE(lose);
        EXPECT_EQ(lose->doneList, (std::vector<bool>{false, true}));
        EXPECT_EQ(save.GetGameProgress().levelFailCount, 3) << "the failure is counted";
        EXPECT_FALSE(lose->m_targets->Find("target0/Gou")->ActiveSelf());
        EXPECT_TRUE(lose->m_targets->Find("target1/Gou")->ActiveSelf());
        EXPECT_FALSE(gc->m_touchEnble);
    }

    // Back to the map.
    Click(ScreenOf<screens::LoseLayer>("LoseLayer")->closeBtn->GetNode());
    // The lose screen used here is the one the last case left open.
    engine.Run(1);
    EXPECT_EQ(engine.scenes.ActiveName(), "MainScene");
}

TEST_F(ScreensTest, TheContinuePriceAndTheExtraMovesBadgeFollowTheLevelsCounters) {
    struct Case {
        int bought, videoUsed, fails;
        const char* price;
        const char* badge;  // of the moves icon once any flight has landed
        bool video;
    };
    // The price is 900 plus 1000 for each purchase, up to 4900: 4 purchases give 4900, and so do
    // 6. The badge follows the failures: up to 3 it shows 5 moves, 4 give 10, 5 give 15, and both
    // 8 and 12 give 30. The video is offered only while none has been used.
    const Case cases[] = {
        {0, 0, 0, "900", "ui/add_step5", true},   {1, 0, 3, "1900", "ui/add_step5", true},
        {2, 1, 0, "2900", "ui/add_step5", false}, {3, 0, 0, "3900", "ui/add_step5", true},
        {4, 0, 0, "4900", "ui/add_step5", true},  {6, 0, 0, "4900", "ui/add_step5", true},
        {0, 0, 4, "900", "ui/add_step10", true},  {2, 0, 5, "2900", "ui/add_step15", true},
        {0, 0, 8, "900", "ui/add_step30", true},  {1, 0, 12, "1900", "ui/add_step30", true},
    };
    ASSERT_TRUE(Start(kBoard));
    auto& progress = core::SaveManager::Instance().GetGameProgress();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought) + " bought, " + std::to_string(c.fails) + " fails");
        progress.levelFailCount = c.fails;
        engine::Node* root = core::GameGlobals::UIRoot.Get();
        // Clears the screens of the case before. The loop goes by index and so counts on destroyed
        // children staying in the list until the frame of zero length below, which also keeps the
        // new screen from being mixed up with the old one.
        for (size_t i = 0; i < root->ChildCount(); ++i)
            root->Child(i)->Destroy();
        engine.Frame(0);
        // Opens the screen with the counters passed in, so a case needs no real purchases or lost
        // levels.
        LevelScreens().OpenFuhuoLayer({}, c.bought, c.videoUsed);
        auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->textPrice->text, c.price);
        EXPECT_EQ(screen->m_freeBtn->node().ActiveInHierarchy(), c.video);
        if (!c.video) {
            // Without the video button beside it, the pay button's parent moves to its own height.
            EXPECT_NEAR(screen->m_playBtn->node().Parent()->localPosition.y, FuhuoLayer::kPayAloneY,
                        0.01);
        }
        // Without a bought continue the badge flies in from above.
        engine.Run(0.7);
        // At 0.7 seconds a flight is still under way. It takes both at least 4 failures and no
        // purchase so far: 5 failures with 2 purchases show the larger badge at once, without a
        // flight.
        EXPECT_EQ(screen->node().Find("AddStepFly") != nullptr, c.fails >= 4 && c.bought == 0);
        engine.Run(1.2);
        EXPECT_FALSE(screen->node().Find("AddStepFly"));
        EXPECT_EQ(screen->m_iconImage2->GetComponent<engine::Image>()->sprite, c.badge);
        // The bonus specials beside the moves.
        EXPECT_EQ(screen->m_iconImage1->ActiveSelf(), c.bought >= 2);
        EXPECT_EQ(screen->m_iconImage3->ActiveSelf(), c.bought >= 1);
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, FromThePassLevelTheContinueScreenOffersTheGoldPassWhichBuysAContinue) {
    // The gold pass's offer is the events' screen; a plain one stands in for it here.
    const auto res = dir / "res";
    std::filesystem::create_directories(res / "UI/glorypass");
    std::ofstream(res / "UI/glorypass/BuyPassLayer.json")
        << R"({"name": "BuyPassLayer", "stretch": true, "components": [{"type": "BaseUI"}],
              "children": [{"name": "bg", "size": [560, 720]}]})";
    // Has to be added before the offer is pressed, so that the screen written above can be found
    // under its path.
    engine.AddResourceDir(res);
    // Taken from the configuration, so the test moves along if the pass opens at another level.
    const int passLevel = core::GameConfig::Instance().OpenGloryPass;
    ASSERT_TRUE(Start(kBoard, passLevel));
    LoseTheMoves();
    auto* screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);
    // The panel with the offer is not expected at once, only after this wait.
    engine.Run(0.8);
    ASSERT_TRUE(screen->m_gloryPanel->ActiveInHierarchy());
    Click(screen->m_gloryPanel->Find("PassBtn"));
    engine.Run(0.3);
    EXPECT_TRUE(Overlay("BuyPassLayer"));
    EXPECT_FALSE(screen->node().ActiveSelf()) << "hidden under the pass purchase";

    // Read right before the purchase, so any later difference would be a charge for the continue.
    const int coins = core::SaveManager::Instance().GetWalletData().coin;
    // Sent twice on purpose: the second event must not add another 5 moves or another revive. The
    // screen is hidden at this point, so it has to receive the event while inactive.
    core::EventCenter::Instance().Dispatch(core::events::BuyGloryPass);
    core::EventCenter::Instance().Dispatch(core::events::BuyGloryPass);
    engine.Run(1.2);
    EXPECT_FALSE(Screen("FuhuoLayer"));
    EXPECT_EQ(gc->m_moveNum, 5) << "a continue, once";
    // The pass continue is entered in the same counter as a revive, although it took no coins.
    EXPECT_EQ(gc->m_reviveCount, 1);
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, coins) << "at no coin cost";

    // Once the pass is bought the offer is gone.
    core::SaveManager::Instance().GetGloryData().buyGoldPass = true;
    LoseTheMoves();
    screen = ScreenOf<FuhuoLayer>("FuhuoLayer");
    ASSERT_TRUE(screen);
    // The same wait that let the offer appear the first time, so a panel that merely came late
    // would be caught.
    engine.Run(0.8);
    EXPECT_FALSE(screen->m_gloryPanel->ActiveSelf());
    EXPECT_EQ(errors, 0);
}
