/*
 * Plays tutorials on a real board: a step puts up an overlay, limits touches to its cells or tool
 * button, and ends with a swap, a tap or the tool's use. A level's guide must be written before
 * Start, because the first step shows as the level starts. The tests press cells and buttons
 * through the event system and watch the overlay, the guide flag and the nodes lifted above the
 * mask, which must go back where they came from. Bring-ins are held back until no step is left.
 * The closing tests take node lifting, the step plan and the mask's geometry without a level.
 */
#include "level/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "MoveTest.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/AutoPlay.h"
#include "level/GuideCtrl.h"
#include "level/GuideMask.h"
#include "level/GuidePlan.h"
#include "level/LiftedNodes.h"
#include "level/ToolPanel.h"

using namespace level;
using engine::Vec2;
using level::test::CallLog;
using level::test::MoveTest;
using level::test::Picture;
namespace fs = std::filesystem;

namespace {

constexpr int kPlainLevel = 30;  // a level whose tutorial shows board steps only

constexpr const char* kBoard = R"(
    G Y B G
    B G R B
    R R Y G )";

struct TutorialTest : MoveTest {
    ScratchDir res{"match3-guide"};

    // Registers the scratch folder as a resource directory, so the guides that PutGuide writes
    // there are found when a level loads its tutorial.
    TutorialTest() { engine.AddResourceDir(res); }

    // `steps` is the inside of the JSON list, with commas between several steps. The stream is a
    // temporary closed at the end of the statement, so the file is complete before the level reads
    // it.
    void PutGuide(int level, const std::string& steps) {
        fs::create_directories(fs::path(res) / "guide");
        std::ofstream(fs::path(res) / ("guide/level" + std::to_string(level) + ".json"))
            << R"({"level": )" << level << R"(, "stepList": [)" << steps << "]}";
    }

    Vec2 CellAt(int x, int y) const { return *CellCanvasPoint(*gc, x, y); }
    // `by` counts from the press, and the release comes at that same offset.
    void Drag(int x, int y, Vec2 by) {
        engine.events.PointerDown(0, CellAt(x, y));
        engine.events.PointerMove(0, CellAt(x, y) + by);
        engine.events.PointerUp(0, CellAt(x, y) + by);
    }
    void Tap(int x, int y) {
        engine.events.PointerDown(0, CellAt(x, y));
        engine.events.PointerUp(0, CellAt(x, y));
    }
    engine::Node* TopBg() const { return gc->m_topBg.Get(); }
    // Null as soon as a step is over, while gc->m_guideCtrl can hold the closed overlay until the
    // end of the frame.
    GuideCtrl* Overlay() const { return ShownGuide(*gc); }
};

// The tools' effects and the bring-ins, recorded; the calls of the level's start are kept.
struct ToolRecorder : test::RecordingSpecials {
    using RecordingSpecials::RecordingSpecials;
    int bringIns = 0;
    std::vector<std::string> applied;
    // Counted here without calling the base, so with this recorder a bring-in adds no entry to
    // `calls`.
    void BringInBoosters(GameControl&) override { ++bringIns; }
    void ApplyTool(GameControl&, int tool, int x, int y, bool) override {
        applied.push_back(std::to_string(tool) + " at " + std::to_string(x) + "," +
                          std::to_string(y));
    }
};

// The red on (2, 0) swapped up lines up with the reds on (0, 0) and (1, 0).
constexpr const char* kSwapStep = R"({"guideText": "Swap!", "showPoints": [[0, 0], [1, 0],
    [2, 0], [2, 1]], "swapPoints": [[2, 1], [2, 0]], "direction": 2, "kuangPos": [0, 200]})";

TEST_F(TutorialTest, ABoardStepTakesTouchesOnlyOnItsCellsThenFreesThemAll) {
    PutGuide(kPlainLevel, kSwapStep);
    ASSERT_TRUE(Start(kBoard, kPlainLevel));
    const auto board = Rows(*gc);
    engine::Node* role = gc->m_roleBg.Get();
    const engine::Vec3 roleWorld = role->WorldPosition();

    GuideCtrl* overlay = Overlay();
    ASSERT_NE(overlay, nullptr) << "the first step shows over the dealt board";
    EXPECT_TRUE(gc->GuideSwitch);
    // One hole for each of the step's four showPoints.
    EXPECT_EQ(overlay->HoleCount(), 4);
    EXPECT_FALSE(overlay->m_panel->raycastTarget) << "touches reach the pieces under the holes";
    // The step names (2, 1) first; the swap handed back runs from (2, 0) to (2, 1).
    EXPECT_EQ(GuidedSwap(*gc), (std::array<int, 4>{2, 0, 2, 1}));
    EXPECT_EQ(role->Parent(), gc->m_actionRoot->Parent()) << "the character above the mask";

    // Unmarked cells take no touch: a matching swap elsewhere, and a marked cell dragged
    // towards an unmarked one.
    for (auto [x, y, by] : {std::tuple{0, 1, Vec2{0, -40}}, std::tuple{2, 1, Vec2{40, 0}}}) {
        // (0, 1) is outside the step. (2, 1) belongs to it, but (3, 1) on its right does not.
        // Forty units are well past the drag threshold, so an unchanged board means the swap was
        // refused.
        Drag(x, y, by);
        engine.Run(0.5);
        EXPECT_EQ(Rows(*gc), board) << x << "," << y;
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(gc->IsGruideTouch(0, 1));
    EXPECT_TRUE(gc->IsGruideTouch(2, 1));
    EXPECT_TRUE(Overlay());

    // The step's swap, made from its upper cell: the red on (2, 1) goes down and the bottom row
    // starts R R R. No engine time passes before the next checks, so the step has to end with the
    // grid change and not with the slide.
    Drag(2, 1, {0, -40});
    EXPECT_FALSE(gc->GuideSwitch);
    EXPECT_FALSE(Overlay()) << "the step ends with its swap";
    EXPECT_TRUE(GuidedCells(*gc).empty());
    EXPECT_TRUE(gc->IsGruideTouch(0, 1));
    // Back as the scene has it: the top bar's first child, where it showed all along.
    EXPECT_EQ(role->Parent(), TopBg());
    EXPECT_EQ(role->SiblingIndex(), 0);
    EXPECT_TRUE(engine::Near(role->WorldPosition(), roleWorld));
    // The bring-ins are logged ahead of the match because the step ended at the swap, before this
    // slide did.
    engine.Run(0.5);
    // Past level 7 the end of the last step lets the held-back bring-ins come.
    EXPECT_EQ(calls, (CallLog{"BringInBoosters", "MatchObstacle", "DoClear(true)"}));
}

TEST_F(TutorialTest, TheAutoPlayPlaysTheGuidedSwapRatherThanItsBest) {
    // The best swap would line up five yellows; the tutorial wants the three reds below.
    PutGuide(kPlainLevel, kSwapStep);
    ASSERT_TRUE(Start(R"(
        G B Y G B
        Y Y B Y Y
        B G R B G
        R R Y G B )",
                      kPlainLevel));
    ASSERT_TRUE(gc->GuideSwitch);
    // Swapping the yellow on (2, 3) with the blue below it would fill row 2 with five yellows. The
    // guided swap marks three reds in the bottom row instead, so Marks tells which of the two was
    // played.
    AutoPlayMove(*gc);
    engine.Run(0.5);
    EXPECT_FALSE(gc->GuideSwitch);
    EXPECT_EQ(Marks(), Picture(".....\n.....\n.....\nxxx.."));
}

TEST_F(TutorialTest, ATapStepClosesOnATapAndPutsBackWhatItLifted) {
    PutGuide(kPlainLevel,
             R"({"guideText": "Hello", "isShowTap": true}, )" + std::string(kSwapStep));
    ASSERT_TRUE(Start(kBoard, kPlainLevel));
    GuideCtrl* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->m_panel->raycastTarget) << "the dark panel catches the tap";
    EXPECT_EQ(gc->m_roleBg->Parent(), gc->m_actionRoot->Parent());
    const auto board = Rows(*gc);
    Drag(0, 1, {0, -40});  // the panel takes it: no swap
    // One frame lets the closed overlay be destroyed, which the m_guideCtrl check below depends
    // on.
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(Rows(*gc), board);
    EXPECT_FALSE(Overlay()) << "a tap anywhere closed it";
    EXPECT_FALSE(gc->GuideSwitch);
    EXPECT_EQ(gc->m_roleBg->Parent(), TopBg());
    EXPECT_FALSE(gc->m_guideCtrl) << "destroyed at the end of the frame";

    // The next step comes with the next settled move, on a new overlay.
    EXPECT_TRUE(gc->ShowGuide());
    // ShowGuide was called by hand in place of a settled move. The four holes belong to the swap
    // step, which shows that the tap step is not repeated.
    ASSERT_TRUE(Overlay());
    EXPECT_EQ(Overlay()->HoleCount(), 4);
    EXPECT_TRUE(gc->GuideSwitch);
}

TEST_F(TutorialTest, AStepThePlayerCouldNotEndIsNotShown) {
    // In order: two cells that do not touch; the blue and green on row 1, whose swap lines up
    // nothing; a step with no swap, tap or tool to end it; and cells past the board's four
    // columns.
    const char* kFaulty[] = {
        R"({"guideText": "apart", "swapPoints": [[0, 0], [2, 0]]})",
        R"({"guideText": "no match", "swapPoints": [[0, 1], [1, 1]]})",
        R"({"guideText": "nothing to do", "showPoints": [[0, 0]]})",
        R"({"guideText": "off this board", "swapPoints": [[6, 0], [6, 1]]})",
    };
    for (const char* step : kFaulty) {
        SCOPED_TRACE(step);
        // A new recorder for each case lets bringIns count from 0.
        auto recorder = std::make_shared<ToolRecorder>(calls);
        GameControl::SetSpecialServices(recorder);
        // The guide is written for the number that Start then uses; the increment comes after, so
        // each case has a level and a guide file of its own.
        PutGuide(nextLevel, step);
        ASSERT_TRUE(Start(kBoard, nextLevel++));
        EXPECT_FALSE(gc->GuideSwitch);
        EXPECT_FALSE(Overlay());
        EXPECT_EQ(gc->m_guideStep, 2) << "past its only step";
        EXPECT_EQ(recorder->bringIns, 1) << "the bring-ins it held back come at once";
        EXPECT_TRUE(Logged("not shown"));
        // Without this a later case could pass on the message logged by an earlier one.
        logs.clear();
    }
}

TEST_F(TutorialTest, ALevelWithoutATutorialNeverRestrictsTouches) {
    ASSERT_TRUE(Start(kBoard, 31));
    EXPECT_FALSE(gc->ShowGuide());
    EXPECT_FALSE(gc->m_guideCtrl);
    EXPECT_FALSE(gc->GuideSwitch);
    // The swap that a guide asks for elsewhere, here as an ordinary drag: with no cell marked and
    // no step waiting, it goes through like any other match.
    Drag(2, 0, {0, 40});
    engine.Run(0.5);
    EXPECT_EQ(calls, (CallLog{"MatchObstacle", "DoClear(true)"}));
}

constexpr const char* kNineByNine = R"(
    G Y B G Y B G Y B
    B G R B G R B G R
    R Y G R Y G R Y G
    G B Y G B Y G B Y
    Y R B Y R B Y R B
    B G R B G R B G R
    R Y G R Y G R Y G
    G B Y G B Y G B Y
    Y R B Y R B Y R B )";

// Level 8 with its shipped tutorial, through the real button and cells: the offer shows at the
// start, the press arms the hammer, the next step marks one cell, and its free use leaves the
// save's count as it was, whatever the player owns.
TEST_F(TutorialTest, TheHammerLevelOffersItsToolFreeAboveTheMaskAndGivesItBack) {
    struct Case {
        const char* name;
        int owned;
        bool unlimited;
    };
    // The three saves differ in what a normal use would do to the count, so together they show
    // that the free use touches none of them.
    for (const Case& c : {Case{"one owned", 1, false}, Case{"none owned", 0, false},
                          Case{"in an unlimited period", 2, true}}) {
        SCOPED_TRACE(c.name);
        auto tools = std::make_shared<ToolRecorder>(calls);
        GameControl::SetSpecialServices(tools);
        // A reference into the one save manager: it has to be filled before Start and shows later
        // changes directly. Each case ends by setting it back to an empty Booster, so nothing is
        // carried into the next.
        core::Booster& saved = core::SaveManager::Instance().GetBooster(core::ItemType::Hammer);
        saved.num = c.owned;
        saved.isUnlimit = c.unlimited;
        saved.unlimitTime = core::Date::Now();
        saved.continueCount = c.unlimited ? 3600 : 0;
        ASSERT_TRUE(Start(kNineByNine, 8));

        GuideCtrl* overlay = Overlay();
        ASSERT_NE(overlay, nullptr) << "the offer shows at the level's start";
        EXPECT_TRUE(gc->GuideSwitch);
        EXPECT_EQ(tools->bringIns, 0) << "the bring-ins wait for the tutorial";
        engine::Node* hammer = gc->m_toolBtns[0].Get();
        // Taken while the button sits on the overlay and compared once it is back in the bar: it
        // must not jump on screen.
        const engine::Vec3 toolWorld = hammer->WorldPosition();
        EXPECT_EQ(hammer->Parent(), &overlay->node()) << "the button above the mask";
        EXPECT_TRUE(gc->m_toolFree[0]);
        EXPECT_TRUE(hammer->Find("freebg")->ActiveSelf());
        EXPECT_FALSE(gc->m_toolNumBgs[0]->ActiveSelf());
        EXPECT_EQ(OfferedToolButton(*gc), hammer);
        // The panel is in front of everything else and does not close on a tap.
        EXPECT_FALSE(engine.events.ClickNode(gc->m_toolBtns[1].Get()));
        EXPECT_TRUE(engine.events.ClickNode(&overlay->m_panel->node()));
        // A closed overlay would be gone by the end of this frame, so one still there shows that
        // the tap on the panel did nothing.
        engine.Frame(engine::Engine::kStep);
        ASSERT_TRUE(Overlay());

        // The press arms the hammer, even with none owned, and puts it back in the bar.
        ASSERT_TRUE(engine.events.ClickNode(hammer));
        // After this frame the offer's overlay is gone, and the one found below belongs to the
        // next step.
        engine.Frame(engine::Engine::kStep);
        EXPECT_EQ(gc->m_selectedTool, 0);
        EXPECT_TRUE(gc->ToolSwitch);
        EXPECT_EQ(hammer->Parent(), gc->m_toolBg.Get());
        EXPECT_EQ(hammer->SiblingIndex(), 0);
        EXPECT_TRUE(engine::Near(hammer->WorldPosition(), toolWorld));
        EXPECT_TRUE(hammer->Find("freebg")->ActiveSelf()) << "still free until it is used";
        ASSERT_TRUE(Overlay()) << "the next step";
        EXPECT_EQ(GuidedCells(*gc), (std::vector<std::pair<int, int>>{{4, 4}}));

        // A tap beside the marked cell does nothing; the marked cell takes the free hammer.
        Tap(3, 4);
        EXPECT_TRUE(tools->applied.empty());
        Tap(4, 4);
        EXPECT_EQ(tools->applied, (std::vector<std::string>{"0 at 4,4"}));
        // Checked on the save and on the level's own count. With none owned both must stay 0: a
        // use that was charged would give -1, and a gift left over would give 1.
        EXPECT_EQ(saved.num, c.owned) << "neither spent nor credited";
        EXPECT_EQ(gc->m_toolCounts[0], c.owned);
        EXPECT_FALSE(gc->m_toolFree[0]);
        EXPECT_FALSE(hammer->Find("freebg")->ActiveSelf());
        EXPECT_TRUE(gc->m_toolNumBgs[0]->ActiveSelf());
        EXPECT_FALSE(gc->GuideSwitch);
        EXPECT_FALSE(Overlay());
        EXPECT_EQ(tools->bringIns, 1) << "the tutorial's end lets the held-back bring-ins come";
        EXPECT_FALSE(gc->ShowGuide()) << "no step is left";
        saved = core::Booster{};
    }
}

// Level 19's offer of the dice: pressed, the dice's panel shows with an arrow at its shuffle
// button, which is what the tutorial then waits for; the free shuffle spends nothing and the
// arrow goes with it.
TEST_F(TutorialTest, TheDiceLevelWaitsForTheShuffleButtonAndTakesTheArrowAway) {
    auto tools = std::make_shared<ToolRecorder>(calls);
    GameControl::SetSpecialServices(tools);
    core::Booster& saved = core::SaveManager::Instance().GetBooster(core::ItemType::Dice);
    saved.num = 1;
    ASSERT_TRUE(Start(kNineByNine, 19));
    engine::Node* dice = gc->m_toolBtns[3].Get();
    // The offered tool and the button to press next are the same here. They part after the press,
    // when GuidedButton turns to the panel's shuffle button.
    ASSERT_EQ(OfferedToolButton(*gc), dice);
    EXPECT_EQ(GuidedButton(*gc), dice);

    ASSERT_TRUE(engine.events.ClickNode(dice));
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(gc->m_selectedTool, 3);
    EXPECT_FALSE(Overlay()) << "the panel itself guides";
    EXPECT_TRUE(gc->GuideSwitch);
    // The bring-ins come although the guide flag is still on: level 19 has no second step, only
    // the shuffle button left to wait for.
    EXPECT_EQ(tools->bringIns, 1) << "its only step is over";
    auto* panel = gc->m_toolPanel->GetComponent<ToolPanel>();
    ASSERT_TRUE(panel && panel->shuffleBtn);
    EXPECT_TRUE(gc->m_toolPanel->Find("jiantou"));
    EXPECT_EQ(GuidedButton(*gc), &panel->shuffleBtn->node());
    // The panel's own tap would disarm the dice; the tutorial leaves only the shuffle.
    EXPECT_FALSE(gc->m_toolPanel->GetComponent<engine::Button>()->IsInteractable());

    ASSERT_TRUE(engine.events.ClickNode(&panel->shuffleBtn->node()));
    // No cell was chosen for the dice, so its coordinates are 0,0.
    EXPECT_EQ(tools->applied, (std::vector<std::string>{"3 at 0,0"}));
    EXPECT_EQ(saved.num, 1) << "neither spent nor credited";
    EXPECT_FALSE(gc->GuideSwitch);
    EXPECT_FALSE(GuidedButton(*gc));
    // The arrow leaves the panel by the end of this frame. The panel's and the dice's own buttons
    // must take presses again, or the tool would stay locked after the tutorial.
    engine.Frame(engine::Engine::kStep);
    EXPECT_FALSE(gc->m_toolPanel->Find("jiantou")) << "a later dice panel shows no arrow";
    EXPECT_TRUE(gc->m_toolPanel->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_TRUE(dice->GetComponent<engine::Button>()->IsInteractable());
    saved = core::Booster{};
}

TEST(LiftedNodes, PutsEveryNodeBackAtItsIndexUnlessSomeoneMovedItSince) {
    engine::Engine engine;
    // An empty scene is enough, since lifting works on nodes alone.
    engine.scenes.Register("S", [](engine::Scene&) {});
    engine.scenes.Load("S");
    engine::Scene& scene = *engine.scenes.Active();
    engine::Node* parent = scene.CreateNode("parent");
    engine::Node* above = scene.CreateNode("above");
    engine::Node* elsewhere = scene.CreateNode("elsewhere");
    // A lifted node has to make up for this: under a parent scaled by 2 its local scale must be
    // 0.5 to keep a size of 1.
    above->localScale = engine::Vec3::All(2);
    engine::Node* a = parent->CreateChild("a");
    engine::Node* b = parent->CreateChild("b");
    engine::Node* c = parent->CreateChild("c");
    b->localPosition = {10, 20, 0};
    LiftedNodes lifted;
    // The children start at 0, 1 and 2, but with a gone b moves to 0, and c after it. Putting them
    // back at those indices in the order they were lifted would leave b before a, which the checks
    // on Child(0) and Child(1) rule out.
    lifted.Lift(a, above);
    lifted.Lift(b, above);
    lifted.Lift(c, above);
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_TRUE(engine::Near(b->WorldPosition(), engine::Vec3{10, 20, 0}));
    EXPECT_FLOAT_EQ(b->LossyScale().x, 1) << "the same size on screen under a scaled parent";
    // Stands for a move made by other code after the lift. RestoreAll must leave c there and still
    // forget it, so that the list ends empty.
    c->SetParent(elsewhere);
    lifted.RestoreAll();
    ASSERT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(parent->Child(0), a);
    EXPECT_EQ(parent->Child(1), b);
    EXPECT_EQ(b->localPosition, (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(b->localScale, engine::Vec3::One());
    EXPECT_EQ(c->Parent(), elsewhere);
    EXPECT_TRUE(lifted.Empty());
}

TEST(GuidePlan, EachLevelShowsItsKindOfStep) {
    using K = GuideStepKind;
    // Each entry is a level, a step counted from 0 and the expected plan. The number in a Tool
    // plan is the button's index: 0 is the hammer, 3 the dice. Level 8 goes through all three
    // stages: the tool, a board step, then nothing.
    const std::tuple<int, int, GuideStepPlan> kCases[] = {
        {1, 0, {K::Board}},    {1, 1, {K::Goal}},     {1, 5, {K::Board}},    {8, 0, {K::Tool, 0}},
        {8, 1, {K::Board}},    {8, 2, {K::Nothing}},  {14, 0, {K::Tool, 1}}, {17, 0, {K::Tool, 2}},
        {19, 0, {K::Tool, 3}}, {19, 1, {K::Nothing}}, {4, 0, {K::Board}},    {30, 3, {K::Board}},
    };
    for (const auto& [level, step, plan] : kCases)
        EXPECT_EQ(GuideStepFor(level, step), plan) << "level " << level << " step " << step;
}

TEST(GuideMask, TheShadeCoversTheAreaLessItsHolesWithoutOverlap) {
    // The corners are x0, y0, x1, y1, and the area is ten unit squares each way, which the loops
    // below visit one by one.
    const MaskRect area{0, 0, 10, 10};
    const std::vector<std::vector<MaskRect>> kHoles = {
        {},
        {{2, 2, 4, 4}},
        {{2, 2, 4, 4}, {4, 2, 6, 4}},      // side by side
        {{2, 2, 5, 5}, {4, 4, 7, 7}},      // overlapping
        {{-5, -5, 3, 3}, {8, 8, 20, 20}},  // past the edges
    };
    for (const auto& holes : kHoles) {
        SCOPED_TRACE(holes.size());
        const auto shade = ShadeRects(area, holes);
        // Every unit square's centre is shaded exactly once unless a hole covers it.
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                // The edges are whole numbers, so a centre such as (2.5, 2.5) never lies on one
                // and the strict comparisons leave no doubt. With the hole from 2 to 4 that centre
                // must be shaded 0 times and (4.5, 2.5) once; a count of 2 would mean that two
                // shade rectangles overlap.
                const float px = x + 0.5f, py = y + 0.5f;
                auto in = [&](const MaskRect& r) {
                    return px > r.x0 && px < r.x1 && py > r.y0 && py < r.y1;
                };
                const bool holed = std::any_of(holes.begin(), holes.end(), in);
                EXPECT_EQ(std::count_if(shade.begin(), shade.end(), in), holed ? 0 : 1)
                    << x << "," << y;
            }
    }
    // Without holes the result must be the area as one rectangle, not just some set of pieces that
    // covers it.
    EXPECT_EQ(ShadeRects(area, {}), (std::vector<MaskRect>{area}));
}

}  // namespace
