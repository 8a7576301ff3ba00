#include "specials/Grass.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "SpecialsTest.h"
#include "engine/ui/Image.h"
#include "level/Cage.h"
#include "level/Floor.h"
#include "level/MapGround.h"
#include "level/Obstacle.h"

using namespace level;
using specials::test::SpecialsTest;

namespace {

// The floor layer of a level as a picture over the same cells, top row first: '1' to '3' a
// grass floor of that level, 'f' a plain floor (level 2, as every plain floor of a file),
// 'g' grass ground, '.' nothing.
void AddFloors(MapData& level, std::string_view picture) {
    const std::vector<std::string> rows = level::test::Picture(picture);
    ASSERT_EQ(static_cast<int>(rows.size()), level.height);
    for (int r = 0; r < level.height; ++r) {
        const int y = level.height - 1 - r;
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
            const char c = rows[r][x];
            if (c >= '1' && c <= '3')
                level.objFloor.push_back({0, 0, c - '0', "", x, y});
            else if (c == 'f')
                level.objFloor.push_back({2, 0, 1, "", x, y});
            else if (c == 'g')
                level.objFloor.push_back({1, 0, 0, "", x, y});
        }
    }
}

struct GrassTest : SpecialsTest {
    Floor* FloorAt(int x, int y) const { return gc->Floor_Arr[x][y].Get(); }
    std::string SpriteOf(const Floor* f) const { return f->m_texture ? f->m_texture->sprite : ""; }
    int Effects(std::string_view name) const {
        int n = 0;
        const engine::Node* root = gc->m_actionRoot.Get();
        for (size_t i = 0; root && i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == name && !root->Child(i)->IsDying()) ++n;
        return n;
    }
    // The grass ground as a picture: 'g' on the cells that have it.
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
};

// Dragging the yellow at (2, 1) up lines up the three reds of the middle row, over whatever
// floor lies on (2, 1).
constexpr const char* kRedRun = R"(
    G Y R G B
    R R Y B R
    B G B P G )";

}  // namespace

TEST_F(GrassTest, AMatchTakesALevelOffAFloorExceptAPlainOneOfLevelTwo) {
    struct Case {
        const char* floors;
        int goal;
        int levelAfter;  // 0: the floor is gone
        const char* sprite;
        int goalLeft;
    };
    const Case cases[] = {
        {". . . . .\n. . f . .\n. . . . .", 50, 2, "element/Lfloor2", 1},
        {". . . . .\n. . 2 . .\n. . . . .", 7, 1, "element/grass_1", 1},
        {". . . . .\n. . 1 . .\n. . . . .", 7, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors);
        MapData level = LevelFromPicture(kRedRun);
        AddFloors(level, c.floors);
        level.targets = {{c.goal, 1}, {5, 10}};
        ASSERT_TRUE(Start(level));
        SwapTo(2, 1, 2, 2);
        EXPECT_FALSE(At(2, 1)) << "the match cleared the cell";
        const Floor* floor = FloorAt(2, 1);
        if (c.levelAfter == 0) {
            EXPECT_FALSE(floor);
        } else {
            ASSERT_TRUE(floor);
            EXPECT_EQ(floor->m_level, c.levelAfter);
            EXPECT_EQ(SpriteOf(floor), c.sprite);
        }
        EXPECT_EQ(gc->m_targetCounts[0], c.goalLeft);
        // A grass floor that loses a level but stays shows the red flower.
        EXPECT_EQ(Effects("GrassEff_redFlower"), c.goal == 7 && c.levelAfter == 1 ? 1 : 0);
        ASSERT_TRUE(RunUntilStill());
    }
}

TEST_F(GrassTest, APlainFloorOfLevelTwoGivesWayToAnEffectAndThenToAMatch) {
    MapData level = LevelFromPicture(R"(
        G Y B G
        - R Y R
        B G B P )");
    AddFloors(level, R"(
        . . . .
        . f . .
        . . . . )");
    level.targets = {{50, 1}, {5, 10}};
    ASSERT_TRUE(Start(level));
    engine::Ref<Floor> floor(FloorAt(1, 1));
    ASSERT_TRUE(floor);
    Fire(0, 1);
    ASSERT_TRUE(floor.Alive());
    EXPECT_EQ(floor->m_level, 1) << "the rocket's line reaches it";
    EXPECT_EQ(SpriteOf(floor.Get()), "element/Lfloor1");
    EXPECT_FALSE(floor->m_matching);
    EXPECT_EQ(gc->m_targetCounts[0], 1);
    ASSERT_TRUE(RunUntilStill());
    ASSERT_TRUE(At(1, 1));
    // What a match does to a cell: its piece is marked, the floor is not.
    At(1, 1)->m_matching = true;
    specials::DoClear(*gc, true);
    EXPECT_FALSE(FloorAt(1, 1));
    EXPECT_EQ(gc->m_targetCounts[0], 0) << "its last level counts the plain floor goal";
    engine.Run(0.2);
    EXPECT_FALSE(floor.Alive()) << "it shrinks away";
}

TEST_F(GrassTest, GrassRunsAlongAMatchAndEachCellCountsOnce) {
    MapData level = LevelFromPicture(kRedRun);
    AddFloors(level, R"(
        . . . . .
        g . . . .
        . . . . . )");
    level.targets = {{42, 5}};
    ASSERT_TRUE(Start(level));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{5}) << "grass the level starts with is no unit";
    SwapTo(2, 1, 2, 2);
    // The run stops at the blue: the red beyond it takes no grass.
    EXPECT_EQ(GrassRows(), level::test::Picture(R"(
        . . . . .
        g g g . .
        . . . . . )"));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{3});
    ASSERT_TRUE(RunUntilStill());
    const int left = gc->m_targetCounts[0];
    // Grass grown again on cells that have it counts nothing more.
    for (int x = 0; x < 3; ++x)
        specials::SetGrassBg(*gc, x, 1);
    specials::DoGrass(*gc);
    EXPECT_EQ(gc->m_targetCounts[0], left);
    ASSERT_TRUE(gc->m_grassGround);
    EXPECT_TRUE(gc->m_grassGround->node().ActiveSelf());
}

TEST_F(GrassTest, ACagedCellCountsItsGrassOnlyOnceTheCageIsGone) {
    MapData level = LevelFromPicture(kRedRun);
    level.targets = {{42, 5}};
    ASSERT_TRUE(Start(level));
    gc->Cage_Arr[4][0] = gc->m_obstcaleRoot->CreateChild("Cage")->AddComponent<Cage>();
    specials::SetGrassBg(*gc, 4, 0);
    specials::DoGrass(*gc);
    EXPECT_TRUE(gc->GrassBg_Arr[4][0]);
    EXPECT_EQ(gc->m_targetCounts[0], 5);
    gc->Cage_Arr[4][0] = {};
    specials::DoGrass(*gc);
    EXPECT_EQ(gc->m_targetCounts[0], 4);
    specials::DoGrass(*gc);
    EXPECT_EQ(gc->m_targetCounts[0], 4);
}

TEST_F(GrassTest, GrassStaysOffCoveredCellsAndKindPieces) {
    MapData level = LevelFromPicture(R"(
        R Y B
        G P R )");
    ASSERT_TRUE(Start(level));
    gc->Roof_Arr[0][0] = true;
    gc->Obstacle_Arr[1][0] = gc->m_obstcaleRoot->CreateChild("Obs")->AddComponent<Obstacle>();
    At(2, 0)->m_kind = ElementKind::vase;
    gc->Window_Arr[0][1] = 1;
    specials::SetGrassRow(*gc, 0);
    specials::SetGrassRow(*gc, 1);
    EXPECT_EQ(GrassRows(), level::test::Picture(R"(
        . g g
        . . . )"));
}

TEST_F(GrassTest, APotBloomsPinkGrassOverFloorsButNotUnderToasters) {
    MapData level = LevelFromPicture(R"(
        R Y B G
        G P R Y
        B G Y P )");
    AddFloors(level, R"(
        f . . .
        . . . .
        . . . 2 )");
    level.targets = {{27, 1}};
    ASSERT_TRUE(Start(level));
    auto* toaster = gc->m_obstcaleRoot->CreateChild("Toaster")->AddComponent<Obstacle>();
    toaster->m_kind = 1;
    gc->Obstacle_Arr[2][2] = toaster;
    specials::SpreadPinkGrass(*gc, 1, 1);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const Floor* f = FloorAt(x, y);
            if (x == 3 && y == 0) {
                ASSERT_TRUE(f) << "outside the 3 x 3 block the grass floor stays";
                EXPECT_EQ(f->m_type, 1);
            } else if (x == 3 || (x == 2 && y == 2)) {
                EXPECT_FALSE(f);
            } else {
                ASSERT_TRUE(f);
                EXPECT_EQ(f->m_type, 2);
                EXPECT_EQ(f->m_level, 1);
                EXPECT_EQ(SpriteOf(f), "element/flowerpot_grass");
            }
        }
    }
    // The plain floor of level 2 is pink grass now: one hit takes it, for the pink goal.
    specials::HitFloor(*gc, 0, 2);
    EXPECT_FALSE(FloorAt(0, 2));
    EXPECT_EQ(gc->m_targetCounts[0], 0);
    EXPECT_EQ(Effects("GrassEff_Purple"), 1);
}

TEST_F(GrassTest, ARocketFiredFromGrassGrowsItAlongItsLine) {
    MapData level = LevelFromPicture(R"(
        G Y B G P
        - R Y B G
        B G B P Y )");
    AddFloors(level, R"(
        . . . . .
        g . . . .
        . . . . . )");
    level.targets = {{42, 10}};
    ASSERT_TRUE(Start(level));
    Fire(0, 1);
    // The pass that repeats while the rocket fires counts what it grew, before any fall.
    engine.Run(0.1);
    EXPECT_EQ(gc->m_pendingFills, 0);
    EXPECT_EQ(GrassRows(), level::test::Picture(R"(
        . . . . .
        g g g g g
        . . . . . )"));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{6});
    ASSERT_TRUE(RunUntilStill());
}
