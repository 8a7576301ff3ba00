// Rulers, steel rulers, cupboards and ice on a played board with the real clear pass: how
// their hits shorten, empty and break them, the goals they feed and the cells they give back.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "level/LevelProbes.h"
#include "level/Obstacle.h"
#include "obstacles/ObstacleFamily.h"
#include "obstacles/ObstacleView.h"
#include "obstacles/RulerObs.h"
#include "specials/ClearPass.h"
#include "specials/SpecialsTest.h"

using level::GameControl;
using level::MapData;
using level::ObjElement;
using level::test::Picture;

namespace {

ObjElement Entry(int kind, int x, int y, int type, int level = 0, std::string specified = {}) {
    ObjElement o;
    o.kind = kind;
    o.type = type;
    o.level = level;
    o.specified = std::move(specified);
    o.x = x;
    o.y = y;
    return o;
}
// A ruler's head entry: direction 1 left, 2 right, 3 up, 4 down.
ObjElement Ruler(int x, int y, int direction, int length, bool steel = false) {
    return Entry(steel ? 8 : 3, x, y, direction, 1, std::to_string(length));
}

// Ground pictures: '1' to '9' a cupboard cell of that group, 'a' to 'i' an ice cell of group
// 1 to 9.
std::vector<ObjElement> Grounds(std::string_view picture) {
    std::vector<ObjElement> out;
    const std::vector<std::string> rows = Picture(picture);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t x = 0; x < rows[r].size(); ++x) {
            const char c = rows[r][x];
            const int y = static_cast<int>(rows.size() - 1 - r);
            if (c >= '1' && c <= '9') out.push_back(Entry(5, static_cast<int>(x), y, c - '0'));
            if (c >= 'a' && c <= 'i') out.push_back(Entry(6, static_cast<int>(x), y, c - 'a' + 1));
        }
    }
    return out;
}

struct RulersAndGroundsTest : specials::test::SpecialsTest {
    RulersAndGroundsTest() {
        obstacles::ObstacleFamily::RegisterComponents(engine.components);
        obstacles::ObstacleFamily::Install();
    }

    static MapData Level(std::string_view board, std::vector<ObjElement> obstacles,
                         std::vector<level::Target> goals) {
        MapData d = level::LevelFromPicture(board);
        d.objObstacles = std::move(obstacles);
        goals.push_back({1, 99});  // keeps the level open
        d.targets = std::move(goals);
        return d;
    }

    level::Obstacle* Obs(int x, int y) const { return gc->Obstacle_Arr[x][y].Get(); }
    int Left(int goalType) const {
        for (size_t i = 0; i < gc->m_collectTargets.size(); ++i)
            if (gc->m_collectTargets[i].type == goalType) return gc->m_targetCounts[i];
        return -1;
    }
    // An effect on each cell, then one clear pass that resolves them all.
    void Blast(std::initializer_list<std::pair<int, int>> cells) {
        for (auto [x, y] : cells)
            specials::MarkAvail(*gc, x, y);
        specials::DoClear(*gc, false);
    }
    void Wait(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Obstacle_Arr as a picture, top row first: a letter per obstacle object in reading order.
    std::string Obstacles() const {
        std::map<const level::Obstacle*, char> letters;
        std::string rows;
        for (int y = gc->Col_InMap - 1; y >= 0; --y) {
            for (int x = 0; x < gc->Row_InMap; ++x) {
                const level::Obstacle* o = Obs(x, y);
                rows +=
                    o ? letters.emplace(o, static_cast<char>('a' + letters.size())).first->second
                      : '.';
            }
            rows += '\n';
        }
        return rows;
    }
    std::string Sprite(int x, int y) const {
        auto* view = dynamic_cast<obstacles::ObstacleView*>(Obs(x, y));
        return view && view->m_texture ? view->m_texture->sprite : "";
    }
};

std::string Lines(std::string_view picture) {
    std::string out;
    for (const std::string& row : Picture(picture))
        out += row + "\n";
    return out;
}

}  // namespace

TEST_F(RulersAndGroundsTest, ARulersHitsFreeItsFarCellsOneByOne) {
    struct Case {
        const char* what;
        ObjElement ruler;
        int goal;
        std::pair<int, int> hit;  // a cell the ruler keeps to its last hit
        std::vector<const char*> after;
    };
    const Case cases[] = {
        {"four cells to the right",
         Ruler(0, 1, 2, 4),
         20,
         {0, 1},
         {". . . . .\n a a a a .\n . . . . .", ". . . . .\n a a a . .\n . . . . .",
          ". . . . .\n a a . . .\n . . . . .", ". . . . .\n . . . . .\n . . . . ."}},
        {"three cells to the left",
         Ruler(4, 0, 1, 3),
         20,
         {3, 0},
         {". . . . .\n . . . . .\n . . a a a", ". . . . .\n . . . . .\n . . . a a",
          ". . . . .\n . . . . .\n . . . . ."}},
        {"a steel ruler of three cells up",
         Ruler(2, 0, 3, 3, true),
         32,
         {2, 0},
         {". . a . .\n . . a . .\n . . a . .", ". . . . .\n . . a . .\n . . a . .",
          ". . . . .\n . . . . .\n . . . . ."}},
        {"a steel ruler of two cells down",
         Ruler(1, 2, 4, 2, true),
         32,
         {1, 2},
         {". a . . .\n . a . . .\n . . . . .", ". . . . .\n . . . . .\n . . . . ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Level("? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?", {c.ruler}, {{c.goal, 1}}));
        ASSERT_TRUE(gc);
        EXPECT_EQ(Obstacles(), Lines(c.after[0]));
        for (size_t hit = 1; hit < c.after.size(); ++hit) {
            Blast({c.hit});
            EXPECT_EQ(Obstacles(), Lines(c.after[hit])) << "after hit " << hit;
            EXPECT_EQ(Left(c.goal), hit + 1 == c.after.size() ? 0 : 1);
            Wait(0.3);  // the shrink is over
        }
    }
}

TEST_F(RulersAndGroundsTest, ARulerTakesOneHitAPassAndAHitWhileItShrinksWaitsForTheNextMark) {
    // Red pieces matched along the whole ruler below them: every ruler cell is marked.
    Start(Level(R"(R R R R
                   ? ? ? ?
                   ? ? ? ?)",
                {Ruler(0, 1, 2, 4)}, {{20, 1}}));
    auto* ruler = dynamic_cast<obstacles::RulerObs*>(Obs(0, 1));
    ASSERT_TRUE(ruler);
    for (int x = 0; x < 4; ++x)
        At(x, 2)->m_matching = true;
    gc->MatchObstacle();
    specials::DoClear(*gc, false);
    EXPECT_EQ(ruler->m_level, 3);
    EXPECT_TRUE(ruler->m_doingRuler);
    // A blast while it shrinks is kept for later, not taken.
    Blast({{1, 1}});
    EXPECT_EQ(ruler->m_level, 3);
    EXPECT_TRUE(ruler->m_matching);
    Wait(0.3);
    EXPECT_FALSE(ruler->m_doingRuler);
    EXPECT_EQ(ruler->m_level, 3);
    // The next pass that marks any of its cells takes the kept hit.
    gc->HitState_Arr[2][1] = GameControl::_Prepare_To_Clear_;
    specials::DoClear(*gc, false);
    EXPECT_EQ(ruler->m_level, 2);
    EXPECT_FALSE(ruler->m_matching);
}

TEST_F(RulersAndGroundsTest, ARulersLastHitCountsOnceAndFreesEveryCellInThatPass) {
    Start(Level("? ? ?\n? ? ?", {Ruler(0, 1, 2, 2), Ruler(0, 0, 2, 3, true)}, {{20, 2}, {32, 2}}));
    engine::Ref<level::Obstacle> ruler(Obs(0, 1));
    // Both cells of the short ruler in one pass, and the steel one on its two cells twice.
    Blast({{0, 1}, {1, 1}, {0, 0}, {1, 0}});
    EXPECT_EQ(Obstacles(), Lines(". . .\na a ."));
    EXPECT_EQ(Left(20), 1);
    // A cell still pointing at the spent ruler while its view shrinks would count it again.
    ASSERT_TRUE(ruler);
    EXPECT_EQ(ruler->m_level, 0);
    gc->Obstacle_Arr[1][1] = ruler.Get();
    ruler->m_matching = true;
    gc->ClearObstacle(1, 1);
    EXPECT_EQ(Left(20), 1);
    gc->Obstacle_Arr[1][1] = {};
    Wait(0.3);
    Blast({{1, 0}, {0, 0}});
    EXPECT_EQ(Obstacles(), Lines(". . .\n. . ."));
    EXPECT_EQ(Left(32), 1);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(gc->HitState_Arr[x][y], GameControl::_Available_);
    // The freed cells take pieces once a pass closes.
    specials::DoClear(*gc, true);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(Rows(*gc)[0].find('.'), std::string::npos);
    EXPECT_EQ(Rows(*gc)[1].find('.'), std::string::npos);
}

TEST_F(RulersAndGroundsTest, ACupboardBreaksOnItsLastCupAndAnotherBesideItStands) {
    Start(Level(R"(? ? ? ?
                   ? ? ? ?)",
                Grounds(R"(1 1 1 2
                           . . . 2)"),
                {{25, 5}}));
    for (int x = 0; x < 2; ++x) {
        Blast({{x, 1}});
        EXPECT_FALSE(Obs(x, 1));
        EXPECT_EQ(gc->Board_Arr[x][1], GameControl::__Not_Fill_Create_) << "a closed empty cell";
        EXPECT_TRUE(gc->m_cupBroad[x][1]) << "the cupboard stands";
    }
    EXPECT_EQ(Left(25), 3);
    Blast({{2, 1}});
    EXPECT_EQ(Left(25), 2);
    for (int x = 0; x < 3; ++x) {
        EXPECT_FALSE(gc->m_cupBroad[x][1]);
        EXPECT_EQ(gc->Board_Arr[x][1], 0);
    }
    // The touching cupboard of group 2 keeps its cups and its picture.
    EXPECT_TRUE(Obs(3, 1) && Obs(3, 0));
    EXPECT_TRUE(gc->m_cupBroad[3][1] && gc->m_cupBroad[3][0]);
    specials::DoClear(*gc, true);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(Rows(*gc)[0].substr(0, 3).find('.'), std::string::npos);
}

TEST_F(RulersAndGroundsTest, AnIceGroupBreaksAsAWaveFromTheHitCell) {
    // A row of four ice cells of group 1 beside a cell of group 2, worn on its second cell.
    Start(Level(R"(? ? ? ? ?
                   ? ? ? ? ?)",
                Grounds(R"(. . . . .
                           a a a a b)"),
                {{29, 9}}));
    for (int hit = 1; hit <= 4; ++hit)
        Blast({{1, 0}});
    ASSERT_TRUE(Obs(1, 0));
    EXPECT_EQ(Obs(1, 0)->m_level, 1);
    EXPECT_EQ(Sprite(1, 0), "element/icetorpedo_1");
    EXPECT_EQ(Sprite(0, 0), "element/icetorpedo_5");
    EXPECT_EQ(Left(29), 9);

    Blast({{1, 0}});
    // When each cell opens, in steps of 5 ms.
    std::map<int, double> opened;
    for (double t = 0; t < 0.2; t += 0.005) {
        for (int x = 0; x < 5; ++x)
            if (!opened.count(x) && !Obs(x, 0)) opened[x] = t;
        engine.Frame(0.005f);
    }
    ASSERT_EQ(opened.size(), 4u) << "the group of 2 stands";
    EXPECT_TRUE(Obs(4, 0));
    EXPECT_EQ(Obs(4, 0)->m_level, 5);
    // 0.02 s per step of the walk: right from the hit cell, then left, then on to the right.
    const double expected[] = {0.02, 0, 0.02, 0.04};
    for (int x = 0; x < 4; ++x)
        EXPECT_NEAR(opened[x], expected[x], 0.006) << "cell " << x;
    EXPECT_EQ(Left(29), 5);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(gc->Board_Arr[x][0], 0);
        EXPECT_FALSE(gc->m_iceBroad[x][0]);
    }
    EXPECT_TRUE(gc->m_iceBroad[4][0]);
    // The opened cells fill without another move.
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(Rows(*gc)[1].substr(0, 4).find('.'), std::string::npos);
}

TEST_F(RulersAndGroundsTest, ALevelWhoseRulerOrGroundLeavesTheBoardIsRefusedNamingTheEntry) {
    engine.scenes.Register("MainScene", [](engine::Scene&) {});
    struct Case {
        const char* what;
        std::vector<ObjElement> obstacles;
        const char* fault;
    };
    // On a 4 x 2 board with a gap at (2, 0).
    const Case cases[] = {
        {"a ruler running off the right edge",
         {Entry(0, 0, 0, 1, 1), Ruler(2, 1, 2, 3)},
         "objObstacles[1]: ruler covers cells (2, 1) to (4, 1), off the 4 x 2 board"},
        {"a steel ruler running below the board",
         {Ruler(0, 1, 4, 3, true)},
         "objObstacles[0]: ruler covers cells (0, -1) to (0, 1)"},
        {"a ruler over the gap",
         {Ruler(2, 1, 4, 2)},
         "objObstacles[0]: ruler covers cell (2, 0), outside play (board code -1)"},
        {"a ruler of direction 5",
         {Entry(3, 0, 0, 5, 1, "2")},
         "objObstacles[0]: ruler direction 5 is outside 1 to 4"},
        {"a cupboard cell off the board",
         {Entry(5, 4, 0, 1)},
         "objObstacles[0]: cell (4, 0) is outside the 4 x 2 board"},
        {"an ice cell on the gap",
         {Entry(6, 2, 0, 1)},
         "objObstacles[0]: ice group 1 covers cell (2, 0), outside play (board code -1)"},
        {"a cupboard cell of group 0",
         {Entry(5, 0, 0, 0)},
         "objObstacles[0]: cupboard group 0 is below 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLevel(61, Level("? ? ? ?\n? ? # ?", c.obstacles, {}));
        logs.clear();
        Play(61);
        EXPECT_TRUE(Logged(std::string("Level 61 (maps/map61) refused: ") + c.fault));
        EXPECT_EQ(GameControl::Instance(), nullptr);
    }
}
