#include "specials/Combinations.h"

#include <gtest/gtest.h>

#include "SpecialsTest.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "level/FallRefill.h"
#include "level/LevelProbes.h"
#include "level/TouchSwap.h"

using namespace level;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

struct Combination {
    const char* name;
    const char* board;
    int x, y, x2, y2;  // the swap
    double delay;      // from the swap to the combination's pass
    const char* after;
};

const Combination kCombinations[] = {
    {"rocket + rocket: the row and the column through the dragged one", R"(
        B G Y P B
        Y P G B Y
        G - | Y G
        P Y B G P )",
     1, 1, 2, 1, 0, R"(
        B G . P B
        Y P . B Y
        . . . . .
        P Y . G P )"},
    {"TNT + rocket at the edge: the rows and columns on the board", R"(
        B G Y P
        Y P G B
        G B P Y
        T - B G )",
     1, 0, 0, 0, 0.6, R"(
        . . Y P
        . . G B
        . . . .
        . . . . )"},
    {"TNT + TNT: four cells in every direction", R"(
        B G Y P B G Y
        T T G B Y P B
        G B P Y G B P )",
     1, 1, 0, 1, 1, R"(
        . . . . . G Y
        . . . . . P B
        . . . . . B P )"},
    {"light ball + light ball: the whole board", R"(
        B G Y
        L L G
        G B P )",
     0, 1, 1, 1, 2.5, R"(
        . . .
        . . .
        . . . )"},
    {"light ball + plain piece: every free piece of its colour, itself included", R"(
        R G Y R
        L R G B
        G B R P )",
     0, 1, 1, 1, 4 * 0.05 + 1, R"(
        . G Y .
        . . G B
        G B . P )"},
};

}  // namespace

TEST_F(SpecialsTest, EachCombinationClearsItsReachAfterItsTime) {
    for (const Combination& c : kCombinations) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        SwapTo(c.x, c.y, c.x2, c.y2);
        EXPECT_FALSE(gc->m_touchEnble) << "touch is off while it plays";
        const double pass = RunUntil([this] { return gc->m_boardBusy; }, 4);
        EXPECT_NEAR(pass, c.delay, 0.04);
        EXPECT_EQ(Rows(*gc), Picture(c.after));
        ASSERT_TRUE(RunUntilStill());
    }
}

TEST_F(SpecialsTest, APropellerCarryingATntExplodesWhereItLands) {
    // The one yellow is the goal; chicks, which hits do not clear, keep the swap's columns
    // from spilling over.
    MapData level = LevelFromPicture(R"(
        c c c G B P G
        c c c B P Y B
        c c c P G B P
        c c c G B P G
        c c c B P G B
        F T c P G B P )");
    level.targets = {{2, 20}};  // the level goes on
    ASSERT_TRUE(Start(level));
    SwapTo(0, 0, 1, 0);
    EXPECT_EQ(gc->m_flyingCount, 1);
    ASSERT_GE(RunUntil([this] { return gc->m_flyingCount == 0; }, 2), 0);
    const char* around[] = {"c....", "c....", "c....", "c....", "cBPGB", "cPGBP"};
    const auto rows = Rows(*gc);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows[i].substr(2), around[i]) << "row " << 5 - i;
    ASSERT_TRUE(RunUntilStill());
}

// A propeller dragged onto a rocket strips both of their types; its flight's reach, around the
// propeller's cell, takes the rocket beside it. A second touch while the pair still slid used
// to move one of them on: the combination then came down around a cell the rocket no longer
// stood next to, and the rocket stayed on the board for ever, typeless and hidden, refusing
// every swap.
TEST_F(SpecialsTest, APairStillSlidingIntoItsCombinationTakesNoSecondTouch) {
    struct Touch {
        const char* name;
        int x, y;   // the piece touched while the pair slides
        float dx;   // the drag's run in canvas units; 0 for a tap
    };
    const Touch touches[] = {
        {"the propeller dragged on", 1, 0, 40},
        {"a piece dragged onto the propeller", 2, 0, -40},
        {"a tap on the rocket", 0, 0, 0},
    };
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.name);
        MapData level = LevelFromPicture(R"(
            B G Y P
            Y P G B
            F - R Y )");
        level.targets = {{2, 20}};  // the level goes on
        ASSERT_TRUE(Start(level));
        const int moves = gc->m_moveNum;
        engine::Ref<Element> propeller(At(0, 0)), rocket(At(1, 0));
        const engine::Vec2 from = *CellCanvasPoint(*gc, 0, 0);
        PressPiece(*gc, *propeller, from);
        DragPiece(*gc, *propeller, from + engine::Vec2{40, 0});
        ASSERT_EQ(At(1, 0), propeller.Get());
        engine.Frame(engine::Engine::kStep);
        ASSERT_TRUE(propeller->m_swaping && rocket->m_swaping) << "the pair still slides";

        Element& touched = *At(t.x, t.y);
        const engine::Vec2 at = *CellCanvasPoint(*gc, t.x, t.y);
        PressPiece(*gc, touched, at);
        if (t.dx != 0)
            DragPiece(*gc, touched, at + engine::Vec2{t.dx, 0});
        else
            TapPiece(*gc, touched);
        EXPECT_EQ(At(1, 0), propeller.Get());
        EXPECT_EQ(At(0, 0), rocket.Get());
        EXPECT_FALSE(rocket->m_matching) << "the rocket has not fired";

        ASSERT_TRUE(RunUntilStill());
        EXPECT_EQ(gc->m_moveNum, moves - 1) << "one move";
        EXPECT_FALSE(rocket) << "the combination took the rocket";
        EXPECT_EQ(level::test::SpentSpecials(*gc), "");
    }
}

// Two TNTs strip each other of their type at once and blow a second later. A second move's fall
// in that second pulled the partner down out of the 9 x 9 (or a cover spread over it), and it
// stayed for ever, typeless. The stripped pair is marked at once: a pass takes it wherever it
// has gone.
TEST_F(SpecialsTest, ATntPairsPartnerThatFallsOutOfReachBeforeTheBlastStillGoes) {
    MapData level = LevelFromPicture(R"(
        G B P
        T T Y
        B G R
        R B G
        G R B
        B G R
        R B G
        G R B )");
    level.targets = {{2, 20}};  // the level goes on
    ASSERT_TRUE(Start(level));
    engine::Ref<Element> dragged(At(1, 6)), partner(At(0, 6));
    SwapTo(1, 6, 0, 6);
    ASSERT_EQ(At(1, 6), partner.Get());
    // Another move clears the column below the partner and its fall starts.
    engine.Run(0.3);
    for (int y = 0; y < 6; ++y)
        specials::ClearItem(*gc, 1, y, false);
    level::FillBox(*gc);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_FALSE(dragged);
    EXPECT_FALSE(partner) << "the partner went, though the blast fell short of it";
    EXPECT_EQ(level::test::SpentSpecials(*gc), "");
}

TEST_F(SpecialsTest, TwoPropellersLaunchThreeFlightsPointOneSecondApart) {
    ASSERT_TRUE(Start(R"(
        B G Y P
        Y P G B
        G B P Y
        F F B G )"));
    SwapTo(1, 0, 0, 0);
    EXPECT_EQ(gc->m_flyingCount, 1);
    EXPECT_NEAR(RunUntil([this] { return gc->m_flyingCount == 2; }, 1), 0.1, 0.03);
    EXPECT_NEAR(RunUntil([this] { return gc->m_flyingCount == 3; }, 1), 0.1, 0.03);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(gc->m_flyingCount, 0);
}

TEST_F(SpecialsTest, ALightBallWithARocketTurnsTheCommonestColourIntoRocketsThatFire) {
    // Yellow and green tie with three each: yellow, the lower, is taken.
    ASSERT_TRUE(Start(R"(
        Y G B Y
        L - G P
        G Y B R )"));
    SwapTo(0, 1, 1, 1);
    EXPECT_TRUE(gc->m_holdSettle);
    // The third piece turns 3 x 0.04 + 0.56 s in.
    engine.Run(0.72);
    for (auto [x, y] : {std::pair{0, 2}, {1, 0}, {3, 2}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ASSERT_TRUE(At(x, y));
        EXPECT_TRUE(At(x, y)->m_specialType == Row_Clear || At(x, y)->m_specialType == Col_Clear);
    }
    EXPECT_EQ(At(0, 0)->m_specialType, No_Clear) << "green stays";
    ASSERT_TRUE(RunUntilStill());
    EXPECT_FALSE(gc->m_holdSettle);
}

TEST_F(SpecialsTest, PairsThatAreNoCombinationAreDeclinedUntouched) {
    for (const char* pair : {"- R", "L k", "R Y"}) {
        SCOPED_TRACE(pair);
        ASSERT_TRUE(Start(pair));
        const ClearType before = At(0, 0)->m_specialType;
        EXPECT_FALSE(specials::MatchSuper(*gc, At(0, 0), At(1, 0)));
        EXPECT_FALSE(At(0, 0)->m_matching || At(1, 0)->m_matching);
        EXPECT_EQ(At(0, 0)->m_specialType, before);
        EXPECT_TRUE(At(0, 0)->node().ActiveSelf());
    }
}

// A booster chosen after the start waits for the next settled move; touch stays off from the
// combination's end until it is placed, and the settled board hands it back.
TEST_F(SpecialsTest, ACombinationHandsTouchBackOnceThePendingBringInsArePlaced) {
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        ASSERT_TRUE(Start(kCombinations[2].board));
        core::GameGlobals::BroughtBoosters[0] = pending;
        gc->bringCount = pending ? 1 : 0;
        SwapTo(1, 1, 0, 1);
        engine.Run(0.5);
        EXPECT_FALSE(gc->m_touchEnble);
        ASSERT_GE(RunUntil([this] { return !gc->m_holdSettle; }, 2), 0);
        EXPECT_EQ(gc->m_touchEnble, !pending);
        ASSERT_GE(RunUntil([this] { return !gc->m_boardBusy; }, 10), 0);
        EXPECT_TRUE(gc->m_touchEnble) << "the settled board hands touch back";
        EXPECT_FALSE(core::GameGlobals::BroughtBoosters[0]) << "the rocket was placed";
        EXPECT_EQ(gc->bringCount, 0);
    }
}

// Two rockets hand touch back inside their combination, before the swap takes its hold on
// it. The propeller their row fires flies to the one yellow, the goal, in the far corner and
// lands after the pass has settled; a landing refills only while touch is on, so its cell
// used to stay empty and the board busy for good.
TEST_F(SpecialsTest, APropellerFiredByACombinationRefillsWhereItLandsAfterThePassSettled) {
    MapData level = LevelFromPicture(R"(
        k k k k k k k k Y
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        k k k k k k k k k
        F - | B G P B G P )");
    level.targets = {{2, 20}};
    ASSERT_TRUE(Start(level));
    SwapTo(1, 0, 2, 0);
    EXPECT_EQ(gc->m_flyingCount, 1);
    ASSERT_TRUE(RunUntilStill()) << "busy " << gc->m_boardBusy << ", fills " << gc->m_pendingFills
                                 << ", touch " << gc->m_touchEnble;
    for (const std::string& row : Rows(*gc))
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

TEST_F(SpecialsTest, ALightBallsPropellerWhosePieceWasClearedMeanwhileStaysOnTheGround) {
    ASSERT_TRUE(Start(R"(
        Y G B Y
        L F G P
        G Y B R )"));
    SwapTo(0, 1, 1, 1);
    engine::Ref<Element> taken(At(1, 0));
    ASSERT_TRUE(taken->m_coloring);
    // A tool clears it before its turn.
    engine.Run(0.3);
    specials::ClearItem(*gc, 1, 0, false);
    engine.Run(0.25);
    EXPECT_FALSE(taken) << "gone before it would have turned";
    ASSERT_TRUE(RunUntilStill());
    EXPECT_FALSE(gc->m_holdSettle);
    EXPECT_EQ(gc->m_flyingCount, 0);
}

namespace {

// The rising numbers now shown under the action root, each with its text.
std::vector<std::string> FloatingNumbers(const GameControl& gc) {
    std::vector<std::string> texts;
    const engine::Node* root = gc.m_actionRoot.Get();
    for (size_t i = 0; root && i < root->ChildCount(); ++i)
        if (const engine::Node* n = root->Child(i); n->Name() == "dronekPrefab" && !n->IsDying())
            if (const auto* text = n->GetComponentInChildren<engine::Text>(true))
                texts.push_back(text->text);
    return texts;
}

// Yellow and green tie with three each: yellow, the lower, is taken.
constexpr const char* kBallAndPartner = R"(
    Y G B Y
    L %c G P
    G Y B R )";

std::string BallWith(char partner) {
    std::string board = kBallAndPartner;
    board.replace(board.find("%c"), 2, 1, partner);
    return board;
}

}  // namespace

TEST_F(SpecialsTest, ALightBallWithAPropellerHoldsTheBoardUntilItsLastPropellerHasLaunched) {
    ASSERT_TRUE(Start(BallWith('F')));
    SwapTo(0, 1, 1, 1);
    // The swapped propeller launches in the first pass; piece ii at ii x 0.08 + 1.56 s; the hold
    // ends at count x 0.08 + 1.5 s.
    int launches = 0;
    double released = -1;
    for (double t = 0; t < 3; t += engine::Engine::kStep) {
        const int before = gc->m_flyingCount;
        engine.Frame(engine::Engine::kStep);
        if (gc->m_flyingCount > before) launches += gc->m_flyingCount - before;
        if (released < 0 && !gc->m_holdSettle) {
            released = t;
            EXPECT_EQ(launches, 1 + 2) << "the third piece is still to launch";
        }
    }
    EXPECT_NEAR(released, 3 * 0.08 + 1.5, 0.03);
    EXPECT_EQ(launches, 1 + 3);
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(SpecialsTest, ALightBallWithATntTurnsTheCommonestColourIntoTntsThatFireAtItsEnd) {
    MapData level = LevelFromPicture(BallWith('T'));
    level.targets = {{2, 20}};  // yellow
    ASSERT_TRUE(Start(level));
    SwapTo(0, 1, 1, 1);
    const double start = engine.time.Now();
    EXPECT_TRUE(gc->m_holdSettle);
    // Piece ii turns 0.1 + ii x 0.05 + 0.46 s in; the end is at count x 0.05 + 1 s.
    engine.Run(3 * 0.05 + 0.56 + 0.06);
    std::vector<engine::Ref<Element>> tnts;
    for (auto [x, y] : {std::pair{0, 2}, {1, 0}, {3, 2}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ASSERT_TRUE(At(x, y));
        EXPECT_EQ(At(x, y)->m_specialType, Area_Clear);
        EXPECT_TRUE(At(x, y)->m_matching) << "marked to fire at the end";
        tnts.emplace_back(At(x, y));
    }
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{17}) << "each taken piece counts once";
    EXPECT_FALSE(gc->m_boardBusy) << "no pass before the end";
    ASSERT_GE(RunUntil([this] { return !gc->m_holdSettle; }, 2), 0);
    EXPECT_NEAR(engine.time.Now() - start, 3 * 0.05 + 1, 0.03);
    EXPECT_TRUE(gc->m_boardBusy) << "the end's pass fires them";
    ASSERT_TRUE(RunUntilStill());
    for (const auto& tnt : tnts)
        EXPECT_FALSE(tnt) << "every TNT has fired";
}

TEST_F(SpecialsTest, WhileADroneTaskRunsEachPropellerMadeIsOnePointAndShowsAOne) {
    struct Case {
        const char* name;
        bool active;
        core::BookTaskType task;
        int points;
    };
    for (const Case& c : {Case{"drone task", true, core::BookTaskType::drone, 1},
                          Case{"book task", true, core::BookTaskType::book, 0},
                          Case{"no event", false, core::BookTaskType::drone, 0}}) {
        SCOPED_TRACE(c.name);
        core::GameGlobals::BookActive = c.active;
        core::GameGlobals::BookPointsEarned = 0;
        core::SaveManager::Instance().GetBookData().taskType = c.task;

        // A square builds one propeller.
        ASSERT_TRUE(Start(R"(
            B G Y
            R R G
            R Y R )"));
        SwapTo(2, 0, 1, 0);
        ASSERT_EQ(At(1, 0)->m_specialType, Fly_Clear);
        EXPECT_EQ(gc->m_bookPoints, c.points);
        EXPECT_EQ(FloatingNumbers(*gc), std::vector<std::string>(c.points, "1"));
        ASSERT_TRUE(RunUntilStill());

        // A light ball with a propeller makes one of each of its three yellows.
        ASSERT_TRUE(Start(BallWith('F')));
        SwapTo(0, 1, 1, 1);
        engine.Run(3 * 0.04 + 0.56 + 0.06);
        EXPECT_EQ(gc->m_bookPoints, 3 * c.points);
        EXPECT_EQ(core::GameGlobals::BookPointsEarned, 3 * c.points);
        EXPECT_EQ(FloatingNumbers(*gc), std::vector<std::string>(3 * c.points, "1"));
        ASSERT_TRUE(RunUntilStill());
    }
    core::GameGlobals::BookActive = false;
    core::GameGlobals::BookPointsEarned = 0;
}
