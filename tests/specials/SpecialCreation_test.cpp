#include "specials/SpecialCreation.h"

#include <gtest/gtest.h>

#include "SpecialsTest.h"
#include "engine/ui/Image.h"

using namespace level;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

struct Shape {
    const char* name;
    const char* board;
    int x, y, x2, y2;   // the swap
    const char* built;  // the board right after the swap's pass
    int bx, by;         // the build cell
    ClearType type;
    float shownAfter;  // the new piece's picture shows after its creation effect
    int redsTaken;
};

// Each swap drags a piece into the cell that completes its shape; the special is built where
// the dragged-in piece lands, and every piece of the match merges into it.
const Shape kShapes[] = {
    {"four in a row build a column rocket", R"(
        B G Y P
        Y P R G
        R R G R )",
     2, 0, 2, 1, R"(
        B G Y P
        Y P G G
        . . | . )",
     2, 0, Col_Clear, 0.44f, 4},
    {"four in a column build a row rocket", R"(
        R B G
        R G B
        G R Y
        R Y B )",
     1, 1, 0, 1, R"(
        . B G
        . G B
        - G Y
        . Y B )",
     0, 1, Row_Clear, 0.44f, 4},
    {"five in a row build a light ball", R"(
        B G Y P B
        Y P R G Y
        R R G R R )",
     2, 0, 2, 1, R"(
        B G Y P B
        Y P G G Y
        . . L . . )",
     2, 0, Color_Clear, 0.46f, 5},
    {"crossing runs build a TNT", R"(
        G R B P
        B R G Y
        R Y R B
        P R G B )",
     1, 1, 1, 0, R"(
        G . B P
        B . G Y
        . T . B
        P Y G B )",
     1, 1, Area_Clear, 0.5f, 5},
    {"a square builds a propeller", R"(
        B G Y
        R R G
        R Y R )",
     2, 0, 1, 0, R"(
        B G Y
        . . G
        . F Y )",
     1, 0, Fly_Clear, 0.5f, 4},
};

}  // namespace

TEST_F(SpecialsTest, EachShapeBuildsItsSpecialOnItsBuildCellAndTheMoveWaitsForIt) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(Start(s.board));
        // The piece the swap brings onto the build cell merges as well, into its own cell.
        engine::Ref<Element> merging(s.bx == s.x && s.by == s.y ? At(s.x2, s.y2) : At(s.x, s.y));
        SwapTo(s.x, s.y, s.x2, s.y2);
        EXPECT_EQ(Rows(*gc), Picture(s.built));
        Element* special = At(s.bx, s.by);
        ASSERT_TRUE(special);
        EXPECT_EQ(special->m_specialType, s.type);
        EXPECT_EQ(special->m_kind, ElementKind::special);
        EXPECT_FALSE(special->m_matching) << "it waits to be fired";
        EXPECT_EQ(gc->m_targetCounts, std::vector<int>{10 - s.redsTaken})
            << "the merging pieces count for their colour";
        ASSERT_TRUE(merging.Alive()) << "it flies into the build cell";

        engine::Node* picture = special->m_texture->GetNode();
        EXPECT_FALSE(picture->ActiveSelf());
        const double shown = RunUntil([picture] { return picture->ActiveSelf(); }, 1);
        EXPECT_NEAR(shown, s.shownAfter, 0.04);
        EXPECT_FALSE(merging) << "gone once it has merged";
    }
}

TEST_F(SpecialsTest, APassThatBuiltASpecialClosesAfterPointThreeSeconds) {
    ASSERT_TRUE(Start(kShapes[0].board));
    SwapTo(2, 0, 2, 1);
    const double closed = RunUntil([this] { return gc->m_pendingFills > 0; }, 1);
    EXPECT_NEAR(closed, 0.3, 0.03);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(At(2, 0)->m_specialType, Col_Clear) << "it waits on the settled board";
}

TEST_F(SpecialsTest, TwoSeparateMatchesBuildTwoSpecialsInOnePass) {
    // The swap of (2, 1) and (2, 0) completes four blues above and four reds below.
    ASSERT_TRUE(Start(R"(
        G Y P G
        B B R B
        R R B R )"));
    SwapTo(2, 1, 2, 0);
    for (int y : {0, 1}) {
        SCOPED_TRACE(y);
        ASSERT_TRUE(At(2, y));
        EXPECT_EQ(At(2, y)->m_specialType, Col_Clear);
        EXPECT_TRUE(At(2, y)->node().Find("hengshuHeti")) << "each with its creation effect";
    }
    EXPECT_NEAR(RunUntil([this] { return gc->m_pendingFills > 0; }, 1), 0.3, 0.03)
        << "the pass waits once";
}
