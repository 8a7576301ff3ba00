// The small components screens put on their objects.
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "core/AddStepCtrl.h"
#include "core/AutoDestroy.h"
#include "core/ButtonTran.h"
#include "core/CircleProgress.h"
#include "core/CoinBar.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/MessageBox.h"
#include "core/RecordFile.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "core/ToolIcon.h"
#include "core/UIPopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace core::test {
namespace {

struct WidgetsTest : ScreenTest {
    engine::Node* Child(const std::string& name) { return GameGlobals::UIRoot->CreateChild(name); }
};

TEST_F(WidgetsTest, AutoDestroyWaitsItsTimeFromItsStart) {
    struct Case {
        float time;
        bool gone;
    };
    // 1.5 s lies between the checks at 1.45 s and 1.55 s. A time of zero or less means the object
    // is never removed.
    for (Case c : {Case{1.5f, true}, Case{0, false}, Case{-1, false}}) {
        engine::Node* n = Child("effect");
        n->AddComponent<AutoDestroy>()->time = c.time;
        engine::NodeRef ref(n);
        Play(1.45);
        EXPECT_TRUE(ref) << "time " << c.time;
        Play(0.1);
        EXPECT_EQ(!ref, c.gone) << "time " << c.time;
        if (ref) ref->Destroy();
        Frames(1);
    }
}

TEST_F(WidgetsTest, ButtonTranShrinksWhilePressedOnlyWhenInteractable) {
    engine::Node* n = Child("btn");
    n->size = {100, 100};
    n->localScale = {2, 2, 1};
    n->AddComponent<engine::Image>();
    auto* button = n->AddComponent<engine::Button>();
    // A pressed scale of 1 leaves the button's own feedback without effect, so the change measured
    // below is ButtonTran's alone.
    button->pressedScale = 1;
    n->AddComponent<ButtonTran>();
    // Pressing multiplies all three axes by 0.92: 2 * 0.92 = 1.84 for x and y, 1 * 0.92 for z.
    const engine::Vec3 pressed{1.84f, 1.84f, 0.92f};
    auto near = [](engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 1e-4 && std::abs(a.y - b.y) < 1e-4 &&
               std::abs(a.z - b.z) < 1e-4;
    };

    engine.events.PointerDown(0, {0, 0});
    Play(0.1);
    EXPECT_TRUE(near(n->localScale, pressed));
    engine.events.PointerUp(0, {0, 0});
    EXPECT_TRUE(near(n->localScale, {2, 2, 1})) << "back at once";

    // Made non-interactable while held: no release feedback, no press feedback after.
    engine.events.PointerDown(0, {0, 0});
    Play(0.1);
    button->interactable = false;
    engine.events.PointerUp(0, {0, 0});
    engine.events.PointerDown(0, {0, 0});
    engine.events.PointerUp(0, {0, 0});
    Play(0.2);
    EXPECT_TRUE(near(n->localScale, pressed));
    // The release must return to the scale from before the first press. Were the shrunk scale
    // taken as the new base here, the button would get smaller with every such interruption.
    button->interactable = true;
    engine.events.PointerDown(0, {0, 0});
    engine.events.PointerUp(0, {0, 0});
    EXPECT_TRUE(near(n->localScale, {2, 2, 1}));
}

TEST_F(WidgetsTest, CircleRollFillsInFortyFramesAndCarriesOverAFullRing) {
    struct Case {
        float from, target;
        bool queued;
        float end;
    };
    for (Case c :
         {Case{0.8f, 1.3f, true, 0.3f}, Case{0.4f, 1, true, 0}, Case{0.8f, 0.5f, false, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.target));
        // Each case starts with one other popup in the list, so the front entry shows whether the
        // roll put its own ahead of it. Reaching a full ring does; the roll down to 0.5 does not.
        UIPopManager::Instance().popLists = {UIPopManager::PopupKind::Rate};
        engine::Node* n = Child("ring");
        auto* ring = n->AddComponent<engine::Image>();
        auto* circle = n->AddComponent<CircleProgress>();
        circle->m_circleImage = ring;
        // The ring's picture uses the fill from 0.1 to 0.9, so m_range is their difference, 0.8,
        // and a progress p is drawn as 0.1 + p * 0.8.
        circle->m_startRotate = 0.1f;
        circle->m_endRotate = 0.9f;
        circle->m_range = 0.8f;
        circle->SetProgress(c.from);

        engine.scheduler.Start(n, circle->CircleRoll(c.target));
        EXPECT_EQ(UIPopManager::Instance().popLists.front() == UIPopManager::PopupKind::GloryPassUI,
                  c.queued)
            << "queued at once";
        Frames(29);
        EXPECT_FLOAT_EQ(circle->m_progress, c.from) << "waits half a second";
        // The fill begins with frame 30 and takes 40 frames: after 29 + 39 = 68 it is one short,
        // and frame 69 lands on the target.
        Frames(39);
        EXPECT_NE(circle->m_progress, std::min(c.target, 1.f));
        Frames(1);
        // A target above 1 first stops at the full ring; the remainder follows shortly after, so
        // 1.3 ends at 0.3 and exactly 1 ends at 0.
        EXPECT_NEAR(circle->m_progress, std::min(c.target, 1.f), 1e-5);
        Play(0.12);
        EXPECT_NEAR(circle->m_progress, c.end, 1e-5);
        // For the first case this is 0.1 + 0.3 * 0.8 = 0.34.
        EXPECT_NEAR(ring->fillAmount, 0.1f + c.end * 0.8f, 1e-5);
        n->Destroy();
        Frames(1);
    }
}

TEST_F(WidgetsTest, CoinBarStartsBelowTheCoinsStillFlyingAndCountsUpOnChange) {
    // Narrower than 9:16, so the bar is scaled to fit: (1080 / 720) / (2400 / 1280) = 0.8.
    engine.screen.SetSize(1080, 2400);
    SaveManager::Instance().GetWalletData().coin = 1000;
    GameGlobals::WinCoins = 250;
    int stateUpdates = 0;
    PlatformLink::UpdateUserState = [&] { ++stateUpdates; };
    WriteTemplate("UI/test/Bar", {{"template", "UI/widgets/CoinBar"}});
    engine::Node* n = Instantiate("UI/test/Bar");
    ASSERT_NE(n, nullptr);
    auto* bar = n->GetComponent<CoinBar>();
    Frames(1);
    // The wallet already holds the 250 coins won, so the bar shows 1000 - 250 until they have
    // landed.
    EXPECT_EQ(bar->m_coinText->text, "750");
    EXPECT_FLOAT_EQ(n->localScale.x, 0.8f);

    GameGlobals::WinCoins = 0;
    EventCenter::Instance().Dispatch(events::ChangeCoin);
    // The event writes the final amount at once; the count-up takes over the label with the next
    // frame, starting from 750.
    EXPECT_EQ(bar->m_coinText->text, "1000");
    EXPECT_EQ(stateUpdates, 1);
    Frames(1);
    EXPECT_EQ(bar->m_coinText->text, "755") << "from the value shown, in 50 steps of 5";
    // Together with the frame above that makes 51: fifty steps of 250 / 50 = 5, and one for the
    // end value.
    Frames(50);
    EXPECT_EQ(bar->m_coinText->text, "1000");
    EXPECT_EQ(bar->m_lastCoin, 1000);
}

struct LivesWidgetTest : WidgetsTest {
    LifeMgr* widget = nullptr;

    // A test may hook in a lambda that refers to its own locals. Those are gone by now, while the
    // widgets live until the base destructor unloads the scene, so the hook is put back first.
    ~LivesWidgetTest() override { TeamsLink::UseStandIns(); }

    // The widget as a map lays it out, started.
    void Show() {
        // The component's fields name their targets by path below the template's root, so
        // "badge/num" is the node "num" inside "badge".
        WriteTemplate(
            "UI/test/Lives",
            {{"components",
              {{{"type", "LifeMgr"},
                {"timeTxt", "time"},
                {"lifeTxt", "count"},
                {"unlimitObj", "unlimited"},
                {"m_freeLivesNumText", "badge/num"}}}},
             {"children",
              {{{"name", "count"}, {"components", {{{"type", "Text"}}}}},
               {{"name", "time"}, {"components", {{{"type", "Text"}}}}},
               {{"name", "unlimited"}, {"active", false}},
               {{"name", "badge"},
                {"children", {{{"name", "num"}, {"components", {{{"type", "Text"}}}}}}}}}}});
        // Each call adds another widget next to earlier ones, and `widget` points to the newest.
        engine::Node* n = Instantiate("UI/test/Lives");
        ASSERT_NE(n, nullptr);
        widget = n->GetComponent<LifeMgr>();
        Frames(1);
    }
    // Calendar and game time together, as on a device; each second's tick falls inside.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Advance(1);
            // 63 frames are played for each calendar second, so game time runs ahead by 5 %. Over
            // long waits there are more ticks than seconds, and the expected times hold only
            // because they are read from the calendar.
            Play(1.05);
        }
    }
    // Reads the stored number, while Shown reads the label, so a test can tell a wrong count from
    // a label that wasn't refreshed.
    int Lives() { return SaveManager::Instance().GetWalletData().energy; }
    std::string Time() const { return widget->timeTxt->text; }
    std::string Shown() const { return widget->lifeTxt->text; }
};

TEST_F(LivesWidgetTest, ALifeComesBackEveryTwentyMinutesWhileTheWidgetIsShown) {
    auto& save = SaveManager::Instance();
    save.GetWalletData().energy = 2;
    // The last refill lies 1197 of the 1200 seconds back, which leaves 00:03 on the clock.
    save.GetSingleData().lastTime = Now().AddSeconds(-(kSecondsPerLife - 3));
    Show();
    EXPECT_EQ(Shown(), "2");
    EXPECT_EQ(Time(), "00:03");
    Wait(3);
    EXPECT_EQ(Lives(), 2) << "due, not yet past";
    EXPECT_EQ(Time(), "00:00");
    Wait(1);
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Shown(), "3");
    EXPECT_EQ(Time(), "20:00");
    engine.Run(1);  // the save follows its request
    // Read back from the file and not from the manager, which would hold the new count even
    // without a save.
    auto saved = ReadRecordFile<SaveData>(SaveManager::kFileName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->walletData.energy, 3) << "the refill was saved";

    // Hidden, the clock stands; shown again after three lives' time, one life comes and the
    // next is counted from that moment.
    widget->node().SetActive(false);
    Advance(3 * kSecondsPerLife);
    Play(2);
    EXPECT_EQ(Lives(), 3);
    // Two lives are missing and the hour away would cover both, but only a newly opened widget
    // fills the whole count. Showing an existing one gives a single life and drops the rest of the
    // time.
    widget->node().SetActive(true);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Time(), "20:00");
    // The extra second is needed because the running clock gives a life only once the period is
    // past, not at 00:00.
    Wait(kSecondsPerLife + 1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Time(), "Full");
}

// One absence, described by the lives left and the seconds since the last refill stamp; a negative
// number puts the stamp in the future.
struct AbsenceCase {
    const char* name;
    int energy;
    int secondsAway;
    int livesShown;    // right after the map opens
    const char* time;  // then
    bool saved;        // a save was asked for
};

class LivesAfterAbsence : public LivesWidgetTest,
                          public ::testing::WithParamInterface<AbsenceCase> {};

// The count is filled only if the absence covers every missing life. From 2 of 5 that takes 3 *
// 1200 = 3600 s, so an hour gives 5, but 2500 s give just the one life of the first tick. Exactly
// enough time counts here, unlike on the running clock.
TEST_P(LivesAfterAbsence, FillOnlyWhatTheAbsenceWouldHaveFilled) {
    const AbsenceCase& c = GetParam();
    auto& save = SaveManager::Instance();
    save.GetWalletData().energy = c.energy;
    save.GetSingleData().lastTime = Now().AddSeconds(-c.secondsAway);
    // Clears what the setup may have logged, so that a save request found below comes from showing
    // the widget.
    logs.clear();
    Show();
    EXPECT_EQ(Lives(), c.livesShown);
    EXPECT_EQ(Shown(), std::to_string(c.livesShown));
    EXPECT_EQ(Time(), c.time);
    EXPECT_EQ(Count("goto SaveGameData!") > 0, c.saved);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lives, LivesAfterAbsence,
    ::testing::Values(
        // Not enough for a full count: the first tick gives one life, the next is 20 min away.
        AbsenceCase{"TwoAnd2500Seconds", 2, 2500, 3, "20:00", true},
        AbsenceCase{"TwoAndAnHour", 2, 3600, 5, "Full", true},
        AbsenceCase{"FourAndTwentyMinutesSharp", 4, 1200, 5, "Full", true},
        AbsenceCase{"FourAndTenMinutes", 4, 600, 4, "10:00", false},
        // Lives above the maximum (a grant) are shown and kept.
        AbsenceCase{"EightOfFive", 8, 5000, 8, "Full", false},
        // A refill stamp in the future (the clock was set back) starts the period now.
        AbsenceCase{"StampInTheFuture", 3, -50000, 3, "20:00", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesWidgetTest, UnlimitedLivesShowTheirTimeInsteadOfTheCountAndCloseWhenItRunsOut) {
    auto& save = SaveManager::Instance();
    save.GetWalletData().energy = 3;
    // One second over an hour, to catch the change of format: 3601 s read 01:00:01 and 3600 s read
    // 60:00.
    LivesManager::Instance().AddUnlimitedLives(3601);
    Show();
    EXPECT_TRUE(widget->unlimitObj->ActiveSelf());
    EXPECT_FALSE(widget->lifeTxt->node().ActiveSelf());
    EXPECT_EQ(Time(), "01:00:01");
    Wait(1);
    EXPECT_EQ(Time(), "60:00") << "an hour or less reads minutes and seconds";
    Wait(3599);
    EXPECT_EQ(Time(), "00:01");
    EXPECT_EQ(Lives(), 3) << "no refill while unlimited";
    Wait(1);
    EXPECT_FALSE(save.GetSingleData().unlimitOpen);
    EXPECT_EQ(save.GetSingleData().unlimitNum, 0);
    EXPECT_FALSE(widget->unlimitObj->ActiveSelf());
    EXPECT_TRUE(widget->lifeTxt->node().ActiveSelf());
    // An hour has passed with two lives missing, yet only one is given when the unlimited time
    // closes.
    EXPECT_EQ(Shown(), "4") << "the counted clock runs again at once";
}

TEST_F(LivesWidgetTest, TheGoldTrackRaisesTheMaximumWhileItIsBought) {
    auto& save = SaveManager::Instance();
    save.GetGloryData().buyGoldPass = true;
    save.GetWalletData().energy = 5;
    // With five lives the base maximum would be full. Under the maximum of 8 three are missing,
    // and 1201 s are enough for one of them: 6.
    save.GetSingleData().lastTime = Now().AddSeconds(-(kSecondsPerLife + 1));
    // Max_Life is static and follows the purchase only when a widget is shown, so it still has its
    // base value here.
    EXPECT_EQ(LifeMgr::Max_Life, 5);
    Show();
    EXPECT_EQ(LifeMgr::Max_Life, 8);
    EXPECT_EQ(Lives(), 6);
    save.GetGloryData().buyGoldPass = false;
    Show();
    EXPECT_EQ(LifeMgr::Max_Life, 5) << "a season without the gold track has the base maximum";
    EXPECT_EQ(Lives(), 6) << "lives above it are kept";
}

TEST_F(LivesWidgetTest, ALifeTakenOrGivenShowsAtOnce) {
    Show();
    EXPECT_EQ(Shown(), "5");
    // No frame is run in this test after Show, so the label has to change within the call itself.
    // Taking a life from a full count also starts a new period of 20 minutes.
    LivesManager::Instance().UseLives(1);
    EXPECT_EQ(Shown(), "4");
    EXPECT_EQ(Time(), "20:00");
    LivesManager::Instance().AddLives(1);
    EXPECT_EQ(Time(), "Full");
}

TEST_F(LivesWidgetTest, TheBadgeCountsLivesReceivedAndHidesAtNone) {
    Show();
    // The whole badge is hidden and not only its number, so the check looks at the text's parent.
    engine::Node* badge = widget->m_freeLivesNumText->node().Parent();
    EXPECT_FALSE(badge->ActiveSelf()) << "none received";
    int received = 3;
    // The number is fetched through this hook whenever the event arrives; the event itself carries
    // no count.
    TeamsLink::CountUnusedHelps = [&received] { return received; };
    EventCenter::Instance().Dispatch(events::OnUpdateFreeLivesNum);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(widget->m_freeLivesNumText->text, "3");
    received = 0;
    EventCenter::Instance().Dispatch(events::OnUpdateFreeLivesNum);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(WidgetsTest, ToolIconRollsThroughItsPictures) {
    engine::Node* n = Child("icon");
    auto* icon = n->AddComponent<ToolIcon>();
    icon->image = n->AddComponent<engine::Image>();
    icon->iconSprs = {"tool/1", "tool/2", "tool/3", "tool/4"};

    icon->StartRollIndex(5);
    std::vector<std::string> shown;
    for (int i = 0; i < 36; ++i) {
        Frames(1);
        // A picture is recorded only when it differs from the last one, so the list holds the
        // changes. The empty first entry shows that the roll doesn't set a picture in its first
        // frame.
        if (shown.empty() || shown.back() != icon->image->sprite)
            shown.push_back(icon->image->sprite);
    }
    // Each picture gets 0.6 / 5 = 0.12 s, and after the third the roll starts over; "tool/4" is in
    // the list but must not appear.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"", "tool/1", "tool/2", "tool/3", "tool/1", "tool/2"}))
        << "five pictures in 0.6 s, from the first three only";

    icon->StartRollImage();
    Play(0.1);
    EXPECT_EQ(icon->image->sprite, "tool/1");
    Play(0.7);
    EXPECT_EQ(icon->image->sprite, "tool/2");
    n->SetActive(false);
    // The step to the second picture took at most 0.8 s, so a roll still running would have moved
    // on within these 2 s.
    Play(2);
    EXPECT_EQ(icon->image->sprite, "tool/2") << "hidden, it stops";
}

TEST_F(WidgetsTest, MessageBoxAnswers) {
    struct Case {
        bool yes, withCallback, called;
    };
    // A box without a callback must still close on yes, and no must close it without calling the
    // one it has.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        engine::Node* n = Instantiate("UI/widgets/MessageBox");
        ASSERT_NE(n, nullptr);
        engine::NodeRef ref(n);
        auto* box = n->GetComponent<MessageBox>();
        bool called = false;
        box->Init(c.withCallback ? MessageBox::MessageBoxAction([&] { called = true; }) : nullptr,
                  "Save the level?");
        EXPECT_EQ(box->text->text, "Save the level?");
        Frames(1);
        ASSERT_TRUE(
            engine.events.ClickNode(c.yes ? &box->m_yesBtn->node() : &box->m_noBtn->node()));
        Frames(1);
        EXPECT_EQ(called, c.called);
        EXPECT_FALSE(ref);
    }
}

TEST_F(WidgetsTest, AddStepCtrlShowsThePictureOfItsStep) {
    engine::Node* n = Child("badge");
    auto* image = n->AddComponent<engine::Image>();
    auto* badge = n->AddComponent<AddStepCtrl>();
    badge->addStepSps = {"step/0", "step/1", "step/2"};
    badge->SetStep(2);
    EXPECT_EQ(image->sprite, "step/2");
    // Three pictures cover the steps 0 to 2. A step beyond them keeps the current picture and is
    // logged.
    badge->SetStep(3);
    EXPECT_EQ(image->sprite, "step/2");
    EXPECT_EQ(Count("no picture for step 3"), 1);
}

}  // namespace
}  // namespace core::test
