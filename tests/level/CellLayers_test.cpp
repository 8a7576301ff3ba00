/*
 * Builds small boards whose level data carries roofs, cages or floors and checks the objects made
 * for those cells. A test fills the data first and then calls Build, which starts level 1 and
 * keeps its controller in gc; the objects are then read from the controller's grids. Taps are sent
 * straight to a cell's or cage's click handler, and what follows shows in the animation clip or in
 * an event.
 */
#include <gtest/gtest.h>

#include <any>

#include "LevelTest.h"
#include "core/EventCenter.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "level/Board.h"
#include "level/Cage.h"
#include "level/Floor.h"
#include "level/Ground.h"
#include "level/MapGround.h"
#include "level/RoofItem.h"

using namespace level;
using level::test::LevelTest;

namespace {

// gc is null until Build has run, so Roof and the grids can be read only after it.
struct CellLayersTest : LevelTest {
    GameControl* gc = nullptr;
    void Build(MapData d) {
        UseLevel(1, d);
        gc = Play(1);
        ASSERT_TRUE(gc);
    }
    RoofItem* Roof(int x, int y) { return gc->m_roofObjs[x][y]->GetComponent<RoofItem>(); }
    std::string Sprite(RoofItem* r, int i) { return r->m_roofImages[i]->sprite; }
};

}  // namespace

TEST_F(CellLayersTest, RoofsJoinTheirNeighbours) {
    // Five columns and two rows; y counts from the bottom, so the row of three lies in the upper
    // line.
    MapData d = LevelFromPicture("? ? ? ? ?\n? ? ? ? ?");
    // A lone roof at (0, 0) and a row of three at (2..4, 1).
    d.objRubber = {
        {2, 0, 0, "", 0, 0}, {2, 0, 0, "", 2, 1}, {2, 0, 0, "", 3, 1}, {2, 0, 0, "", 4, 1}};
    Build(d);
    RoofItem* lone = Roof(0, 0);
    // A roof with no neighbour shows end pieces on both sides: images 2 and 3 take the sprites
    // ending in 0, images 0 and 1 those ending in 1.
    EXPECT_EQ(Sprite(lone, 2), "element/roof_left0");
    EXPECT_EQ(Sprite(lone, 3), "element/roof_right0");
    EXPECT_EQ(Sprite(lone, 0), "element/roof_left1");
    EXPECT_EQ(Sprite(lone, 1), "element/roof_right1");
    EXPECT_TRUE(lone->m_shadowObj1->ActiveSelf());
    EXPECT_FALSE(lone->m_shadowObj2->ActiveSelf());

    RoofItem* mid = Roof(3, 1);
    // (3, 1) lies between (2, 1) and (4, 1) with nothing above or below it, so its side flags
    // alone are set and both halves use the middle sprite.
    EXPECT_TRUE(mid->left && mid->right && !mid->up && !mid->down);
    EXPECT_EQ(Sprite(mid, 2), "element/roof_mid0");
    EXPECT_EQ(Sprite(mid, 3), "element/roof_mid0");
    const float y = mid->m_roofImages[2]->node().localPosition.y;
    // The parts of an end roof sit 0.7 lower than those of a middle one.
    EXPECT_FLOAT_EQ(Roof(2, 1)->m_roofImages[2]->node().localPosition.y, y - 0.7f);
    // Redrawn after a neighbour's roof went, the parts move down once.
    mid->left = false;
    // The second call must change nothing: if Refresh moved the parts from where they stand, two
    // calls would leave them at y - 1.4 instead of y - 0.7.
    mid->Refresh();
    mid->Refresh();
    EXPECT_EQ(Sprite(mid, 2), "element/roof_left0");
    EXPECT_FLOAT_EQ(mid->m_roofImages[2]->node().localPosition.y, y - 0.7f);
}

TEST_F(CellLayersTest, CagesShowTheirLevel) {
    MapData d = LevelFromPicture("? ? ?");
    // The third value is the level: 2 is the whole cage, and 1 the damaged one, whose clips end in
    // 2.
    d.objCage = {{0, 0, 2, "", 0, 0}, {0, 0, 1, "", 2, 0}};
    Build(d);
    EXPECT_TRUE(Logged("cage kind 0"));
    Cage* full = gc->Cage_Arr[0][0].Get();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_skeleton->CurrentClip(), "static");
    Cage* damaged = gc->Cage_Arr[2][0].Get();
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->m_skeleton->CurrentClip(), "static2");
    engine::PointerEvent tap;
    // A tap plays the idle clip that belongs to the cage's level and does not lower the level.
    damaged->OnPointerClick(tap);
    EXPECT_EQ(damaged->m_skeleton->CurrentClip(), "idle2");
    full->OnPointerClick(tap);
    EXPECT_EQ(full->m_skeleton->CurrentClip(), "idle");
}

TEST_F(CellLayersTest, ACageOfALevelItHasNoPictureForRefusesTheLevel) {
    MapData d = LevelFromPicture("? ? ?");
    d.objCage = {{0, 0, 2, "", 0, 0}, {0, 0, 3, "", 2, 0}};
    Build(d);
    // The message counts entries from 0, so objCage[1] is the second cage. One bad entry refuses
    // the whole level, and the valid first cage is not built either.
    EXPECT_TRUE(Logged("refused: objCage[1]: cage level 3 is outside 1 to 2"));
    EXPECT_FALSE(Logged("cage kind 0"));
}

TEST_F(CellLayersTest, ACellTapReachesAnArmedToolOnly) {
    Build(LevelFromPicture("? ? ?\n? ? ?"));
    std::vector<engine::Vec3> taps;
    int owner = 0;
    // The listener writes into locals of this test, so it is removed under the same owner and name
    // before they go out of scope.
    core::EventCenter::Instance().AddListener("BoostClick", &owner, "test", [&](const std::any& a) {
        taps.push_back(std::any_cast<engine::Vec3>(a));
    });
    std::vector<Board*> cells;
    gc->m_boardLayer->GetComponentsInChildren(cells, true);
    ASSERT_EQ(cells.size(), 6u);
    Board* cell = cells[3];
    engine::PointerEvent tap;
    cell->OnPointerClick(tap);
    // Each of the first three taps lacks one condition: first no tool is armed, then touch is off,
    // then no moves are left. The fourth has all three and is the one that sends the event.
    gc->ToolSwitch = true;
    gc->m_touchEnble = false;
    cell->OnPointerClick(tap);
    gc->m_touchEnble = true;
    gc->m_moveNum = 0;
    cell->OnPointerClick(tap);
    EXPECT_TRUE(taps.empty());
    gc->m_moveNum = 3;
    cell->OnPointerClick(tap);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0],
              engine::Vec3(static_cast<float>(cell->row), static_cast<float>(cell->col), 0));
    // Once the controller is gone a tap reaches nothing.
    gc->GetNode()->Destroy();
    cell->OnPointerClick(tap);
    EXPECT_EQ(taps.size(), 1u);
    core::EventCenter::Instance().RemoveListener("BoostClick", &owner, "test");
}

TEST_F(CellLayersTest, ComputedGroundsKeepTheirSizeAndTiles) {
    MapData d = LevelFromPicture("? ? ?\n? ? ?");
    d.objFloor = {{1, 0, 0, "", 0, 0}, {1, 0, 0, "", 1, 0}, {0, 0, 2, "", 2, 1}};
    Build(d);
    MapGround* grass = gc->m_grassGround.Get();
    EXPECT_TRUE(grass->node().ActiveSelf());
    EXPECT_EQ(grass->m_corners, OutlineOf(3, 2, gc->GrassBg_Arr));
    // The ground has one tile per cell corner, not per cell: (3 + 1) * (2 + 1) = 12.
    ASSERT_EQ(grass->node().ChildCount(), 12u);
    // A ground that is already set up ignores a second size, so the row number stays 3.
    grass->InitGrassData(5, 5);
    EXPECT_EQ(grass->m_rowNum, 3);
    Ground* first = grass->m_grassList[0][0].Get();
    gc->GrassBg_Arr[2][0] = true;
    // The outline is worked out again for the added grass cell, but the 12 tiles are kept and only
    // change their type; the first tile is still the same object.
    grass->JihuoBorad(3, 2, gc->GrassBg_Arr);
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(grass->node().ChildCount(), 12u);
    EXPECT_EQ(grass->m_grassList[0][0].Get(), first);
    EXPECT_EQ(grass->m_grassList[3][2]->type, OutlineOf(3, 2, gc->GrassBg_Arr)[3][2]);
    // A floor of kind 0 with level 2 becomes a tile with m_type 1, and its level is carried over
    // unchanged.
    EXPECT_EQ(gc->Floor_Arr[2][1]->m_type, 1);
    EXPECT_EQ(gc->Floor_Arr[2][1]->m_level, 2);
}
