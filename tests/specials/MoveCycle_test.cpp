#include <gtest/gtest.h>

#include "SpecialsTest.h"
#include "level/Cage.h"
#include "level/Floor.h"
#include "level/LevelEnd.h"
#include "level/LevelEndTest.h"
#include "level/LevelProbes.h"

using namespace level;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

// Swapping (2, 0) with (3, 0) makes three reds at the bottom. The columns above them fall one
// cell; new pieces come in at the top row with the colours the setup layer gives each column
// (blue, red, red, green), and the two new reds with the red left at (3, 3) are the cascade.
MapData CascadeLevel() {
    MapData d = LevelFromPicture(R"(
        Y B G R
        B G P Y
        G P Y B
        R R B R )");
    for (auto [x, colour] : {std::pair{0, "3"}, {1, "1"}, {2, "1"}, {3, "4"}})
        d.objSetup.push_back({4, 0, 0, colour, x, 3});
    return d;
}

}  // namespace

TEST_F(SpecialsTest, AMatchClearsThePiecesFallTheNewOnesEnterAndTheCascadeRuns) {
    ASSERT_TRUE(Start(CascadeLevel()));
    engine.events.PointerDown(0, *CellCanvasPoint(*gc, 2, 0));
    engine.events.PointerMove(0, *CellCanvasPoint(*gc, 2, 0) + engine::Vec2{20, 0});
    engine.events.PointerUp(0, *CellCanvasPoint(*gc, 2, 0) + engine::Vec2{20, 0});
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(gc->ShowTipTime, 0);
    EXPECT_EQ(Rows(*gc), Picture(R"(
        B R R G
        Y B G Y
        B G P B
        G P Y B )"));
    EXPECT_EQ(gc->m_moveNum, 19);
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{4}) << "three reds, then three more";
    engine.Run(1.2);
    EXPECT_EQ(gc->m_targetCounts2, std::vector<int>{4}) << "once their icons have landed";
    EXPECT_EQ(gc->m_comboCount, 0);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const Element* p = At(x, y);
            ASSERT_TRUE(p);
            EXPECT_FALSE(p->m_falling || p->m_matching);
            EXPECT_TRUE(engine::Near(p->node().localPosition, gc->GetPoint(x, y)));
            EXPECT_TRUE(p->node().ActiveSelf());
        }
    // The obstacle steps of each pass (the once-per-move steps are the kinds' tests').
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DoObstacle"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "MatchObstacle"), 2);
}

TEST_F(SpecialsTest, OnTheFirstLevelsTouchStaysOffUntilTheBoardIsStill) {
    ASSERT_TRUE(Start(CascadeLevel(), 2));
    SwapElement(*gc, *At(2, 0), 3, 0);
    engine.Run(0.2);
    EXPECT_FALSE(gc->m_touchEnble);
    EXPECT_TRUE(gc->m_boardBusy);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_TRUE(gc->m_touchEnble);

    // A level that has ended keeps touch off through the settle step.
    ASSERT_TRUE(Start(CascadeLevel(), 2));
    SwapElement(*gc, *At(2, 0), 3, 0);
    engine.Run(0.2);
    gc->HoldTouch(GameControl::TouchHold::LevelEnd);
    engine.Run(3);
    EXPECT_FALSE(gc->m_boardBusy);
    EXPECT_FALSE(gc->m_touchEnble);
}

TEST_F(SpecialsTest, APlayerMaySwapPiecesThatAreNotFallingWhileTheBoardSettles) {
    // The second swap, (5, 0) up, makes three yellows on the right while the left settles.
    ASSERT_TRUE(Start(R"(
        G P Y B G Y B
        R R B R Y P Y )"));
    SwapElement(*gc, *At(2, 0), 3, 0);
    engine.Run(0.3);
    ASSERT_TRUE(gc->m_boardBusy);
    ASSERT_TRUE(gc->m_touchEnble);
    Element* pink = At(5, 0);
    SwapElement(*gc, *pink, 5, 1);
    engine.Run(0.2);
    EXPECT_EQ(gc->m_moveNum, 18);
    EXPECT_FALSE(At(4, 0)) << "its yellows are cleared";
    EXPECT_FALSE(At(6, 0));
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(gc->m_pendingFills, 0);
    EXPECT_FALSE(FindBoardMatches(*gc, false));
    for (int x = 0; x < gc->Row_InMap; ++x)
        for (int y = 0; y < gc->Col_InMap; ++y)
            EXPECT_TRUE(At(x, y)) << x << "," << y;
}

TEST_F(SpecialsTest, ASpecialBuiltByOneClearIsFiredByALaterOneOfTheSameMove) {
    // Dragging the propeller up completes four reds at the bottom, whose column rocket is
    // built on (2, 0) in the pass in which the propeller fires. The propeller aims at the one
    // floor, under the new rocket, and when it lands there the rocket fires down its column.
    // The grass floor of level 2 takes the match's hit and the landing's; a second floor unit
    // keeps the level open.
    MapData level = LevelFromPicture(R"(
        G Y B P G
        Y P R G Y
        R R F R G )");
    level.targets = {{7, 2}};
    level.objFloor.push_back({0, 0, 2, "", 2, 0});
    ASSERT_TRUE(Start(level));
    SwapTo(2, 0, 2, 1);
    engine::Ref<Element> rocket(At(2, 0));
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->m_specialType, Col_Clear);
    EXPECT_EQ(gc->m_flyingCount, 1);
    ASSERT_GE(RunUntil([this] { return gc->m_flyingCount == 0; }, 2), 0);
    EXPECT_FALSE(rocket.Alive()) << "fired where the propeller landed";
    for (int y = 0; y < 3; ++y)
        EXPECT_FALSE(At(2, y)) << "its column is cleared, row " << y;
    EXPECT_FALSE(gc->Floor_Arr[2][0]);
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{1});
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(SpecialsTest, AComboThatWinsTheLevelStillHarvestsToTheWinScreen) {
    // Two rockets swapped on the last move take the one red, which wins. The combination holds
    // touch until the board is still; the harvest then fires the propeller in the corner, whose
    // short fall settles while it flies, so only its landing's own fill empties the cell it
    // clears, and that fill runs only while touch is on.
    MapData level = LevelFromPicture(R"(
        F Y B P G Y
        Y P G B Y P
        B G Y P B G
        Y - | R Y B )");
    level.targets = {{1, 1}};
    level.move = 1;
    ASSERT_TRUE(Start(level));
    level::test::CallLog opened;
    level::ScreenServices::Install(std::make_shared<level::test::RecordingScreens>(opened));
    SwapTo(1, 0, 2, 0);
    ASSERT_GE(RunUntil([this] { return gc->m_levelWon; }, 3), 0);
    EXPECT_GE(RunUntil([&] { return !opened.empty(); }, 20), 0)
        << "the harvest stalled on:\n"
        << testing::PrintToString(Rows(*gc));
    EXPECT_EQ(opened, level::test::CallLog{"OpenWinLayer2"});
    EXPECT_EQ(level::CountSpecials(*gc), 0);
    for (int x = 0; x < gc->Row_InMap; ++x)
        for (int y = 0; y < gc->Col_InMap; ++y)
            EXPECT_TRUE(At(x, y)) << "the board is full, " << x << "," << y;
    level::ScreenServices::Install(nullptr);
}

TEST_F(SpecialsTest, TheHarvestLeavesCagedPiecesAloneAndReachesTheWinScreen) {
    // A caged rocket can never fire and a caged plain piece must not be made a special: the
    // harvest used to mark the caged rocket again and again and never open the win screen.
    MapData level = LevelFromPicture(R"(
        | Y B P G Y
        Y P G B Y P
        B G Y P B G
        G R R Y R B )");
    level.targets = {{1, 1}};
    level.move = 6;
    ASSERT_TRUE(Start(level));
    for (auto [x, y] : {std::pair{0, 3}, {1, 3}})
        gc->Cage_Arr[x][y] = gc->m_obstcaleRoot->CreateChild("Cage")->AddComponent<level::Cage>();
    engine::Ref<Element> cagedPlain(At(1, 3));
    level::test::CallLog opened;
    level::ScreenServices::Install(std::make_shared<level::test::RecordingScreens>(opened));
    SwapTo(3, 0, 4, 0);
    ASSERT_GE(RunUntil([this] { return gc->m_levelWon; }, 3), 0);
    EXPECT_GE(RunUntil([&] { return !opened.empty(); }, 30), 0)
        << "the harvest stalled on:\n"
        << testing::PrintToString(Rows(*gc));
    EXPECT_EQ(opened, level::test::CallLog{"OpenWinLayer2"});
    ASSERT_TRUE(At(0, 3));
    EXPECT_EQ(At(0, 3)->m_specialType, level::Col_Clear) << "still in its cage";
    ASSERT_TRUE(cagedPlain);
    EXPECT_EQ(cagedPlain->m_specialType, level::No_Clear);
    level::ScreenServices::Install(nullptr);
}
