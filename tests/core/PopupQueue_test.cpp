// The pop-up queue (UIPopManager) and the window queue (UIWindowQueue, UIInterface).
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "core/BaseUI.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/UIInterface.h"
#include "core/UIPopManager.h"
#include "core/UIWindowQueue.h"

namespace core::test {
namespace {

using Kind = UIPopManager::PopupKind;

// Replaces the screens with small templates, so the tests see only the order and conditions of the
// two queues. Events are counted from after the manager has started.
struct PopupQueueTest : ScreenTest {
    PopupQueueTest() {
        // A plain stand-in for every kind's screen; the chaining kinds join the window queue.
        for (int k = 0; k < UIPopManager::kKindCount; ++k) {
            auto kind = static_cast<Kind>(k);
            // Of the queued kinds, just these two get a UIInterface here, which makes them join
            // the window queue when they start. The chaining test relies on this, and on the
            // rating screen having none.
            bool window = kind == Kind::GloryPassUI || kind == Kind::ChangeName;
            WriteScreen(std::string(UIPopManager::KindPath(kind)), window);
        }
        WriteScreen("UI/test/Window", true);
        UIPopManager::Instance().Init();
        Frames(1);  // it listens once it has started
        EventCenter::Instance().AddListener(events::ui_pop_event, this, "count",
                                            [this](const std::any&) { ++events; });
    }
    // The base tears the scenes down after this part is gone; its handler must be gone first.
    ~PopupQueueTest() override {
        // The handler captures this and increments a member of this class, so a window reporting
        // during the base teardown would reach an object that is already partly destroyed.
        EventCenter::Instance().RemoveListener(events::ui_pop_event, this, "count");
    }

    void WriteScreen(const std::string& path, bool window) {
        nlohmann::json comps = {{{"type", "Image"}}, {{"type", "BaseUI"}}};
        // BaseUI alone gives a screen that can close. UIInterface adds the membership in the
        // window queue.
        if (window) comps.push_back({{"type", "UIInterface"}});
        WriteTemplate(path,
                      {{"stretch", true},
                       {"components", comps},
                       {"children", {{{"name", "bg"}, {"components", {{{"type", "Image"}}}}}}}});
    }

    UIPopManager& Pops() { return UIPopManager::Instance(); }
    void Raise(PopCondition c) { EventCenter::Instance().Dispatch(events::ui_pop_event, c); }
    // Names of the screens open under both roots, active or not.
    std::vector<std::string> Open() {
        // A destroyed child stays in its parent's list until the frame ends, so dying children are
        // left out. A null root counts as having no screens.
        std::vector<std::string> names;
        for (const engine::NodeRef& root : {GameGlobals::UIRoot, GameGlobals::UIRoot2})
            for (size_t i = 0; root && i < root->ChildCount(); ++i)
                if (!root->Child(i)->IsDying()) names.push_back(root->Child(i)->Name());
        return names;
    }
    void CloseAll() {
        for (const engine::NodeRef& root : {GameGlobals::UIRoot, GameGlobals::UIRoot2})
            for (size_t i = 0; root && i < root->ChildCount(); ++i)
                root->Child(i)->Destroy();
        // Destroy only marks the children; the frame carries out the removal, so the next case
        // starts with empty roots.
        Frames(1);
    }
    // The window is not in the queue when this returns. It joins on its start, in the next frame,
    // which is why callers run Frames(1), and why SetFirst can still be called before that.
    UIInterface* Window(const std::string& name) {
        engine::Node* n = Instantiate("UI/test/Window");
        n->SetName(name);
        return n->GetComponent<UIInterface>();
    }

    int events = 0;
};

// Login takes the first queued kind of the login set, and other conditions the first kind of the
// other set. If none matches, nothing opens and the queue stays as it was. With {Rate, Daily},
// login passes over Rate, opens Daily and leaves {Rate}.
TEST_F(PopupQueueTest, TheConditionChoosesFromItsSetWithoutFallingBack) {
    struct Case {
        const char* what;
        std::vector<Kind> queue;
        PopCondition event;
        std::vector<std::string> shown;
        std::vector<Kind> left;
    };
    // A value outside the conditions named in these tests must still choose like a non-login one:
    // Daily is passed over and ChangeName opens.
    const auto other = static_cast<PopCondition>(7);
    const std::vector<Case> cases = {
        {"login skips the others",
         {Kind::Rate, Kind::Daily},
         PopCondition::login,
         {"DailyLayer"},
         {Kind::Rate}},
        {"game_back skips the login kinds",
         {Kind::WelcomeGift, Kind::CirclePack},
         PopCondition::game_back,
         {"CirclePack"},
         {Kind::WelcomeGift}},
        {"no login kind queued", {Kind::Rate}, PopCondition::login, {}, {Kind::Rate}},
        {"only a login kind queued", {Kind::Daily}, PopCondition::game_win, {}, {Kind::Daily}},
        {"a kind of both sets",
         {Kind::BookStart, Kind::Daily},
         PopCondition::game_back,
         {"BookTreasure1"},
         {Kind::Daily}},
        {"keep on a new manager is login",
         {Kind::Rate, Kind::WelcomeGift},
         PopCondition::keep,
         {"WelcomeGift"},
         {Kind::Rate}},
        {"any other value is not login",
         {Kind::Daily, Kind::ChangeName},
         other,
         {"ChangeName"},
         {Kind::Daily}},
        {"one per event",
         {Kind::CirclePack, Kind::Rate},
         PopCondition::game_win,
         {"CirclePack"},
         {Kind::Rate}},
        {"nothing queued", {}, PopCondition::game_back, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pops().popLists = c.queue;
        // Each event changes the remembered condition. The case for keep needs login there, as on
        // a new manager, so it is put back before every case.
        Pops().lastCondition = PopCondition::login;
        Raise(c.event);
        EXPECT_EQ(Open(), c.shown);
        EXPECT_EQ(Pops().popLists, c.left);
        CloseAll();
    }
}

// After game_back, keep has to act as game_back again: WelcomeGift, a login kind, is looked at and
// logged but not opened. Only a real login event then shows it.
TEST_F(PopupQueueTest, KeepRepeatsTheLastConditionAndLogsEveryKindLookedAt) {
    Pops().AddPopList(Kind::WelcomeGift);
    Pops().AddPopList(Kind::CirclePack);
    Raise(PopCondition::game_back);
    EXPECT_EQ(Open(), std::vector<std::string>{"CirclePack"});
    CloseAll();
    // Drops the lines of the first event, so the counts below belong to the keep event alone.
    logs.clear();
    Raise(PopCondition::keep);
    EXPECT_EQ(Open(), std::vector<std::string>{});
    EXPECT_EQ(Count("ui_pop_event : game_back"), 1);
    EXPECT_EQ(Count("WelcomeGift"), 1) << "each kind looked at is logged outside login";
    Raise(PopCondition::login);
    EXPECT_EQ(Open(), std::vector<std::string>{"WelcomeGift"});
}

// Both adding calls ignore a kind already queued, though they still log. GloryPassUI therefore
// stays last even when asked to the front, while the new GloryPassStart goes ahead of Daily.
TEST_F(PopupQueueTest, AKindIsQueuedOnceAndKeepsItsPlace) {
    Pops().AddPopList(Kind::Daily);
    Pops().AddPopList(Kind::Daily);
    EXPECT_EQ(Count("AddPopList: Daily"), 2);
    Pops().AddPopList(Kind::Rate);
    Pops().AddPopList(Kind::GloryPassUI);
    Pops().AddPopListFirst(Kind::GloryPassUI);
    Pops().AddPopListFirst(Kind::GloryPassStart);
    EXPECT_EQ(Count("AddPopListFirst: GloryPassUI"), 1);
    EXPECT_EQ(Pops().popLists, (std::vector<Kind>{Kind::GloryPassStart, Kind::Daily, Kind::Rate,
                                                  Kind::GloryPassUI}));
}

TEST_F(PopupQueueTest, TheRaceStartIsDroppedWithoutAScreenOnceTheRaceIsJoined) {
    for (bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "joined" : "not joined");
        EventsLink::RaceIsOpen = [joined] { return joined; };
        // Rate also fits game_back, yet it must stay queued when the race start is dropped: the
        // dropped kind uses up the event just as a shown one does.
        Pops().popLists = {Kind::BalloonRace, Kind::Rate};
        Raise(PopCondition::game_back);
        EXPECT_EQ(Open(), joined ? std::vector<std::string>{}
                                 : std::vector<std::string>{"BalloonRaceStartLayer"});
        EXPECT_EQ(Pops().popLists, std::vector<Kind>{Kind::Rate});
        CloseAll();
    }
}

// The two start screens open under different roots: the level start under UIRoot, the glory pass
// start under UIRoot2.
TEST_F(PopupQueueTest, TheLevelStartScreenJoinsTheWindowQueue) {
    engine::Node* screen = Pops().ShowStartLayer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Parent(), GameGlobals::UIRoot.Get());
    EXPECT_NE(screen->GetComponent<UIInterface>(), nullptr);
    EXPECT_EQ(Pops().ShowGloryPassStart()->Parent(), GameGlobals::UIRoot2.Get());
}

TEST_F(PopupQueueTest, AKindWhoseScreenCannotBeMadeLeavesTheQueueAndHoldsBackNothing) {
    // An unknown component type makes the template impossible to build, and the directory is added
    // again so that the version parsed earlier is not used.
    WriteTemplate("UI/layer/WelcomeGift", {{"components", {{{"type", "NoSuchScreen"}}}}});
    engine.AddResourceDir(res);  // forget the parsed templates
    Pops().popLists = {Kind::WelcomeGift, Kind::Daily};
    Raise(PopCondition::login);
    // Daily would fit login too, but a failed kind still ends this event. It has already left the
    // queue, so the next event reaches Daily instead of failing on the same kind forever.
    EXPECT_EQ(Open(), std::vector<std::string>{}) << "one screen at most per event";
    EXPECT_EQ(Pops().popLists, std::vector<Kind>{Kind::Daily});
    EXPECT_EQ(Count("no screen for WelcomeGift"), 1);
    Raise(PopCondition::keep);
    EXPECT_EQ(Open(), std::vector<std::string>{"DailyLayer"});
    EXPECT_TRUE(Pops().popLists.empty());
    CloseAll();

    // Without a root the outcome is the same as for a broken template: the kind is removed and
    // logged, and Rate waits for the next event.
    GameGlobals::UIRoot = nullptr;
    Pops().popLists = {Kind::CirclePack, Kind::Rate};
    Raise(PopCondition::game_back);
    EXPECT_EQ(Pops().popLists, std::vector<Kind>{Kind::Rate}) << "no root to open under";
    EXPECT_EQ(Count("no screen for CirclePack"), 1);
}

// Windows destroyed by a scene change still raise their event, but the manager must ignore it.
// Otherwise CirclePack would be taken from the queue for a scene that is going away.
TEST_F(PopupQueueTest, WindowsGoneWithTheirSceneOpenNothingAndLoseNothing) {
    Window("A");
    Window("B");
    Frames(1);
    Pops().popLists = {Kind::CirclePack};
    // Set to a condition that does fit CirclePack, so an event that was not ignored would show up
    // as a missing entry, and the later keep can open it.
    Pops().lastCondition = PopCondition::game_back;
    logs.clear();

    engine.scenes.Load("GameScene");
    EXPECT_EQ(events, 2) << "each window still reports";
    EXPECT_EQ(Count("ui_pop_event ignored"), 2);
    EXPECT_EQ(Count("ui_pop_event : "), 0);
    EXPECT_TRUE(UIWindowQueue::Instance().Windows().empty());
    EXPECT_EQ(Pops().popLists, std::vector<Kind>{Kind::CirclePack});
    EXPECT_EQ(ErrorsLogged(), 0);

    // The next scene's moment shows it.
    Raise(PopCondition::keep);
    EXPECT_EQ(Open(), std::vector<std::string>{"CirclePack"});
    EXPECT_TRUE(Pops().popLists.empty());
}

TEST_F(PopupQueueTest, TheWindowQueueShowsOneWindowAtATime) {
    UIInterface* a = Window("A");
    Frames(1);
    EXPECT_TRUE(a->node().ActiveSelf());
    // The logged number is the size before the window is added: 0 for A, 1 for B. The removal line
    // also gives the size before the change, hence 2 further down.
    EXPECT_EQ(Count("AddUIList Count0"), 1);

    UIInterface* b = Window("B");
    Frames(1);
    // B is hidden when it joins, because A is ahead of it.
    EXPECT_FALSE(b->node().ActiveSelf());
    EXPECT_EQ(Count("AddUIList Count1"), 1);

    events = 0;
    engine::Node* bPanel = b->node().Find("bg");
    Play(0.3);
    a->node().Destroy();
    Frames(1);
    EXPECT_EQ(Count("RemoveUIList Count 2"), 1);
    EXPECT_TRUE(b->node().ActiveSelf());
    // 0.9 is the scale of the first moment of the opening animation, which shows that it starts
    // when B becomes visible and not when it was queued behind A.
    EXPECT_NEAR(bPanel->localScale.x, 0.9f, 1e-5) << "it pops in as it is shown";
    EXPECT_EQ(events, 1);

    b->node().Destroy();
    Frames(1);
    EXPECT_TRUE(UIWindowQueue::Instance().Windows().empty());
    EXPECT_EQ(events, 2) << "raised also for the last window";
}

// C joins directly behind the window on show, so the order becomes A, C, B. It stays hidden until
// A goes, and then comes before B, which had waited longer.
TEST_F(PopupQueueTest, SetFirstPutsAWindowNextInLine) {
    UIInterface* a = Window("A");
    Frames(1);
    UIInterface* b = Window("B");
    Frames(1);
    UIInterface* c = Window("C");
    c->SetFirst();
    Frames(1);
    EXPECT_FALSE(c->node().ActiveSelf());
    // The two lines belong to A and B. If C's start added it again, there would be a third line
    // and the queue would hold it twice.
    EXPECT_EQ(Count("AddUIList Count"), 2) << "SetFirst logs nothing, and C's start adds nothing";

    a->node().Destroy();
    Frames(1);
    EXPECT_TRUE(c->node().ActiveSelf());
    EXPECT_FALSE(b->node().ActiveSelf());
    EXPECT_EQ(UIWindowQueue::Instance().Windows().size(), 2u);
}

// After Clear the queue no longer knows A, so closing A neither logs a removal nor brings up B.
// The pop-up event is still raised once, since pop-ups must be able to follow any window that
// closes.
TEST_F(PopupQueueTest, ClearForgetsTheWindowsWithoutShowingOrHiding) {
    UIInterface* a = Window("A");
    Frames(1);
    UIInterface* b = Window("B");
    Frames(1);
    UIWindowQueue::Instance().Clear();
    EXPECT_TRUE(a->node().ActiveSelf());
    EXPECT_FALSE(b->node().ActiveSelf());
    events = 0;
    logs.clear();
    a->node().Destroy();
    Frames(1);
    EXPECT_FALSE(b->node().ActiveSelf());
    EXPECT_EQ(Count("RemoveUIList"), 0);
    EXPECT_EQ(events, 1);
}

TEST_F(PopupQueueTest, QueuedPopUpsThatJoinTheWindowQueueFollowOneAnother) {
    Pops().AddPopList(Kind::GloryPassUI);
    Pops().AddPopList(Kind::ChangeName);
    Pops().AddPopList(Kind::Rate);
    Raise(PopCondition::game_back);
    // GloryPass has to start before it is closed, because it joins the window queue on its start
    // and only then does its close bring up the next pop-up.
    Frames(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"GloryPass"});

    // Closing goes through the screen's own handler, and 0.25 s lets it finish. The window's event
    // then opens the next queued kind without the test raising one.
    GameGlobals::UIRoot->Child(0)->GetComponent<BaseUI>()->OnCloseEvent();
    Play(0.25);
    EXPECT_EQ(Open(), std::vector<std::string>{"ChangeName"});

    GameGlobals::UIRoot->Child(0)->GetComponent<BaseUI>()->OnCloseEvent();
    Play(0.25);
    EXPECT_EQ(Open(), std::vector<std::string>{"RateLayer"});
    // The rating screen is no window: its close ends the chain.
    GameGlobals::UIRoot->Child(0)->GetComponent<BaseUI>()->OnCloseEvent();
    Play(0.25);
    EXPECT_EQ(Open(), std::vector<std::string>{});
}

}  // namespace
}  // namespace core::test
