/*
 * Runs the shuffle of a started level board, and the re-deal that takes over when shuffling does
 * not help. Boards come from letter pictures whose last line is row y = 0. One test calls
 * ExchangeBox directly and follows the pieces to their new cells; two enter through AfterFall with
 * a fill pending and let engine time carry the repeated shuffles up to kMaxShufflesInARow. From
 * there the board either gets new colours with a move in them or ends as out of moves. Redeal is
 * also tried alone over a range of random seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "LevelEndTest.h"
#include "level/FallRefill.h"
#include "level/MatchFinding.h"
#include "level/Shuffle.h"

using namespace level;
using level::test::LevelEndTest;

namespace {

// Who stands where, by piece.
std::map<const Element*, std::pair<int, int>> Cells(const GameControl& gc) {
    // Keyed by pointer, so two pieces of one colour stay apart and an exchange between them still
    // shows. Empty cells get no entry.
    std::map<const Element*, std::pair<int, int>> cells;
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (const Element* p = gc.Element_Arr[x][y].Get()) cells[p] = {x, y};
    return cells;
}

}  // namespace

TEST_F(LevelEndTest, AShuffleExchangesTheFreePiecesInPairsAndLeavesTheRest) {
    // Eleven plain and special pieces take part; a kind piece, a caged, a covered, a roofed
    // and a windowed piece keep their cells.
    MapData level = LevelFromPicture(R"(
        R B Y G
        k R - B
        G Y B R
        Y P G L )");
    // These three cells, the kind piece at (0, 2) and the window at (2, 0) are the five fixed
    // ones. 16 pieces less 5 leaves 11: five pairs and one over.
    level.objCage.push_back({0, 0, 1, "", 3, 3});
    level.objRubber.push_back({0, 0, 0, "", 0, 0});
    level.objRubber.push_back({2, 0, 0, "", 1, 0});
    ASSERT_TRUE(Start(level));
    gc->Window_Arr[2][0] = 1;
    const auto before = Cells(*gc);
    std::multiset<std::string> colours;
    // A bag of letters without their places. It must be the same afterwards, since a shuffle moves
    // pieces and neither makes nor recolours them.
    auto pieces = [&] {
        std::multiset<std::string> out;
        for (const std::string& row : Rows(*gc))
            for (char c : row)
                out.insert(std::string(1, c));
        return out;
    };
    colours = pieces();

    ExchangeBox(*gc);
    EXPECT_FALSE(gc->m_touchEnble);
    EXPECT_TRUE(gc->m_boardBusy);
    const auto after = Cells(*gc);
    EXPECT_EQ(pieces(), colours);
    int kept = 0;
    for (const auto& [piece, cell] : before) {
        const bool fixed = cell == std::pair{0, 2} || cell == std::pair{3, 3} ||
                           cell == std::pair{0, 0} || cell == std::pair{1, 0} ||
                           cell == std::pair{2, 0};
        if (fixed)
            EXPECT_EQ(after.at(piece), cell) << cell.first << "," << cell.second;
        else if (after.at(piece) == cell)
            ++kept;
    }
    EXPECT_EQ(kept, 1) << "an odd count leaves one piece where it was";

    // They slide to their new cells, and touch comes back 1.2 s after the start.
    engine.Run(1.05);
    for (const auto& [piece, cell] : after)
        EXPECT_TRUE(
            engine::Near(piece->node().localPosition, gc->GetPoint(cell.first, cell.second)));
    EXPECT_FALSE(gc->m_touchEnble);
    calls.clear();
    // 1.05 + 0.2 passes the 1.2 s mark, and the log was emptied just before, so its front entry is
    // the first call of the settling.
    engine.Run(0.2);
    EXPECT_EQ(calls.front(), "DoDuck") << "then a fill and its settle step";
}

TEST_F(LevelEndTest, ABoardNoShuffleCanHelpIsRedealtWithAMoveAfterTheBound) {
    // No colour comes three times, so no arrangement of these pieces matches; the caged
    // yellow and the paw are not the re-deal's to change.
    MapData level = LevelFromPicture(R"(
        R Y B k
        G P R B
        Y P G k )");
    level.objCage.push_back({0, 0, 1, "", 0, 0});
    ASSERT_TRUE(Start(level));
    ASSERT_FALSE(gc->FindPossibleMove(false));
    const Element* caged = gc->Element_Arr[0][0].Get();
    gc->m_pendingFills = 1;
    AfterFall(*gc);
    // Allows 1.3 s for each shuffle, a little over the 1.2 s it holds touch, and one second more
    // for the re-deal.
    engine.Run(1.3 * kMaxShufflesInARow + 1);
    EXPECT_TRUE(Logged("no shuffle gave a move, the board was re-dealt"));
    EXPECT_EQ(gc->m_shuffleCount, 0);
    EXPECT_TRUE(gc->FindPossibleMove(false));
    EXPECT_FALSE(FindBoardMatches(*gc, false)) << "no ready match";
    EXPECT_EQ(gc->Element_Arr[0][0].Get(), caged);
    // The same pointer would not show a change of colour, so the type is checked too.
    EXPECT_EQ(caged->m_type, 2);
    EXPECT_EQ(Rows(*gc)[0][3], 'k');
    EXPECT_TRUE(gc->m_touchEnble);
    EXPECT_FALSE(gc->m_boardBusy);
    EXPECT_EQ(gc->m_moveNum, 20) << "no move is spent";
    EXPECT_TRUE(Only({"OpenOutOfMove"}).empty());
}

TEST_F(LevelEndTest, TheRedealPlantsAMoveWhereAnyCanExist) {
    struct Case {
        const char* picture;
        bool moveCanExist;
    };
    // Worked through for the last two: X O X X becomes O X X X by one swap, and a column X, O, X
    // with an X beside its O becomes three by a sideways swap.
    const Case cases[] = {
        {"R G\nB Y", false},      // no line of three, no cell outside a square
        {"R G B", false},         // a swap only reorders the three
        {"R G B Y", true},        // X O X X
        {"R G\nB Y\nP R", true},  // a column of three, filled from the side
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(c.picture) + " seed " + std::to_string(seed));
            ASSERT_TRUE(Start(c.picture));
            // Seeded after Start, so nothing drawn while dealing can shift the sequence Redeal
            // gets.
            engine.random.Seed(seed);
            const auto before = Rows(*gc);
            EXPECT_EQ(Redeal(*gc), c.moveCanExist);
            EXPECT_EQ(gc->FindPossibleMove(false), c.moveCanExist);
            EXPECT_FALSE(FindBoardMatches(*gc, false));
            if (!c.moveCanExist) {
                EXPECT_EQ(Rows(*gc), before) << "the colours are put back";
            }
        }
    }
}

TEST_F(LevelEndTest, ABoardWhereNoMoveCanExistEndsAsOutOfMoves) {
    ASSERT_TRUE(Start("R G\nB Y"));
    gc->m_pendingFills = 1;
    AfterFall(*gc);
    EXPECT_EQ(gc->m_shuffleCount, 1);
    engine.Run(1.3 * kMaxShufflesInARow);
    EXPECT_TRUE(Logged("no colouring of the board gives a move"));
    EXPECT_EQ(gc->m_moveNum, 0);
    EXPECT_EQ(Only({"OpenOutOfMove"}).size(), 1u);
    engine.Run(1.8);
    EXPECT_EQ(Only({"OpenFuhuoLayer"}), (level::test::CallLog{"OpenFuhuoLayer(0,0)"}));
    EXPECT_FALSE(gc->m_touchEnble);
    // The count stays at the bound here, whereas a re-deal that finds a move sets it back to 0.
    EXPECT_EQ(gc->m_shuffleCount, kMaxShufflesInARow) << "no more shuffles";
}
