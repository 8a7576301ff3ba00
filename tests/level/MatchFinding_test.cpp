/*
 * Checks how matches are found and marked on small boards drawn as text. Each test starts a level
 * from a picture through the MoveTest fixture, calls the finder functions on its GameControl and
 * reads the outcome back from the pieces' fields, mostly as a picture of marks. The case tables
 * run in one loop, with SCOPED_TRACE naming the failing row. Marks stay on the pieces after a
 * marking call, so a case either starts a fresh board or resets the marks before it checks again.
 */
#include "level/MatchFinding.h"

#include <gtest/gtest.h>

#include <functional>

#include "MoveTest.h"

using namespace level;
using level::test::MoveTest;
using level::test::Picture;

namespace {

// One row of the shape table. Cells count from the bottom left, so y = 0 is the last line of a
// picture: in "R\nR\nR\nR" the checked cell (0, 2) is the second line from the top, which is where
// its marks show the '-'.
struct Shape {
    const char* name;
    const char* board;
    int x, y;  // the checked cell
    const char* marks;
};

// Marks: 'x' marked, 'o' merging, a special's letter where it is built.
const Shape kShapes[] = {
    {"a run of three marks it and builds nothing", R"(
        B Y B
        R R R )",
     1, 0, R"(
        . . .
        x x x )"},
    {"a run of four along x builds a column rocket", "R R R R", 1, 0, "o | o o"},
    {"a run of four along y builds a row rocket", "R\nR\nR\nR", 0, 2, "o\n-\no\no"},
    {"a run of five builds a light ball", "R R R R R", 0, 0, "L o o o o"},
    {"five along y with four along x: a light ball from the y run", R"(
        . . R . .
        . . R . .
        R R R R B
        . . R . .
        . . R . . )",
     2, 2, R"(
        . . o . .
        . . o . .
        x x L x .
        . . o . .
        . . o . . )"},
    {"five along x with three along y: a light ball, not TNT", R"(
        . . R . .
        . . R . .
        R R R R R )",
     2, 0, R"(
        . . x . .
        . . x . .
        o o L o o )"},
    {"two runs of three meeting at a corner build TNT", R"(
        R . .
        R . .
        R R R )",
     0, 0, R"(
        o . .
        o . .
        T o o )"},
    {"a T of three and three builds TNT", R"(
        R R R
        . R .
        . R . )",
     1, 2, R"(
        o T o
        . o .
        . o . )"},
    {"runs of four along both axes build TNT", R"(
        . R . .
        . R . .
        R R R R
        . R . . )",
     1, 1, R"(
        . o . .
        . o . .
        o T o o
        . o . . )"},
    {"a square builds a propeller", "R R\nR R", 0, 0, "o o\nF o"},
    {"a run of three with a square builds a propeller", R"(
        R R .
        R R R )",
     0, 0, R"(
        o o .
        F o x )"},
    {"a run of four holding a square: a column rocket, the square merging too", R"(
        R R . .
        R R R R )",
     0, 0, R"(
        o o . .
        | o o o )"},
};

}  // namespace

TEST_F(MoveTest, MatchShapesRecordTheirSpecialAndItsCell) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(Start(s.board));
        EXPECT_TRUE(CheckMatchAt(*gc, s.x, s.y, false));
        // The check without mark has to come first: it must find the shape and still leave a board
        // of dots only, which is also the clean state the marking check below starts from.
        for (const std::string& row : Marks())
            EXPECT_EQ(row.find_first_not_of('.'), std::string::npos) << "a check without mark";
        EXPECT_TRUE(CheckMatchAt(*gc, s.x, s.y, true));
        EXPECT_EQ(Marks(), Picture(s.marks));
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y) {
                // Merging pieces remember the cell they merge into. In the run of five checked at
                // (0, 0), the four 'o' pieces must all hold (0, 0), whatever their own distance
                // from it.
                Element* p = At(x, y);
                if (p && p->m_combining) {
                    EXPECT_EQ(p->m_combineVec, engine::Vec2(s.x, s.y)) << x << "," << y;
                }
            }
    }
}

TEST_F(MoveTest, ABoardScanBuildsAtTheFirstCellThatSeesTheWholeShape) {
    ASSERT_TRUE(Start(R"(
        R . . . . .
        R . . . . .
        R . . . . .
        R . G G G G )"));
    // The plain scan runs before the marking one, since pieces already merging are not checked
    // again. The marking scan finds both runs yet answers false, so its result can be read only
    // from the marks: the column's special lands on its top cell (0, 3), the row's on its left end
    // (2, 0).
    EXPECT_TRUE(FindBoardMatches(*gc, false));
    EXPECT_FALSE(FindBoardMatches(*gc, true)) << "a marking scan answers false";
    EXPECT_EQ(Marks(), Picture(R"(
        - . . . . .
        o . . . . .
        o . . . . .
        o . | o o o )"));
    EXPECT_FALSE(CheckMatchIfFree(*gc, 0, 0, false)) << "a merging piece is not checked again";
}

TEST_F(MoveTest, CoveredBusyAndOtherPiecesBreakRuns) {
    struct Case {
        const char* name;
        const char* board;
        std::function<void(GameControl&)> change;  // applied to the middle cell (1, 0)
        bool startsNone = true;                    // the middle piece starts no run either
    };
    // Looks the piece up at the time of the call, because each case starts a new board and a
    // pointer taken earlier would belong to the previous one.
    auto piece = [](GameControl& g) { return g.Element_Arr[1][0].Get(); };
    const Case cases[] = {
        {"a kind piece", "R k R", {}},
        {"a special", "R - R", {}},
        {"another colour", "R Y R", {}},
        {"a rubber cover", "R R R", [](GameControl& g) { g.Rubber_Arr[1][0] = true; }},
        {"a roof", "R R R", [](GameControl& g) { g.Roof_Arr[1][0] = true; }},
        {"a curtain window", "R R R", [](GameControl& g) { g.Window_Arr[1][0] = 1; }},
        {"a falling piece", "R R R", [&](GameControl& g) { piece(g)->m_falling = true; }},
        {"a jumping piece", "R R R", [&](GameControl& g) { piece(g)->m_jumping = true; }},
        {"a colouring piece", "R R R", [&](GameControl& g) { piece(g)->m_coloring = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        if (c.change) c.change(*gc);
        EXPECT_FALSE(CheckMatchAt(*gc, 0, 0, false));
        EXPECT_FALSE(CheckMatchAt(*gc, 2, 0, false));
        // Both end cells must fail in every case, but the scan also checks from the middle. A
        // colouring piece is not counted by its neighbours, yet a check that starts on it still
        // finds the run of three, so that case alone expects true here.
        EXPECT_EQ(FindBoardMatches(*gc, false), !c.startsNone);
    }

    // The same board untouched matches, and the counts see exactly the free pieces.
    ASSERT_TRUE(Start("R R R . Y"));
    EXPECT_TRUE(CheckMatchAt(*gc, 0, 0, false));
    // The count includes the starting cell: from (2, 0) it takes in cells 2, 1 and 0 and gives 3,
    // while a piece with no equal neighbour gives 1 and an empty cell 0.
    EXPECT_EQ(CountRunX(*gc, 2, 0, false, false), 3);
    EXPECT_EQ(CountRunX(*gc, 3, 0, false, false), 0) << "an empty cell";
    EXPECT_EQ(CountRunY(*gc, 4, 0, false, false), 1) << "a lone piece";
}

TEST_F(MoveTest, ASwapFiresTheFirstSpecialButALightBallNeedsAPlainOrSpecialPartner) {
    ASSERT_TRUE(Start("| L k R - ."));
    Element* rocket = At(0, 0);
    Element* ball = At(1, 0);
    Element* vase = At(2, 0);
    Element* plain = At(3, 0);
    Element* rowRocket = At(4, 0);
    struct Case {
        const char* name;
        Element* a;
        Element* b;
        bool fires;
        Element* marked;
    };
    // When a pair fires, the mark goes to the special and never to its partner, whichever side the
    // special is on. The plain pair is played by one piece passed twice.
    const Case cases[] = {
        {"a rocket with a kind piece", rocket, vase, true, rocket},
        {"a rocket into an empty cell", rocket, nullptr, true, rocket},
        {"a plain piece with a rocket", plain, rowRocket, true, rowRocket},
        {"a light ball with a kind piece", ball, vase, false, nullptr},
        {"a light ball into an empty cell", ball, nullptr, false, nullptr},
        {"a light ball with a plain piece", ball, plain, true, ball},
        {"two plain pieces", plain, plain, false, nullptr},
        {"nothing", nullptr, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the same pieces, so a mark left by the previous case would spoil the
        // next.
        for (Element* p : {rocket, ball, vase, plain, rowRocket})
            p->m_matching = false;
        EXPECT_EQ(MatchSpical(c.a, c.b, false), c.fires);
        for (Element* p : {rocket, ball, vase, plain, rowRocket})
            EXPECT_FALSE(p->m_matching);
        EXPECT_EQ(MatchSpical(c.a, c.b, true), c.fires);
        // A case that does not fire has a null marked piece, which equals none of the five, so
        // this then demands that all stay unmarked.
        for (Element* p : {rocket, ball, vase, plain, rowRocket})
            EXPECT_EQ(p->m_matching, p == c.marked);
    }
}
