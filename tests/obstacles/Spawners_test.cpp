// The obstacles that throw or make things, on a played board with the real clear pass: magic
// boxes, carrot pots and flower beds with their goal caps and short target lists, the bubble
// gun's heads, the popcorn machine with its bags and items, and the coffee machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/Obstacle.h"
#include "obstacles/ObstacleFamily.h"
#include "obstacles/ObstacleView.h"
#include "obstacles/Spawners.h"
#include "specials/ClearPass.h"
#include "specials/SpecialsTest.h"

using level::GameControl;
using level::MapData;
using level::ObjElement;

namespace {

ObjElement Entry(int kind, int x, int y, int type = 0, int level = 0) {
    ObjElement o;
    o.kind = kind;
    o.type = type;
    o.level = level;
    o.x = x;
    o.y = y;
    return o;
}

struct SpawnersTest : specials::test::SpecialsTest {
    SpawnersTest() {
        obstacles::ObstacleFamily::RegisterComponents(engine.components);
        obstacles::ObstacleFamily::Install();
    }

    // A w x h board the fill colours from colours 1 to 4 only, so pieces of colour 5 come
    // from magic boxes alone; red keeps the level open.
    static MapData Level(int w, int h, std::vector<ObjElement> small, std::vector<level::Target> goals,
                         std::vector<ObjElement> big = {}) {
        std::string picture;
        for (int y = 0; y < h; ++y)
            picture += std::string(static_cast<size_t>(w), '?') + "\n";
        MapData d = level::LevelFromPicture(picture);
        d.creators = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
        d.objObstacles = std::move(small);
        d.objBigObstacles = std::move(big);
        goals.push_back({1, 999});
        d.targets = std::move(goals);
        d.move = 99;
        return d;
    }

    level::Obstacle* Obs(int x, int y) const { return gc->Obstacle_Arr[x][y].Get(); }
    int Left(int goalType) const {
        for (size_t i = 0; i < gc->m_collectTargets.size(); ++i)
            if (gc->m_collectTargets[i].type == goalType) return gc->m_targetCounts[i];
        return -1;
    }
    std::string Sprite(int x, int y) const {
        auto* view = dynamic_cast<obstacles::ObstacleView*>(Obs(x, y));
        return view && view->m_texture ? view->m_texture->sprite : "";
    }
    // A blast on each cell in one clear pass that fills the board after it, run until the
    // board is still again.
    void Blast(std::initializer_list<std::pair<int, int>> cells) {
        for (auto [x, y] : cells)
            specials::MarkAvail(*gc, x, y);
        specials::DoClear(*gc, true);
    }
    void BlastAndSettle(std::initializer_list<std::pair<int, int>> cells) {
        Blast(cells);
        ASSERT_TRUE(RunUntilStill()) << "the move never settled: fills " << gc->m_pendingFills
                                     << " busy " << gc->m_boardBusy << " touch "
                                     << gc->m_touchEnble << " swapping " << gc->m_game_swaping << " end "
                                     << gc->TouchHeld(GameControl::TouchHold::LevelEnd) << " shuffle "
                                     << gc->TouchHeld(GameControl::TouchHold::Shuffle);
    }
    void Wait(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    int CountPieces(int kind, int type) const {
        int n = 0;
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                if (const level::Element* p = At(x, y); p && p->m_kind == kind && p->m_type == type)
                    ++n;
        return n;
    }
    // Every cell but these goes under a closed window: nothing lands, falls or is hit there.
    void CloseAllBut(std::vector<std::pair<int, int>> open) {
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                gc->Window_Arr[x][y] = 1;
        for (auto [x, y] : open)
            gc->Window_Arr[x][y] = 0;
    }
};

}  // namespace

TEST_F(SpawnersTest, AMagicBoxThrowsUntilItsGoalIsReachedAndThenClosesForGood) {
    // A goal of 7 is not a multiple of 3: the boxes throw 3, 3 and the last 1.
    Start(Level(6, 6, {Entry(4, 2, 2)}, {{5, 7}}));
    ASSERT_TRUE(gc);
    auto* box = Obs(2, 2);
    ASSERT_TRUE(box);
    EXPECT_EQ(Sprite(2, 2), "element/magic_box_3");
    // Its picture follows its level (a pass without a fill, whose cascades may hit it too).
    specials::MarkAvail(*gc, 2, 2);
    specials::DoClear(*gc, false);
    EXPECT_EQ(box->m_level, 2);
    EXPECT_EQ(Sprite(2, 2), "element/magic_box_2");
    const int thrown[] = {3, 6, 7};
    for (int release = 0; release < 3; ++release) {
        SCOPED_TRACE("release " + std::to_string(release + 1));
        const int before = gc->m_magicBoxSpawned;
        for (int hit = 0; hit < 3 && gc->m_magicBoxSpawned == before; ++hit)
            BlastAndSettle({{2, 2}});
        EXPECT_EQ(gc->m_magicBoxSpawned, thrown[release]);
        // Every thrown piece is on the board or already counted.
        EXPECT_EQ(CountPieces(0, 5) + (7 - Left(5)), thrown[release]);
        EXPECT_EQ(box->m_closing, release == 2);
    }
    EXPECT_EQ(Sprite(2, 2), "element/magic_box_closed");
    // Closed: hits change nothing and throw nothing.
    for (int hit = 0; hit < 3; ++hit)
        BlastAndSettle({{2, 2}});
    EXPECT_EQ(box->m_level, 3);
    EXPECT_EQ(gc->m_magicBoxSpawned, 7);
    EXPECT_EQ(CountPieces(0, 5) + (7 - Left(5)), 7);
}

TEST_F(SpawnersTest, ABoxWithoutItsGoalCyclesAndNeverThrows) {
    Start(Level(5, 5, {Entry(4, 2, 2)}, {}));
    for (int hit = 0; hit < 6; ++hit)
        BlastAndSettle({{2, 2}});
    EXPECT_EQ(gc->m_magicBoxSpawned, 0);
    EXPECT_EQ(CountPieces(0, 5), 0);
    EXPECT_FALSE(Obs(2, 2)->m_closing);
}

TEST_F(SpawnersTest, ACarrotPotOrAFlowerBedWithFewerFreeCellsThanItsThrowThrowsWhatFits) {
    struct Case {
        const char* what;
        int kind, goal;
        std::vector<std::pair<int, int>> free;  // besides the obstacle's own cell
    };
    const Case cases[] = {
        {"a carrot pot with two free cells", 9, 35, {{0, 0}, {4, 4}}},
        {"a carrot pot with none", 9, 35, {}},
        {"a flower bed with one free cell", 10, 7, {{1, 3}}},
        {"a flower bed with none", 10, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool pot = c.kind == 9;
        // Grass lands only where no floor is: floors on every other cell keep the board
        // playable. A carrot may land on any plain piece: every other cell goes under a closed
        // window, and that board, having no move left, ends the level.
        std::vector<ObjElement> floors;
        if (!pot)
            for (int x = 0; x < 5; ++x)
                for (int y = 0; y < 5; ++y)
                    if (std::find(c.free.begin(), c.free.end(), std::pair{x, y}) == c.free.end() &&
                        !(x == 2 && y == 2))
                        floors.push_back(Entry(2, x, y, 0, 1));
        MapData d = Level(5, 5, {Entry(c.kind, 2, 2)}, {{c.goal, 6}});
        d.objFloor = floors;
        Start(d);
        ASSERT_TRUE(gc);
        if (pot) {
            std::vector<std::pair<int, int>> open = c.free;
            open.push_back({2, 2});
            CloseAllBut(open);
        }
        for (int hit = 0; hit < 3; ++hit) {
            Blast({{2, 2}});
            // The throw finishes its routine: the move ends, with touch back, or the level
            // ends on the board left without a move.
            // (that board shuffles in vain first).
            EXPECT_GE(RunUntil(
                          [this] {
                              return gc->m_pendingFills == 0 &&
                                     (Still() || gc->TouchHeld(GameControl::TouchHold::LevelEnd));
                          },
                          120),
                      0)
                << "hit " << hit;
        }
        if (!pot) {
            EXPECT_TRUE(Still());
        }
        EXPECT_EQ(pot ? gc->m_carrotSpawned : gc->m_jumpGrassSpawned,
                  static_cast<int>(c.free.size()));
        for (auto [x, y] : c.free) {
            EXPECT_EQ(gc->Jump_Arr[x][y], 0);
            if (pot) {
                ASSERT_TRUE(At(x, y));
                EXPECT_EQ(At(x, y)->m_kind, level::ElementKind::vase);
                EXPECT_EQ(At(x, y)->m_type, 2);
            } else {
                ASSERT_TRUE(gc->Floor_Arr[x][y]);
                EXPECT_EQ(gc->Floor_Arr[x][y]->m_type, 1) << "grass";
                EXPECT_EQ(gc->Floor_Arr[x][y]->m_level, 2);
            }
        }
        // A short throw closes nothing: the pot or bed throws again.
        EXPECT_FALSE(Obs(2, 2)->m_closing);
        EXPECT_EQ(Obs(2, 2)->m_level, 3);
    }
}

TEST_F(SpawnersTest, TheLastThrowShortOfCellsKeepsTheSortOpenUntilTheCapIsThrown) {
    // Three carrots to go and two cells to take them: two fly, the pot stays open, and the
    // next throw brings the last one and closes it. Closing first (and giving the short throw
    // back) would leave the goal for good out of reach.
    Start(Level(5, 5, {Entry(9, 2, 2)}, {{35, 3}}));
    ASSERT_TRUE(gc);
    CloseAllBut({{2, 2}, {0, 0}, {4, 4}});
    auto settle = [this] {
        return RunUntil(
                   [this] {
                       return gc->m_pendingFills == 0 &&
                              (Still() || gc->TouchHeld(GameControl::TouchHold::LevelEnd));
                   },
                   120) >= 0;
    };
    for (int hit = 0; hit < 3; ++hit) {
        Blast({{2, 2}});
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(gc->m_carrotSpawned, 2);
    Wait(1);
    EXPECT_FALSE(Obs(2, 2)->m_closing);
    gc->Window_Arr[4][0] = 0;
    for (int hit = 0; hit < 3; ++hit) {
        Blast({{2, 2}});
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(gc->m_carrotSpawned, 3);
    Wait(1);
    EXPECT_TRUE(Obs(2, 2)->m_closing);
    EXPECT_EQ(CountPieces(level::ElementKind::vase, 2), 3);
}

TEST_F(SpawnersTest, TheBubbleGunsHeadsEatTheirPathTurnAtCornersAndMeetForGoal49) {
    // A straight gun on the bottom row: heads at both ends facing each other, two bodies.
    Start(Level(6, 3,
                {Entry(13, 0, 0, 1, 3), Entry(13, 1, 0, 2, 1), Entry(13, 2, 0, 2, 1),
                 Entry(13, 3, 0, 1, 4)},
                {{49, 2}}));
    ASSERT_TRUE(gc);
    engine::Ref<level::Obstacle> left(Obs(0, 0)), right(Obs(3, 0));
    // Passes without a fill: a piece falling in may match beside a head and move it on.
    auto pass = [this](int x, int y) {
        specials::MarkAvail(*gc, x, y);
        specials::DoClear(*gc, false);
    };
    // A blast on a body does nothing.
    pass(1, 0);
    EXPECT_TRUE(Obs(1, 0) && Obs(1, 0) != left.Get());
    pass(0, 0);
    EXPECT_EQ(Obs(1, 0), left.Get()) << "one step a pass";
    EXPECT_FALSE(Obs(0, 0));
    EXPECT_EQ(Left(49), 2);
    pass(3, 0);
    EXPECT_EQ(Left(49), 0);
    for (int x = 0; x < 4; ++x)
        EXPECT_FALSE(Obs(x, 0)) << "cell " << x;
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->m_closing && right->m_closing);
    specials::DoClear(*gc, true);
    ASSERT_TRUE(RunUntilStill());
    // The freed cells took pieces.
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(At(x, 0)) << "cell " << x;
}

TEST_F(SpawnersTest, ABubbleGunHeadTurnsAtACorner) {
    struct Case {
        int direction, shape, turned;
    };
    // Down into shape 1 turns right, into another shape left; right into shape 2 turns up.
    const Case cases[] = {{1, 1, 3}, {1, 4, 4}, {3, 2, 2}, {3, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + " shape " +
                     std::to_string(c.shape));
        // The head above (down) or left of (right) the corner at (2, 2).
        const int hx = c.direction == 1 ? 2 : 1, hy = c.direction == 1 ? 3 : 2;
        Start(Level(5, 5, {Entry(13, hx, hy, 1, c.direction), Entry(13, 2, 2, 3, c.shape)},
                    {}));
        ASSERT_TRUE(gc);
        engine::Ref<level::Obstacle> head(Obs(hx, hy));
        BlastAndSettle({{hx, hy}});
        ASSERT_EQ(Obs(2, 2), head.Get());
        EXPECT_EQ(head->m_level, c.turned);
        // A head whose path ends stays where it is.
        BlastAndSettle({{2, 2}});
        EXPECT_EQ(Obs(2, 2), head.Get());
    }
}

TEST_F(SpawnersTest, APopcornMachineThrowsTwoBagsWhoseBurstsThrowItems) {
    // The machine's top-left cell is (1, 4): it covers (1..2, 3..4).
    Start(Level(6, 6, {}, {{40, 4}}, {Entry(8, 1, 4)}));
    ASSERT_TRUE(gc);
    engine::Ref<level::Obstacle> machine(Obs(1, 4));
    ASSERT_TRUE(machine && machine->m_bigObj);
    // Two cells of the block in one pass cost one level. Its passes go without a fill: a
    // cascade beside it would take levels too.
    specials::MarkAvail(*gc, 1, 4);
    specials::MarkAvail(*gc, 2, 3);
    specials::DoClear(*gc, false);
    EXPECT_EQ(machine->m_level, 3);
    for (int hit = 0; hit < 3; ++hit) {
        specials::MarkAvail(*gc, 2, 4);
        specials::DoClear(*gc, false);
    }
    EXPECT_FALSE(Obs(1, 4));
    EXPECT_EQ(Left(40), 4) << "the machine feeds no goal";
    // The bags, as the second lands.
    std::vector<level::Obstacle*> bags;
    auto findBags = [this, &bags] {
        bags.clear();
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (level::Obstacle* o = Obs(x, y);
                    o && o->m_kind == 11 && o->m_type != 3 &&
                    std::find(bags.begin(), bags.end(), o) == bags.end())
                    bags.push_back(o);
        return bags.size() == 2;
    };
    ASSERT_GE(RunUntil(findBags, 2), 0);
    for (level::Obstacle* bag : bags) {
        EXPECT_EQ(bag->m_level, 2);
        if (bag->m_type == 1) {
            EXPECT_GE(bag->m_col, 2) << "an upright bag never covers the bottom row";
        }
    }
    // A bag marked on both its cells in one pass loses one level (looked at before the fill,
    // whose cascades may reach the bags too).
    engine::Ref<level::Obstacle> first(bags[0]), second(bags[1]);
    const int bx = first->m_row, by = first->m_col;
    const std::pair<int, int> other =
        first->m_type == 2 ? std::pair{bx + 1, by} : std::pair{bx, by - 1};
    specials::MarkAvail(*gc, bx, by);
    specials::MarkAvail(*gc, other.first, other.second);
    specials::DoClear(*gc, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_level, 1);
    // The last hit bursts it: both cells are free at once.
    Blast({{bx, by}});
    EXPECT_FALSE(Obs(bx, by));
    EXPECT_FALSE(Obs(other.first, other.second));
    ASSERT_TRUE(RunUntilStill());
    for (int hit = 0; second && hit < 2; ++hit)
        BlastAndSettle({{second->m_row, second->m_col}});
    EXPECT_FALSE(second);
    // Two items a bag, each on a cell of its own in place of the piece there.
    std::vector<std::pair<int, int>> items;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            if (level::Obstacle* o = Obs(x, y); o && o->m_kind == 11 && o->m_type == 3)
                items.push_back({x, y});
    EXPECT_EQ(static_cast<int>(items.size()) + (4 - Left(40)), 4);
    for (auto [x, y] : items) {
        EXPECT_FALSE(At(x, y)) << "an item replaces the piece it lands on";
        if (Obs(x, y)) BlastAndSettle({{x, y}});
    }
    EXPECT_EQ(Left(40), 0);
}

TEST_F(SpawnersTest, APopcornMachineWithNowhereForItsBagsThrowsNoneAndTheMoveEnds) {
    Start(Level(5, 5, {}, {{40, 4}}, {Entry(8, 1, 3)}));
    ASSERT_TRUE(gc);
    // Only the machine's own block stays open until its last hit has taken it away.
    CloseAllBut({{1, 3}, {2, 3}, {1, 2}, {2, 2}});
    for (int hit = 0; hit < 4; ++hit) {
        Blast({{1, 3}});
        if (hit == 3) CloseAllBut({});
        ASSERT_GE(RunUntil(
                      [this] {
                          return gc->m_pendingFills == 0 &&
                                 (Still() || gc->TouchHeld(GameControl::TouchHold::LevelEnd));
                      },
                      120),
                  0)
            << "hit " << hit;
    }
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            EXPECT_FALSE(Obs(x, y)) << x << "," << y;
            EXPECT_EQ(gc->Jump_Arr[x][y], 0);
        }
}

TEST_F(SpawnersTest, ACoffeeMachineCountsEachHitAfterItsBrewAndLeavesWhenItsGoalIsMet) {
    Start(Level(5, 5, {Entry(12, 2, 2)}, {{41, 2}}));
    ASSERT_TRUE(gc);
    Blast({{2, 2}});
    EXPECT_EQ(Left(41), 2);
    Wait(0.5);
    EXPECT_EQ(Left(41), 2);
    EXPECT_GT(gc->m_pendingFills, 0) << "the move waits for the unit";
    Wait(0.15);
    EXPECT_EQ(Left(41), 1);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_TRUE(Obs(2, 2)) << "it stays until its goal is met";
    BlastAndSettle({{2, 2}});
    EXPECT_EQ(Left(41), 0);
    EXPECT_FALSE(Obs(2, 2));
    EXPECT_TRUE(At(2, 2)) << "its cell took a piece";
}
