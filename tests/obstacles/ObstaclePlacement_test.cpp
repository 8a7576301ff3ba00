/*
 * Places obstacles from level entries on small boards and checks the cells they take, the views
 * they get and the refusals. MapData lists small and big obstacles apart; Start, or InitObstacles
 * and InitBigObstacles called directly, turns them into Obstacle_Arr, where a larger obstacle
 * stands in each cell it covers, and into nodes under m_elementRoot or m_obstcaleRoot. Expected
 * layouts are drawn as pictures, top row first, and compared with Obstacles(). The later tests
 * turn to the tiles that join cupboard and ice cells, to entries that leave the board, and to one
 * board with a wide mix of kinds.
 */
#include "obstacles/ObstaclePlacement.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

#include "ObstaclesTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/MissileObs.h"
#include "obstacles/LampObs.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/RulerObs.h"

using namespace obstacles;
using namespace obstacles::test;

namespace {

// A picture's rows, blanks dropped.
std::vector<std::string> Picture(const std::string& text) {
    // Lines that hold nothing but blanks add no row, so the indentation and line breaks of a raw
    // string do not matter.
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string row;
        for (char c : line)
            if (c != ' ') row += c;
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The views of the board's roots made from this template ("Ruler", "LampObs").
int ViewsNamed(const GameControl& gc, const std::string& name) {
    // Both roots are searched, so a case need not say which one holds its view. Only direct
    // children count, and a root that is null is passed over.
    int n = 0;
    for (const engine::NodeRef& root : {gc.m_elementRoot, gc.m_obstcaleRoot})
        for (size_t i = 0; root && i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == name) ++n;
    return n;
}

}  // namespace

// A ruler's type is its heading and its text its length, while a missile's type is its colour, its
// level its heading and its text its count. Big obstacles grow right and down from their cell: the
// lamp at (2, 7) takes x 2 to 4 and y 7 to 5.
TEST_F(ObstaclesTest, EachExampleCoversItsCells) {
    struct Case {
        const char* name;
        std::vector<ObjElement> small, big;
        const char* view;  // the template its view comes from
        int views;
        const char* picture;
    };
    const Case cases[] = {
        {"a ruler of length 3 heading left from (5, 2)",
         {Obj(3, 5, 2, 1, 1, "3")},
         {},
         "Ruler",
         1,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . a a a .
            . . . . . . .
            . . . . . . .)"},
        {"the same entry of level 2 is not a head",
         {Obj(3, 5, 2, 1, 2, "3")},
         {},
         "Ruler",
         0,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"a ruler without a length shows but covers nothing",
         {Obj(8, 1, 1, 3, 1)},
         {},
         "SteelRuler",
         1,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"a steel ruler of length 4 heading up from (0, 3)",
         {Obj(8, 0, 3, 3, 1, "4")},
         {},
         "SteelRuler",
         1,
         R"(. . . . . . .
            . . . . . . .
            a . . . . . .
            a . . . . . .
            a . . . . . .
            a . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"a level-3 missile at (4, 4) reaches left",
         {Obj(7, 4, 4, 5, 3, "6")},
         {},
         "MissileObs",
         1,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . a a . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"a book cabinet at (2, 7)",
         {},
         {Obj(0, 2, 7)},
         "book_cabinet",
         1,
         R"(. . . . . . .
            . . a a . . .
            . . a a . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"a lamp at (2, 7)",
         {},
         {Obj(6, 2, 7, 3)},
         "LampObs",
         1,
         R"(. . . . . . .
            . . a a a . .
            . . a a a . .
            . . a a a . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"an alien of 3 x 2 at (4, 1) beside a stone",
         {Obj(2, 0, 0, 0, 2)},
         {Obj(11, 4, 1, 1)},
         "AlienObs",
         1,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . a a a
            b . . . a a a)"},
    };
    int level = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData data = Board(7, 9);
        data.objObstacles = c.small;
        data.objBigObstacles = c.big;
        ASSERT_TRUE(Start(data, level++));
        EXPECT_EQ(Obstacles(), Picture(c.picture));
        // Showing and covering are checked apart: the ruler without a length has a view but no
        // cell, and the entry of level 2 has neither.
        EXPECT_EQ(ViewsNamed(*gc, c.view), c.views);
        // The initial fill leaves the obstacles' cells empty.
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                if (gc->Obstacle_Arr[x][y]) {
                    EXPECT_FALSE(gc->Element_Arr[x][y]) << x << "," << y;
                }
    }
}

TEST_F(ObstaclesTest, TheSetUpGivesEachViewItsFields) {
    MapData data = Board(7, 9);
    data.objObstacles = {Obj(3, 5, 2, 1, 1, "3"), Obj(7, 4, 4, 5, 3, "6"), Obj(7, 1, 6, 2, 2, "4"),
                         Obj(0, 0, 0, 4, 2)};
    data.objBigObstacles = {Obj(6, 2, 8, 3, 0, "35")};
    ASSERT_TRUE(Start(data));

    // Read at the far end, not at the head (5, 2), so this also shows that a ruler's cells share
    // one object. Its m_level holds the length 3 from the text, not the entry's level 1, while
    // m_row and m_col keep the head.
    auto* ruler = dynamic_cast<RulerObs*>(gc->Obstacle_Arr[3][2].Get());
    ASSERT_TRUE(ruler);
    EXPECT_EQ((std::vector<int>{ruler->m_kind, ruler->m_type, ruler->m_level, ruler->m_row,
                                ruler->m_col}),
              (std::vector<int>{3, 1, 3, 5, 2}));
    EXPECT_FLOAT_EQ(ruler->node().localRotation.z, 180);
    EXPECT_FLOAT_EQ(ruler->node().localPosition.x, gc->GetPoint(5, 2).x + 38);

    auto* missile = dynamic_cast<level::MissileObs*>(gc->Obstacle_Arr[4][4].Get());
    ASSERT_TRUE(missile);
    EXPECT_EQ((std::vector<int>{missile->m_kind, missile->m_type, missile->m_num, missile->m_curNum,
                                missile->m_direction}),
              (std::vector<int>{7, 5, 6, 6, 3}));
    // Direction 3, left, turns the missile by 90; its count gets -90, and the two add up to 0.
    EXPECT_FLOAT_EQ(missile->node().localRotation.z, 90);
    EXPECT_EQ(missile->m_numText->text, "6");
    EXPECT_FLOAT_EQ(missile->m_numText->node().localRotation.z, -90) << "its count stays upright";
    EXPECT_EQ(gc->m_missileList.size(), 2u);
    // The missiles carry 6 and 4. Adding both would give 10, so the second one, of colour 2, is
    // left out.
    EXPECT_EQ(gc->m_magicBoxLimit, 6) << "only the pink missile's count";
    // Its head is at (1, 6), and reaching down puts its second cell at (1, 5).
    auto* down = dynamic_cast<level::MissileObs*>(gc->Obstacle_Arr[1][5].Get());
    ASSERT_TRUE(down) << "the level-2 missile reaches down";
    EXPECT_FLOAT_EQ(down->node().localRotation.z, 180);

    auto* box = dynamic_cast<LittleObstacle*>(gc->Obstacle_Arr[0][0].Get());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_type, 3) << "type 4 is the colour box of colour 3";
    EXPECT_EQ(box->m_texture->sprite, "element/BoxItem_box_bule1");
    EXPECT_TRUE(box->MatchObs(3));
    EXPECT_FALSE(box->MatchObs(1));

    // (3, 7) is the middle of the 3 by 3 cells from (2, 8) to (4, 6), so the lamp answers there
    // too, not just at its corner.
    auto* lamp = dynamic_cast<LampObs*>(gc->Obstacle_Arr[3][7].Get());
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->m_bigObj);
    // Each digit of the text 35 is one colour, in order. m_colorIndex 0 selects the first, so 3
    // matches and 5 does not.
    EXPECT_EQ(lamp->m_colors, (std::vector<int>{3, 5}));
    EXPECT_EQ(lamp->m_colorIndex, 0);
    EXPECT_TRUE(lamp->MatchObs(3));
    EXPECT_FALSE(lamp->MatchObs(5)) << "only its current colour";
    auto* first = lamp->m_lampList[0]->GetComponent<engine::Image>();
    auto* second = lamp->m_lampList[1]->GetComponent<engine::Image>();
    EXPECT_EQ(first->sprite, "element/lamp_a_3");
    EXPECT_EQ(second->sprite, "element/lamp_b_3");
}

TEST_F(ObstaclesTest, CupboardTilesJoinTheirGroupOnly) {
    // Group 1: a lone cell at (0, 0), a pair at (2, 0) and (3, 0), a block at (0..1, 2..3);
    // group 2 at (5, 0) beside group 1's (4, 0) keeps its own border.
    MapData data = Board(7, 5);
    // (3, 0) is the third entry and its right neighbour (4, 0) the eighth, so a tile cannot be
    // settled from the entries before it alone; its later neighbours count too.
    for (auto [x, y, g] : std::vector<std::array<int, 3>>{{0, 0, 1},
                                                          {2, 0, 1},
                                                          {3, 0, 1},
                                                          {0, 2, 1},
                                                          {1, 2, 1},
                                                          {0, 3, 1},
                                                          {1, 3, 1},
                                                          {4, 0, 1},
                                                          {5, 0, 2}})
        data.objObstacles.push_back(Obj(5, x, y, g));
    ASSERT_TRUE(Start(data));
    auto tile = [this](int x, int y) {
        engine::Node* t = gc->m_cupBroad[x][y].Get();
        return t ? t->Name() : std::string("none");
    };
    struct Cell {
        int x, y;
        const char* tile;
        bool cornerShown;
    };
    // The four digits stand for a neighbour of the same group below, left, above and right, in
    // that order. (0, 2) has (0, 3) above and (1, 2) to the right, so 0011; (3, 0) has both sides,
    // so 0101; (4, 0) has a left one only, as (5, 0) is of group 2, so 0100.
    const Cell cells[] = {
        {0, 0, "cupboard_0000", false}, {2, 0, "cupboard_0001", false},
        {3, 0, "cupboard_0101", false}, {4, 0, "cupboard_0100", false},
        {5, 0, "cupboard_0000", false}, {0, 2, "cupboard_0011", false},
        {1, 2, "cupboard_0110", false}, {0, 3, "cupboard_1001", false},
        {1, 3, "cupboard_1100", false},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(tile(c.x, c.y), c.tile);
        // Child 4 is the corner piece. It stays hidden in the block of four, since each tile there
        // also has its diagonal neighbour.
        EXPECT_EQ(gc->m_cupBroad[c.x][c.y]->Child(4)->ActiveSelf(), c.cornerShown);
        auto* cup = dynamic_cast<LittleObstacle*>(gc->Obstacle_Arr[c.x][c.y].Get());
        ASSERT_TRUE(cup);
        EXPECT_EQ(cup->m_kind, 5);
        EXPECT_EQ(cup->m_type, gc->m_cupGrouds[c.x][c.y]);
        EXPECT_FLOAT_EQ(gc->m_cupBroad[c.x][c.y]->localScale.x, 0.572f);
    }
    EXPECT_EQ(tile(1, 0), "none");
    // Tiles are drawn under everything else of the piece root: they come first.
    const engine::Node* root = gc->m_elementRoot.Get();
    size_t tiles = 0;
    // rfind with position 0 tests for a prefix. The count stops at the first other child, so a
    // tile placed after one would leave the total below nine.
    while (tiles < root->ChildCount() && root->Child(tiles)->Name().rfind("cupboard_", 0) == 0)
        ++tiles;
    EXPECT_EQ(tiles, std::size(cells));
}

TEST_F(ObstaclesTest, AnIceLWithAnOpenCornerIsDrawnOverItsNeighbours) {
    MapData data = Board(4, 4);
    // An L of three cells: (1, 1) joins right and up, the diagonal (2, 2) is not ice.
    for (auto [x, y] : std::vector<std::array<int, 2>>{{1, 1}, {2, 1}, {1, 2}})
        data.objObstacles.push_back(Obj(6, x, y, 1));
    ASSERT_TRUE(Start(data));
    engine::Node* corner = gc->m_iceBroad[1][1].Get();
    ASSERT_TRUE(corner);
    // The digits read as for the cupboards: above and right are ice, so 0011. Both sides are
    // joined but (2, 2) between them is not ice, so the corner is shown, unlike in a full block.
    EXPECT_EQ(corner->Name(), "ice_broad_0011");
    EXPECT_TRUE(corner->Child(4)->ActiveSelf());
    // Later siblings are drawn over earlier ones, so this tile has to come after its neighbour or
    // its corner could be covered.
    EXPECT_GT(corner->SiblingIndex(), gc->m_iceBroad[2][1]->SiblingIndex());
    EXPECT_EQ(gc->Obstacle_Arr[1][1]->m_kind, 6);
    EXPECT_EQ(gc->Obstacle_Arr[1][1]->GetNode()->Parent(), gc->m_obstcaleRoot.Get());
}

// A refused entry leaves no trace but log lines: no cell, no view, no missile in the list. A
// length of 0 is refused here, whereas a ruler with no length at all is shown without cells.
TEST_F(ObstaclesTest, EntriesLeavingTheBoardAreRefusedWithALogLine) {
    struct Case {
        const char* name;
        std::vector<ObjElement> small, big;
        const char* logged;
    };
    // A 5 x 4 board.
    const Case cases[] = {
        {"a ruler running off the right edge", {Obj(3, 3, 1, 2, 1, "3")}, {}, "ruler covers"},
        {"a ruler running off the bottom", {Obj(8, 2, 1, 4, 1, "3")}, {}, "ruler covers"},
        {"a ruler of no length", {Obj(3, 2, 1, 2, 1, "0")}, {}, "ruler length"},
        {"a missile reaching over the top", {Obj(7, 2, 3, 1, 1, "4")}, {}, "missile covers"},
        {"a missile reaching left of column 0", {Obj(7, 0, 2, 1, 3, "4")}, {}, "missile covers"},
        {"a missile of colour 7", {Obj(7, 2, 2, 7, 1, "4")}, {}, "missile colour"},
        {"a box off the board", {Obj(0, 5, 0, 1, 1)}, {}, "off the board"},
        {"a box of type 9", {Obj(0, 1, 1, 9, 1)}, {}, "box type"},
        {"a cupboard cell below the board", {Obj(5, 1, -1, 1)}, {}, "off the board"},
        {"a book cabinet on the right edge", {}, {Obj(0, 4, 3)}, "covers"},
        {"a lamp reaching below row 0", {}, {Obj(6, 0, 1, 1)}, "covers"},
        {"an alien on the bottom row", {}, {Obj(11, 1, 0, 1)}, "covers"},
    };
    // The cells run from x = 0 to 4 and y = 0 to 3. The ruler going right from (3, 1) would need x
    // = 3, 4, 5; the lamp at (0, 1) would need y = 1, 0, -1. The board is started once and the
    // placers are called straight on it, so each case finds it as the one before left it and
    // nothing may pile up.
    ASSERT_TRUE(Start(Board(5, 4)));
    const auto empty = Obstacles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        const size_t pieces = gc->m_elementRoot->ChildCount();
        const size_t others = gc->m_obstcaleRoot->ChildCount();
        gc->InitObstacles(c.small);
        gc->InitBigObstacles(c.big);
        EXPECT_EQ(Obstacles(), empty);
        EXPECT_EQ(gc->m_elementRoot->ChildCount(), pieces) << "no view was made";
        EXPECT_EQ(gc->m_obstcaleRoot->ChildCount(), others);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(Logged("not placed"));
    }
    EXPECT_TRUE(gc->m_missileList.empty());
}

TEST_F(ObstaclesTest, EveryKindShowsAPictureOfItsOwnAndItsLevelWithoutInitials) {
    MapData data = Board(9, 11);
    // Every small kind that has a view, and every big kind, side by side.
    data.objObstacles = {Obj(0, 0, 0, 1, 3),     Obj(0, 0, 1, 3, 2),      Obj(1, 0, 2, 1),
                         Obj(1, 0, 3, 2),        Obj(2, 0, 4, 0, 2),      Obj(4, 0, 5),
                         Obj(9, 0, 6),           Obj(10, 0, 7),           Obj(12, 0, 8),
                         Obj(13, 0, 9, 1, 2),    Obj(14, 0, 10, 2, 1),    Obj(5, 1, 0, 1),
                         Obj(6, 1, 1, 1),        Obj(3, 1, 2, 2, 1, "2"), Obj(8, 1, 3, 2, 1, "2"),
                         Obj(7, 1, 5, 2, 1, "3")};
    data.objBigObstacles = {Obj(0, 2, 10), Obj(1, 4, 10), Obj(2, 6, 10),    Obj(3, 2, 8),
                            Obj(4, 4, 8),  Obj(5, 6, 8),  Obj(6, 2, 6, 1),  Obj(7, 5, 6),
                            Obj(8, 7, 6),  Obj(9, 7, 4),  Obj(11, 3, 3, 2), Obj(12, 6, 2)};
    ASSERT_TRUE(Start(data));
    EXPECT_FALSE(Logged("not placed"));
    EXPECT_FALSE(Logged("unknown")) << "every template binds";
    EXPECT_FALSE(Logged("no node at"));
    std::set<const level::Obstacle*> seen;
    std::set<std::string> pictures;  // each obstacle's main picture
    for (int x = 0; x < gc->Row_InMap; ++x) {
        for (int y = 0; y < gc->Col_InMap; ++y) {
            const level::Obstacle* o = gc->Obstacle_Arr[x][y].Get();
            // An obstacle of several cells is met once per cell; insert reports false on a repeat,
            // so its pictures are looked at once.
            if (!o || !seen.insert(o).second) continue;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            std::vector<engine::Image*> images;
            o->GetNode()->GetComponentsInChildren(images);
            ASSERT_FALSE(images.empty());
            for (engine::Image* image : images) {
                SCOPED_TRACE(image->sprite);
                ASSERT_FALSE(image->sprite.empty());
                EXPECT_TRUE(engine.Sprites().Get(image->sprite).label.empty())
                    << "a placeholder writes no initials";
            }
            // Missiles are not ObstacleViews, hence the second cast below. An obstacle of neither
            // class would add no picture and make the last count fall short.
            if (auto* view = dynamic_cast<const ObstacleView*>(o)) {
                ASSERT_TRUE(view->m_texture);
                pictures.insert(view->m_texture->sprite);
                // A level text is optional, so an obstacle without one passes; where it exists it
                // must show the current level.
                if (view->m_levelText) {
                    EXPECT_EQ(view->m_levelText->text, std::to_string(o->m_level));
                }
            } else if (auto* missile = dynamic_cast<const level::MissileObs*>(o)) {
                pictures.insert(missile->m_texture->sprite);
            }
        }
    }
    // 16 small and 12 big entries give 28. An entry refused or wholly hidden under another would
    // lower the first count; two obstacles sharing a main picture would lower the second.
    EXPECT_EQ(seen.size(), data.objObstacles.size() + data.objBigObstacles.size());
    EXPECT_EQ(pictures.size(), seen.size()) << "no two kinds look alike";
}
