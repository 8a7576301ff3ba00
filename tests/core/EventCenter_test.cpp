/*
 * Registers handlers that append their tags to one shared list, fires an event name and compares
 * the list with the expected calls. Fire clears the list before it dispatches and returns a copy,
 * so a comparison sees the calls of a single dispatch. The cases go from plain adding and removing
 * to the harder moments: a handler that throws, one that edits the list it is called from, one
 * that dispatches again, and owners that are scene objects being destroyed. The singletons are
 * reset after each case, so no registration reaches the next one.
 */
#include "core/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventNames.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

using core::EventCenter;
namespace events = core::events;

namespace {

// Global because the listeners, the components and the lambdas all write to it. It outlives a
// case, so the fixture's constructor empties it.
std::vector<std::string> g_calls;

// A plain listener (not a scene object) that records each call under its tag.
struct Listener {
    std::string tag;
    // An empty argument records the tag alone. Otherwise the argument must hold exactly an int, as
    // any_cast throws for another type: tag "a" with 2 gives "a:2".
    void OnEvent(const std::any& arg) {
        g_calls.push_back(arg.has_value() ? tag + ":" + std::to_string(std::any_cast<int>(arg))
                                          : tag);
    }
    void OnOther(const std::any&) { g_calls.push_back(tag + ".other"); }
};

// Being a component, it is owned by a node and goes away with it. Both bars of a case record the
// same text, so the number of entries matters, not which bar ran.
struct CoinBar : engine::Component {
    void OnChangeCoin(const std::any&) { g_calls.push_back("CoinBar"); }
};

struct EventCenterTest : ::testing::Test {
    // Declared before center, so the engine exists by the time the event center is first asked
    // for.
    engine::Engine engine;
    EventCenter& center = EventCenter::Instance();
    // Members are destroyed after the destructor's body, so these two outlive the reset that drops
    // the handlers pointing at them.
    Listener a{"a"}, b{"b"};

    EventCenterTest() { g_calls.clear(); }
    ~EventCenterTest() override { core::ResetSingletonsForTests(); }

    // Loads an empty scene on first use. The result of Active is dereferenced right after Load, so
    // Load has to make the scene active before it returns.
    engine::Scene& Scene() {
        if (!engine.scenes.Active()) {
            engine.scenes.Register("Test", [](engine::Scene&) {});
            engine.scenes.Load("Test");
        }
        return *engine.scenes.Active();
    }
    // If a handler throws, the exception passes through and no list is returned; that case calls
    // Dispatch itself and reads g_calls.
    std::vector<std::string> Fire(std::string_view name, const std::any& arg = {}) {
        g_calls.clear();
        center.Dispatch(name, arg);
        return g_calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(EventCenterTest, RemovedHandlerLeavesAnEmptyEntry) {
    center.AddListener(events::ChangeCoin, &a, &Listener::OnEvent);
    center.RemoveListener(events::ChangeCoin, &a, &Listener::OnEvent);
    EXPECT_EQ(Fire(events::ChangeCoin), Calls{});
    // Having an entry and having listeners are separate facts: the name stays known after its last
    // handler is gone.
    EXPECT_TRUE(center.HasEntry(events::ChangeCoin));
    EXPECT_EQ(center.ListenerCount(events::ChangeCoin), 0u);

    // Names nobody listened to, and pairs never added, are silent no-ops.
    center.RemoveListener(events::HidePanel, &a, &Listener::OnEvent);
    center.RemoveListener(events::ChangeCoin, &b, &Listener::OnOther);
    EXPECT_EQ(Fire(events::BookEnd), Calls{});
    // Neither a removal nor a dispatch may create an entry for the name it looks up.
    EXPECT_FALSE(center.HasEntry(events::BookEnd));
}

TEST_F(EventCenterTest, HandlersRunInOrderAddedAndPassTheArgument) {
    center.AddListener(events::RefreshBtn, &a, &Listener::OnEvent);
    center.AddListener(events::RefreshBtn, &b, &Listener::OnEvent);
    EXPECT_EQ(Fire(events::RefreshBtn, 2), (Calls{"a:2", "b:2"}));
}

TEST_F(EventCenterTest, SamePairTwiceRunsTwiceAndRemovalTakesTheLastOne) {
    center.AddListener(events::ChangeCoin, &a, &Listener::OnEvent);
    center.AddListener(events::ChangeCoin, &b, &Listener::OnEvent);
    center.AddListener(events::ChangeCoin, &a, &Listener::OnEvent);
    EXPECT_EQ(Fire(events::ChangeCoin), (Calls{"a", "b", "a"}));

    // A freshly built pair equals the one added; the last occurrence goes.
    void (Listener::*method)(const std::any&) = &Listener::OnEvent;
    center.RemoveListener(events::ChangeCoin, &a, method);
    // The order shows which one went: removing the first "a" would have left "b", "a".
    EXPECT_EQ(Fire(events::ChangeCoin), (Calls{"a", "b"}));

    // Another method of the same owner is another pair.
    center.RemoveListener(events::ChangeCoin, &a, &Listener::OnOther);
    EXPECT_EQ(Fire(events::ChangeCoin), (Calls{"a", "b"}));
}

TEST_F(EventCenterTest, KeyedHandlersAreToldApartByOwnerAndKey) {
    // Each handler keeps its own copy of the text. Callables such as lambdas cannot be compared
    // with each other, which is why these pairs are removed by owner and key.
    auto record = [](std::string s) { return [s](const std::any&) { g_calls.push_back(s); }; };
    center.AddListener(events::HideSpecial, &a, "row", record("a.row"));
    center.AddListener(events::HideSpecial, &a, "dot", record("a.dot"));
    center.AddListener(events::HideSpecial, &b, "row", record("b.row"));
    center.RemoveListener(events::HideSpecial, &a, "row");
    EXPECT_EQ(Fire(events::HideSpecial), (Calls{"a.dot", "b.row"}));
}

TEST_F(EventCenterTest, AThrowingHandlerEndsTheDispatchAndReachesTheCaller) {
    center.AddListener(events::ChangeCoin, &a, &Listener::OnEvent);
    center.AddListener(events::ChangeCoin, &b, "throws",
                       [](const std::any&) { throw std::runtime_error("boom"); });
    center.AddListener(events::ChangeCoin, &b, &Listener::OnEvent);
    // Fire is not used here, so the list is emptied by hand.
    g_calls.clear();
    EXPECT_THROW(center.Dispatch(events::ChangeCoin), std::runtime_error);
    // The second handler throws, so the third, b's OnEvent, is not reached.
    EXPECT_EQ(g_calls, Calls{"a"});

    // The table is still sound afterwards: removals take effect at once.
    center.RemoveListener(events::ChangeCoin, &b, "throws");
    EXPECT_EQ(Fire(events::ChangeCoin), (Calls{"a", "b"}));
}

TEST_F(EventCenterTest, HandlersMayChangeTheListOfTheEventBeingDispatched) {
    // a adds c and removes b (later in the list) and itself; c waits for the next dispatch.
    Listener c{"c"};
    // The running handler takes itself out as well, so the second dispatch finds only c and the
    // count ends at 1.
    center.AddListener(events::ChangeCoin, &a, "edit", [&](const std::any&) {
        g_calls.push_back("a");
        center.AddListener(events::ChangeCoin, &c, &Listener::OnEvent);
        center.RemoveListener(events::ChangeCoin, &b, &Listener::OnEvent);
        center.RemoveListener(events::ChangeCoin, &a, "edit");
    });
    center.AddListener(events::ChangeCoin, &b, &Listener::OnEvent);
    EXPECT_EQ(Fire(events::ChangeCoin), Calls{"a"});
    EXPECT_EQ(Fire(events::ChangeCoin), Calls{"c"});
    EXPECT_EQ(center.ListenerCount(events::ChangeCoin), 1u);
}

TEST_F(EventCenterTest, NestedDispatchOfTheSameNameRunsEveryHandlerOnce) {
    int depth = 0;
    center.AddListener(events::OnUpdateLife, &a, "outer", [&](const std::any&) {
        g_calls.push_back("outer");
        // Only the first entry dispatches again; without the counter the handler would recurse
        // without end.
        if (depth++ == 0) center.Dispatch(events::OnUpdateLife);
    });
    center.AddListener(events::OnUpdateLife, &b, &Listener::OnEvent);
    // The inner dispatch runs "outer" and "b" to the end before the first one goes on to its own
    // "b".
    EXPECT_EQ(Fire(events::OnUpdateLife), (Calls{"outer", "outer", "b", "b"}));
}

TEST_F(EventCenterTest, DestroyedSceneObjectsAreNeverCalled) {
    engine::Node* n1 = Scene().CreateNode("CoinBar1");
    engine::Node* n2 = Scene().CreateNode("CoinBar2");
    auto* bar1 = n1->AddComponent<CoinBar>();
    auto* bar2 = n2->AddComponent<CoinBar>();
    center.AddListener(events::ChangeCoin, bar1, &CoinBar::OnChangeCoin);
    center.AddListener(events::ChangeCoin, bar2, &CoinBar::OnChangeCoin);
    EXPECT_EQ(Fire(events::ChangeCoin), (Calls{"CoinBar", "CoinBar"}));

    // Asked to go: skipped at once, before the end of the frame frees it.
    n1->Destroy();
    EXPECT_EQ(Fire(events::ChangeCoin), Calls{"CoinBar"});
    // Lets the frame end, so bar1 is really freed and the next check covers a freed owner, not
    // just a marked one.
    engine.Frame(engine::Engine::kStep);
    n2->Destroy();
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(Fire(events::ChangeCoin), Calls{});
    // Handlers of destroyed owners no longer count, though nobody removed them.
    EXPECT_EQ(center.ListenerCount(events::ChangeCoin), 0u);
}
