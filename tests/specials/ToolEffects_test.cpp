/*
 * Arms each in-level tool with UseTool, taps a cell by dispatching BoostClick (the dice has its
 * own button instead), and compares the board, the grass grid and the goal count with drawn
 * pictures. StartLevel has to run before Use, because it stocks the boosters and builds the board.
 * Use stops the clock just after the tool's step, so the pictures are compared before the board
 * settles; RunUntilStill then plays out the rest and shows that touch returns.
 */
#include "specials/ToolEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpecialsTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "level/InLevelTools.h"

using namespace level;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

constexpr const char* kBoard = R"(
    B G Y P
    Y P G B
    G B P Y )";

struct ToolEffectsTest : SpecialsTest {
    // Goes up by one with every start: a table of four cases runs as levels 20 to 23.
    int nextNumber = 20;  // every tool is unlocked from level 19 on

    GameControl* StartLevel(const MapData& level) {
        // The count is set to one, not added to, so a tool spent in one case is there again for
        // the next, and the dice test can expect exactly 0 after its use.
        for (const ToolInfo& t : kTools)
            core::SaveManager::Instance().GetBooster(static_cast<core::ItemType>(t.itemType)).num =
                1;
        return Start(level, nextNumber++);
    }
    // The player arms the tool and taps the cell; the clock runs to just after the tool's step.
    void Use(int tool, int x, int y, double stepDelay) {
        // UseTool only arms the tool; the cell comes later, with the event. If an ASSERT fails in
        // here it leaves this helper and not the calling test, which goes on to its own
        // comparisons.
        gc->UseTool(tool);
        ASSERT_EQ(gc->m_selectedTool, tool);
        core::EventCenter::Instance().Dispatch(
            core::events::BoostClick,
            engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0));
        // The two runs bracket the delay: with 0.8 the first ends at 0.75 s, where touch must
        // still be off, and the second at 0.82 s, just past the step.
        engine.Run(stepDelay - 0.05);
        ASSERT_FALSE(gc->m_touchEnble) << "nothing happens before the tool's delay";
        engine.Run(0.07);
    }
    // Walks from the highest y down to 0, so the first string is the top row, as in a drawn
    // picture.
    std::vector<std::string> GrassRows() const {
        std::vector<std::string> rows;
        for (int y = gc->Col_InMap - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < gc->Row_InMap; ++x)
                row += gc->GrassBg_Arr[x][y] ? 'g' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // Joins the rows and sorts the letters, so two boards give the same string when they hold the
    // same pieces in whatever cells.
    std::string Sorted(const std::vector<std::string>& rows) const {
        std::string all;
        for (const auto& r : rows)
            all += r;
        std::sort(all.begin(), all.end());
        return all;
    }
};

}  // namespace

TEST_F(ToolEffectsTest, EachToolClearsItsCellsAfterItsDelayAndHandsTouchBack) {
    struct Case {
        const char* name;
        const char* board;
        int tool, x, y;
        double delay;
        const char* after;
    };
    // Cells count from the bottom left: (1, 2) is the G in the top row of kBoard, and (3, 0) is
    // the Y at the right end of its bottom row.
    const Case cases[] = {
        {"the hammer clears the tapped cell", kBoard, 0, 1, 2, 0.8, R"(
            B . Y P
            Y P G B
            G B P Y )"},
        {"the hammer fires the special it hits", R"(
            B G Y P
            - P G B
            G B P Y )",
         0, 0, 1, 0.8, R"(
            B G Y P
            . . . .
            G B P Y )"},
        {"the glove sweeps the tapped row", kBoard, 1, 2, 1, 0.2, R"(
            B G Y P
            . . . .
            G B P Y )"},
        {"the cannon fires along the tapped column", kBoard, 2, 3, 0, 0.8, R"(
            B G Y .
            Y P G .
            G B P . )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartLevel(LevelFromPicture(c.board)));
        Use(c.tool, c.x, c.y, c.delay);
        // The holes are still open at this moment: in the glove's picture the top row hangs over
        // an empty middle row. Running the clock longer before this line would let the board
        // refill and break the comparison.
        EXPECT_EQ(Rows(*gc), Picture(c.after));
        EXPECT_TRUE(RunUntilStill()) << "touch comes back and the board goes still";
        engine.Run(1);
        EXPECT_EQ(gc->m_actionRoot->FindDeep("toolAnim"), nullptr) << "the animation is gone";
    }
}

TEST_F(ToolEffectsTest, TheDiceShufflesTheBoardFromItsShuffleButton) {
    ASSERT_TRUE(StartLevel(LevelFromPicture(kBoard)));
    const std::vector<std::string> before = Rows(*gc);
    gc->UseTool(3);
    ASSERT_EQ(gc->m_selectedTool, 3);
    engine::Ref<engine::Node> shuffle(gc->m_toolPanel->FindDeep("shuffleBtn"));
    ASSERT_TRUE(shuffle && shuffle->ActiveInHierarchy()) << "offered only with the dice";
    ASSERT_TRUE(engine.events.ClickNode(shuffle.Get()));
    // The click itself clears the selection and takes the one dice from the save; the clock has
    // not run yet, and the shuffle is still to come.
    EXPECT_EQ(gc->m_selectedTool, -1);
    EXPECT_EQ(core::SaveManager::Instance().GetBooster(core::ItemType::Dice).num, 0);
    // Checks at 0.45 s and again at 0.55 s, on both sides of the shuffle's delay.
    engine.Run(0.45);
    EXPECT_EQ(Rows(*gc), before) << "not before its 0.5 s";
    engine.Run(0.1);
    const std::vector<std::string> after = Rows(*gc);
    EXPECT_NE(after, before);
    EXPECT_EQ(Sorted(after), Sorted(before)) << "the same pieces, moved";
    EXPECT_TRUE(RunUntilStill());
}

TEST_F(ToolEffectsTest, OnAGrassLevelTheGloveAndCannonGrowGrassOnWhatTheySweep) {
    struct Case {
        const char* name;
        int tool, x, y;
        double delay;
        bool grassGoal;
        const char* grass;
    };
    const Case cases[] = {
        {"the glove's row", 1, 1, 1, 0.2, true, R"(
            . . . .
            g g g g
            . . . . )"},
        {"the cannon's column", 2, 2, 1, 0.8, true, R"(
            . . g .
            . . g .
            . . g . )"},
        {"the hammer's cell", 0, 0, 2, 0.8, true, R"(
            g . . .
            . . . .
            . . . . )"},
        {"no grass without a grass goal", 1, 1, 1, 0.2, false, R"(
            . . . .
            . . . .
            . . . . )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData level = LevelFromPicture(kBoard);
        // Goal kind 42 is what makes the tools grow grass here, with 20 cells to go; the last case
        // uses kind 2 and expects none.
        level.targets = {{c.grassGoal ? 42 : 2, 20}};
        ASSERT_TRUE(StartLevel(level));
        Use(c.tool, c.x, c.y, c.delay);
        EXPECT_EQ(GrassRows(), Picture(c.grass));
        if (c.grassGoal) {
            // Counts the letters g in the expected picture: the glove's row has 4 and leaves 16,
            // the cannon's column 3 and leaves 17, the hammer's cell 1 and leaves 19.
            const int grown =
                static_cast<int>(std::count(c.grass, c.grass + std::string(c.grass).size(), 'g'));
            EXPECT_EQ(gc->m_targetCounts[0], 20 - grown) << "each new cell counts once";
        }
        EXPECT_TRUE(RunUntilStill());
    }
}
