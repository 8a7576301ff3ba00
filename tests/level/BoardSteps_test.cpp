// The steps the board takes itself that the obstacle family once stood in for: the harvest's
// marking of the next special during a cascade, and the recount of the floor goals.

#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/ui/Text.h"
#include "level/Element.h"
#include "level/Floor.h"

using namespace level;
using level::test::LevelTest;

TEST_F(LevelTest, AHarvestCascadeMarksTheTopmostLeftmostSpecialOnlyOnceTheLevelIsWon) {
    MapData level = LevelFromPicture(R"(
        R Y - B
        | G Y T
        B - R G)");
    // The first picture line is the highest row, y = 2, so the specials sit at (2,2), (0,1), (3,1)
    // and (1,0).
    UseLevel(30, level);
    GameControl* gc = Play(30);
    ASSERT_TRUE(gc);
    // Lists the marked cells as text, column by column, so a call that marked two specials would
    // show two pairs and fail the comparison.
    auto marked = [gc] {
        std::string cells;
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                if (Element* p = gc->Element_Arr[x][y].Get(); p && p->m_matching)
                    cells += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return cells;
    };
    // The three calls differ only in the flags: with neither set, or with m_isWin alone, nothing
    // is marked; m_levelWon has to be set as well.
    gc->FireNextHarvestSpecial();
    EXPECT_EQ(marked(), "") << "still playing";
    gc->m_isWin = true;
    gc->FireNextHarvestSpecial();
    EXPECT_EQ(marked(), "") << "won, but not yet booked";
    gc->m_levelWon = true;
    gc->FireNextHarvestSpecial();
    EXPECT_EQ(marked(), "(2,2)") << "the top row first";
    gc->Element_Arr[2][2]->m_matching = false;
    // Emptying the cell takes (2,2) out of the search, so the next call goes down to row 1, where
    // x = 0 comes before the special at x = 3.
    gc->Element_Arr[2][2] = {};
    gc->FireNextHarvestSpecial();
    EXPECT_EQ(marked(), "(0,1)") << "then the next row, from the left";
}

TEST_F(LevelTest, TheFloorGoalsCountTheFloorsLeftOnTheBoard) {
    MapData level = LevelFromPicture(R"(
        R Y G B
        B G Y R)");
    // The floor goal asks for 5 but only three floors are laid, so the recount must replace 5 with
    // 3 and leave the colour goal at 6.
    level.targets = {{7, 5}, {1, 6}};
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {3, 1}}) {
        ObjElement floor;
        floor.kind = 0;
        floor.level = 1;
        floor.x = x;
        floor.y = y;
        level.objFloor.push_back(floor);
    }
    UseLevel(31, level);
    GameControl* gc = Play(31);
    ASSERT_TRUE(gc);
    gc->RecountFloorTargets();
    EXPECT_EQ(gc->m_targetCounts, (std::vector<int>{3, 6}));
    EXPECT_EQ(gc->m_targetCounts2, (std::vector<int>{3, 6}));
    EXPECT_EQ(gc->m_targeText[0]->GetComponent<engine::Text>()->text, "3");
    // The recount reads the grid afresh: with one of the three cells emptied it gives 2.
    gc->Floor_Arr[1][0] = {};
    gc->RecountFloorTargets();
    EXPECT_EQ(gc->m_targetCounts, (std::vector<int>{2, 6}));
}

TEST_F(LevelTest, WhereFloorSortsMixEachFloorGoalCountsItsOwnSort) {
    MapData level = LevelFromPicture(R"(
        R Y G B
        B G Y R)");
    // Grass and pink grass goals, with a plain floor tile that neither counts.
    level.targets = {{7, 9}, {27, 9}, {1, 6}};
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {0, 1}};
    for (size_t i = 0; i < cells.size(); ++i) {
        ObjElement floor;
        // Index 4, the floor at (0,1), is the plain tile; the other four start as the same sort.
        floor.kind = i == 4 ? 2 : 0;
        floor.level = 1;
        floor.x = cells[i].first;
        floor.y = cells[i].second;
        level.objFloor.push_back(floor);
    }
    UseLevel(31, level);
    GameControl* gc = Play(31);
    ASSERT_TRUE(gc);
    // One of the four grass floors turns pink on the running board, so the goals read 3 and 1
    // rather than 4 and 0.
    gc->Floor_Arr[3][1]->InitPinkGrass();
    gc->RecountFloorTargets();
    EXPECT_EQ(gc->m_targetCounts, (std::vector<int>{3, 1, 6}));
    EXPECT_EQ(gc->m_targetCounts2, (std::vector<int>{3, 1, 6}));
    EXPECT_EQ(gc->m_targeText[1]->GetComponent<engine::Text>()->text, "1");
}
