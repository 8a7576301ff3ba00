/*
 * Drives a scroll view with synthetic pointer events and direct jumps, then reads where its
 * content ended up. The fixture builds a one-scene engine with a view node, a content child and
 * the component that moves the child. Positions are the content's offset from the view's centre,
 * while normalized positions run from 0 to 1 over the travel, which is content size minus view
 * size. Apart from the clipping test, the cases run no engine frame, so moves must take effect at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// A vertical list: a 200 x 300 view over a 200 x 900 content, centred to start with.
struct UiScrollViewTest : ::testing::Test {
    Engine engine;
    // Built from engine.scenes, so it has to be declared after engine.
    EventSystem events{engine.scenes};
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollView* scroll = nullptr;

    void SetUp() override {
        engine.scenes.Register("Main", [](Scene&) {});
        engine.scenes.Load("Main");
        view = engine.scenes.Active()->CreateNode("List");
        view->size = {200, 300};
        view->AddComponent<Image>();
        content = view->CreateChild("Content");
        content->size = {200, 900};
        scroll = view->AddComponent<ScrollView>();
        scroll->content = content;
    }
    void Drag(Vec2 from, Vec2 to) {
        events.PointerDown(0, from);
        // The halfway point gives the drag two moves, so it is under way before the last one.
        events.PointerMove(0, Lerp(from, to, 0.5f));
        events.PointerMove(0, to);
        events.PointerUp(0, to);
    }
};

}  // namespace

TEST_F(UiScrollViewTest, NormalizedPositionsPutTheContentsEndsAtTheViewsEdges) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-5);
    struct Case {
        float to, contentY;
    } cases[] = {
        {1, -300},                // top: the content's top edge at the view's top
        {0, 300},                 // bottom
        {0.25f, 150}, {2, -300},  // clamped
        {-1, 300},
    };
    for (auto& c : cases) {
        scroll->ScrollTo({0, c.to});
        // The travel is 900 - 300 = 600, so y runs from -300 to 300: position 0.25 gives 300 -
        // 0.25 * 600 = 150.
        EXPECT_NEAR(content->localPosition.y, c.contentY, 1e-3) << c.to;
    }
}

TEST_F(UiScrollViewTest, DraggingScrollsTheEnabledAxisAndStopsAtTheEnds) {
    scroll->ScrollTo({0, 1});
    Drag({0, 0}, {40, 100});  // up: the list moves up, sideways is ignored
    // From -300 the content follows the whole 100 units of the drag, including the part that
    // started it.
    EXPECT_NEAR(content->localPosition.y, -200, 1e-3);
    EXPECT_FLOAT_EQ(content->localPosition.x, 0);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 100.f / 600, 1e-5);

    Drag({0, 0}, {0, -500});  // down past the top
    EXPECT_NEAR(content->localPosition.y, -300, 1e-3);
    // Each drag begins inside the view, which reaches from -150 to 150, so the way down takes
    // three: -300 + 240 + 280 + 280 would be 500, and the end holds it at 300.
    Drag({0, -100}, {0, 140});
    Drag({0, -140}, {0, 140});
    Drag({0, -140}, {0, 140});  // up past the bottom
    EXPECT_NEAR(content->localPosition.y, 300, 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5);
}

TEST_F(UiScrollViewTest, DragCallbacksRunOnceAndAButtonInTheListClicksOnlyOnATap) {
    int begins = 0, ends = 0, clicks = 0;
    scroll->onBeginDrag = [&](PointerEvent&) { ++begins; };
    scroll->onEndDrag = [&](PointerEvent& e) {
        ++ends;
        EXPECT_EQ(e.position, Vec2(0, 60));
    };
    Node* row = content->CreateChild("Row");
    row->size = {200, 100};
    row->AddComponent<Image>();
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    Drag({0, 0}, {0, 60});
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The row travelled with the pointer, so the release is still over the button; the drag alone
    // keeps it from clicking.
    EXPECT_EQ(clicks, 0);
    Vec2 rowNow = row->WorldPosition().XY();
    EXPECT_EQ(rowNow, Vec2(0, 60)) << "the row moved with the list";
    events.PointerDown(0, rowNow);
    events.PointerUp(0, rowNow);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(UiScrollViewTest, PagesOfAHorizontalStripLandOnTheirStops) {
    // Five 720-unit pages in a 720-unit view: stops 0, 0.25, ... 1.
    view->size = {720, 1280};
    content->size = {3600, 1280};
    scroll->horizontal = true;
    scroll->vertical = false;
    for (int page = 0; page < 5; ++page) {
        scroll->ScrollTo({page * 0.25f, 0});
        // The travel is 3600 - 720 = 2880, a quarter of it is one page, and the first page's left
        // edge meets the view's at x = 1440.
        EXPECT_NEAR(content->localPosition.x, 1440 - 720 * page, 1e-3) << page;
    }
    // A content shorter than the view stays at its start.
    content->size = {500, 1280};
    scroll->ScrollTo({1, 0});
    // Left edges meet: -360 + 250 = -110. With no travel to divide by, the normalized position
    // reads 0.
    EXPECT_NEAR(content->localPosition.x, -110, 1e-3);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0);
}

TEST_F(UiScrollViewTest, TheViewportClipsItsContentFromTheFirstFrame) {
    engine.Frame(Engine::kStep);
    content->AddComponent<Image>();
    std::vector<DrawItem> items;
    BuildDrawList(engine.scenes, items);
    // The view's own Image, the clip's start, the content's Image and the clip's end, in that
    // order.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::PushClip);
    EXPECT_EQ(items[1].size, Vec2(200, 300));
    EXPECT_EQ(items[3].kind, DrawItem::Kind::PopClip);
    // The content reaches up to 450, so y = 400 is within it but above the view's edge at 150.
    EXPECT_EQ(events.HitTest({0, 400}), nullptr) << "content outside the view takes no press";
}
