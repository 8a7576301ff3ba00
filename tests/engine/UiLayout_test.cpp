/*
 * Checks where the row, column and grid layouts put a box's children and what size they give them.
 * A test makes children in a 400 x 300 box, sets a layout's fields, calls Layout() and compares
 * the centres in box coordinates, which run from (-200, -150) to (200, 150) with y up. Adding a
 * layout already runs a first pass, so fields set afterwards need another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

struct UiLayoutTest : ::testing::Test {
    Engine engine;
    Node* box = nullptr;
    void SetUp() override {
        engine.scenes.Register("Main", [](Scene&) {});
        engine.scenes.Load("Main");
        box = engine.scenes.Active()->CreateNode("Box");
        box->size = {400, 300};
    }
    // Adds to whatever the box member points to at the time; the order of the sizes is the order
    // in which the layouts place the children.
    std::vector<Node*> Children(std::vector<Vec2> sizes) {
        std::vector<Node*> out;
        for (Vec2 s : sizes) {
            Node* c = box->CreateChild("c");
            c->size = s;
            out.push_back(c);
        }
        return out;
    }
    // Where each child's centre ends up in the box, whatever its anchor.
    static std::vector<Vec2> Centres(Node* box, const std::vector<Node*>& kids) {
        // Goes through world positions, because localPosition is relative to the anchor and cannot
        // be compared between children with different ones.
        std::vector<Vec2> out;
        for (Node* c : kids)
            out.push_back(box->WorldToLocal(c->WorldPosition().XY()));
        return out;
    }
};

void ExpectNear(const std::vector<Vec2>& got, const std::vector<Vec2>& want, const char* what) {
    // Leaves this helper on a mismatch, so the loop cannot index past the shorter list.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << what << " child " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << what << " child " << i;
    }
}

}  // namespace

TEST_F(UiLayoutTest, LinearLayoutsPlaceChildrenInARowOrColumn) {
    struct Case {
        const char* name;
        bool vertical;
        Alignment align;
        float spacing, padLeft, padTop;
        std::vector<Vec2> want;
    } cases[] = {
        // Box 400 x 300, children 50 x 50, 60 x 40, 50 x 50.
        {"row upper left",
         false,
         Alignment::UpperLeft,
         10,
         20,
         0,
         {{-155, 125}, {-90, 130}, {-25, 125}}},
        {"row centred", false, Alignment::MiddleCenter, 10, 20, 0, {{-55, 0}, {10, 0}, {75, 0}}},
        {"column upper left",
         true,
         Alignment::UpperLeft,
         5,
         0,
         10,
         {{-175, 115}, {-170, 65}, {-175, 15}}},
        {"column lower right",
         true,
         Alignment::LowerRight,
         5,
         0,
         10,
         {{175, -25}, {170, -75}, {175, -125}}},
    };
    for (auto& c : cases) {
        box = engine.scenes.Active()->CreateNode(c.name);  // one box per case
        box->size = {400, 300};
        auto kids = Children({{50, 50}, {60, 40}, {50, 50}});
        kids[1]->anchor = {0, 1};  // anchors do not move where a child lands
        // The cast gives both branches of the conditional the same type, the base class that holds
        // the fields set below.
        LinearLayout* layout = c.vertical
                                   ? static_cast<LinearLayout*>(box->AddComponent<VerticalLayout>())
                                   : box->AddComponent<HorizontalLayout>();
        // Upper left row: -200 plus padding 20 plus half of 50 is -155. Centred row: padding
        // leaves -180 to 200, whose middle is 10; children and gaps take 180 and start at -80, so
        // the first centre is -55. The lower right column is 150 high and ends at -150, so its top
        // padding does not show.
        layout->childAlignment = c.align;
        layout->spacing = c.spacing;
        layout->paddingLeft = c.padLeft;
        layout->paddingTop = c.padTop;
        layout->Layout();
        ExpectNear(Centres(box, kids), c.want, c.name);
    }
}

TEST_F(UiLayoutTest, InactiveChildrenAreLeftOutUntilLaidOutAgain) {
    auto kids = Children({{100, 20}, {100, 20}, {100, 20}});
    kids[1]->SetActive(false);
    auto* layout = box->AddComponent<VerticalLayout>();  // lays out when enabled
    // The hidden child leaves no gap: the third moves up to 120, directly under the first.
    ExpectNear(Centres(box, {kids[0], kids[2]}), {{-150, 140}, {-150, 120}}, "hidden middle");
    kids[1]->SetActive(true);
    layout->Layout();
    ExpectNear(Centres(box, kids), {{-150, 140}, {-150, 120}, {-150, 100}}, "shown again");
}

TEST_F(UiLayoutTest, ControlledChildSizesShareTheRowAndFillAcrossIt) {
    auto kids = Children({{10, 10}, {10, 10}});
    auto* layout = box->AddComponent<HorizontalLayout>();
    layout->controlChildWidth = layout->controlChildHeight = true;
    layout->spacing = 20;
    layout->paddingLeft = layout->paddingRight = 10;
    layout->Layout();
    // 400 less two paddings of 10 and one gap of 20 leaves 360, so 180 for each of the two.
    EXPECT_EQ(kids[0]->size, Vec2(180, 300));
    ExpectNear(Centres(box, kids), {{-100, 0}, {100, 0}}, "shared row");
}

TEST_F(UiLayoutTest, AGridFillsRowsOfCellsAndSizesEveryChildToTheCell) {
    auto kids = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* grid = box->AddComponent<GridLayout>();
    grid->spacing = {10, 10};
    grid->constraintCount = 2;
    grid->Layout();
    // Cells of 100 with gaps of 10 step by 110. The third row reaches down to -170, past the box's
    // edge at -150, and is still placed.
    ExpectNear(Centres(box, kids), {{-150, 100}, {-40, 100}, {-150, -10}, {-40, -10}, {-150, -120}},
               "two columns");
    EXPECT_EQ(kids[4]->size, Vec2(100, 100));

    grid->constraintCount = 0;  // as many as fit 400 units: 3
    grid->childAlignment = Alignment::UpperCenter;
    grid->Layout();
    EXPECT_EQ(grid->Columns(5), 3);
    // Three cells and two gaps take 320 units, centred from -160 to 160. The short last row starts
    // at the same left edge and is not centred on its own.
    ExpectNear(Centres(box, kids), {{-110, 100}, {0, 100}, {110, 100}, {-110, -10}, {0, -10}},
               "fitted, centred");
}
