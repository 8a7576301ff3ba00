/*
 * Follows a unit handed to CollectTarget: which goal, curtain window, missile or wall counter
 * takes it, and what changes when its icon lands. Each goal has two counts. m_targetCounts changes
 * within the call and decides the win, while m_targetCounts2 and its label wait for the icon if
 * the unit has one. Tests therefore assert the first count, let engine time pass with Land, Run or
 * RunUntil, and then assert the second.
 */
#include "specials/GoalCollection.h"

#include <gtest/gtest.h>

#include "SpecialsTest.h"
#include "engine/ui/Text.h"
#include "level/CurtainWindow.h"
#include "level/LevelEnd.h"
#include "level/MissileObs.h"
#include "level/Obstacle.h"

using namespace level;
using specials::CollectTarget;
using specials::test::SpecialsTest;

namespace {

// Obstacle views as the obstacle family will draw them: a shown count that drops when a unit
// lands, and the launch recorded.
struct TestMissile : MissileObs {
    // A count, not a flag, so that a test also notices a second launch.
    int launches = 0;
    // Drops the shown count as the unit lands; m_curNum has already dropped inside CollectTarget.
    void SetTarget() override { m_num -= 1; }
    void DoMissile() override { ++launches; }
};
// Records the call alone, which is enough to tell when the toaster is told to close.
struct TestToaster : Obstacle {
    bool closed = false;
    void CloseToaster() override { closed = true; }
};

struct GoalTest : SpecialsTest {
    // A level of plain pieces with these goals.
    void StartWith(std::vector<Target> goals) {
        // No two neighbours share a colour, so no match clears by itself while the engine runs and
        // adds units the test did not send.
        MapData level = LevelFromPicture("R Y B G\nY B G R\nB G R Y");
        level.targets = std::move(goals);
        ASSERT_TRUE(Start(level));
    }
    std::string Shown(int a) const {
        return gc->m_targeText[a]->GetComponent<engine::Text>()->text;
    }
    // The index is the goal's place in the list given to StartWith.
    bool Ticked(int a) const { return gc->m_targetBox[a]->Find("Gou")->ActiveSelf(); }
    // Lands every flight in the air.
    void Land() { engine.Run(1.5); }
};

}  // namespace

TEST_F(GoalTest, TheRemainingCountDropsAtOnceAndTheShownCountWhenTheIconLands) {
    StartWith({{1, 2}});
    EXPECT_TRUE(CollectTarget(*gc, 0, 2, 1));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{1});
    EXPECT_EQ(gc->m_targetCounts2, std::vector<int>{2});
    EXPECT_EQ(Shown(0), "2");
    // Without a pause the icon lands after 0.3 + 0.67 = 0.97 s, with the longest one after 1.07 s.
    // The bounds below accept 0.94 to 1.11 s.
    const double landed = RunUntil([this] { return gc->m_targetCounts2[0] == 1; }, 2);
    // A pause of up to 0.1 s, the hop of 0.3 s and the arc of 0.7 - 0.015 x 2 s.
    EXPECT_GT(landed, 0.3 + 0.67 - 0.03);
    EXPECT_LT(landed, 0.1 + 0.3 + 0.67 + 0.04);
    EXPECT_EQ(Shown(0), "1");
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(CollectTarget(*gc, 1, 2, 1));
    Land();
    EXPECT_TRUE(Ticked(0)) << "the met goal shows its tick";
    EXPECT_FALSE(gc->m_targeText[0]->ActiveSelf());
}

TEST_F(GoalTest, UnitsGoToTheFirstOpenGoalOfTheirTypeAndAMetGoalTakesNoMore) {
    // Blue, red, blue. The first blue unit meets goal 0, and the next two pass over it and the red
    // goal to goal 2: {1, 1, 2} becomes {0, 1, 2}, {0, 1, 1}, {0, 1, 0}. A fourth finds no open
    // blue goal.
    StartWith({{3, 1}, {1, 1}, {3, 2}});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(CollectTarget(*gc, 0, 0, 3));
    EXPECT_EQ(gc->m_targetCounts, (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(CollectTarget(*gc, 0, 0, 3)) << "every blue goal is met";
    EXPECT_FALSE(CollectTarget(*gc, 0, 0, 2)) << "no yellow goal";
    Land();
    EXPECT_EQ(gc->m_targetCounts2, (std::vector<int>{0, 1, 0}));
}

TEST_F(GoalTest, ACoinGoalCountsUpWithoutEnd) {
    // A count of 0 would mean a met goal for another type. A coin goal starts there and each unit
    // adds one, so it neither refuses units nor wins the level here.
    StartWith({{17, 0}});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(CollectTarget(*gc, 0, 0, 17));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{3});
    Land();
    EXPECT_EQ(gc->m_targetCounts2, std::vector<int>{3});
    EXPECT_FALSE(gc->m_isWin);
}

TEST_F(GoalTest, TheLastUnitOfTheLastOpenGoalWinsTheLevelBeforeItsIconLands) {
    StartWith({{1, 1}, {6, 1}});
    EXPECT_TRUE(CollectTarget(*gc, 0, 2, 1));
    EXPECT_FALSE(gc->m_isWin);
    EXPECT_TRUE(CollectTarget(*gc, 0, 0, 6));
    // The counts are {0, 0} while the red icon is still in the air, so the win cannot depend on
    // the shown counts, which stand at {1, 0}.
    EXPECT_TRUE(gc->m_isWin);
    EXPECT_EQ(gc->m_targetCounts2, (std::vector<int>{1, 0})) << "a box unit has no icon";
    EXPECT_TRUE(Ticked(1));
}

TEST_F(GoalTest, AGoalThatCanStillGrowWaitsForItsTick) {
    struct Case {
        int type;
        int growerKind;  // a piece of this kind on the board lets the goal grow again
        bool ticked;
    };
    // The grower has to fit the goal: a flower holds back the tick of types 7 and 27 but not of 14
    // or 8, and type 14 waits for a honey bottle instead.
    const Case cases[] = {
        {7, ElementKind::flower, false},       {27, ElementKind::flower, false},
        {14, ElementKind::honeyBottle, false}, {14, ElementKind::flower, true},
        {8, ElementKind::flower, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StartWith({{c.type, 1}});
        At(0, 0)->m_kind = c.growerKind;
        EXPECT_TRUE(CollectTarget(*gc, 1, 1, c.type));
        // No Land before this: units of these types have no icon, so the shown count drops within
        // the call.
        EXPECT_EQ(gc->m_targetCounts2, std::vector<int>{0});
        EXPECT_EQ(Ticked(0), c.ticked);
    }
}

TEST_F(GoalTest, ACurtainWindowTakesTheUnitsOfItsColourThatItStillWants) {
    StartWith({{2, 5}});
    // The 1 in both cells is the index under which m_windowList holds the window.
    gc->Window_Arr[3][0] = gc->Window_Arr[3][1] = 1;
    auto* window = gc->m_obstcaleRoot->CreateChild("Window")->AddComponent<CurtainWindow>();
    window->Init("RED:2:1:2");  // two reds
    gc->m_windowList[1] = window;
    const size_t views = gc->m_targetRoot->ChildCount();

    EXPECT_FALSE(CollectTarget(*gc, 0, 2, 3)) << "blue is neither its colour nor a goal's";
    // The result tells whether a goal took the unit, not whether the window did: the window goes
    // from 2 to 1 although the call returns false.
    EXPECT_FALSE(CollectTarget(*gc, 0, 2, 1)) << "no red goal, yet the window takes it";
    EXPECT_EQ(window->m_curNum, 1);
    EXPECT_GT(gc->m_targetRoot->ChildCount(), views) << "its icon flies to the lock";
    EXPECT_FALSE(CollectTarget(*gc, 0, 1, 1));
    EXPECT_EQ(window->m_curNum, 0);
    EXPECT_FALSE(CollectTarget(*gc, 0, 0, 1));
    EXPECT_EQ(window->m_curNum, 0) << "wanting none, it takes no more";
    engine.Run(1.5);
    EXPECT_EQ(gc->m_targetRoot->ChildCount(), views) << "every icon has landed";
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{5});
    // The lock's count dropped as each unit landed, and the last one opened the window.
    EXPECT_EQ(window->m_num, 0);
    EXPECT_TRUE(window->m_closed);
    // The window's cells are freed after it opens, so they get another second before they are
    // checked.
    engine.Run(1);
    EXPECT_EQ(gc->Window_Arr[3][0], 0);
    EXPECT_EQ(gc->Window_Arr[3][1], 0);
}

TEST_F(GoalTest, AMissileLoadedByItsLastUnitFliesWhenThatUnitLands) {
    StartWith({{1, 5}});
    auto* missile = gc->m_obstcaleRoot->CreateChild("Missile")->AddComponent<TestMissile>();
    missile->Init(3, 2, 1);
    missile->SetDirection(1, 1);
    gc->m_missileList.push_back(missile);

    EXPECT_TRUE(CollectTarget(*gc, 0, 2, 1)) << "the goal takes the unit too";
    EXPECT_EQ(missile->m_curNum, 0);
    // The launch waits for the icon, and m_flyingCount stays at 1 meanwhile, so the board can tell
    // that something is still to come.
    EXPECT_EQ(gc->m_flyingCount, 1);
    EXPECT_EQ(missile->launches, 0);
    ASSERT_GE(RunUntil([this] { return gc->m_flyingCount == 0; }, 2), 0);
    EXPECT_EQ(missile->launches, 1);
    EXPECT_FALSE(CollectTarget(*gc, 0, 2, 2)) << "another colour is not its own";
}

TEST_F(GoalTest, AMissileGoneBeforeItsLastUnitLandsStillEndsTheFlight) {
    StartWith({{1, 5}});
    auto* missile = gc->m_obstcaleRoot->CreateChild("Missile")->AddComponent<TestMissile>();
    missile->Init(3, 2, 1);
    missile->SetDirection(1, 1);
    gc->m_missileList.push_back(missile);
    CollectTarget(*gc, 0, 2, 1);
    // The view goes while its unit is in the air and is still in m_missileList. The landing has to
    // bring m_flyingCount back to 0 all the same, or whatever waits for that count would wait on.
    missile->node().Destroy();
    ASSERT_GE(RunUntil([this] { return gc->m_flyingCount == 0; }, 2), 0);
}

TEST_F(GoalTest, InWallModeUnitsGoToTheWallCounter) {
    StartWith({{1, 5}});
    gc->m_isWallMode = true;
    gc->m_wallLeft = 4;
    EXPECT_TRUE(CollectTarget(*gc, 0, 2, 1));
    // The wall's counter and the goal's remaining count both drop by one for the same unit; just
    // the shown count is left alone.
    EXPECT_EQ(gc->m_wallLeft, 3);
    Land();
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{4});
    EXPECT_EQ(gc->m_targetCounts2, std::vector<int>{5}) << "the hidden goal box stays";
}

TEST_F(GoalTest, ToastersCloseASecondAfterTheirGoalIsMet) {
    StartWith({{9, 2}});
    auto* toaster = gc->m_obstcaleRoot->CreateChild("Toaster")->AddComponent<TestToaster>();
    toaster->m_kind = toaster->m_type = 1;
    gc->Obstacle_Arr[3][2] = toaster;
    CollectTarget(*gc, 3, 2, 9);
    // Longer than the one second of the delay, with one of two units collected: if the first unit
    // started the closing, it would show here.
    engine.Run(1.2);
    EXPECT_FALSE(toaster->closed);
    CollectTarget(*gc, 3, 2, 9);
    // Counted from the unit that meets the goal, the checks come at 0.9 s and 1.1 s, on either
    // side of the one second.
    engine.Run(0.9);
    EXPECT_FALSE(toaster->closed);
    engine.Run(0.2);
    EXPECT_TRUE(toaster->closed);
}

TEST_F(GoalTest, TheWinTestReadsTheRemainingCounts) {
    struct Case {
        std::vector<Target> goals;
        std::vector<int> left;
        int moves;
        bool won;
    };
    // A level with a coin goal is won when the moves run out: the third case wins with three reds
    // still open, while the fourth has two moves left and is not won yet.
    const Case cases[] = {
        {{{1, 3}, {2, 3}}, {0, 0}, 5, true},
        {{{1, 3}, {2, 3}}, {0, 1}, 5, false},
        {{{17, 0}, {1, 3}}, {9, 3}, 0, true},
        {{{17, 0}}, {9}, 2, false},
    };
    for (const Case& c : cases) {
        StartWith(c.goals);
        gc->m_targetCounts = c.left;
        gc->m_moveNum = c.moves;
        EXPECT_EQ(level::CheckWin(*gc), c.won);
    }
}
