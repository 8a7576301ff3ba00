// The map scene as the game builds it: the way back from a won level in engine frames, grants
// that are saved before their flight, the feature buttons in their columns, and the pages with
// their tabs.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "app/Game.h"
#include "core/CircleProgress.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/GameGlobals.h"
#include "core/GloryRules.h"
#include "core/LifeMgr.h"
#include "core/PopCondition.h"
#include "core/RewardConfig.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "screens/BottomCtrl.h"
#include "screens/MainControl.h"
#include "screens/PageView.h"

namespace {

using namespace std::chrono;
using core::GameGlobals;

// Every test starts from an empty save on the same fixed Monday at noon. The constructor boots the
// game but loads no scene, so a test can first shape the save and the flags that the map reads
// while it opens. The folder is declared before the engine and so outlives it.
struct MainSceneTest : ::testing::Test {
    ScratchDir dir{"match3-mainscene"};
    engine::Engine e;

    MainSceneTest() {
        e.UseDataDir(dir);
        e.calendar.SetUtcOffset(seconds(0));
        e.calendar.SetWeekSettings(0, engine::WeekRule::FirstDay);
        // The date decides which events and offers run and which season is current, so the
        // expectations below about Mondays and month 3 depend on it. It stands still while frames
        // pass; the timings are measured on the engine's own clock instead.
        e.calendar.SetFixedNow(sys_days{year{2026} / 3 / 2} + hours(12));  // a Monday
        RegisterGame(e);
        std::string error;
        EXPECT_TRUE(BootGame(e, error)) << error;
        GameGlobals::FirstEnterMain = false;
    }
    ~MainSceneTest() override {
        // Unloads the scene before the singletons its nodes use are reset. The flags and the life
        // limit are statics that outlast the fixture, so they are put back by hand for the next
        // test.
        e.scenes.UnloadAll();
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        GameGlobals::ResetLevelFlags();
        GameGlobals::FirstEnterMain = true;
        GameGlobals::DailyQueued = false;
        core::LifeMgr::Max_Life = 5;
    }

    core::SaveManager& Save() { return core::SaveManager::Instance(); }
    engine::Node* Find(const std::string& path) { return e.scenes.Active()->Find(path); }
    // Looks under UIRoot alone and gives null when that root is gone. Screens placed under
    // UIRoot2, such as UnlockBooster, have to be looked up there.
    engine::Node* Screen(const char* name) {
        engine::Node* root = GameGlobals::UIRoot.Get();
        return root ? root->Find(name) : nullptr;
    }
    // Presses at the node's position and does not name the node to the event system, so a screen
    // lying over it can take the press. Close pop-ups first. A null node fails the test but
    // returns only from this helper.
    void Click(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Vec3 p = n->WorldPosition();
        e.events.PointerDown(0, {p.x, p.y});
        e.events.PointerUp(0, {p.x, p.y});
        e.Frame(engine::Engine::kStep);
    }
    // Runs just the first frame after the load. Whatever the map should react to must be set
    // before this call.
    void OpenMap() {
        e.scenes.Load("MainScene");
        e.Frame(engine::Engine::kStep);
    }
};

// What the way back from a win shows and when, in engine time from the moment the map's
// loading overlay is gone (held 0.1 s, faded 0.3 s).
TEST_F(MainSceneTest, TheWayBackFromAWonLevelRunsItsStepsInOrderAndOnTime) {
    struct Case {
        int level;  // the next level to play
        int coins;
        bool unlock;
        double popEventAt;  // after the overlay, when "ui_pop_event" game_win is raised
        bool rate;
    };
    // Each popEventAt adds up the steps that the case goes through: 1.2 s for coins, 0.5 s for an
    // unlock and 0.3 s at the end. Level 8 with 40 coins has all three, 2.0 s; level 9 without
    // coins has only the last.
    const Case cases[] = {
        {8, 40, true, 1.2 + 0.5 + 0.3, false},
        {9, 40, false, 1.2 + 0.3, false},
        {9, 0, false, 0.3, false},
        {14, 0, true, 0.5 + 0.3, false},
        {21, 25, false, 1.2 + 0.3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", coins " + std::to_string(c.coins));
        Save().GetWalletData().curLevel = c.level;
        Save().GetWalletData().coin = 100 + c.coins;  // the level paid them in already
        GameGlobals::WinCoins = c.coins;
        GameGlobals::ReturnFromWin = true;

        std::vector<std::pair<std::string, double>> seen;
        struct Listener : engine::Object {
        } listener;
        auto& center = core::EventCenter::Instance();
        // The same event carries other conditions too, so only game_win is recorded.
        center.AddListener(core::events::ui_pop_event, &listener, "probe", [&](const std::any& a) {
            if (std::any_cast<core::PopCondition>(a) == core::PopCondition::game_win)
                seen.emplace_back("game_win", e.time.Now());
        });
        center.AddListener(core::events::ChangeCoin, &listener, "probe", [&](const std::any&) {
            seen.emplace_back("coins counted", e.time.Now());
        });

        OpenMap();
        // OpenMap has already run one frame; taking that step off puts zero at the moment of the
        // load.
        const double start = e.time.Now() - engine::Engine::kStep;
        // Each of these keeps the first time its condition was seen, sampled after every frame,
        // and stays empty if it never was.
        std::optional<double> touchOn, touchOff, unlockAt, coinsAt;
        for (int f = 0; f < 60 * 4; ++f) {
            e.Frame(engine::Engine::kStep);
            const double t = e.time.Now() - start;
            engine::Node* touch = GameGlobals::TouchPanel.Get();
            const bool blocked = touch && touch->ActiveSelf();
            if (blocked && !touchOn) touchOn = t;
            // An inactive panel counts as released only after it was seen blocking; otherwise the
            // first frame would already set this.
            if (!blocked && touchOn && !touchOff) touchOff = t;
            if (!unlockAt && GameGlobals::UIRoot2->Find("UnlockBooster")) unlockAt = t;
            if (!coinsAt && Screen("coin")) coinsAt = t;
        }
        // The probes write to locals of this loop round, so they must be gone before the round
        // ends.
        center.RemoveListener(core::events::ui_pop_event, &listener, "probe");
        center.RemoveListener(core::events::ChangeCoin, &listener, "probe");

        const double hidden = 0.4;  // the overlay's hold and fade
        // Allows for steps that begin on a frame boundary and for times read only once a frame.
        const double frame = 2.5 * engine::Engine::kStep;
        ASSERT_FALSE(seen.empty());
        const auto win = std::find_if(seen.begin(), seen.end(),
                                      [](const auto& s) { return s.first == "game_win"; });
        ASSERT_NE(win, seen.end());
        EXPECT_NEAR(win->second - start, hidden + c.popEventAt, frame);
        // A second game_win in the same visit would fail here even if the first came on time.
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                                [](const auto& s) { return s.first == "game_win"; }),
                  1);
        if (c.coins > 0) {
            ASSERT_TRUE(touchOn && touchOff && coinsAt);
            EXPECT_NEAR(*touchOn, hidden, frame) << "input waits from the first coin";
            EXPECT_NEAR(*coinsAt, hidden, frame);
            EXPECT_NEAR(*touchOff, hidden + c.popEventAt, frame) << "to the end of the sequence";
            // The counter counts up once the "+N" has risen.
            const auto counted = std::find_if(
                seen.begin(), seen.end(), [](const auto& s) { return s.first == "coins counted"; });
            ASSERT_NE(counted, seen.end());
            // The counter changes 1.9 s after the load. For level 9 that is also when game_win is
            // due, 0.4 + 1.5; for level 8 the unlock moves game_win on to 2.4 s.
            EXPECT_NEAR(counted->second - start, hidden + 1.5, frame);
            EXPECT_EQ(GameGlobals::WinCoins, 0);
        } else {
            EXPECT_FALSE(touchOn) << "nothing to fly, nothing blocked";
            EXPECT_FALSE(coinsAt);
        }
        if (c.unlock) {
            ASSERT_TRUE(unlockAt);
            // Level 8 shows its unlock at 0.4 + 1.2 + 0.5 = 2.1 s, level 14 at 0.9 s because no
            // coins fly before it.
            EXPECT_NEAR(*unlockAt, hidden + (c.coins ? 1.2 : 0) + 0.5, frame);
        } else {
            EXPECT_FALSE(unlockAt);
        }
        EXPECT_EQ(Screen("RateLayer") != nullptr, c.rate) << "the rating prompt follows the queue";
        EXPECT_FALSE(GameGlobals::ReturnFromWin);
        // Drops the map with any screen still open, so the next case loads a new one and finds no
        // leftover UnlockBooster or RateLayer.
        e.scenes.UnloadAll();
    }
}

// Lives reach the save through two ways, the FlyLives event and a granted row, and both must have
// stored them before any heart lands.
TEST_F(MainSceneTest, GrantedLivesAreSavedBeforeTheirFlightSoLeavingTheMapLosesNothing) {
    Save().GetWalletData().energy = 2;
    Save().GetWalletData().curLevel = 5;
    OpenMap();
    e.Run(0.6);
    core::EventCenter::Instance().Dispatch(core::events::FlyLives, 1);
    EXPECT_EQ(Save().GetWalletData().energy, 3) << "granted at once, not when the heart lands";
    // A row's lives come with its grant; the map's flight of the row only shows them.
    core::RewardConfig row;
    // Starting from 3 lives, this row ends at the full count of 5, not at 6.
    row.lives = 3;
    Save().GrantReward(row);
    EXPECT_EQ(Save().GetWalletData().energy, 5) << "a row's lives above one fill them up";
    core::EventCenter::Instance().Dispatch(core::events::OnGetReward, row);
    EXPECT_EQ(Save().GetWalletData().energy, 5) << "the flight grants nothing more";
    ASSERT_NE(Screen("livesobj"), nullptr) << "the flight shows them";

    // Gone from the map while the hearts fly: the save on disk already has them.
    e.scenes.UnloadAll();
    // Gives anything left over from the flight some frames to run after its scene has gone.
    e.Run(0.2);
    // Drops the save held in memory, so the Load that follows has to take the lives from disk.
    core::ResetSingletonsForTests();
    Save().Load();
    EXPECT_EQ(Save().GetWalletData().energy, 5);
}

TEST_F(MainSceneTest, AWonLevelsAppleFliesToTheAppleChestsButtonAndRefreshesItWhenItLands) {
    Save().GetWalletData().curLevel = 64;  // on a Monday the apple chests run
    auto& progress = Save().GetGameProgress();
    GameGlobals::ReturnFromWin = true;
    // Only the flight is pending here. The apple itself counts as granted already, which is why
    // the progress must read the same before and after.
    core::events::PendingAppleFlight = 1;  // banked at the win
    struct Listener : engine::Object {
    } listener;
    int landed = 0;
    std::optional<double> appleAt, landedAt;
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::get_carnie_lv, &listener, "probe",
                       [&](const std::any&) { ++landed; });
    OpenMap();
    // Read once the map has opened, so the comparison at the end covers the flight alone and not
    // what loading does to the progress.
    const int apples = progress.carnie_progress_lv;
    const double start = e.time.Now();
    for (int f = 0; f < 60 * 3; ++f) {
        e.Frame(engine::Engine::kStep);
        if (!appleAt && Screen("apple")) appleAt = e.time.Now() - start;
        if (!landedAt && landed > 0) landedAt = e.time.Now() - start;
    }
    center.RemoveListener(core::events::get_carnie_lv, &listener, "probe");
    ASSERT_TRUE(appleAt) << "an apple flies";
    ASSERT_TRUE(landedAt);
    EXPECT_GT(*landedAt, *appleAt) << "the button refreshes when the apple lands";
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Screen("apple"), nullptr) << "the apple is gone once it landed";
    EXPECT_EQ(core::events::PendingAppleFlight, 0);
    EXPECT_EQ(progress.carnie_progress_lv, apples) << "the flight grants nothing";
}

// Won points wait in getExp until the map returns from a win and moves them to passExp. Below the
// need they stay there; once it is met, opening the pass turns them into a level.
TEST_F(MainSceneTest, WonLevelsFillTheSeasonCircleAndALevelUpOpensThePassWhichSpendsThem) {
    const auto* table = core::glory::Table();
    ASSERT_TRUE(table);
    const int need = table->levels[0].need;
    Save().GetWalletData().curLevel = 50;
    auto& g = Save().GetGloryData();
    // Matches the fixed calendar, so the season is already running and the points set here belong
    // to it.
    g.startMonth = 3;
    g.startYear = 2026;
    // With the one point waiting this makes need - 1, the highest value that must not open the
    // pass.
    g.passExp = need - 2;
    g.getExp = 1;  // a won level short of the need: the circle keeps it
    GameGlobals::ReturnFromWin = true;
    OpenMap();
    e.Run(4);
    EXPECT_TRUE(GameGlobals::GloryPassOpened);
    EXPECT_EQ(g.passExp, need - 1);
    EXPECT_EQ(g.getExp, 0);
    EXPECT_EQ(Screen("GloryPass"), nullptr);
    auto* circle = Find("Canvas/Pages/Content/MainPage/RightPanel/PassBtn/circle")
                       ->GetComponent<core::CircleProgress>();
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->m_progress, static_cast<float>(need - 1) / static_cast<float>(need), 0.01);

    // Two more: the need is met, the pass opens first and levels up with the rest carried over.
    g.getExp = 2;
    GameGlobals::ReturnFromWin = true;
    OpenMap();
    // Polls in quarter seconds for up to ten seconds, as the pass opens at some point in the map's
    // sequence and not at a fixed time.
    for (int i = 0; i < 40 && !Screen("GloryPass"); ++i) e.Run(0.25);
    ASSERT_NE(Screen("GloryPass"), nullptr);
    // The level is checked only after the pass has had time to spend the points.
    e.Run(0.5);
    EXPECT_EQ(g.passLv, 1);
    EXPECT_EQ(g.passExp, 1);
    EXPECT_EQ(g.getExp, 0);
}

// The season's first map load starts it: the levels won before the next map load count too.
TEST_F(MainSceneTest, TheMapLoadThatStartsTheSeasonLetsTheNextWinEarnPoints) {
    Save().GetWalletData().curLevel = 50;
    // Cleared first, so only the load below can have raised it.
    GameGlobals::GloryPassOpened = false;
    OpenMap();
    e.Run(1);
    EXPECT_EQ(Save().GetGloryData().startMonth, 3);
    EXPECT_TRUE(GameGlobals::GloryPassOpened) << "a win in this run would earn no points";
}

TEST_F(MainSceneTest, FeatureButtonsSitInTheirColumnsAndOpenTheirScreens) {
    Save().GetWalletData().curLevel = 64;  // on a Monday: apple chests, chain and ladder offers
    OpenMap();
    e.Run(0.6);
    engine::Node* left = Find("Canvas/Pages/Content/MainPage/LeftPanel");
    engine::Node* right = Find("Canvas/Pages/Content/MainPage/RightPanel");
    ASSERT_TRUE(left && right);
    EXPECT_NE(left->Find("CarnieRewardBtn"), nullptr);
    EXPECT_NE(left->Find("RemoveAdsBtn"), nullptr) << "the first visit of the day opens its hour";
    EXPECT_EQ(left->Find("BalloonRaceBtn"), nullptr) << "the race runs Thursday to Saturday";
    EXPECT_NE(right->Find("CirclePackBtn"), nullptr);
    EXPECT_NE(right->Find("GrandpaPackBtn"), nullptr);
    EXPECT_EQ(right->Find("TeamPackBtn"), nullptr) << "not in a team";

    // Close whatever the pop-up queue shows (each close may bring the next), then a button.
    for (int i = 0; i < 20; ++i) {
        for (engine::Node* root : {GameGlobals::UIRoot.Get(), GameGlobals::UIRoot2.Get()})
            for (size_t k = 0; k < root->ChildCount(); ++k)
                root->Child(k)->Destroy();
        e.Run(0.1);
    }
    // A screen left open could take the click below, which goes by position.
    ASSERT_EQ(GameGlobals::UIRoot->ChildCount() + GameGlobals::UIRoot2->ChildCount(), 0u);
    Click(right->Find("GrandpaPackBtn"));
    EXPECT_NE(Screen("GrandpaPack"), nullptr);
}

// The life bar opens one of three screens: FullLives when lives are full and no help waits,
// FreeLives when help waits, and MoreLives when lives are short.
TEST_F(MainSceneTest, TheMapsCountersAndPlayButtonOpenTheirScreens) {
    Save().GetWalletData().curLevel = 3;
    OpenMap();
    e.Run(0.6);
    EXPECT_EQ(Find("Canvas/Pages/Content/MainPage/StartRoot/StartBtn/label")
                  ->GetComponent<engine::Text>()
                  ->text,
              "Level 3");
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"Canvas/Pages/Content/MainPage/StartRoot/StartBtn", "StartLayer"},
                          Case{"Canvas/TopPanel/coinBar", "ShopLayer"},
                          Case{"Canvas/TopPanel/lifeBar", "FullLives"}}) {
        SCOPED_TRACE(c.button);
        Click(Find(c.button));
        engine::Node* screen = Screen(c.screen);
        ASSERT_NE(screen, nullptr);
        screen->Destroy();
        e.Run(0.1);
    }
    // Full, with team-mates' lives to claim: their list.
    core::TeamsLink::CountUnusedHelps = [] { return 2; };
    Click(Find("Canvas/TopPanel/lifeBar"));
    ASSERT_NE(Screen("FreeLives"), nullptr) << "team lives waiting";
    Screen("FreeLives")->Destroy();
    // Puts the hook back before the next check, so that MoreLives is reached with no helps
    // waiting.
    core::TeamsLink::UseStandIns();
    e.Run(0.1);
    Save().GetWalletData().energy = 2;
    Click(Find("Canvas/TopPanel/lifeBar"));
    EXPECT_NE(Screen("MoreLives"), nullptr) << "lives not full";
}

TEST(PageViewRules, ADragSnapsToTheNearestPageAndAFlickMovesAtMostOnePage) {
    // Five pages of 720 leave 2880 to scroll, so neighbouring stops lie 720 / 2880 = 0.25 apart.
    const std::vector<float> stops = screens::PageView::PageStops(5 * 720, 720, 5);
    ASSERT_EQ(stops, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    struct Case {
        float from, to, sensitivity;
        int page;
    };
    // The rows fit a release point carried on by the drag's length times the sensitivity. From 0.5
    // to 0.6 it reaches 0.7, nearest to 0.75, page 3. From 0.5 to 0.3 it reaches 0.1, nearest to
    // page 0, but the limit of one page holds it at 1.
    const Case cases[] = {
        {0.5f, 0.55f, 1, 2},    // a short drag stays
        {0.5f, 0.6f, 1, 3},     // past half a page: the next one
        {0.5f, 0.3f, 1, 1},     // backwards
        {0.5f, 0.74f, 4, 3},    // a hard flick still moves one page
        {0.95f, 1.2f, 1, 4},    // past the end clamps
        {0.05f, -0.2f, 1, 0},   // and past the start
        {0.5f, 0.5625f, 1, 2},  // exactly between 0.5 and 0.75 after the carry: the lower page
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::PageView::SnapPage(c.to, c.from, c.sensitivity, stops), c.page)
            << c.from << " -> " << c.to;
}

// Checks both directions of control: a tab moves the pages, and an event from elsewhere moves
// pages and tabs together.
TEST_F(MainSceneTest, TheTabsAndThePagesFollowEachOther) {
    OpenMap();
    e.Run(0.6);
    auto* pages = Find("Canvas/Pages")->GetComponent<screens::PageView>();
    auto* tabs = Find("Canvas/BottomPanel")->GetComponent<screens::BottomCtrl>();
    ASSERT_TRUE(pages && tabs);
    // The map opens on the middle of five pages, whose stop is 2 / 4 = 0.5.
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(pages->Position(), 0.5f);

    Click(Find("Canvas/BottomPanel/Tab4"));
    e.Run(0.3);
    EXPECT_EQ(tabs->CurrentTab(), 4);
    EXPECT_NEAR(pages->Position(), 1, 1e-3) << "glided there in 1 / 4 s";
    EXPECT_TRUE(Find("Canvas/BottomPanel/Tab4/label")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/BottomPanel/Tab2/label")->ActiveSelf());

    // Any screen turns the map back to a page.
    core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 2);
    // Long enough for the glide to end, since the position is compared with the page's exact stop.
    e.Run(0.3);
    EXPECT_EQ(tabs->CurrentTab(), 2);
    EXPECT_NEAR(pages->Position(), 0.5f, 1e-3);

    // The event's bool sets the dot's state; it shows on the first tab although page 2 is current.
    core::EventCenter::Instance().Dispatch(core::events::RefreshDot, true);
    EXPECT_TRUE(Find("Canvas/BottomPanel/Tab0/icon/dot")->ActiveSelf());
}

}  // namespace
