/*
 * Sets boards up from pictures and checks how pieces fall, slide and are replaced, and what the
 * board does once they have landed. DropAll moves the pieces in the grid at once and leaves each
 * one its steps in arrayOfPoint. FillBox also starts those steps and counts itself in
 * m_pendingFills until the longest fall is over. Then comes the settle step, which the last test
 * runs directly through AfterFall to see whether it clears, refills, waits or ends the move. The
 * calls log shows which steps were taken and in what order.
 */
#include "level/FallRefill.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "MoveTest.h"
#include "level/Cage.h"
#include "level/Obstacle.h"

using namespace level;
using engine::Vec2;
using level::test::MoveTest;
using level::test::Picture;

namespace {

// New pieces are green, so a picture states them.
MapData GreenSpawns(std::string_view picture) {
    MapData d = LevelFromPicture(picture);
    d.creators = {{4, 1}};
    // The goal has to be green too: a goal for a colour that no creator makes gets the level
    // refused as unreachable.
    d.targets = {{4, 10}};
    return d;
}

using Path = std::vector<Vec2>;
// y grows upwards, so one cell down is -1; a zero step is a pause of one beat.
const Vec2 kWait{0, 0}, kFall{0, -1};

}  // namespace

TEST_F(MoveTest, GravityFallsAcrossGapsSlidesAndEntersAtSpawnCells) {
    // An empty path states that the piece ending on that cell never moved. Cells left out of paths
    // are checked through the after picture alone.
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        std::map<std::pair<int, int>, Path> paths;  // by the cell the piece ends on
        std::function<void(GameControl&)> setUp = {};
    };
    // In the first case three new pieces enter from y = 4, just above the board. The first falls
    // three cells to y = 1, the second waits one step and falls to y = 2, and the third waits two
    // and falls to y = 3. In the case with closed cells the red piece slides left to (0,1); a
    // green one then falls into (1,2) and slides right to (2,1), and the next green waits for it
    // before it enters.
    const Case cases[] = {
        {"a column fills from the top, each new piece one step behind the one before",
         R"(. B
            . R
            . Y
            R G)",
         R"(G B
            G R
            G Y
            R G)",
         {{{0, 1}, {kFall, kFall, kFall}},
          {{0, 2}, {kWait, kFall, kFall}},
          {{0, 3}, {kWait, kWait, kFall}}}},
        {"a piece falls across a gap in one step",
         R"(R
            #
            #
            .)",
         R"(G
            #
            #
            R)",
         {{{0, 0}, {{0, -3}}}, {{0, 3}, {kFall}}}},
        {"over a gap onto a taken cell it stays and does not slide",
         R"(. R .
            . # .
            B Y B)",
         R"(G R G
            G # G
            B Y B)",
         {{{1, 2}, {}}}},
        {"over a gap that reaches the bottom it never moves", "R\n#", "R\n#", {{{0, 1}, {}}}},
        {"under closed cells pieces slide in, the left side first",
         R"(X R X
            . B .
            P Y P)",
         R"(X G X
            R B G
            P Y P)",
         {{{0, 1}, {{-1, -1}}}, {{2, 1}, {kFall, {1, -1}}}, {{1, 2}, {kWait, kFall}}}},
        {"item pieces fall straight but never slide",
         R"(X k X
            . B .
            P Y P)",
         R"(X k X
            . B .
            P Y P)",
         {{{1, 2}, {}}}},
        {"a spawn point feeds the cell below it",
         R"(B S B
            G . Y
            P . P)",
         R"(B S B
            G G Y
            P G P)",
         {{{1, 0}, {kFall, kFall}}, {{1, 1}, {kWait, kFall}}}},
        {"a jumping piece's cell stops the piece above and is not filled",
         "R\n.",
         "R\n.",
         {{{0, 1}, {}}},
         [](GameControl& g) { g.Jump_Arr[0][0] = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(GreenSpawns(c.before)));
        if (c.setUp) c.setUp(*gc);
        // DropAll does not start the falls, so the planned steps can still be read from
        // arrayOfPoint afterwards.
        DropAll(*gc);
        EXPECT_EQ(Rows(*gc), Picture(c.after));
        for (const auto& [cell, path] : c.paths) {
            const Element* p = At(cell.first, cell.second);
            ASSERT_TRUE(p) << cell.first << "," << cell.second;
            EXPECT_EQ(p->arrayOfPoint, path) << cell.first << "," << cell.second;
            // The piece's own position must agree with the grid: m_row is its x and m_col its y.
            EXPECT_EQ(p->m_row, cell.first);
            EXPECT_EQ(p->m_col, cell.second);
        }
    }
}

TEST_F(MoveTest, AFillWaitsForTheLongestFallBeforeItsSettleStep) {
    ASSERT_TRUE(Start(GreenSpawns(R"(
        . B
        . R
        . Y
        R G )")));
    FillBox(*gc);
    // The fill counts as pending as soon as it starts and is taken off again when its settle step
    // runs.
    EXPECT_EQ(gc->m_pendingFills, 1);
    Element* first = At(0, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->m_falling);
    // The last new piece waits 0.1 + 0.102 s and falls one cell in 0.2 s.
    engine.Run(0.39);
    // 0.39 s lies between the first piece's landing at 0.357 s and the last one's at 0.402 s; the
    // 0.03 s after it passes the later time.
    EXPECT_TRUE(calls.empty()) << "still falling";
    EXPECT_FALSE(first->m_falling) << "the first one fell three cells in 0.357 s";
    engine.Run(0.03);
    // Only landed pieces match: the three new greens are the next cascade.
    EXPECT_EQ(calls, (level::test::CallLog{"DoDuck", "MatchObstacle", "DoClear(true)"}));
    EXPECT_FALSE(first->m_falling);
    EXPECT_EQ(gc->m_pendingFills, 0);
    EXPECT_EQ(gc->m_comboCount, 1);

    // A fill with nothing to move settles on the next frame.
    ASSERT_TRUE(Start(GreenSpawns("R B\nY G")));
    calls.clear();
    FillBox(*gc);
    // Even with no fall to wait for, the settle step does not run inside FillBox itself, so the
    // log stays empty until a frame has passed.
    EXPECT_TRUE(calls.empty());
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(calls, (level::test::CallLog{"DoDuck"}));

    // The test for a cell to fill spawns into an empty spawn cell; the new piece waits there
    // and the next fill brings it down.
    ASSERT_TRUE(Start(GreenSpawns(". B\n. Y\nR G")));
    EXPECT_TRUE(HasCellToFill(*gc));
    EXPECT_EQ(Rows(*gc), Picture("G B\n. Y\nR G"));
    EXPECT_EQ(At(0, 2)->arrayOfPoint, Path{kFall});
    FillBox(*gc);
    // The waiting green has moved down to (0,1), and a second one has taken its place at the top.
    EXPECT_EQ(Rows(*gc), Picture("G B\nG Y\nR G"));
    EXPECT_EQ(At(0, 1)->arrayOfPoint, Path{}) << "its path is playing";
}

TEST_F(MoveTest, ABigPieceLandsOnlyWhereBothOfItsRowsTakeIt) {
    // A 2 x 2 piece over a gap row; the rows below the gap are where it would land.
    struct Case {
        const char* name;
        const char* board;
        std::function<void(GameControl&)> setUp;
        bool lands;
    };
    // Cages and obstacles are put straight into the grid of the running board, so each case can
    // block one chosen cell after the start.
    auto cage = [](GameControl& g, int x, int y) {
        engine::Node* n = g.m_obstcaleRoot->CreateChild("Cage");
        g.Cage_Arr[x][y] = n->AddComponent<Cage>();
    };
    auto obstacle = [](GameControl& g, int x, int y) {
        engine::Node* n = g.m_obstcaleRoot->CreateChild("Obstacle");
        g.Obstacle_Arr[x][y] = n->AddComponent<Obstacle>();
    };
    // In the boards with a gap, the gap is y = 2 and the landing rows are y = 1 (upper) and y = 0
    // (lower). Each blocked case closes a single cell, which is enough to hold the whole piece.
    const Case cases[] = {
        {"both rows free", ". .\n. .\n# #\n. .\n. .", {}, true},
        {"its upper landing row closed", ". .\n. .\n# #\nX .\n. .", {}, false},
        {"its upper landing row caged", ". .\n. .\n# #\n. .\n. .",
         [&](GameControl& g) { cage(g, 1, 1); }, false},
        {"an obstacle on its upper landing row", ". .\n. .\n# #\n. .\n. .",
         [&](GameControl& g) { obstacle(g, 0, 1); }, false},
        {"a piece that cannot fall on its upper landing row", ". .\n. .\n# #\n. R\n. .",
         [](GameControl& g) { g.Element_Arr[1][1]->m_jumping = true; }, false},
        {"its lower landing row closed", ". .\n. .\n# #\n. .\nX .", {}, false},
        {"one row down without a gap", ". .\n. .\n. .", {}, true},
        {"one row down onto a caged cell", ". .\n. .\n. .", [&](GameControl& g) { cage(g, 0, 0); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData d = LevelFromPicture(c.board);
        ASSERT_TRUE(Start(d));
        // With five rows this is 3: the piece covers y = 3 and 4 and has to fall three cells to
        // reach y = 0 and 1. With three rows it is 1, and the fall is one cell.
        const int bottom = gc->Col_InMap - 2;  // the piece fills the two top rows
        Element* duck = gc->NewPieceView(0, bottom);
        duck->InitKind(0, bottom, ElementKind::jellyDuck, 1, 1, "element/JellyDuck");
        // A big piece is a single element that all four of its cells refer to.
        for (int x : {0, 1})
            for (int y : {bottom, bottom + 1})
                gc->Element_Arr[x][y] = duck;
        // m_col of a big piece names the upper of its two rows, which is why it reads 1 after
        // landing on rows 0 and 1.
        duck->m_col = bottom + 1;
        if (c.setUp) c.setUp(*gc);
        // A copy of the grid from before the fall; a piece that cannot land must leave both
        // columns exactly as they were.
        const Grid<engine::Ref<Element>> before = gc->Element_Arr;

        DropAll(*gc);
        if (!c.lands) {
            for (int x : {0, 1})
                for (int y = 0; y < gc->Col_InMap; ++y)
                    EXPECT_EQ(gc->Element_Arr[x][y], before[x][y]) << x << "," << y;
            EXPECT_TRUE(duck->arrayOfPoint.empty());
            continue;
        }
        // It lands on rows 0 and 1, whatever it crossed, and leaves its old cells empty.
        for (int x : {0, 1})
            for (int y = 0; y < gc->Col_InMap; ++y)
                EXPECT_EQ(gc->Element_Arr[x][y].Get() == duck, y <= 1) << x << "," << y;
        EXPECT_EQ(duck->m_col, 1);
        EXPECT_EQ(duck->arrayOfPoint, (Path{{0, static_cast<float>(-bottom)}}));
    }
}

TEST_F(MoveTest, TheSettleStepTakesTheFirstStepThatApplies) {
    using level::test::CallLog;
    using Hold = GameControl::TouchHold;
    // Each case names the calls the settle step makes and the state it leaves behind.
    struct Case {
        const char* name;
        const char* board;
        std::function<void(MoveTest&)> setUp;
        CallLog calls;
        int combo;      // the cascade number afterwards, from 2
        bool touchOn;   // the early levels' hold ends
        bool moveOver;  // board free, hint timer 0
    };
    // A match wins over an empty cell on the same board, and an empty cell is filled before DoDuck
    // is even called. The cascade number goes from 2 to 3 on a match, stays 2 while a refill or
    // leaving pieces keep the move going, and drops to 0 in the other cases.
    const Case cases[] = {
        {"a match is the next cascade, before any refill",
         "R R R\n. B Y",
         {},
         {"DoDuck", "MatchObstacle", "DoClear(true)"},
         3,
         false,
         false},
        {"an empty cell is filled before walking pieces leave",
         ". B Y\nY G B",
         {},
         {},
         2,
         false,
         false},
        {"walking pieces leaving hold the move",
         "R B Y\nY G B",
         [](MoveTest& t) { t.specials->duckCollects = true; },
         {"DoDuck"},
         2,
         false,
         false},
        {"a flight in the air hands touch back but waits",
         "R B Y\nY G B",
         [](MoveTest& t) { t.gc->m_flyingCount = 1; },
         {"DoDuck"},
         0,
         true,
         false},
        {"another fill still waiting hands touch back but waits",
         "R B Y\nY G B",
         [](MoveTest& t) { t.gc->m_pendingFills = 2; },
         {"DoDuck"},
         0,
         true,
         false},
        {"a long animation hands touch back but waits",
         "R B Y\nY G B",
         [](MoveTest& t) { t.gc->m_holdSettle = true; },
         {"DoDuck"},
         0,
         true,
         false},
        {"pending bring-ins are placed",
         "R B Y\nY G B",
         [](MoveTest& t) {
             // With room for them the bring-ins are placed and touch stays off.
             t.gc->bringCount = 1;
             t.specials->roomForBringIns = true;
         },
         {"DoDuck", "BringInBoosters"},
         0,
         false,
         false},
        {"bring-ins without room wait for the next move, which needs touch",
         "R B R\nY R B",
         [](MoveTest& t) {
             t.gc->bringCount = 1;
             // This hold is added to the early level's, so touch coming back shows that both have
             // ended.
             t.gc->HoldTouch(Hold::BringIns);
         },
         {"DoDuck"},
         0,
         true,
         true},
        {"otherwise the move is over", "R B R\nY R B", {}, {"DoDuck"}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(GreenSpawns(c.board)));
        // Both switches are turned off for each case, so that one case's setting does not reach
        // the next.
        specials->duckCollects = false;
        specials->roomForBringIns = false;
        // A common start in which each change can be seen: one fill about to settle, the board
        // busy, the second cascade, a hint timer that is not 0, and touch held.
        gc->m_pendingFills = 1;
        gc->m_boardBusy = true;
        gc->m_comboCount = 2;
        gc->ShowTipTime = 100;
        gc->HoldTouch(Hold::EarlyLevel);
        if (c.setUp) c.setUp(*this);
        // Starting the board and setting the case up may log calls too; from here the log holds
        // those of AfterFall alone.
        calls.clear();
        AfterFall(*gc);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(gc->m_comboCount, c.combo);
        EXPECT_EQ(gc->m_boardBusy, !c.moveOver);
        EXPECT_EQ(gc->ShowTipTime, c.moveOver ? 0 : 100);
        EXPECT_EQ(gc->m_touchEnble, c.touchOn);
    }

    // Touch after a busy and a still board: each reason ends when its own cause does.
    ASSERT_TRUE(Start(GreenSpawns("R B R\nY R B")));
    // Touch is on only while no reason holds it. The three rounds show that a hold ends with its
    // own cause: the combination's survives a busy board and ends on a still one, and the level
    // end's survives both.
    gc->HoldTouch(Hold::Combination);
    gc->m_holdSettle = true;
    gc->m_pendingFills = 1;
    AfterFall(*gc);
    EXPECT_FALSE(gc->m_touchEnble) << "a combination still playing keeps touch off";
    gc->m_holdSettle = false;
    // A settle step uses up one pending fill, so the count is put back to 1 before each further
    // call.
    gc->m_pendingFills = 1;
    AfterFall(*gc);
    EXPECT_TRUE(gc->m_touchEnble) << "the still board ends the combination's hold";
    gc->HoldTouch(Hold::LevelEnd);
    gc->m_pendingFills = 1;
    AfterFall(*gc);
    EXPECT_FALSE(gc->m_touchEnble) << "the end of the level outlives the move";

    // A combination that spends the last move: the still board ends its hold as it ends the
    // level, so the continue's own release gives the player the board back.
    ASSERT_TRUE(Start(GreenSpawns("R B R\nY R B")));
    gc->HoldTouch(Hold::Combination);
    // No moves are left and the goal of ten greens is still open, so the settle step ends the
    // level and takes the LevelEnd hold.
    gc->m_moveNum = 0;
    gc->m_pendingFills = 1;
    AfterFall(*gc);
    EXPECT_TRUE(gc->TouchHeld(Hold::LevelEnd)) << "out of moves with the goal open";
    EXPECT_FALSE(gc->TouchHeld(Hold::Combination));
    gc->ReleaseTouch(Hold::LevelEnd);
    // Touch is back after this one release, so no other hold was left behind.
    EXPECT_TRUE(gc->m_touchEnble);
}
