/*
 * Drives an EventSystem with pointer downs, moves and ups and checks who receives what. A press
 * goes to the front-most target under it and bubbles up to the nearest node with an enabled
 * handler; that handler also gets the up, while movement as far as the threshold turns the press
 * into a drag and rules out the click. Recorder components write what they take into the fixture's
 * log, and buttons count clicks through a listener.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Logs every pointer event it takes as "tag.Event".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Borrowed from the fixture, where log is declared before engine and is therefore destroyed
    // after the nodes that point to it.
    std::vector<std::string>* log;
    std::string tag;
    // Copies in the order of this recorder's log lines, so positions and deltas can be checked
    // after the dispatch is over.
    std::vector<PointerEvent> events;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Note(const char* what, PointerEvent& e) {
        log->push_back(tag + "." + what);
        events.push_back(e);
    }
    void OnPointerDown(PointerEvent& e) override { Note("Down", e); }
    void OnPointerUp(PointerEvent& e) override { Note("Up", e); }
    void OnPointerClick(PointerEvent& e) override { Note("Click", e); }
    void OnBeginDrag(PointerEvent& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEvent& e) override { Note("Drag", e); }
    void OnEndDrag(PointerEvent& e) override { Note("EndDrag", e); }
};

// Takes clicks and does nothing with them, like the game's panel swallower.
struct ClickOnly : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

struct UiEventTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    // Built from engine.scenes, so engine has to be declared first.
    EventSystem events{engine.scenes};
    Node* canvas = nullptr;

    void SetUp() override {
        engine.scenes.Register("Main", [](Scene&) {});
        engine.scenes.Register("Other", [](Scene&) {});
        engine.scenes.Load("Main");
        canvas = engine.scenes.Active()->CreateNode("Canvas");
        canvas->size = {720, 1280};
    }
    // A rect under `parent`, with an Image that is a raycast target unless told otherwise.
    Node* Rect(Node* parent, const char* name, Vec2 pos, Vec2 size, bool image = true) {
        Node* n = parent->CreateChild(name);
        n->localPosition = Vec3(pos);
        n->size = size;
        // A node without a graphic is passed over by the hit test, though its children can still
        // be hit.
        if (image) n->AddComponent<Image>();
        return n;
    }
    // The listener keeps the pointer, so the counter has to live for as long as the button can be
    // clicked.
    Button* MakeButton(Node* parent, const char* name, Vec2 pos, int* clicks) {
        Node* n = Rect(parent, name, pos, {100, 60});
        auto* b = n->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Tap(Vec2 p) {
        events.PointerDown(0, p);
        events.PointerUp(0, p);
    }
};

}  // namespace

TEST_F(UiEventTest, HitTestPicksTheFrontMostTargetAndSkipsWhatCannotBeHit) {
    // Back covers -200 to 200 on both axes, Front -100 to 100, and Inner 100 to 200 in x.
    Node* back = Rect(canvas, "Back", {0, 0}, {400, 400});
    Node* inner = Rect(back, "Inner", {150, 0}, {100, 100});  // above Back, below Front
    Node* front = Rect(canvas, "Front", {0, 0}, {200, 200});
    // The nodes from here to NoGraphic are made after Front at full canvas size, so one that
    // wrongly counted as a target would show up in the checks below.
    Rect(canvas, "Inactive", {0, 0}, {720, 1280})->SetActive(false);
    Rect(canvas, "NoTarget", {0, 0}, {720, 1280})->GetComponent<Image>()->raycastTarget = false;
    Rect(canvas, "Label", {0, 0}, {720, 1280}, false)->AddComponent<Text>();
    Rect(canvas, "Disabled", {0, 0}, {720, 1280})->GetComponent<Image>()->SetEnabled(false);
    // A scale of 0 leaves the node no area and its matrix no inverse; the hit test has to cope
    // with both.
    Rect(canvas, "PoppedOut", {0, 0}, {720, 1280})->localScale = {0, 0, 1};
    Rect(canvas, "NoGraphic", {0, 0}, {720, 1280}, false);

    EXPECT_EQ(events.HitTest({0, 0}), front);
    EXPECT_EQ(events.HitTest({160, 0}), inner);
    EXPECT_EQ(events.HitTest({-150, 150}), back);
    EXPECT_EQ(events.HitTest({300, 300}), nullptr);

    // The persistent scene is on top of the open one.
    Node* overlay = engine.scenes.Persistent().CreateNode("Overlay");
    overlay->size = {50, 50};
    overlay->AddComponent<Image>();
    EXPECT_EQ(events.HitTest({0, 0}), overlay);
}

TEST_F(UiEventTest, APanelSwallowsAClickUnlessItsGroupLetsRaycastsThrough) {
    int clicks = 0;
    MakeButton(canvas, "Play", {0, 0}, &clicks);
    Node* panel = Rect(canvas, "Panel", {0, 0}, {300, 300});  // an image, no handler
    // The panel takes the hit, and events climb from there to its ancestors. Play is a sibling, so
    // the tap does not reach it.
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);

    auto* group = panel->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, EventsBubbleToTheFirstAncestorWithAnEnabledHandler) {
    Node* screen = Rect(canvas, "Screen", {0, 0}, {720, 1280});
    auto* outer = screen->AddComponent<Recorder>(&log, "screen");
    Node* bg = Rect(screen, "bg", {0, 0}, {400, 400});
    auto* middle = bg->AddComponent<Recorder>(&log, "bg");
    // Icon is what gets hit, but it has just an image, so the events climb to bg and stop there.
    Node* icon = Rect(bg, "Icon", {0, 0}, {50, 50});

    Tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"bg.Down", "bg.Up", "bg.Click"}));
    EXPECT_EQ(events.HitTest({0, 0}), icon);

    log.clear();
    middle->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"screen.Down", "screen.Up", "screen.Click"}));
    EXPECT_EQ(outer->events.back().position, Vec2(0, 0));

    // Every handler on the target node takes the event.
    auto* swallow = screen->AddComponent<ClickOnly>();
    Tap({0, 0});
    EXPECT_EQ(swallow->clicks, 1);
    EXPECT_EQ(log.back(), "screen.Click");
}

TEST_F(UiEventTest, AButtonClicksOnDownAndUpOnItWithoutADrag) {
    struct Gesture {
        const char* name;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        int clicks;
    } gestures[] = {
        {"tap", {{0, 0}}, 1},
        {"small wobble", {{0, 0}, {6, 0}, {0, 0}}, 1},
        {"down on, up off", {{0, 0}, {200, 0}}, 0},
        {"down off, up on", {{200, 0}, {0, 0}}, 0},
        {"dragged away and back", {{0, 0}, {0, 40}, {0, 0}}, 0},
    };
    // The button sits in a list that takes drags, as in a scroll view.
    Node* list = Rect(canvas, "List", {0, 0}, {720, 1280});
    // Gives the list drag handlers, so that a long enough move that starts on the button has
    // somewhere to bubble to.
    list->AddComponent<Recorder>(&log, "list");
    int clicks = 0;
    MakeButton(list, "Btn", {0, 0}, &clicks);
    for (auto& g : gestures) {
        clicks = 0;
        events.PointerDown(0, g.path.front());
        // The last point gets a move as well as the up, and a tap has no move at all. The wobble
        // strays 6 units, under the default threshold of 10, and still clicks; the last gesture
        // goes 40 units away, so coming back does not restore the click.
        for (size_t i = 1; i < g.path.size(); ++i)
            events.PointerMove(0, g.path[i]);
        events.PointerUp(0, g.path.back());
        EXPECT_EQ(clicks, g.clicks) << g.name;
    }
}

TEST_F(UiEventTest, AButtonThatIsNotInteractableNeitherClicksNorLooksPressed) {
    int clicks = 0;
    Button* b = MakeButton(canvas, "Btn", {0, 0}, &clicks);
    b->interactable = false;
    events.PointerDown(0, {0, 0});
    EXPECT_FLOAT_EQ(b->DrawScale(), 1);
    events.PointerUp(0, {0, 0});
    EXPECT_EQ(clicks, 0);

    b->interactable = true;
    // A group above the button switches it off as well, although the button's own flag is on
    // again.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    canvas->GetComponent<CanvasGroup>()->interactable = true;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, AHeldButtonIsDrawnAtItsPressedScale) {
    int clicks = 0;
    Button* b = MakeButton(canvas, "Btn", {100, 0}, &clicks);
    b->GetNode()->CreateChild("Label")->AddComponent<Text>()->text = "Play";
    std::vector<DrawItem> items;
    // Reads the scale from the built item, because a press does not change the node's localScale.
    auto scaleOf = [&](size_t i) { return items[i].world.AxisScale().x; };

    events.PointerDown(0, {100, 0});
    BuildDrawList(engine.scenes, items);
    // Item 0 is the button's image and item 1 its label.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(scaleOf(0), 0.9f);
    EXPECT_FLOAT_EQ(scaleOf(1), 0.9f) << "the label shrinks with its button";
    EXPECT_EQ(items[0].world.Apply({0, 0}), Vec2(100, 0)) << "around its centre";
    EXPECT_EQ(b->GetNode()->localScale, Vec3::One()) << "the transform is left alone";

    events.PointerUp(0, {100, 0});
    BuildDrawList(engine.scenes, items);
    EXPECT_FLOAT_EQ(scaleOf(0), 1);
}

TEST_F(UiEventTest, ADragBeginsAtTheThresholdAndEndsWithoutAClick) {
    Node* piece = Rect(canvas, "Piece", {0, 0}, {80, 80});
    auto* rec = piece->AddComponent<Recorder>(&log, "p");

    events.PointerDown(0, {0, 0});
    events.PointerMove(0, {6, 7.9f});  // 9.99 units
    EXPECT_EQ(log, (std::vector<std::string>{"p.Down"}));
    events.PointerMove(0, {6, 8});  // 10 units
    events.PointerMove(0, {30, 8});
    events.PointerUp(0, {30, 8});
    // The move that reaches 10 units sends BeginDrag and Drag together, the next one a single
    // Drag. On release Up comes before EndDrag, and no Click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"p.Down", "p.BeginDrag", "p.Drag", "p.Drag", "p.Up",
                                             "p.EndDrag"}));
    // Index 3 is the second Drag. Its delta counts from the previous move, (6, 8) to (30, 8),
    // while pressPosition stays where the press began.
    const PointerEvent& drag = rec->events[3];
    EXPECT_EQ(drag.pressPosition, Vec2(0, 0));
    EXPECT_EQ(drag.position, Vec2(30, 8));
    EXPECT_EQ(drag.delta, Vec2(24, 0));

    // The threshold is a setting.
    log.clear();
    events.dragThreshold = 30;
    events.PointerDown(0, {0, 0});
    // 20 units were enough for a drag at the default threshold but are below 30.
    events.PointerMove(0, {20, 0});
    events.PointerUp(0, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"p.Down", "p.Up", "p.Click"}));
}

TEST_F(UiEventTest, UpGoesToThePressedHandlerWhereverThePointerIsLifted) {
    Rect(canvas, "A", {-200, 0}, {100, 100})->AddComponent<Recorder>(&log, "a");
    Rect(canvas, "B", {200, 0}, {100, 100})->AddComponent<Recorder>(&log, "b");
    events.PointerDown(0, {-200, 0});
    // The pointer is over B when it is lifted, yet A took the down and so gets the up. Neither of
    // them is clicked.
    events.PointerUp(0, {200, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a.Down", "a.Up"}));
}

TEST_F(UiEventTest, HandlersThatDestroyTheirNodeOrLoadASceneDoNotBreakTheDispatch) {
    struct Case {
        const char* name;
        std::function<void(UiEventTest&, Node*)> act;
    } cases[] = {
        {"destroy", [](UiEventTest&, Node* btn) { btn->Destroy(); }},
        {"destroy the screen", [](UiEventTest&, Node* btn) { btn->Parent()->Destroy(); }},
        // Outside a frame a load replaces the scene at once, freeing the button mid-dispatch.
        {"load a scene", [](UiEventTest& t, Node*) { t.engine.scenes.Load("Other"); }},
    };
    for (auto& c : cases) {
        engine.scenes.Load("Main");
        Node* screen =
            Rect(engine.scenes.Active()->CreateNode("Canvas"), "Screen", {0, 0}, {720, 1280});
        screen->AddComponent<Recorder>(&log, "screen");
        int first = 0, second = 0;
        Button* b = MakeButton(screen, "Close", {0, 0}, &first);
        Node* btn = b->GetNode();
        // Tests false once the node is gone, so the check below need not touch btn, which may be
        // freed by then.
        NodeRef gone(btn);
        // Listeners run in the order they were added: one counts, this one kills the button, and
        // the one after it must not run. Capturing c by reference works because the tap comes in
        // the same pass of the loop.
        b->onClick.AddListener([&, btn] { c.act(*this, btn); });
        b->onClick.AddListener([&] { ++second; });
        b->GetNode()->AddComponent<ClickOnly>();  // a second click handler after the button

        log.clear();
        Tap({0, 0});
        EXPECT_EQ(first, 1) << c.name;
        EXPECT_EQ(second, 0) << c.name << ": the rest of a dying button's listeners are skipped";
        // Running a frame first means the check does not depend on whether Destroy takes effect at
        // once.
        engine.Frame(Engine::kStep);
        EXPECT_FALSE(gone) << c.name;
        EXPECT_TRUE(log.empty()) << c.name << ": nothing bubbled past the button";
    }
}

TEST_F(UiEventTest, ARectMaskClipsWhatLiesOutsideIt) {
    Node* view = Rect(canvas, "View", {0, 0}, {200, 200}, false);
    view->AddComponent<RectMask>();
    // Has neither image nor mask, so the clip has to reach through it to the grandchildren.
    Node* content = view->CreateChild("Content");
    Node* shown = Rect(content, "Shown", {0, 50}, {100, 100});
    // Spans 250 to 350 in y, wholly outside the mask's -100 to 100.
    Rect(content, "Hidden", {0, 300}, {100, 100});
    EXPECT_EQ(events.HitTest({0, 50}), shown);
    EXPECT_EQ(events.HitTest({0, 300}), nullptr);
}

TEST_F(UiEventTest, ClickNodeTapsTheNodesCentreThroughTheSamePath) {
    int clicks = 0;
    Button* b = MakeButton(canvas, "Btn", {100, -50}, &clicks);
    Node* btn = b->GetNode();
    Rect(btn, "Icon", {0, 0}, {30, 30});  // a child under the centre still counts as the node
    EXPECT_TRUE(events.ClickNode(btn));
    EXPECT_EQ(clicks, 1);

    // Hides the fixture's log of the same name for the rest of this test.
    test::LogCapture log;
    Node* cover = Rect(canvas, "Cover", {0, 0}, {720, 1280});
    EXPECT_FALSE(events.ClickNode(btn));
    EXPECT_TRUE(log.Has("ClickNode: Canvas/Btn is covered by Canvas/Cover"));
    // Cover goes away first, so that the next refusal has one cause, the inactive button.
    cover->SetActive(false);
    btn->SetActive(false);
    EXPECT_FALSE(events.ClickNode(btn));
    EXPECT_TRUE(log.Has("ClickNode: Canvas/Btn is not active"));
    EXPECT_FALSE(events.ClickNode(nullptr));
    EXPECT_EQ(clicks, 1);
    // ClickNode presses with a pointer id of its own, which must not stay down after a click or a
    // refusal.
    EXPECT_FALSE(events.IsPressed(EventSystem::kClickPointerId));
}
