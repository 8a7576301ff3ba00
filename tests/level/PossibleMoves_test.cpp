/*
 * Checks the search for a possible move and the hint that shows it. One test asks for an answer
 * alone, on boards with and without a move; another lets the search play the hint and samples the
 * nudged pieces over time. The last leaves the hint to the level's own idle counter, ShowTipTime,
 * and checks when it comes and what holds it back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LevelEndTest.h"
#include "engine/Engine.h"
#include "level/Obstacle.h"
#include "level/PossibleMoves.h"

using namespace level;
using level::test::LevelEndTest;

namespace {

// The only move: (2, 1) up makes three reds in the middle row; its right neighbour is (3, 1).
constexpr const char* kUpwardOnly = R"(
    G B R G
    R R Y B
    B G B Y )";

// Moves, in scan order: (0, 0) right, (0, 0) up, (0, 1) right, (2, 2) right.
constexpr const char* kSeveralMoves = R"(
    R R Y R
    G R Y R
    R B G G )";

// The nudge moves the piece's body inside its node, so an offset of zero means at rest, wherever
// the piece stands on the board.
engine::Vec3 BodyOffset(const Element* p) {
    return p->m_bodyObj->localPosition;
}

}  // namespace

TEST_F(LevelEndTest, ThePossibleMoveSearchFindsASwapOrATapOrNothing) {
    struct Case {
        const char* name;
        const char* board;
        std::function<void(MapData&)> adjust;
        bool found;
    };
    auto rubberRight = [](MapData& d) { d.objRubber.push_back({0, 0, 0, "", 3, 1}); };
    auto roofRight = [](MapData& d) { d.objRubber.push_back({2, 0, 0, "", 3, 1}); };
    // A rocket or propeller is a move by itself. A light ball among plain pieces is not, but two
    // that touch are, side by side or one above the other.
    const Case cases[] = {
        {"a swap that matches", kUpwardOnly, {}, true},
        {"no swap matches", "R B Y\nY G B", {}, false},
        {"a rocket can be tapped", "R B -\nY G B", {}, true},
        {"a propeller can be tapped", "R B Y\nF G B", {}, true},
        {"a light ball among plain pieces only", "R B L\nY G B", {}, false},
        {"two light balls side by side", "R L L\nY G B", {}, true},
        {"a light ball under a light ball", "L B Y\nL G B", {}, true},
        {"a rubber cover on the right neighbour skips the upward swap", kUpwardOnly, rubberRight,
         false},
        {"so does a roof", kUpwardOnly, roofRight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(c.board);
        if (c.adjust) c.adjust(level);
        ASSERT_TRUE(Start(level));
        const auto before = Rows(*gc);
        EXPECT_EQ(FindPossibleMove(*gc, false), c.found);
        EXPECT_EQ(Rows(*gc), before) << "the board is as it was";
    }

    // An obstacle on the right neighbour's cell lets the upward swap be tried.
    ASSERT_TRUE(Start(R"(
        G B R G
        R R Y .
        B G B Y )"));
    // The picture leaves (3, 1) blank and the obstacle is put there by hand. The same upward swap
    // that a rubber cover or roof on this cell rules out is found here.
    engine::Node* view = gc->m_obstcaleRoot->CreateChild("Obstacle");
    gc->Obstacle_Arr[3][1] = view->AddComponent<Obstacle>();
    EXPECT_TRUE(FindPossibleMove(*gc, false));
}

TEST_F(LevelEndTest, TheHintNudgesTheFirstMoveInScanOrderTwice) {
    ASSERT_TRUE(Start(kSeveralMoves));
    const auto before = Rows(*gc);
    ASSERT_TRUE(FindPossibleMove(*gc, true));
    EXPECT_EQ(Rows(*gc), before);
    // The samples follow two nudges of an 80-unit cell: the full lean of about 13.3 at 0.25 s,
    // under half of it at 0.45 s, full again at 0.75 s and rest by 1.15 s.
    engine.Run(0.25);
    // (0, 0) and its right neighbour lean towards each other by a sixth of a cell.
    EXPECT_TRUE(engine::Near(BodyOffset(At(0, 0)), {80.f / 6, 0, 0}, 0.1f));
    EXPECT_TRUE(engine::Near(BodyOffset(At(1, 0)), {-80.f / 6, 0, 0}, 0.1f));
    EXPECT_TRUE(engine::Near(BodyOffset(At(0, 1)), {}, 0.01f)) << "not the upward swap";
    EXPECT_LT(At(0, 0)->m_bodyObj->localScale.x, 1) << "squashed along the nudge";
    EXPECT_GT(At(0, 0)->m_bodyObj->localScale.y, 1);
    engine.Run(0.2);
    EXPECT_LT(BodyOffset(At(0, 0)).x, 80.f / 12) << "on its way back";
    engine.Run(0.3);
    EXPECT_TRUE(engine::Near(BodyOffset(At(0, 0)), {80.f / 6, 0, 0}, 0.1f)) << "once more";
    engine.Run(0.4);
    EXPECT_TRUE(engine::Near(BodyOffset(At(0, 0)), {}, 0.01f));
    EXPECT_FLOAT_EQ(At(0, 0)->m_bodyObj->localScale.x, 1);
}

TEST_F(LevelEndTest, TheHintComesAfterFourIdleSecondsOfTouch) {
    ASSERT_TRUE(Start(kSeveralMoves));
    // A threshold of 0.5 is far below the full lean, so even the beginning of a nudge counts.
    auto nudged = [&] { return !engine::Near(BodyOffset(At(0, 0)), {}, 0.5f); };
    gc->ShowTipTime = 0;
    engine.Run(3.8);
    EXPECT_FALSE(nudged());
    engine.Run(0.45);
    EXPECT_TRUE(nudged()) << "4 s after the board settled";
    EXPECT_EQ(gc->ShowTipTime, 0);

    // While touch is off the count stands still.
    engine.Run(2);
    // The two seconds before this let the nudge finish, so the piece is at rest when touch is
    // held. The ten seconds that follow are well over the four a hint needs.
    gc->HoldTouch(GameControl::TouchHold::LevelEnd);
    const int count = gc->ShowTipTime;
    engine.Run(10);
    EXPECT_EQ(gc->ShowTipTime, count);
    EXPECT_FALSE(nudged());

    // A move in progress (the clear pass's 100) shows no hint.
    gc->ReleaseTouch(GameControl::TouchHold::LevelEnd);
    // Touch is released first, so that only the count of 100 can be what keeps the hint away
    // during the next six seconds.
    gc->ShowTipTime = 100;
    engine.Run(6);
    EXPECT_FALSE(nudged());
}
