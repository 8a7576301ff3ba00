/*
 * Checks how many hits a board cell is worth, which cells serve a goal type, which cells still
 * block, and where a propeller's pick lands. Each test builds a small board from a picture, writes
 * covers, obstacles or floors straight into the grids of gc, and calls the specials functions
 * directly. They share the budgets in FlyTarge_Arr: InitFlyTarget fills that grid, the blocker
 * listing reads it, and a pick, or the listing of a caged chick, uses it up. No test body runs the
 * engine, so what is asserted is the immediate effect of each call.
 */
#include "specials/FlyTargets.h"

#include <gtest/gtest.h>

#include <functional>

#include "SpecialsTest.h"
#include "level/Cage.h"
#include "level/Floor.h"
#include "level/Obstacle.h"
#include "specials/SpecialEffects.h"

using namespace level;
using specials::BoardCell;
using specials::CellList;
using specials::test::SpecialsTest;

namespace {

// The helpers hang their nodes on the roots of gc, so a level has to be started before any of them
// is called.
struct FlyTargetTest : SpecialsTest {
    // Returns the obstacle so that a test can set more on it, such as m_closing. Just the named
    // cell is written, so the obstacle stands on one cell whatever its kind.
    Obstacle* PutObstacle(int x, int y, int kind, int type = 0, int level = 1) {
        auto* o = gc->m_obstcaleRoot->CreateChild("Obstacle")->AddComponent<Obstacle>();
        o->m_kind = kind;
        o->m_type = type;
        o->m_level = level;
        gc->Obstacle_Arr[x][y] = o;
        return o;
    }
    void PutCage(int x, int y) {
        gc->Cage_Arr[x][y] = gc->m_obstcaleRoot->CreateChild("Cage")->AddComponent<Cage>();
    }
    void PutFloor(int x, int y, int level) {
        auto* f = gc->m_floorRoot->CreateChild("Floor")->AddComponent<Floor>();
        f->m_level = level;
        gc->Floor_Arr[x][y] = f;
    }
};

}  // namespace

TEST_F(FlyTargetTest, EachCellsBudgetIsTheHitsWhatStandsOnItCanTake) {
    ASSERT_TRUE(Start("R k R R\nY R Y R"));
    At(1, 1)->m_level = 3;
    PutObstacle(0, 0, 0, 0, 2);
    PutObstacle(1, 0, 0, 0, 4)->m_closing = true;
    PutFloor(2, 0, 2);
    gc->Rubber_Arr[2][0] = true;
    gc->Roof_Arr[3][0] = true;
    PutFloor(3, 1, 2);
    gc->Window_Arr[3][1] = 1;
    // A leftover budget on a plain cell: InitFlyTarget has to overwrite it with 0, not add to it.
    gc->FlyTarge_Arr[0][1] = 7;
    specials::InitFlyTarget(*gc);
    // Indexed [x][y], with y = 0 the bottom row. At (2, 0) the floor's two levels and the rubber's
    // one hit add up to 3, and the piece at (1, 1) gives its level, 3. A closed obstacle gives 0
    // despite its level of 4, and so does the floor under the curtain window at (3, 1).
    const int budgets[4][2] = {{2, 0}, {0, 3}, {3, 0}, {1, 0}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(gc->FlyTarge_Arr[x][y], budgets[x][y]) << x << "," << y;
}

TEST_F(FlyTargetTest, GoalCellsNameWhatServesEachGoal) {
    struct Case {
        const char* name;
        int type;
        std::function<void(GameControl&)> setUp;
        CellList cells;
    };
    // In the picture below, (1, 0) is the # and (2, 0) the dot. The # is in no list, while the dot
    // counts as an ordinary cell though it holds no piece. The expected cells run from the bottom
    // row up, left to right.
    const Case cases[] = {
        {"ordinary cells, with or without a piece",
         0,
         {},
         {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"pieces of the colour, of any kind",
         1,
         [](GameControl& g) { g.Element_Arr[1][1]->m_type = 1; },
         {{0, 1}, {1, 1}}},
        {"cells without grass",
         42,
         [](GameControl& g) { g.GrassBg_Arr[0][0] = true; },
         {{2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"never under a curtain window",
         0,
         [](GameControl& g) { g.Window_Arr[0][0] = 1; },
         {{2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"coins",
         17,
         [](GameControl& g) { g.Element_Arr[1][1]->m_kind = ElementKind::egg; },
         {{1, 1}}},
        {"a type no cell serves", 25, {}, {}},
    };
    // A new level for each case keeps one set-up from reaching the next. An empty setUp is skipped
    // because calling an empty std::function throws.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("R k G\nY # .", 0));
        if (c.setUp) c.setUp(*gc);
        EXPECT_EQ(specials::GetGoalCells(*gc, c.type), c.cells);
    }
}

TEST_F(FlyTargetTest, AChickIsHelpedDownItsColumn) {
    // The chick stands on top of column 1; below it a gap and two ordinary cells.
    ASSERT_TRUE(Start("R k G\nY # B\nG B R"));
    // The k at (1, 2) becomes the chick. Of the cells below it just (1, 0) is listed, since (1, 1)
    // is the gap.
    At(1, 2)->m_kind = ElementKind::bird;
    EXPECT_EQ(specials::GetGoalCells(*gc, 18), (CellList{{1, 0}})) << "the free cells below";
    PutObstacle(1, 0, 0);
    EXPECT_EQ(specials::GetDropPathCells(*gc, 1, 2), (CellList{{1, 0}})) << "what blocks it";
    // The mark alone takes the cell off the path, though its obstacle still stands there.
    gc->HitState_Arr[1][0] = GameControl::_Prepare_To_Clear_;
    EXPECT_EQ(specials::GetDropPathCells(*gc, 1, 2), (CellList{})) << "already hit this pass";

    PutCage(1, 2);
    // Set by hand, as InitFlyTarget is not called here. The listing below is not a plain read: it
    // returns the cage's cell and takes the budget from 1 to 0, so a second call would start from
    // other numbers.
    gc->FlyTarge_Arr[1][2] = 1;
    EXPECT_EQ(specials::GetGoalCells(*gc, 18), (CellList{{1, 2}})) << "a caged chick's own cell";
    EXPECT_EQ(gc->FlyTarge_Arr[1][2], 0) << "whose budget the listing uses";
    EXPECT_EQ(specials::GetGoalCells(*gc, 31), (CellList{})) << "a caged monster waits";
}

TEST_F(FlyTargetTest, BlockersAreWhatStillTakesHitsWithBudgetLeft) {
    struct Case {
        const char* name;
        std::function<void(FlyTargetTest&)> setUp;
        int budget;
        bool listed;
    };
    const Case cases[] = {
        {"a cage, whatever its budget", [](FlyTargetTest& t) { t.PutCage(0, 0); }, 0, true},
        {"a rubber cover with budget", [](FlyTargetTest& t) { t.gc->Rubber_Arr[0][0] = true; }, 1,
         true},
        {"a rubber cover without", [](FlyTargetTest& t) { t.gc->Rubber_Arr[0][0] = true; }, 0,
         false},
        {"a roof with budget", [](FlyTargetTest& t) { t.gc->Roof_Arr[0][0] = true; }, 1, true},
        {"an obstacle", [](FlyTargetTest& t) { t.PutObstacle(0, 0, 0); }, 1, true},
        {"a missile never", [](FlyTargetTest& t) { t.PutObstacle(0, 0, 7); }, 1, false},
        {"a bubble gun's body never", [](FlyTargetTest& t) { t.PutObstacle(0, 0, 13, 2); }, 1,
         false},
        {"a closed obstacle on a floor: the floor",
         [](FlyTargetTest& t) {
             // A closed obstacle adds no budget of its own, so it is the floor that makes this
             // cell a blocker.
             t.PutObstacle(0, 0, 0)->m_closing = true;
             t.PutFloor(0, 0, 1);
         },
         1, true},
        {"a kind piece", [](FlyTargetTest& t) { t.At(0, 0)->m_kind = ElementKind::vase; }, 1, true},
        {"a chick never", [](FlyTargetTest& t) { t.At(0, 0)->m_kind = ElementKind::bird; }, 1,
         false},
        {"a plain piece alone", {}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("R Y\nY R"));
        if (c.setUp) c.setUp(*this);
        // Written after the set-up instead of being computed, so that a case can pair a cover with
        // 0, or a plain piece with 5 where InitFlyTarget gives 0.
        gc->FlyTarge_Arr[0][0] = c.budget;
        EXPECT_EQ(specials::GetBlockerCells(*gc), (c.listed ? CellList{{0, 0}} : CellList{}));
    }
}

TEST_F(FlyTargetTest, APropellerAimsAtTheOpenGoalsAndSpreadsOverTheirCells) {
    struct Case {
        const char* name;
        std::vector<Target> goals;
        std::vector<int> left;
        int guideLevel;
        CellList from;  // every pick lands on one of these
    };
    // The yellows (type 2) stand at (1, 0) and (0, 1), the reds (type 1) at (0, 0) and (1, 1).
    // With both goals open a pick may land on any of the four; at guide level 4 the reds drop out
    // because the yellow goal comes first. In the last case the goal of type 20 finds no blocker,
    // which leaves the reds.
    const Case cases[] = {
        {"the cells of a colour goal", {{2, 3}}, {3}, 3, {{1, 0}, {0, 1}}},
        {"a met goal aims at nothing: any ordinary cell",
         {{2, 3}},
         {0},
         3,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"every open goal adds its cells",
         {{2, 3}, {1, 3}},
         {3, 3},
         3,
         {{1, 0}, {0, 1}, {0, 0}, {1, 1}}},
        {"level 4 aims at the first open goal only", {{2, 3}, {1, 3}}, {3, 3}, 4, {{1, 0}, {0, 1}}},
        {"another goal adds the blockers, none here",
         {{20, 3}, {1, 3}},
         {3, 3},
         3,
         {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture("Y R\nR Y");
        level.targets = c.goals;
        ASSERT_TRUE(Start(level));
        // Start takes the counts from the level's goals, so they are replaced after it. A 0 makes
        // a goal met without any unit being collected.
        gc->m_targetCounts = c.left;
        gc->m_guideLevel = c.guideLevel;
        // Eight picks over at most four cells: plain cells are not used up by a pick, so each call
        // must still find one.
        for (int i = 0; i < 8; ++i) {
            auto pick = specials::PickFlyTarget(*gc, false);
            ASSERT_TRUE(pick);
            EXPECT_NE(std::find(c.from.begin(), c.from.end(), *pick), c.from.end())
                << pick->x << "," << pick->y;
        }
    }
}

TEST_F(FlyTargetTest, APickUsesUpItsCellsBudgetSoTheNextGoesElsewhere) {
    MapData level = LevelFromPicture("k Y\nY k");
    level.targets = {{20, 2}};
    ASSERT_TRUE(Start(level));
    // Gives each k, at (1, 0) and (0, 1), its budget of one hit. The first pick takes its cell to
    // 0 and so off the blocker list, which leaves the second pick the other k.
    specials::InitFlyTarget(*gc);
    const auto first = specials::PickFlyTarget(*gc, false);
    const auto second = specials::PickFlyTarget(*gc, false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(gc->FlyTarge_Arr[first->x][first->y], 0);
    EXPECT_EQ(specials::GetBlockerCells(*gc), CellList{}) << "both used up";
}
