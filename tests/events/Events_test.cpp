// The events' screens: the chest pop-ups, the win-streak gift's views, the apple chests and
// the collection panel's flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/LivesManager.h"
#include "core/RewardConfig.h"
#include "events/BookLayer.h"
#include "events/BookPanel.h"
#include "events/BoxReward.h"
#include "events/Carnie.h"
#include "events/EventComponents.h"
#include "events/RewardIcon.h"
#include "screens/MapScreensTest.h"
#include "screens/MerowGiftStart.h"

namespace events::test {
namespace {

using core::GameGlobals;
using core::ItemType;

struct EventsTest : screens::test::MapScreensTest {
    // The components are registered in the constructor, so their names are known before a test
    // instantiates a template that uses them.
    EventsTest() { RegisterEventComponents(engine.components); }
    ~EventsTest() override {
        // The level flags and the pending flight are global state that outlives the fixture; left
        // set, they would reach the next test.
        GameGlobals::ResetLevelFlags();
        core::events::PendingBookFlight.reset();
    }
    void Tap(engine::Node* n) { engine.events.ClickNode(n); }
    core::GameProgress& Progress() { return core::SaveManager::Instance().GetGameProgress(); }
};

TEST_F(EventsTest, EveryEventTemplateOpensWithoutAnError) {
    GameGlobals::CurrentLevel = core::GameConfig::Instance().OpenBooksLevel;
    const char* paths[] = {"UI/book/BookTreasure1",   "UI/book/BookTreasure2",
                           "UI/book/BookPanel",       "UI/book/BookReward",
                           "UI/pack/CarnieReward",    "UI/pack/CarnieRewardBtn",
                           "UI/boxreward/boxreward1", "UI/boxreward/boxreward2",
                           "UI/merowgift/MerrowGiftLayer"};
    for (const char* path : paths) {
        engine::Node* n = Instantiate(path);
        ASSERT_NE(n, nullptr) << path;
        Frames(2);
        // Templates without a BaseUI are checked only for loading and for logged errors. The two
        // frames before this give the components time to start.
        if (auto* screen = n->GetComponent<core::BaseUI>()) {
            EXPECT_TRUE(screen->bg) << path;
        }
        n->Destroy();
        Frames(1);
    }
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(EventsTest, AChestOpensOnTheFirstTapAndClosesOnTheSecondIgnoringTapsWhileItMoves) {
    for (int kind : {1, 3, 5}) {
        SCOPED_TRACE(kind);
        // A NodeRef rather than a raw pointer, because the chest removes its own node and the test
        // asks afterwards whether it is still alive.
        engine::NodeRef popup = Instantiate(BoxReward::PathFor(kind));
        auto* chest = popup ? popup->GetComponent<BoxReward>() : nullptr;
        ASSERT_TRUE(chest);
        int closed = 0;
        // A negative number is a time in minutes rather than a count, so the three entries cover
        // coins, a counted item and a timed one.
        core::BookStep step{0, {{ItemType::Coin, 50}, {ItemType::Rocket, 1}, {ItemType::TNT, -30}}, kind};
        // The reward is handed over before the first frame runs, so the chest already has its
        // contents when it starts.
        chest->SetReward([&closed] { ++closed; }, step, {0, -400, 0});
        Frames(1);
        Tap(popup.Get());
        EXPECT_TRUE(chest->tapLocked);
        Tap(popup.Get());  // ignored: still opening
        // Longer than the opening takes; the lock has to be off again before the tap that claims.
        Play(1.5);
        EXPECT_FALSE(chest->tapLocked);
        EXPECT_EQ(chest->m_continueText->text, "Tap to claim");
        Tap(popup.Get());
        Tap(popup.Get());  // ignored: flying out
        Play(2.5);
        // One call in spite of the double tap: the second tap on a chest flying out must not run
        // the close callback again. From here on chest may dangle, so only popup is asked.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(popup.Alive());
    }
}

TEST_F(EventsTest, ChestIconsFollowTheirLayoutTable) {
    // The arguments after the flag are the icon's index, from 0, and the number of icons shown, so
    // (false, 2, 3) is the last of three.
    EXPECT_EQ(BoxReward::IconPosition(false, 0, 1), (engine::Vec2{0, 120}));
    EXPECT_EQ(BoxReward::IconPosition(true, 1, 2), (engine::Vec2{150, 100}));
    EXPECT_EQ(BoxReward::IconPosition(false, 2, 3), (engine::Vec2{0, 200}));
    EXPECT_EQ(BoxReward::IconPosition(false, 1, 4), (engine::Vec2{170, 140}));
    EXPECT_EQ(BoxReward::IconPosition(true, 4, 5), (engine::Vec2{160, 200}));
    EXPECT_EQ(BoxReward::IconPosition(false, 7, 8), (engine::Vec2{100, -40}));
    // Six icons with the flag set come out at the origin.
    EXPECT_EQ(BoxReward::IconPosition(true, 0, 6), (engine::Vec2{0, 0}));
    // The same rule as the canvas's narrow factor: 0.8 at 1080 x 2400, and 1 at exactly 9:16.
    EXPECT_FLOAT_EQ(BoxReward::ScreenScaleFor(1080, 2400), 1080.f * 1280 / (2400 * 720));
    EXPECT_FLOAT_EQ(BoxReward::ScreenScaleFor(720, 1280), 1);
}

TEST_F(EventsTest, RewardIconShowsCountsTimesAndBareCoins) {
    EXPECT_EQ(RewardIcon::CountText(8, 250), "250");
    EXPECT_EQ(RewardIcon::CountText(1, 3), "x3");
    // Times are passed as negative minutes. From an hour up only whole hours are shown, so 90
    // minutes reads as 1h and the other 30 are dropped.
    EXPECT_EQ(RewardIcon::TimeText(-90), "1h");
    EXPECT_EQ(RewardIcon::TimeText(-59), "59m");
}

TEST_F(EventsTest, TheStreakWidgetAndPopUpShowTheStageReached) {
    GameGlobals::CurrentLevel = core::GameConfig::Instance().OpenWinLevel + 1;
    Wallet().curLevel = GameGlobals::CurrentLevel;
    // Three wins is the full streak: all three flags, 3/3, a full bar and the third box below
    // follow from this one number.
    core::SaveManager::Instance().GetSingleData().winCount = 3;
    engine::NodeRef layer = Instantiate("UI/merowgift/MerrowGiftLayer");
    Frames(2);
    auto* gift = layer->GetComponent<screens::MerrowGiftLayer>();
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->m_qiziObjs.size(), 3u);
    for (const auto& flag : gift->m_qiziObjs) EXPECT_TRUE(flag->ActiveSelf());
    // Without a level start screen behind it, play opens one.
    gift->OnPlayOrClose();
    // The layer goes away during these frames, so gift must not be used after them.
    Frames(2);
    EXPECT_FALSE(layer.Alive());
    EXPECT_NE(Ui("StartLayer"), nullptr);
    auto* start = Ui("StartLayer")->FindDeep("MerrowGift");
    ASSERT_NE(start, nullptr);
    auto* widget = start->GetComponent<screens::MerowGiftStart>();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->m_text->text, "3/3");
    EXPECT_FLOAT_EQ(widget->m_jingduImage->fillAmount, 1);
    EXPECT_EQ(widget->m_boxImage->sprite, "ui/streak_box3");
}

TEST_F(EventsTest, AppleChestsOpenInOrderWithTheirGoodsGrantedBeforeThePopUpShows) {
    auto& p = Progress();
    p.carnie_open = false;
    engine::NodeRef popup = Instantiate(CaarnieRewardBtn::kLayer);
    Frames(2);
    auto* carnie = popup->GetComponent<CarnieReward>();
    ASSERT_TRUE(carnie);
    carnie->OnStartClick();  // opens the event: half an hour of unlimited lives
    EXPECT_TRUE(p.carnie_open);
    EXPECT_TRUE(core::LivesManager::Instance().IsUnlimited());
    Play(1);

    p.carnie_progress_lv = 7;
    popup = Instantiate(CaarnieRewardBtn::kLayer);
    Frames(2);
    carnie = popup->GetComponent<CarnieReward>();
    std::string detail = carnie->detailText->text;
    // The label carries its own line breaks; turning them into spaces lets the wording be compared
    // without fixing where the lines split.
    std::replace(detail.begin(), detail.end(), '\n', ' ');
    EXPECT_EQ(detail, "Amazing! You can claim the reward now!");
    EXPECT_NEAR(carnie->m_progressBar->fillAmount, 0.4f, 0.001f);
    // Read after the event was opened and just before the claim, so the difference is the chest's
    // own coins.
    const int coins = Wallet().coin;
    carnie->OnStartClick();
    EXPECT_EQ(p.carnie_reward_index, 1);
    EXPECT_GT(Wallet().coin, coins) << "granted before the chest shows";
    engine::Node* chest = Ui("boxreward1");
    ASSERT_NE(chest, nullptr);
    chest->Destroy();  // gone early: nothing is lost
    Frames(1);
    // The claim is recorded at the click, not when the pop-up closes, so destroying the chest
    // neither undoes nor repeats it.
    EXPECT_EQ(p.carnie_reward_index, 1);

    // With no chest claimed, 4 is too little for the first one while 7 was enough, so the same
    // button closes the pop-up and leads to the level start screen.
    p.carnie_progress_lv = 4;
    p.carnie_reward_index = 0;
    popup = Instantiate(CaarnieRewardBtn::kLayer);
    Frames(2);
    popup->GetComponent<CarnieReward>()->OnStartClick();
    Frames(2);
    EXPECT_FALSE(popup.Alive());
    EXPECT_NE(Ui("StartLayer"), nullptr);

    // Both limits are exclusive: one second over a day switches to days and hours, exactly a day
    // is still 24h 0m, and exactly an hour is already minutes and seconds.
    EXPECT_EQ(CarnieCountdownText(86401), "1d 0h");
    EXPECT_EQ(CarnieCountdownText(86400), "24h 0m");
    EXPECT_EQ(CarnieCountdownText(3600), "60:00");
    EXPECT_EQ(CarnieCountdownText(0), "Finish");
}

// A won level that fills the round's first step and leaves two points over.
void WinFirstBookStep() {
    // ASSERT_* needs a function that returns void and leaves only that function, so the calling
    // test goes on after a failure in here.
    GameGlobals::CurrentLevel = core::GameConfig::Instance().OpenBooksLevel + 1;
    auto& book = core::SaveManager::Instance().GetBookData();
    // The saved book takes its end and theme from the round scheduled for now, so the points are
    // banked into that same round.
    const core::events::Round round = core::events::ScheduleRound(core::Date::Now());
    book.isOpen = true;
    book.endDate = round.end;
    book.taskType = round.theme;
    const core::BookConfigs* table = core::events::RoundTable(round.theme);
    ASSERT_TRUE(table);
    GameGlobals::BookActive = true;
    GameGlobals::BookPointsEarned = table->list[0].needs + 2;
    // Banking raises the saved level and grants the step's goods at once; it also leaves the
    // PendingBookFlight that the panel tests read for the animation.
    core::events::BankWonLevel(core::Date::Now());
    ASSERT_EQ(book.level, 1);
}

TEST_F(EventsTest, ThePanelFliesBankedPointsThroughTheirStepsAndEndsOnce) {
    WinFirstBookStep();
    auto& book = core::SaveManager::Instance().GetBookData();
    engine::NodeRef panelNode = Instantiate("UI/book/BookPanel");
    ASSERT_TRUE(panelNode);
    Frames(2);
    auto* panel = panelNode->GetComponent<BookPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ShownLevel(), 0) << "the flight starts from before the win";
    int ends = 0;
    // Set before SetScore, which starts the flight, so the end cannot come before there is
    // something to count it.
    panel->SetEndAction([&ends] { ++ends; });
    panel->SetScore(core::events::PendingBookFlight->points);
    // The step's pop-up is tapped through as a player would.
    for (int i = 0; i < 40 && ends == 0; ++i) {
        Play(0.5);
        for (const char* path : {"BookReward", "boxreward1", "boxreward2"})
            if (engine::Node* n = Ui(path)) Tap(n);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(panel->ShownLevel(), 1);
    // The first step took its needs out of needs + 2, which leaves 2 towards the second.
    EXPECT_EQ(panel->ShownScore(), 2);
    EXPECT_EQ(book.level, 1) << "the flight grants nothing more";
}

TEST_F(EventsTest, ACoinStepFliesItsCoinsToTheMapWithoutGrantingThemAgain) {
    WinFirstBookStep();
    engine::NodeRef panelNode = Instantiate("UI/book/BookPanel");
    ASSERT_TRUE(panelNode);
    Frames(2);
    auto* panel = panelNode->GetComponent<BookPanel>();
    ASSERT_TRUE(panel);
    // The panel's current step is replaced after its start-up frames and before the flight, so the
    // result does not depend on the configured table. Kind 0 shows BookReward instead of a chest.
    panel->curStep.boxKind = 0;
    panel->curStep.list = {{ItemType::Coin, 30}, {ItemType::Coin, 20}};
    int flown = 0, flights = 0;
    core::EventCenter::Instance().AddListener(
        core::events::OnGetReward, panel, "test", [&](const std::any& arg) {
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // events with a different payload are passed over.
            if (const auto* shown = std::any_cast<core::RewardConfig>(&arg)) {
                flown += shown->coin;
                ++flights;
                EXPECT_TRUE(shown->list.empty());
            }
        });
    // Taken after WinFirstBookStep, so it already includes what the win granted; the flight must
    // leave it as it is.
    const int coins = Wallet().coin;
    int ends = 0;
    panel->SetEndAction([&ends] { ++ends; });
    panel->SetScore(core::events::PendingBookFlight->points);
    for (int i = 0; i < 40 && ends == 0; ++i) {
        Play(0.5);
        if (engine::Node* n = Ui("BookReward")) Tap(n);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(flights, 1);
    // The two coin entries, 30 and 20, arrive as one flight of 50 with an empty item list.
    EXPECT_EQ(flown, 50);
    EXPECT_EQ(Wallet().coin, coins) << "the coins were granted at the win";
}

// The step list of a ladder of `steps` steps (a test table), opened at step `level`.
struct StepListTest : EventsTest {
    engine::NodeRef layer;
    BookLayer* list = nullptr;
    // Drops the test ladder from the table cache, so that later tests do not find it there.
    ~StepListTest() override { core::events::ForgetTables(); }
    void Open(int steps, int level) {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < steps; ++i)
            rows.push_back({{"needs", 10 * (i + 1)}, {"list", {{{"type", 8}, {"num", 50}}}}, {"boxKind", 0}});
        WriteTemplate("Configs/BookConfigs", {{"continueDay", 4}, {"list", rows}});
        // The tables are cached, so the file just written is read only once the old copy is
        // forgotten. This also lets one test call Open several times with different ladders.
        core::events::ForgetTables();
        auto& book = core::SaveManager::Instance().GetBookData();
        book.taskType = core::BookTaskType::book;
        book.level = level;
        book.isOpen = true;
        // A day ahead, so the round is still running when the layer opens.
        book.endDate = core::Date::Now().AddSeconds(86400);
        layer = Instantiate("UI/book/BookTreasure2");
        Frames(2);
        list = layer ? layer->GetComponent<BookLayer>() : nullptr;
        ASSERT_TRUE(list && list->m_scroll && list->m_content);
    }
    // The frame's and a row's vertical extent on the canvas.
    std::pair<float, float> Span(const engine::Node& n) const {
        const engine::Vec2 half = n.RectSize() * 0.5f;
        // Both edges go through LocalToWorld, so scaling and scrolling by the parents are included
        // and a row can be compared directly with the frame.
        return {n.LocalToWorld({0, -half.y}).y, n.LocalToWorld({0, half.y}).y};
    }
    engine::Node* Row(int i) const { return list->m_content->Child(static_cast<size_t>(i)); }
    bool Shown(int i) const {
        auto [lo, hi] = Span(list->m_scroll->node());
        auto [rlo, rhi] = Span(*Row(i));
        // The whole row has to be inside, give or take half a unit for rounding; a row cut by the
        // frame's edge counts as not shown.
        return rlo >= lo - 0.5f && rhi <= hi + 0.5f;
    }
};

TEST_F(StepListTest, ALongLadderOpensOnTheCurrentStepAndScrollsToBothEnds) {
    Open(20, 16);
    EXPECT_TRUE(Shown(16)) << "the current step is in the frame";
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(8));
    EXPECT_TRUE(list->m_guangObj->ActiveInHierarchy());
    EXPECT_EQ(list->m_guangObj->Parent(), Row(16));
    // A long drag down shows the grand prize at the top, one up the first step.
    auto [lo, hi] = Span(list->m_scroll->node());
    // The middle of the frame, so the press lands on the list wherever the layout puts it.
    const engine::Vec2 mid{0, (lo + hi) / 2};
    for (float dy : {-3000.f, 3000.f}) {
        engine.events.PointerDown(0, mid);
        for (int i = 1; i <= 10; ++i) {
            // Ten moves of 300 units with a frame after each, like a finger that stays down;
            // together they go far enough to reach either end from step 16.
            engine.events.PointerMove(0, {mid.x, mid.y + dy * static_cast<float>(i) / 10});
            Frames(1);
        }
        engine.events.PointerUp(0, {mid.x, mid.y + dy});
        Frames(1);
        // Step 0 is at the bottom and step 19 at the top, so pulling the list down brings the last
        // one into view.
        EXPECT_TRUE(Shown(dy < 0 ? 19 : 0)) << dy;
    }
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(StepListTest, TheEndsOfTheLadderAndAShortLadderStayInsideTheFrame) {
    // Each row is the step count, the level and the two steps that must be visible. Level 25 of 20
    // lies past the end and shows the last step; the ladder of six fits whole, so both its ends
    // are seen.
    for (auto [steps, level, first, last] : std::vector<std::tuple<int, int, int, int>>{
             {20, 0, 0, 0}, {20, 19, 19, 19}, {20, 25, 19, 19}, {6, 3, 0, 5}}) {
        SCOPED_TRACE(::testing::Message() << steps << " steps at " << level);
        Open(steps, level);
        EXPECT_TRUE(Shown(first));
        EXPECT_TRUE(Shown(last));
        layer->Destroy();
        // Lets the destroyed layer go before the next one is opened.
        Frames(1);
    }
    // The result is a scroll position, 0 at the bottom and 1 at the top. Six steps fit in 840
    // units and rest at 1; in a ladder of 20 the end steps cannot be centred, so they stop at 0
    // and 1.
    EXPECT_FLOAT_EQ(BookLayer::CentredScroll(3, 6, 840), 1);
    EXPECT_FLOAT_EQ(BookLayer::CentredScroll(0, 20, 840), 0);
    EXPECT_FLOAT_EQ(BookLayer::CentredScroll(19, 20, 840), 1);
}

}  // namespace
}  // namespace events::test
