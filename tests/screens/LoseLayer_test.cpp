// The level-failed screen and the quit screen that leads to it.
#include <gtest/gtest.h>

#include <array>

#include "ScreensTest.h"
#include "core/GameConfig.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "level/OutOfMoves.h"
#include "platform/RemoteConfigData.h"
#include "platform/VideoButton.h"
#include "screens/LoseLayer.h"
#include "screens/QuitLayer.h"
#include "screens/StartLayer.h"

using namespace screens::test;
using screens::LoseLayer;
using screens::QuitLayer;

namespace {

// No line of three stands ready, but one swap makes one: exchanging the R and the Y in the third
// column gives R R R in the middle row.
constexpr const char* kBoard = R"(
    G B R G
    R R Y B
    B G B Y )";

// Counts the log lines that contain the text, so a line holding it twice still adds 1. The log
// grows through a test, which is why the caller compares a count from before a step with one from
// after it.
int Count(const std::vector<std::string>& logs, std::string_view line) {
    int n = 0;
    for (const auto& l : logs)
        n += l.find(line) != std::string::npos;
    return n;
}

}  // namespace

// A request for an ad is recognised by its log line. With a rate of 2 losses 2 and 4 ask, with 3
// only loss 3 does, 0 never asks and -1 asks each time.
TEST_F(ScreensTest, TheLoseScreenAsksForAnInterstitialByTheRemoteLevelAndRate) {
    struct Case {
        const char* name;
        // A loss may ask once level reaches fromLevel: 15 against 15 asks, 14 against 15 does not.
        int level, fromLevel, rate;
        std::vector<int> askedAtLoss;  // of five in a row, counted from 1
    };
    const Case cases[] = {
        {"every loss from the remote level", 15, 15, 1, {1, 2, 3, 4, 5}},
        {"below the remote level", 14, 15, 1, {}},
        {"every second loss of the run", 20, 15, 2, {2, 4}},
        {"a rate of 0 switches it off", 20, 15, 0, {}},
        {"a rate of -1 asks every time", 20, 15, -1, {1, 2, 3, 4, 5}},
        {"every third, from a lower level", 3, 2, 3, {3}},
    };
    auto& remote = platform::RemoteConfigData::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remote.InterLoseLevel = c.fromLevel;
        remote.InterLoseRate = c.rate;
        // The rate counts losses over the whole run, so each case starts from 0. With 5 left over
        // from the case before, a rate of 2 would ask at losses 1, 3 and 5 instead of 2 and 4.
        core::GameGlobals::LoseCount = 0;
        ASSERT_TRUE(Start(kBoard, c.level));
        std::vector<int> asked;
        for (int loss = 1; loss <= 5; ++loss) {
            const int before = Count(logs, "Fail insert ad!!");
            // One Start serves all five losses, so the shown flag goes back to false before each
            // of them.
            gc->m_outOfMovesShown = false;
            level::OnShowLose(*gc);
            engine.Run(0.1);
            // Checked in each round, so that an empty list of requests cannot come from a screen
            // that never opened.
            ASSERT_TRUE(Screen("LoseLayer"));
            if (Count(logs, "Fail insert ad!!") > before) asked.push_back(loss);
            Screen("LoseLayer")->Destroy();
            // A frame of no length follows Destroy before the next round looks for a screen of the
            // same name.
            engine.Frame(0);
        }
        // A loss counts whether or not it asked: the total is 5 with a rate of 0 and below the
        // remote level too.
        EXPECT_EQ(core::GameGlobals::LoseCount, 5);
        EXPECT_EQ(asked, c.askedAtLoss);
    }
    // The last case leaves level 2 and rate 3 in this shared object, so 15 and 1 are put back for
    // whatever reads it next.
    remote.InterLoseLevel = 15;
    remote.InterLoseRate = 1;
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, RetryingSpendsALifeAndWithoutOneTheMoreLivesScreenOpensOverTheLoseScreen) {
    ASSERT_TRUE(Start(kBoard, 8));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    // With no life left, the first tap on retry must lead to the MoreLives screen instead of the
    // level.
    wallet.energy = 0;
    level::OnShowLose(*gc);
    engine.Run(0.5);
    auto* lose = ScreenOf<LoseLayer>("LoseLayer");
    ASSERT_TRUE(lose);
    EXPECT_EQ(lose->lvTxt->text, "Level 8");
    ASSERT_TRUE(lose->playBtn->node().ActiveInHierarchy()) << "below the free-coin level";

    Click(lose->playBtn->GetNode());
    engine.Run(0.3);
    engine::Node* more = Screen("MoreLives");
    ASSERT_TRUE(more);
    EXPECT_FALSE(lose->node().ActiveSelf());
    Click(more->Find("bg/CloseBtn"));
    engine.Run(0.5);
    EXPECT_FALSE(Screen("MoreLives"));
    // Comparing pointers shows that the hidden screen itself came back and that no second one was
    // opened in its place.
    ASSERT_EQ(ScreenOf<LoseLayer>("LoseLayer"), lose);
    EXPECT_TRUE(lose->node().ActiveSelf()) << "back when it closes";
    EXPECT_EQ(wallet.energy, 0);

    wallet.energy = 3;
    Click(lose->playBtn->GetNode());
    // The life goes at the tap itself, before any frame runs. The second tap comes while the retry
    // is under way and must not take 2 down to 1.
    EXPECT_EQ(wallet.energy, 2) << "one life spent";
    Click(lose->playBtn->GetNode());
    EXPECT_EQ(wallet.energy, 2) << "once";
    // Both conditions are needed: a retry reloads the level, so the scene name could match before
    // the old screen has gone.
    ASSERT_TRUE(RunUntil(
        [&] { return engine.scenes.ActiveName() == "GameScene" && !Screen("LoseLayer"); }, 3));
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, FromTheFreeCoinLevelTheLoseScreenAlsoRetriesAfterAVideo) {
    // Read from the config, so the test stays on the first level that offers the video retry even
    // if that threshold moves.
    const int level = core::GameConfig::Instance().FreeCoinLevel;
    ASSERT_TRUE(Start(kBoard, level));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    wallet.energy = 2;
    level::OnShowLose(*gc);
    engine.Run(0.5);
    auto* lose = ScreenOf<LoseLayer>("LoseLayer");
    ASSERT_TRUE(lose);
    EXPECT_FALSE(lose->playBtn->node().ActiveInHierarchy());
    EXPECT_TRUE(lose->playBtn2->node().ActiveInHierarchy());
    ASSERT_TRUE(lose->videoBtn->node().ActiveInHierarchy());
    // No ad ready: the toast, nothing spent.
    Click(lose->videoBtn->GetNode());
    EXPECT_TRUE(Overlay("GuidePanel"));
    EXPECT_EQ(wallet.energy, 2);
    // Called directly in place of a watched ad, as none is ready here. The life is charged in this
    // callback, 2 to 1, and not by the tap on the button.
    lose->videoBtn->VideoSuccess();
    EXPECT_EQ(wallet.energy, 1) << "spent once the video was watched";
    EXPECT_TRUE(core::GameGlobals::BoosterByVideo);
    // The flag is global and would otherwise stay on after this test.
    core::GameGlobals::BoosterByVideo = false;
}

// The three slots stand for three states: 2 in stock, unlimited, and none left.
TEST_F(ScreensTest, TheLoseScreenOffersTheStartScreensBoosterSlotsForTheRetry) {
    engine.prefs.SetInt(screens::StartLayer::kGuideLv7, 1);
    ASSERT_TRUE(Start(kBoard, 9));
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    wallet.tool_bring_1.num = 2;
    wallet.tool_bring_2 = {};
    wallet.tool_bring_2.isUnlimit = true;
    // Started now with a count of 600, the unlimited time is still running when the slots are read
    // half a second later.
    wallet.tool_bring_2.unlimitTime = core::Date::Now();
    wallet.tool_bring_2.continueCount = 600;
    wallet.tool_bring_3 = {};
    // Each flag is the opposite of what the opened screen must hold, so a choice that was merely
    // kept would fail in all three slots.
    core::GameGlobals::BroughtBoosters = {true, false, true};  // what the last start chose
    level::OnShowLose(*gc);
    engine.Run(0.5);
    auto* lose = ScreenOf<LoseLayer>("LoseLayer");
    ASSERT_TRUE(lose);
    // The part is appended as it stands and brings its own slash: slot(1, "/limitBg") looks up
    // bg/tools/tool1/limitBg.
    auto slot = [&](int i, const char* part = "") {
        return lose->node().Find("bg/tools/tool" + std::to_string(i) + part);
    };
    auto text = [&](int i) { return slot(i, "/dot/num")->GetComponent<engine::Text>()->text; };
    ASSERT_TRUE(slot(0) && slot(0)->ActiveInHierarchy());
    EXPECT_EQ(text(0), "2");
    EXPECT_EQ((core::GameGlobals::BroughtBoosters), (std::array<bool, 3>{false, true, false}))
        << "a fresh choice: only the unlimited one";
    EXPECT_TRUE(slot(1, "/limitBg")->ActiveInHierarchy());
    // With none in stock the dot carries the add picture, and a tap on this slot opens the booster
    // screen instead of choosing the booster.
    EXPECT_EQ(slot(2, "/dot")->GetComponent<engine::Image>()->sprite, "ui/tool_add");

    Click(slot(0));
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[0]);
    // None left: the booster screen over the lose screen, which comes back after it.
    Click(slot(2));
    engine::Node* shop = Screen("BoosterLayer");
    ASSERT_TRUE(shop);
    EXPECT_FALSE(lose->node().ActiveSelf());
    engine.Run(0.3);
    Click(shop->Find("bg/m_closeBtn"));
    engine.Run(0.5);
    EXPECT_FALSE(Screen("BoosterLayer"));
    EXPECT_TRUE(lose->node().ActiveSelf());

    // The choice goes with the retry to the reloaded level.
    Click(lose->playBtn->GetNode());
    ASSERT_TRUE(RunUntil([&] { return engine.scenes.ActiveName() == "GameScene" &&
                                      !Screen("LoseLayer"); },
                         3));
    // Slot 0 was tapped, slot 1 is unlimited, and slot 2 stays off because its booster screen was
    // closed without getting one.
    EXPECT_EQ((core::GameGlobals::BroughtBoosters), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, ACoinLevelsLoseScreenHasNoSlotsAndNoVideoRetry) {
    level::MapData coins = level::LevelFromPicture(kBoard);
    // This goal is what makes it a coin level. One level above FreeCoinLevel the video button and
    // playBtn2 would otherwise be due, yet the plain play button must show.
    coins.targets = {{screens::StartLayer::kCoinLevelGoal, 30}};
    ASSERT_TRUE(Start(coins, core::GameConfig::Instance().FreeCoinLevel + 1));
    level::OnShowLose(*gc);
    engine.Run(0.5);
    auto* lose = ScreenOf<LoseLayer>("LoseLayer");
    ASSERT_TRUE(lose);
    EXPECT_FALSE(lose->node().Find("bg/tools")->ActiveInHierarchy());
    EXPECT_FALSE(lose->node().Find("bg/targets")->ActiveInHierarchy());
    EXPECT_TRUE(lose->bg->Child(0)->ActiveInHierarchy()) << "the coin panel";
    EXPECT_TRUE(lose->playBtn->node().ActiveInHierarchy());
    EXPECT_FALSE(lose->videoBtn->node().ActiveInHierarchy());
    EXPECT_FALSE(lose->playBtn2->node().ActiveInHierarchy());
}

// With a streak or points at stake the first tap only swaps in the warning panel and the second
// gives the level up. With neither, the first tap already does.
TEST_F(ScreensTest, QuittingWarnsWhatWouldBeLostThenOpensTheLoseScreen) {
    struct Case {
        const char* name;
        int winCount, bookPoints;
        int quits;  // taps on quit before the level is given up
    };
    const Case cases[] = {
        {"nothing to lose", 0, 0, 1},
        {"a win streak", 2, 0, 2},
        {"collection points", 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level::MapData level = level::LevelFromPicture(kBoard);
        level.targets = {{1, 10}, {2, 5}};
        ASSERT_TRUE(Start(level));
        auto& save = core::SaveManager::Instance();
        save.GetSingleData().winCount = c.winCount;
        core::GameGlobals::BookPointsEarned = c.bookPoints;
        // The saved count is compared relative to its value before the quit, as the cases before
        // this one may have raised it.
        const int fails = save.GetGameProgress().levelFailCount;
        // These are the amounts still to collect: 0 marks the first goal as done and 4 leaves the
        // second open, hence the done list {true, false} below.
        gc->m_targetCounts = {0, 4};
        engine::Node* root = core::GameGlobals::UIRoot.Get();
        ASSERT_TRUE(engine.Resources().Instantiate(QuitLayer::kPath, root));
        engine.Run(0.3);
        auto* quit = ScreenOf<QuitLayer>("QuitLayer");
        ASSERT_TRUE(quit);
        // Starting at 1 leaves the deciding tap for after the loop: 2 quits run it once, 1 quit
        // not at all.
        for (int i = 1; i < c.quits; ++i) {
            Click(quit->m_quitBtn->GetNode());
            EXPECT_TRUE(quit->m_panel2->ActiveSelf()) << "the warning";
            EXPECT_FALSE(quit->m_pane11->ActiveSelf());
        }
        // Showing the warning must not lose the level yet; that is left to the next tap.
        EXPECT_FALSE(Screen("LoseLayer"));
        Click(quit->m_quitBtn->GetNode());
        engine.Run(0.3);
        EXPECT_FALSE(Screen("QuitLayer"));
        auto* lose = ScreenOf<LoseLayer>("LoseLayer");
        ASSERT_TRUE(lose);
        EXPECT_EQ(lose->doneList, (std::vector<bool>{true, false}));
        EXPECT_EQ(save.GetSingleData().winCount, 0);
        EXPECT_EQ(core::GameGlobals::BookPointsEarned, 0);
        EXPECT_EQ(save.GetGameProgress().levelFailCount, fails + 1);
        // The screen is removed before the next case, which would otherwise find this one under
        // the same name.
        root->Find("LoseLayer")->Destroy();
        engine.Frame(0);
    }

    // Its close button goes back to the level.
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    ASSERT_TRUE(engine.Resources().Instantiate(QuitLayer::kPath, root));
    engine.Run(0.3);
    Click(ScreenOf<QuitLayer>("QuitLayer")->m_closeBtn->GetNode());
    engine.Run(0.5);
    EXPECT_FALSE(Screen("QuitLayer"));
    EXPECT_FALSE(Screen("LoseLayer"));
    EXPECT_EQ(errors, 0);
}
