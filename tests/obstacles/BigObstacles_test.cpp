// Big obstacles, missiles, the firework and the chick house on a played board with the real
// clear pass: how many hits a pass gives a block, what a fired missile's sweep takes, the
// firework's burst over the whole board and the chicks the house lets out.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "level/Element.h"
#include "level/Floor.h"
#include "level/MissileObs.h"
#include "level/Obstacle.h"
#include "obstacles/FireworkObs.h"
#include "obstacles/ObstacleFamily.h"
#include "specials/ClearPass.h"
#include "specials/GoalCollection.h"
#include "specials/SpecialsTest.h"

using level::GameControl;
using level::MapData;
using level::ObjElement;

namespace {

ObjElement Entry(int kind, int x, int y, int type = 0, int level = 0, std::string specified = {}) {
    ObjElement o;
    o.kind = kind;
    o.type = type;
    o.level = level;
    o.specified = std::move(specified);
    o.x = x;
    o.y = y;
    return o;
}

// Big kinds by their level-file numbers.
constexpr int kBookCabinet = 0, kGrass = 2, kFirework = 4, kChickHouse = 5;

struct BigObstaclesTest : specials::test::SpecialsTest {
    BigObstaclesTest() {
        obstacles::ObstacleFamily::RegisterComponents(engine.components);
        obstacles::ObstacleFamily::Install();
    }

    // A w x h board of fill colours 1 to 4 (no pink, so no pink missile is ever charged).
    static MapData Level(int w, int h, std::vector<ObjElement> big, std::vector<ObjElement> small,
                         std::vector<level::Target> goals) {
        std::string picture;
        for (int y = 0; y < h; ++y)
            picture += std::string(static_cast<size_t>(w), '?') + "\n";
        MapData d = level::LevelFromPicture(picture);
        d.creators = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
        d.objBigObstacles = std::move(big);
        d.objObstacles = std::move(small);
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
    int Floors() const {
        int n = 0;
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                n += gc->Floor_Arr[x][y] ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(BigObstaclesTest, ATurfBlockTakesOneHitAPassAndABookCabinetOnePerMarkedCell) {
    // Turf on the top-left 2 x 2 block, the cabinet beside it on the right.
    Start(Level(4, 4, {Entry(kGrass, 0, 3), Entry(kBookCabinet, 2, 3)}, {},
                {{13, 1}, {8, 10}, {7, 99}}));
    ASSERT_TRUE(gc);
    engine::Ref<level::Obstacle> turf(Obs(0, 2)), cabinet(Obs(3, 2));
    ASSERT_TRUE(turf && cabinet);
    EXPECT_EQ(Obs(1, 3), turf.Get());
    EXPECT_EQ(Obs(2, 2), cabinet.Get());

    Blast({{0, 3}, {1, 3}, {0, 2}, {2, 3}, {3, 3}, {2, 2}});
    EXPECT_EQ(turf->m_level, 4) << "three marked cells, one hit";
    EXPECT_EQ(cabinet->m_level, 9) << "three marked cells, three hits";
    EXPECT_EQ(Left(8), 8) << "the first hit opens the doors and counts nothing";

    // The cabinet goes on its eleventh hit, having counted ten units.
    for (int hit = 4; hit <= 11; ++hit)
        Blast({{3, 3}});
    engine.Frame(engine::Engine::kStep);
    EXPECT_FALSE(cabinet);
    EXPECT_EQ(Obs(2, 2), nullptr);
    EXPECT_EQ(Left(8), 0);

    // The turf's last hit lays grass on its block and the ring around it, and the grass goal
    // counts the floors.
    for (int hit = 2; hit <= 5; ++hit) {
        EXPECT_EQ(Left(13), 1);
        Blast({{1, 2}});
    }
    engine.Frame(engine::Engine::kStep);
    EXPECT_FALSE(turf);
    EXPECT_EQ(Left(13), 0);
    for (int x = 0; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y)
            EXPECT_TRUE(gc->Floor_Arr[x][y]) << "(" << x << ", " << y << ")";
    EXPECT_EQ(Floors(), 9);
    EXPECT_EQ(Left(7), 9);
}

TEST_F(BigObstaclesTest, AChargedMissileSweepsItsRowLeavesMissilesAndTakesAWholeCabinet) {
    // A red missile at (0, 4) pointing right, waiting for one red piece; a pink one pointing
    // up further along its row; a book cabinet on the row in between.
    Start(Level(9, 9, {Entry(kBookCabinet, 3, 5)},
                {Entry(7, 0, 4, 1, 4, "1"), Entry(7, 6, 4, 5, 1, "3")}, {{8, 10}}));
    ASSERT_TRUE(gc);
    engine::Ref<level::Obstacle> red(Obs(0, 4)), pink(Obs(6, 4)), cabinet(Obs(3, 4));
    ASSERT_TRUE(red && pink && cabinet);
    EXPECT_EQ(Obs(1, 4), red.Get());
    EXPECT_EQ(Obs(6, 5), pink.Get());
    std::vector<engine::Ref<level::Element>> below;
    for (int x = 0; x < 9; ++x)
        below.emplace_back(gc->Element_Arr[x][3].Get());

    // A red piece collected anywhere charges it.
    specials::CollectTarget(*gc, 8, 0, 1);
    ASSERT_GE(RunUntil([&] { return !Obs(0, 4); }, 5), 0) << "the sweep never ended";

    for (int x = 0; x < 9; ++x) {
        if (x == 6) continue;
        EXPECT_FALSE(gc->Element_Arr[x][4]) << "(" << x << ", 4) kept its piece";
    }
    EXPECT_FALSE(cabinet) << "a sweep takes every level of a cabinet";
    EXPECT_EQ(Left(8), 0);
    EXPECT_EQ(Obs(6, 4), pink.Get());
    EXPECT_EQ(Obs(6, 5), pink.Get());
    auto* p = dynamic_cast<level::MissileObs*>(pink.Get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_num, 3);
    for (int x = 0; x < 9; ++x)
        EXPECT_TRUE(below[static_cast<size_t>(x)]) << "(" << x << ", 3) is off its line";
    EXPECT_TRUE(RunUntilStill());
}

TEST_F(BigObstaclesTest, MissileSweepsVisitTheirLineInOrder) {
    struct Case {
        const char* what;
        ObjElement missile;
        std::vector<std::pair<int, int>> cleared, kept;
    };
    const Case cases[] = {
        {"down from (4, 3): the whole column",
         Entry(7, 4, 3, 2, 2, "1"),
         {{4, 8}, {4, 5}, {4, 1}, {4, 0}},
         {{3, 4}, {5, 0}}},
        {"up from (4, 3): its own cell to the top",
         Entry(7, 4, 3, 2, 1, "1"),
         {{4, 5}, {4, 8}},
         {{4, 1}, {4, 0}}},
        {"left from (4, 3): the whole row",
         Entry(7, 4, 3, 2, 3, "1"),
         {{8, 3}, {5, 3}, {0, 3}},
         {{4, 2}}},
        {"right from (4, 3): its own cell to the edge",
         Entry(7, 4, 3, 2, 4, "1"),
         {{6, 3}, {8, 3}},
         {{2, 3}, {0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Level(9, 9, {}, {c.missile}, {}));
        ASSERT_TRUE(gc);
        std::vector<engine::Ref<level::Element>> cleared, kept;
        for (auto [x, y] : c.cleared)
            cleared.emplace_back(gc->Element_Arr[x][y].Get());
        for (auto [x, y] : c.kept)
            kept.emplace_back(gc->Element_Arr[x][y].Get());
        specials::CollectTarget(*gc, 0, 0, 2);
        ASSERT_GE(RunUntil([&] { return !Obs(4, 3); }, 5), 0);
        for (size_t i = 0; i < cleared.size(); ++i)
            EXPECT_FALSE(cleared[i]) << "cell " << i << " of the line kept its piece";
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i]) << "cell " << i << " off the line lost its piece";
        EXPECT_TRUE(RunUntilStill());
    }
}

TEST_F(BigObstaclesTest, AFireworkGivesOneCanAPassAndItsBurstReachesEveryCell) {
    // Boxes of one level in the far corners and the middle of the board.
    Start(Level(
        5, 5, {Entry(kFirework, 0, 4)},
        {Entry(0, 4, 0, 1, 1), Entry(0, 4, 4, 1, 1), Entry(0, 0, 0, 1, 1), Entry(0, 2, 2, 1, 1)},
        {{24, 8}, {6, 4}}));
    ASSERT_TRUE(gc);
    auto* firework = dynamic_cast<obstacles::FireworkObs*>(Obs(0, 4));
    ASSERT_TRUE(firework);
    EXPECT_FALSE(firework->MatchObs(5)) << "no can of colour 5";
    firework->m_hitColor = 0;
    // Blasts on two cells of one pass take one can, the last listed: colour 4 first.
    Blast({{0, 4}, {1, 3}});
    EXPECT_EQ(firework->m_needColors, (std::vector<int>{1, 1, 2, 2, 3, 3, 4}));
    EXPECT_EQ(Left(24), 7);
    // A match of colour 1 takes a colour-1 can.
    gc->MatchObstacle(0, 2, 1);
    specials::DoClear(*gc, false);
    EXPECT_EQ(firework->m_needColors, (std::vector<int>{1, 2, 2, 3, 3, 4}));
    for (int hit = 3; hit <= 8; ++hit)
        Blast({{1, 4}});
    EXPECT_EQ(Left(24), 0);
    EXPECT_EQ(Obs(0, 4), nullptr) << "the cells are free at once";
    EXPECT_EQ(Left(6), 4);
    ASSERT_GE(RunUntil([&] { return Left(6) == 0; }, 3), 0) << "the burst missed a box";
    for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 0}, {4, 4}, {0, 0}, {2, 2}})
        EXPECT_EQ(Obs(x, y), nullptr);
    EXPECT_TRUE(RunUntilStill());
}

TEST_F(BigObstaclesTest, AChickHouseOpensInFiveHitsAndLetsThreeChicksOutAtTheTop) {
    Start(Level(6, 6, {Entry(kChickHouse, 2, 1)}, {}, {{26, 1}}));
    ASSERT_TRUE(gc);
    engine::Ref<level::Obstacle> house(Obs(2, 1));
    ASSERT_TRUE(house);
    for (int hit = 1; hit <= 4; ++hit) {
        Blast({{2, 1}, {3, 0}});
        EXPECT_EQ(house->m_level, 5 - hit) << "one hit a pass";
        EXPECT_EQ(Left(26), 1) << "hit " << hit << " counts nothing";
    }
    Blast({{3, 1}});
    EXPECT_EQ(Left(26), 0);
    EXPECT_EQ(Obs(2, 1), nullptr);
    auto chicks = [this] {
        std::vector<std::pair<int, int>> at;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (const level::Element* p = gc->Element_Arr[x][y].Get();
                    p && p->m_kind == level::ElementKind::bird)
                    at.emplace_back(x, y);
        return at;
    };
    ASSERT_GE(RunUntil([&] { return chicks().size() == 3; }, 3), 0);
    // They land among the first eight free cells from the top: the top row and two beside.
    for (auto [x, y] : chicks())
        EXPECT_TRUE(y == 5 || (y == 4 && x < 2)) << "(" << x << ", " << y << ")";
    EXPECT_EQ(gc->m_chickOnBoard, 3);
    EXPECT_TRUE(RunUntilStill());
}

TEST_F(BigObstaclesTest, TheStandTheFlowerAndTheSafeTakeOnlyTheHitsTheirLevelLets) {
    constexpr int kSafe = 3, kStand = 7, kFlower = 12;
    {
        SCOPED_TRACE("a basketball stand");
        Start(Level(4, 4, {Entry(kStand, 0, 3)}, {}, {{37, 6}}));
        ASSERT_TRUE(gc);
        level::Obstacle* stand = Obs(0, 3);
        ASSERT_TRUE(stand);
        gc->MatchObstacle(2, 3, 1);  // beside its shut window
        specials::DoClear(*gc, false);
        EXPECT_EQ(stand->m_level, 7) << "a match never opens the window";
        Blast({{0, 3}, {1, 2}});
        EXPECT_EQ(stand->m_level, 6);
        EXPECT_EQ(Left(37), 6) << "opening the window counts no ball";
        gc->MatchObstacle(2, 2, 1);
        specials::DoClear(*gc, false);
        EXPECT_EQ(stand->m_level, 5) << "an open stand takes matches";
        EXPECT_EQ(Left(37), 5);
        for (int hit = 3; hit <= 7; ++hit)
            Blast({{1, 3}});
        EXPECT_EQ(Obs(0, 3), nullptr);
        EXPECT_EQ(Left(37), 0);
    }
    {
        SCOPED_TRACE("the flower");
        Start(Level(4, 4, {Entry(kFlower, 0, 3)}, {}, {{48, 1}}));
        ASSERT_TRUE(gc);
        level::Obstacle* flower = Obs(1, 2);
        ASSERT_TRUE(flower);
        Blast({{0, 1}, {1, 1}, {2, 1}});
        EXPECT_EQ(flower->m_level, 12) << "a petal for each marked cell";
        for (int level = 11; level >= 4; --level)
            Blast({{2, 3}});
        EXPECT_EQ(flower->m_level, 4);
        gc->MatchObstacle(3, 1, 1);
        specials::DoClear(*gc, false);
        EXPECT_EQ(flower->m_level, 4) << "with its petals gone only blasts reach it";
        Blast({{0, 1}, {1, 1}, {2, 1}});
        EXPECT_EQ(flower->m_level, 3) << "then one hit a pass";
        for (int level = 2; level >= 0; --level) {
            EXPECT_EQ(Left(48), 1);
            Blast({{1, 2}});
        }
        EXPECT_EQ(Obs(1, 2), nullptr);
        EXPECT_EQ(Left(48), 0);
    }
    {
        SCOPED_TRACE("a safe");
        Start(Level(3, 3, {Entry(kSafe, 0, 2)}, {}, {{15, 1}}));
        ASSERT_TRUE(gc);
        level::Obstacle* safe = Obs(0, 2);
        ASSERT_TRUE(safe);
        gc->MatchObstacle(2, 2, 1);
        gc->MatchObstacle(0, 0, 2);
        specials::DoClear(*gc, false);
        EXPECT_EQ(safe->m_level, 5) << "matches never reach it";
        for (int hit = 1; hit <= 5; ++hit) {
            EXPECT_EQ(Left(15), 1);
            Blast({{0, 2}, {1, 1}});
        }
        EXPECT_EQ(Obs(0, 2), nullptr);
        EXPECT_EQ(Left(15), 0);
    }
}

TEST_F(BigObstaclesTest, CollectedPiecesChargeTheFirstMissileOfTheirColourStillWaiting) {
    // Two yellow missiles waiting for one and two pieces, and a blue one with no count; no
    // yellow piece comes to the board, so only the pieces collected here charge them.
    MapData level =
        Level(5, 5, {},
              {Entry(7, 0, 0, 2, 1, "1"), Entry(7, 2, 0, 2, 1, "2"), Entry(7, 4, 0, 3, 1, "")}, {});
    level.creators = {{1, 1}, {3, 1}, {4, 1}, {5, 1}};
    Start(level);
    ASSERT_TRUE(gc);
    auto missile = [this](int x) { return dynamic_cast<level::MissileObs*>(Obs(x, 0)); };
    ASSERT_TRUE(missile(0) && missile(2) && missile(4));
    specials::CollectTarget(*gc, 2, 4, 2);
    specials::CollectTarget(*gc, 2, 4, 2);
    EXPECT_EQ(missile(0)->m_curNum, 0);
    EXPECT_EQ(missile(2)->m_curNum, 1) << "the second piece goes to the next one waiting";
    specials::CollectTarget(*gc, 2, 4, 3);
    EXPECT_GE(RunUntil([&] { return !Obs(0, 0); }, 5), 0) << "the first one never fired";
    RunUntil([] { return false; }, 3);
    EXPECT_TRUE(RunUntilStill());
    ASSERT_TRUE(missile(2));
    EXPECT_EQ(missile(2)->m_num, 1);
    ASSERT_TRUE(missile(4)) << "a missile with no count never fires";
    EXPECT_EQ(missile(4)->m_num, 0);
}
