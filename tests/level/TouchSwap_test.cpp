/*
 * Drives swaps and taps through pointer events or direct calls to SwapElement, and checks the
 * grid, the pieces' places, the move count and the recorded calls. A drag past the threshold picks
 * a direction, GetElementByDirection finds the target cell, and the swap changes the grid at once
 * while the pieces slide. The move is spent and the match sent on only when that slide ends, so
 * the tests step the engine in short runs to look before and after it. Swaps that match nothing
 * slide back for free. The reasons for holding touch off are checked to act independently.
 */
#include "level/TouchSwap.h"

#include <gtest/gtest.h>

#include <functional>

#include "MoveTest.h"
#include "core/GameGlobals.h"
#include "level/Cage.h"
#include "level/FallRefill.h"
#include "level/Obstacle.h"

using namespace level;
using engine::Vec2;
using level::test::CallLog;
using level::test::MoveTest;
using level::test::Picture;
using Hold = GameControl::TouchHold;

namespace {

struct TouchTest : MoveTest {
    // AutoTest is a static that outlives the fixture. Resetting it here also covers a test left
    // early by a failed ASSERT.
    ~TouchTest() override { core::GameGlobals::AutoTest = false; }

    // Dereferenced unchecked: the level must be started and the cell must have a canvas point.
    Vec2 CellAt(int x, int y) const { return *CellCanvasPoint(*gc, x, y); }
    // A press on the cell and a pointer moved through `moves` (canvas units from the press).
    void Drag(int x, int y, std::initializer_list<Vec2> moves) {
        const Vec2 at = CellAt(x, y);
        engine.events.PointerDown(0, at);
        for (Vec2 m : moves)
            engine.events.PointerMove(0, at + m);
        // The release comes at the last offset, so `moves` must hold at least one entry. Offsets
        // count from the press, not from the move before.
        engine.events.PointerUp(0, at + *(moves.end() - 1));
    }
    // No move comes between down and up, so no drag can start.
    void Tap(int x, int y) {
        engine.events.PointerDown(0, CellAt(x, y));
        engine.events.PointerUp(0, CellAt(x, y));
    }
    // Compares the node with the point of the cell the grid holds it in, which catches a piece
    // that is right in the grid but wrong on screen. The cell must not be empty.
    bool AtItsCell(int x, int y) const {
        return engine::Near(At(x, y)->node().localPosition, gc->GetPoint(x, y));
    }
};

// A swap of (2, 0) up makes the bottom row red.
constexpr const char* kOneMatch = R"(
    B G R
    R R Y )";

}  // namespace

TEST(TouchSwap, DragDirection) {
    using D = SwipeDirection;
    // The limit is strict: 10 gives nothing, 10.5 a direction. The longer axis wins and a tie goes
    // to the vertical one, so (-11, 11) is Up while (12, 11.9) is Right.
    const std::pair<Vec2, std::optional<D>> cases[] = {
        {{10, 0}, std::nullopt}, {{0, -10}, std::nullopt}, {{10.5f, 0}, D::Right},
        {{-10.5f, 3}, D::Left},  {{4, 10.5f}, D::Up},      {{-3, -12}, D::Down},
        {{-11, 11}, D::Up},      {{11, -11}, D::Down},     {{12, 11.9f}, D::Right},
    };
    for (const auto& [delta, dir] : cases)
        EXPECT_EQ(DragDirection(delta), dir) << delta.x << "," << delta.y;
}

TEST_F(TouchTest, ADragPastTenUnitsSwapsAndTheMoveIsCountedWhenTheSlideEnds) {
    ASSERT_TRUE(Start(kOneMatch));
    Element* yellow = At(2, 0);
    Element* red = At(2, 1);
    const Vec2 at = CellAt(2, 0);
    engine.events.PointerDown(0, at);
    engine.events.PointerMove(0, at + Vec2{0, 10});
    EXPECT_EQ(At(2, 0), yellow) << "ten units are not enough";
    engine.events.PointerMove(0, at + Vec2{0, 10.5f});
    EXPECT_EQ(At(2, 0), red) << "the grid changes at once";
    EXPECT_EQ(At(2, 1), yellow);
    EXPECT_EQ(yellow->m_col, 1);
    EXPECT_TRUE(yellow->m_dragDone);
    EXPECT_TRUE(gc->m_game_swaping);
    // Now 30 across beats 10.5 up, so a fresh reading of this drag would say Right. The press has
    // already been used, which m_dragDone records.
    engine.events.PointerMove(0, at + Vec2{30, 10.5f});
    engine.events.PointerUp(0, at + Vec2{30, 10.5f});
    EXPECT_EQ(At(2, 1), yellow) << "one press swaps once";

    engine.Run(0.1);
    EXPECT_EQ(gc->m_moveNum, 20);
    EXPECT_TRUE(calls.empty());
    // The first 0.1 s ended in mid-slide; this one reaches the end, where the move is taken and
    // the match handled.
    engine.Run(0.1);
    EXPECT_EQ(gc->m_moveNum, 19);
    EXPECT_EQ(calls, (CallLog{"MatchObstacle", "DoClear(true)"}));
    // With the red down and the yellow up the bottom row reads R R R, and just those three are
    // marked.
    EXPECT_EQ(Marks(), Picture("...\nxxx"));
    EXPECT_EQ(gc->m_comboCount, 1);
    EXPECT_TRUE(AtItsCell(2, 0));
    EXPECT_TRUE(AtItsCell(2, 1));
    EXPECT_FALSE(yellow->m_swaping);
    EXPECT_TRUE(gc->m_touchEnble) << "a swap does not take touch away";
}

TEST_F(TouchTest, ASwapWithoutAMatchSlidesBackAndCostsNothing) {
    // Exchanging (0, 0) and (1, 0) turns the bottom row R Y Y into Y R Y, which matches nothing.
    ASSERT_TRUE(Start("B G R\nR Y Y"));
    Element* a = At(0, 0);
    Element* b = At(1, 0);
    SwapElement(*gc, *a, 1, 0);
    EXPECT_EQ(At(0, 0), a) << "both pieces are back in the grid at once";
    EXPECT_EQ(At(1, 0), b);
    EXPECT_FALSE(gc->m_game_swaping);
    EXPECT_FALSE(a->m_swaping);
    // Only the picture still moves: at 0.18 s the piece is close to the neighbour's cell, and by
    // 0.38 s it is home again.
    engine.Run(0.18);
    EXPECT_TRUE(engine::Near(a->node().localPosition, gc->GetPoint(1, 0), 1));
    engine.Run(0.2);
    EXPECT_TRUE(AtItsCell(0, 0));
    EXPECT_TRUE(AtItsCell(1, 0));
    EXPECT_EQ(gc->m_moveNum, 20);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(gc->m_touchEnble);
}

// The player may swap while the board settles, so a fall can start on a piece whose slide or
// shake is still under way; it must still land on its cell (it stayed half a cell off, out of
// every later swap, and the level stalled).
TEST_F(TouchTest, AFallStartingWhileAPieceSlidesOrShakesLandsItOnItsCell) {
    const std::pair<const char*, std::function<void(GameControl&)>> cases[] = {
        {"a swap sliding back", [](GameControl& g) { SwapElement(g, *g.Element_Arr[0][1], 1, 1); }},
        {"a refused drag's shake",
         [](GameControl& g) { NotSwapAction(g, g.Element_Arr[0][1].Get(), SwipeDirection::Up); }},
    };
    // Both cases set the piece at (0, 1) in motion. The move kept on the right is the red at (2,
    // 1) going up to join the reds at (3, 2) and (4, 2).
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        // Columns 2 to 4 keep a move, so the settle step does not shuffle.
        ASSERT_TRUE(Start("B G Y R R\nR Y R G B\nG B G Y G"));
        start(*gc);
        engine.Run(0.1);
        // Emptying the bottom cells while the motion runs makes the pieces above them fall, the
        // moving one included. Each node is destroyed before its entry is cleared, because the
        // entry is the way to reach it.
        for (int x : {0, 1}) {
            gc->Element_Arr[x][0]->node().Destroy();
            gc->Element_Arr[x][0] = {};
        }
        FillBox(*gc);
        engine.Run(2);
        // All three rows are checked, so the pieces that refill the top count as well as those
        // that fell.
        for (int x : {0, 1})
            for (int y : {0, 1, 2}) {
                ASSERT_TRUE(At(x, y)) << x << "," << y;
                EXPECT_TRUE(AtItsCell(x, y)) << x << "," << y;
            }
    }
}

TEST_F(TouchTest, ASwapSlidingBackHandsTouchBackOnlyIfNothingElseHoldsIt) {
    for (Hold why : {Hold::Combination, Hold::BringIns, Hold::EarlyLevel, Hold::LevelEnd}) {
        SCOPED_TRACE(static_cast<unsigned>(why));
        ASSERT_TRUE(Start("B G R\nR Y Y"));
        SwapElement(*gc, *At(0, 0), 1, 0);
        engine.Run(0.1);
        // Taken in mid-slide: when the slide ends it must not give touch back over this hold.
        gc->HoldTouch(why);
        engine.Run(0.4);
        EXPECT_FALSE(gc->m_touchEnble);
        // Holds are kept by reason and not counted. With Combination, releasing it leaves LevelEnd
        // holding, so touch stays off. When `why` is LevelEnd itself, this second hold adds
        // nothing and one release frees touch.
        gc->HoldTouch(Hold::LevelEnd);
        gc->ReleaseTouch(why);
        EXPECT_EQ(gc->m_touchEnble, why == Hold::LevelEnd) << "each reason is its own";
        gc->ReleaseTouch(Hold::LevelEnd);
        EXPECT_TRUE(gc->m_touchEnble);
    }
}

TEST_F(TouchTest, OnlyAFreeOrdinaryNeighbourTakesPartInASwap) {
    struct Case {
        const char* name;
        std::function<void(GameControl&)> change;  // applied to the right neighbour (2, 1)
        bool target;
    };
    // Looks the piece up when called, since each case deals a new board.
    auto right = [](GameControl& g) { return g.Element_Arr[2][1].Get(); };
    const Case cases[] = {
        {"a plain neighbour", {}, true},
        {"an empty ordinary cell",
         [&](GameControl& g) {
             right(g)->node().Destroy();
             g.Element_Arr[2][1] = {};
         },
         true},
        {"an obstacle",
         [](GameControl& g) {
             g.Obstacle_Arr[2][1] = g.m_obstcaleRoot->CreateChild("o")->AddComponent<Obstacle>();
         },
         false},
        {"a cage",
         [](GameControl& g) {
             g.Cage_Arr[2][1] = g.m_obstcaleRoot->CreateChild("c")->AddComponent<Cage>();
         },
         false},
        {"a rubber cover", [](GameControl& g) { g.Rubber_Arr[2][1] = true; }, false},
        {"a curtain window", [](GameControl& g) { g.Window_Arr[2][1] = 1; }, false},
        {"a roof", [](GameControl& g) { g.Roof_Arr[2][1] = true; }, false},
        {"a jumping piece on its way", [](GameControl& g) { g.Jump_Arr[2][1] = 1; }, false},
        {"a gap", [](GameControl& g) { g.Board_Arr[2][1] = kCellGap; }, false},
        {"a closed cell", [](GameControl& g) { g.Board_Arr[2][1] = kCellClosed; }, false},
        {"a falling piece", [&](GameControl& g) { right(g)->m_falling = true; }, false},
        {"a piece being removed", [&](GameControl& g) { right(g)->m_removing = true; }, false},
        {"a big piece", [&](GameControl& g) { right(g)->m_kind = ElementKind::jellyDuck; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("B G R\nR Y B\nY B Y"));
        // The plain case carries an empty function, and calling that would throw.
        if (c.change) c.change(*gc);
        // The answer is a cell and not a piece, which is how an empty ordinary cell can be a
        // target.
        auto target = GetElementByDirection(*gc, *At(1, 1), SwipeDirection::Right);
        EXPECT_EQ(target.has_value(), c.target);
        if (target) {
            EXPECT_EQ(std::pair(target->x, target->y), std::pair(2, 1));
        }
    }
    // This is still the last case's board. Only (2, 1) was changed on it, so these two border
    // pieces are ordinary and it is the edge that refuses them.
    EXPECT_FALSE(GetElementByDirection(*gc, *At(0, 1), SwipeDirection::Left)) << "the edge";
    EXPECT_FALSE(GetElementByDirection(*gc, *At(1, 2), SwipeDirection::Up));

    // A drag towards a cell that cannot take part shakes the piece and swaps nothing.
    Element* piece = At(0, 1);
    // Column 0 has no neighbour on its left, so 20 units that way are a clear drag without a
    // target. At 0.16 s the shake has the piece off its cell; by 0.36 s place and scale must be as
    // before.
    Drag(0, 1, {{-20, 0}});
    EXPECT_TRUE(Logged("notSwapAction"));
    EXPECT_EQ(At(0, 1), piece);
    engine.Run(0.16);
    EXPECT_FALSE(AtItsCell(0, 1));
    engine.Run(0.2);
    EXPECT_TRUE(AtItsCell(0, 1));
    EXPECT_TRUE(engine::Near(piece->node().localScale, engine::Vec3::One()));
    EXPECT_EQ(gc->m_moveNum, 20);
}

TEST_F(TouchTest, SpecialsSwapAndFireOnTheirOwn) {
    struct Case {
        const char* name;
        const char* board;
        int x, y, tx, ty;  // the dragged piece and its target cell
        int movesLeft;     // before the swap
        bool accepted;
    };
    // A rocket goes into an empty cell or swaps with a kind piece, while a light ball is refused
    // in both cases. With no move left a special swap is refused too, but a swap that makes a
    // match still goes through.
    const Case cases[] = {
        {"a rocket into an empty cell", "| .\nB Y", 0, 1, 1, 1, 20, true},
        {"a light ball into an empty cell", "L .\nB Y", 0, 1, 1, 1, 20, false},
        {"a rocket with a kind piece", "| k\nB Y", 0, 1, 1, 1, 20, true},
        {"a light ball with a kind piece", "L k\nB Y", 0, 1, 1, 1, 20, false},
        {"a special swap with no move left", "| .\nB Y", 0, 1, 1, 1, 0, false},
        {"a match with no move left", "B G R\nR R Y", 2, 0, 2, 1, 0, true},
        {"a match on the last move", "B G R\nR R Y", 2, 0, 2, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        gc->m_moveNum = c.movesLeft;
        Element* piece = At(c.x, c.y);
        SwapElement(*gc, *piece, c.tx, c.ty);
        // Long enough for a refused piece to slide out and back, so either outcome is final when
        // it is checked.
        engine.Run(0.4);
        EXPECT_EQ(At(c.tx, c.ty) == piece, c.accepted);
        EXPECT_EQ(gc->m_moveNum, c.movesLeft - (c.accepted ? 1 : 0));
        EXPECT_EQ(calls.empty(), !c.accepted);
        calls.clear();
    }
}

TEST_F(TouchTest, ATapFiresASpecialAndCostsAMove) {
    struct Case {
        const char* name;
        const char* board;
        bool autoPlay;
        bool fires;
    };
    // A light ball needs a free plain piece on the board: with only kind pieces around it, the tap
    // does nothing and costs nothing. Automatic play does not make a tap free, unlike the swap at
    // the end of this test.
    const Case cases[] = {
        {"a rocket", "| R\nB Y", false, true},
        {"a rocket under the test mode's automatic play", "| R\nB Y", true, true},
        {"a light ball with a plain piece on the board", "L R\nk k", false, true},
        {"a light ball with no free plain piece", "L k\nk k", false, false},
        {"a plain piece", "R | \nB Y", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        core::GameGlobals::AutoTest = c.autoPlay;
        // Leaves only the tap's own calls to compare.
        calls.clear();
        Tap(0, 1);
        EXPECT_EQ(At(0, 1)->m_matching, c.fires);
        EXPECT_EQ(gc->m_moveNum, c.fires ? 19 : 20);
        EXPECT_EQ(gc->m_game_swaping, c.fires);
        // A tap goes straight to DoClear, without the MatchObstacle call that a matching swap
        // makes first.
        EXPECT_EQ(calls, c.fires ? CallLog{"DoClear(true)"} : CallLog{});
    }

    // The automatic play swaps without spending the move.
    ASSERT_TRUE(Start(kOneMatch));
    core::GameGlobals::AutoTest = true;
    SwapElement(*gc, *At(2, 0), 2, 1);
    engine.Run(0.2);
    EXPECT_EQ(gc->m_moveNum, 20);
    EXPECT_EQ(calls.back(), "DoClear(true)");
}

TEST_F(TouchTest, TouchIsRefusedWhileItIsOffAToolIsArmedOrATutorialStepWaits) {
    ASSERT_TRUE(Start(kOneMatch));
    Element* yellow = At(2, 0);
    gc->HoldTouch(Hold::LevelEnd);
    // The same 20 units up do swap at the end of this test, so a yellow that stays put shows a
    // refusal and not a drag that was too short.
    Drag(2, 0, {{0, 20}});
    EXPECT_EQ(At(2, 0), yellow);
    gc->ReleaseTouch(Hold::LevelEnd);
    gc->ToolSwitch = true;
    Drag(2, 0, {{0, 20}});
    EXPECT_EQ(At(2, 0), yellow);
    gc->ToolSwitch = false;

    // A tutorial step lets only its own cells swap, and ends with that swap.
    gc->GuideSwitch = true;
    // Marks the dragged cell and one beside it but not the target (2, 1): one marked end is not
    // enough for a swap.
    gc->Guide_Arr[2][0] = gc->Guide_Arr[1][0] = 1;
    Drag(2, 0, {{0, 20}});
    EXPECT_EQ(At(2, 0), yellow) << "the cell above is not part of the step";
    EXPECT_FALSE(Logged("notSwapAction"));
    // The direct call is refused as well, so the guide's limit does not rest on the touch input
    // alone.
    SwapElement(*gc, *At(2, 0), 2, 1);
    EXPECT_EQ(At(2, 0), yellow);
    gc->Guide_Arr[2][1] = 1;
    Drag(2, 0, {{0, 20}});
    EXPECT_EQ(At(2, 1), yellow);
    EXPECT_FALSE(gc->GuideSwitch);
    EXPECT_EQ(gc->Guide_Arr[2][0], 0);
    EXPECT_EQ(gc->Guide_Arr[2][1], 0);
    // Only the two swapped cells lose their marks; this one keeps its own although the step is
    // over.
    EXPECT_EQ(gc->Guide_Arr[1][0], 1);
}

TEST_F(TouchTest, EarlyLevelsAndPendingBringInsKeepTouchOffAfterAMove) {
    struct Case {
        const char* name;
        int level;
        int moves;
        int bringCount;
        Hold held;
        bool touchOff;
    };
    // `moves` is the count before the swap, so 20 becomes the 19 in the name. On level 3 touch is
    // held with 19 left but no longer with 18.
    const Case cases[] = {
        {"level 3 with 19 moves left", 3, 20, 0, Hold::EarlyLevel, true},
        {"level 3 with 18 moves left", 3, 19, 0, Hold::EarlyLevel, false},
        {"level 6 with 19 moves left", 0, 20, 0, Hold::EarlyLevel, false},
        {"bring-ins still to place", 0, 20, 1, Hold::BringIns, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(LevelFromPicture(kOneMatch), c.level));
        gc->m_moveNum = c.moves;
        gc->bringCount = c.bringCount;
        SwapElement(*gc, *At(2, 0), 2, 1);
        EXPECT_TRUE(gc->m_touchEnble) << "not before the slide ends";
        engine.Run(0.2);
        EXPECT_EQ(gc->m_touchEnble, !c.touchOff);
        // Asks for the reason itself, since touch could also be off for another one.
        EXPECT_EQ(gc->TouchHeld(c.held), c.touchOff);
    }
}
