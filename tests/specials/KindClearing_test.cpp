/*
 * Checks what hits do to the pieces that are not plain: how many they take, what they leave
 * behind, which goal they count for, and which of them leave through exit cells. ClearElement is
 * one hit on one cell; MarkAvail followed by DoClear is the way of a blast through a clearing
 * pass; SwapTo plays a real move. DoDuck takes walkers off the exits, called by hand or by the
 * settle step after a fall. A cell empties at once, but the removal of a view, a flight to the
 * goal bar and the spread of rubber need engine time, so tests run the engine before they look at
 * those.
 */
#include "specials/KindClearing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SpecialsTest.h"
#include "engine/ui/Image.h"
#include "level/Cage.h"
#include "level/ChickElement.h"
#include "level/JellyDuck.h"
#include "level/Obstacle.h"
#include "specials/ExitCells.h"

using namespace level;
using level::test::Picture;
using specials::ClearElement;
using specials::test::SpecialsTest;

namespace {

// A null piece or one without a texture gives an empty string, so a wrong board fails the
// comparison instead of crashing the test.
std::string Sprite(const Element* p) {
    return p && p->m_texture ? p->m_texture->sprite : "";
}

struct KindClearingTest : SpecialsTest {
    // The effect of the bundle "effect" under the action root, or null.
    engine::Node* EffectNamed(const char* name) const {
        // The root may still be null, which counts as no effect. FindDeep is used because the
        // effect need not be a direct child.
        return gc->m_actionRoot ? gc->m_actionRoot->FindDeep(name) : nullptr;
    }
    // '#' where the cell has a rubber cover, top row first.
    std::vector<std::string> Rubber() const {
        // Laid out as Picture lays out its rows, so the two can be compared. Despite their names,
        // Col_InMap bounds y and Row_InMap bounds x.
        std::vector<std::string> rows;
        for (int y = gc->Col_InMap - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < gc->Row_InMap; ++x)
                row += gc->Rubber_Arr[x][y] ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // A big obstacle is written to the given cell alone; a test that needs its other cells filled
    // must do that itself.
    Obstacle* PutObstacle(int x, int y, int kind, bool big) {
        auto* o = gc->m_obstcaleRoot->CreateChild("obstacle")->AddComponent<Obstacle>();
        o->m_kind = kind;
        o->m_bigObj = big;
        gc->Obstacle_Arr[x][y] = o;
        return o;
    }
};

}  // namespace

TEST_F(KindClearingTest, EveryKindTakesItsHitsThenLeavesAndCountsItsGoal) {
    struct Case {
        const char* name;
        ObjElement entry;
        int hits;
        int goal;
    };
    // The third number of an entry is its level. Where it is 0 the kind still has its own number
    // of hits, such as three for the ring box and four for the pizza box.
    const Case cases[] = {
        {"paw", {1, 0, 1}, 1, 10},           {"vase", {2, 1, 2}, 2, 16},
        {"shell", {2, 3, 2}, 2, 51},         {"bear", {4, 0, 3}, 3, 21},
        {"ring box", {5, 0, 0}, 3, 22},      {"flower pot", {6, 0, 0}, 2, 23},
        {"rock", {7, 0, 0}, 2, 28},          {"open oven", {8, 0, 1}, 1, 34},
        {"lantern", {10, 0, 0}, 2, 36},      {"pizza box", {11, 0, 0}, 4, 43},
        {"honey bottle", {12, 0, 0}, 2, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData d = LevelFromPicture("R G B\nY . P");
        ObjElement e = c.entry;
        e.x = 1;
        e.y = 0;
        d.objBoxes.push_back(e);
        d.targets = {{c.goal, 1}};
        ASSERT_TRUE(Start(d));
        // The Ref turns null when the piece is destroyed, so it can still be asked at the end,
        // where a plain pointer would dangle.
        engine::Ref<Element> piece(At(1, 0));
        ASSERT_TRUE(piece);
        for (int i = 1; i < c.hits; ++i) {
            ClearElement(*gc, 1, 0);
            EXPECT_EQ(At(1, 0), piece.Get()) << "after hit " << i;
            // A hit takes one level: a ring box of three hits shows 2, then 1, and the third hit
            // removes it.
            EXPECT_EQ(piece->m_level, c.entry.kind == 4 ? 3 - i : (c.hits - i));
        }
        // Gives a late count the time to arrive, so that the check covers more than the moment of
        // the hit.
        engine.Run(0.2);
        EXPECT_EQ(gc->m_targetCounts, std::vector<int>{1}) << "nothing counted before the last";
        ClearElement(*gc, 1, 0);
        EXPECT_FALSE(At(1, 0)) << "its cell is empty at once";
        engine.Run(0.2);
        EXPECT_FALSE(piece) << "its view is gone";
        EXPECT_EQ(gc->m_targetCounts, std::vector<int>{0});
    }
}

TEST_F(KindClearingTest, AVaseTakesTwoHitsAMatchNextToItAndAnEffect) {
    MapData d = LevelFromPicture(R"(
        G B R G B
        Y P G R P
        R G B Y R
        v Y u B G )");
    // The entries follow the picture from its top left, five to a row: 3 x 5 + 2 = 17 is the u at
    // (2, 0).
    d.objBoxes[17].level = 2;        // the bear: only effects hit it at level 2
    d.targets = {{16, 1}, {1, 50}};  // the level goes on
    ASSERT_TRUE(Start(d));
    Element* vase = At(0, 0);
    At(1, 0)->m_matching = true;  // the yellow is part of a match
    // The vase and the bear both stand next to the marked yellow, yet just the vase takes the
    // mark. This has to come before DoClear, which turns the mark into a lost level and removes
    // it.
    gc->MatchObstacle();
    EXPECT_TRUE(vase->m_matching);
    EXPECT_FALSE(At(2, 0)->m_matching);
    specials::DoClear(*gc, true);
    EXPECT_EQ(vase->m_level, 1);
    EXPECT_FALSE(vase->m_matching);
    EXPECT_EQ(Sprite(vase), "element/Amphora1");
    EXPECT_TRUE(EffectNamed("Amphora"));
    EXPECT_EQ(gc->m_targetCounts[0], 1);
    ASSERT_TRUE(RunUntilStill());

    // Marked directly, both pieces take the hit: the vase at level 1 goes and counts its goal, and
    // the bear drops from 2 to 1.
    specials::MarkAvail(*gc, 0, 0);  // a blast over it
    specials::MarkAvail(*gc, 2, 0);
    specials::DoClear(*gc, true);
    EXPECT_EQ(gc->m_targetCounts[0], 0);
    EXPECT_EQ(At(2, 0)->m_level, 1) << "the blast hits the bear";
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(KindClearingTest, AClosedOvenIgnoresHitsAndTogglesOncePerMove) {
    MapData d = LevelFromPicture(R"(
        Y B G R P
        P G R R B
        o R G Y P )");
    // The first cell of the third row: 2 x 5 = 10. For an oven level 2 means closed, not two hits;
    // the piece itself has level 1.
    d.objBoxes[10].level = 2;        // the oven, closed
    d.targets = {{34, 1}, {1, 50}};  // the level goes on
    ASSERT_TRUE(Start(d));
    Element* oven = At(0, 0);
    ASSERT_TRUE(oven->m_closing);
    specials::MarkAvail(*gc, 0, 0);
    specials::DoClear(*gc, true);
    EXPECT_EQ(At(0, 0), oven) << "a closed oven stays";
    EXPECT_EQ(oven->m_level, 1);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_TRUE(oven->m_closing) << "a hit is no move";

    // A move, with whatever cascades it brings: the oven opens once.
    SwapTo(1, 1, 1, 0);
    // The swap brings the red at (1, 0) up next to those at (2, 1) and (3, 1), which makes a match
    // and so a counted move. Without one, the check of the oven would not test the toggle.
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(gc->m_moveNum, 19);
    ASSERT_EQ(At(0, 0), oven);
    EXPECT_FALSE(oven->m_closing);

    specials::MarkAvail(*gc, 0, 0);
    specials::DoClear(*gc, true);
    EXPECT_FALSE(At(0, 0)) << "an open oven goes at its first hit";
    EXPECT_EQ(gc->m_targetCounts[0], 0);
    ASSERT_TRUE(RunUntilStill());
}

TEST(PropsBag, WhatABagReleases) {
    struct Case {
        int content;
        std::set<int> released;  // every special that may come out; {0} for none
    };
    // A content from 1 to 5 names one special, and 0 allows all five. A longer number is a choice
    // among its digits: 35 gives 3 or 5, 37 just 3, and the 0 in 1024 is passed over. Of 12345 the
    // leading 1 is not used, and 10 gives nothing although it has a 1 in it.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5}},
        {4, {4}},
        {1, {1}},
        {35, {3, 5}},
        {1024, {1, 2, 4}},
        {12345, {2, 3, 4, 5}},
        {505, {5}},
        {6, {0}},
        {10, {0}},
        {90, {0}},
        {37, {3}},
        {-1, {0}},
    };
    // The fixed seed makes each run draw the same. The generator is shared, so a new case shifts
    // the draws of those after it; 200 draws for at most five outcomes leave ample room for that.
    engine::Random random(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(specials::BagRelease(c.content, random));
        EXPECT_EQ(seen, c.released) << "content " << c.content;
    }
}

TEST_F(KindClearingTest, APropsBagOpensOverThreeHitsAndLeavesItsSpecial) {
    MapData d = LevelFromPicture("R G B\nY . P");
    d.objBoxes.push_back({9, 0, 0, "3", 1, 0});
    ASSERT_TRUE(Start(d));
    Element* bag = At(1, 0);
    ClearElement(*gc, 1, 0);
    EXPECT_EQ(Sprite(bag), "propsbag/open1");
    ClearElement(*gc, 1, 0);
    EXPECT_EQ(Sprite(bag), "propsbag/open2");
    EXPECT_TRUE(EffectNamed("Pouch01"));
    ClearElement(*gc, 1, 0);
    // The third hit puts a new piece in the cell. From here on bag is just compared, not read,
    // since its piece has been replaced.
    Element* tnt = At(1, 0);
    ASSERT_TRUE(tnt);
    EXPECT_NE(tnt, bag);
    EXPECT_EQ(tnt->m_specialType, Area_Clear);
    EXPECT_FALSE(tnt->m_matching) << "it waits to be fired";
    EXPECT_TRUE(EffectNamed("Pouch02"));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{10}) << "a bag counts no goal";
}

TEST_F(KindClearingTest, ABurstHoneyBottleSpreadsRubberAndTheRubberGoalIsRecounted) {
    MapData d = LevelFromPicture(R"(
        R G B Y
        G . # P
        B Y R G )");
    d.objBoxes.push_back({12, 0, 0, "", 1, 1});
    // The rubber goal starts at 2, below what the spread will bring, so the test can tell a
    // recount from a countdown.
    d.targets = {{14, 2}, {45, 1}};
    ASSERT_TRUE(Start(d));
    PutObstacle(0, 2, 0, false);  // a box takes rubber
    PutObstacle(2, 2, 5, false);  // a cup does not
    PutObstacle(0, 0, 3, true);   // nor a big obstacle
    gc->Rubber_Arr[3][0] = true;  // one cover already far off
    ClearElement(*gc, 1, 1);
    EXPECT_EQ(Sprite(At(1, 1)), "element/BottleHoneyLevel1");
    ClearElement(*gc, 1, 1);
    EXPECT_FALSE(At(1, 1));
    EXPECT_EQ(Rubber(), Picture("....\n....\n...#")) << "the spread waits 0.1 s";
    // Just past the delay of 0.1 s.
    engine.Run(0.12);
    EXPECT_EQ(Rubber(), Picture(R"(
        # # . .
        # # . .
        . # # # )"));
    // The 3 x 3 block around (1, 1) has nine cells. Without the cup at (2, 2), the gap at (2, 1)
    // and the big obstacle at (0, 0) six take rubber, and with the far cover at (3, 0) that makes
    // 7.
    EXPECT_EQ(gc->m_targetCounts, (std::vector<int>{7, 0})) << "recounted from the board: up";
    EXPECT_EQ(gc->m_targetCounts2[0], 7);
}

TEST_F(KindClearingTest, ChicksAndMonstersLeaveThroughExitCellsAndCountTheirGoals) {
    MapData d = LevelFromPicture(R"(
        R Y B G
        G c m P
        Y R G B )");
    d.objTp = {{0, 2, 0, "", 1, 0}, {0, 2, 0, "", 2, 0}};
    d.targets = {{18, 1}, {31, 1}};
    ASSERT_TRUE(Start(d));
    // One counter holds chicks and monsters together.
    EXPECT_EQ(gc->m_chickOnBoard, 2);
    engine::Ref<Element> chick(At(1, 1));
    engine::Ref<Element> monster(At(2, 1));
    // The pieces under them go; they fall onto the exits and leave in the settle step.
    specials::MarkAvail(*gc, 1, 0);
    specials::MarkAvail(*gc, 2, 0);
    specials::DoClear(*gc, true);
    // Waits for the remaining counts, which reach 0 when the walkers leave the board and not when
    // they land.
    ASSERT_GE(RunUntil([this] { return gc->m_targetCounts == std::vector<int>{0, 0}; }, 3), 0);
    EXPECT_EQ(gc->m_chickOnBoard, 0);
    EXPECT_NE(At(1, 0), chick.Get());
    EXPECT_NE(At(2, 0), monster.Get());
    ASSERT_TRUE(chick);
    EXPECT_TRUE(dynamic_cast<ChickElement*>(chick.Get())->m_flying);
    // The node was moved from the board to the goal bar's root instead of being destroyed, which
    // is why the Ref is still alive until the landing.
    EXPECT_EQ(chick->node().Parent(), gc->m_targetRoot.Get()) << "flying to the goal bar";
    engine.Run(1.5);
    EXPECT_FALSE(chick) << "gone once it landed";
    EXPECT_FALSE(monster);
    EXPECT_EQ(gc->m_targetCounts2, (std::vector<int>{0, 0}));
}

// The spawner brings walkers while fewer are on the board than are still to deliver.
TEST_F(KindClearingTest, AWalkerThatLeavesIsOneFewerStillToBring) {
    MapData d = LevelFromPicture("R G\nc B");
    d.objTp = {{0, 2, 0, "", 0, 0}};
    d.targets = {{18, 3}};
    ASSERT_TRUE(Start(d));
    // The three include the chick on the board. If its leaving lowered m_chickOnBoard alone, there
    // would be 0 on the board against 3 to deliver, and the spawner would bring three more, four
    // in all.
    EXPECT_EQ(gc->m_chickLeft, 3);
    EXPECT_TRUE(specials::DoDuck(*gc));
    EXPECT_EQ(gc->m_chickOnBoard, 0);
    EXPECT_EQ(gc->m_chickLeft, 2) << "two more to bring, not three";
}

TEST_F(KindClearingTest, WhatStaysOnAnExitCell) {
    struct Case {
        const char* name;
        std::function<void(GameControl&)> setUp;
    };
    // The board is the one on which the chick leaves in the test above, so the single change made
    // by a case is what keeps it there. A 0 in NutEnd_Arr means the cell is no exit.
    const Case cases[] = {
        {"a falling chick", [](GameControl& g) { g.Element_Arr[0][0]->m_falling = true; }},
        {"a chick under rubber", [](GameControl& g) { g.Rubber_Arr[0][0] = true; }},
        {"a chick under a cage",
         [](GameControl& g) {
             g.Cage_Arr[0][0] = g.m_obstcaleRoot->CreateChild("cage")->AddComponent<level::Cage>();
         }},
        {"a chick off the exit", [](GameControl& g) { g.NutEnd_Arr[0][0] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData d = LevelFromPicture("R G\nc B");
        d.objTp = {{0, 2, 0, "", 0, 0}};
        d.targets = {{18, 1}};
        ASSERT_TRUE(Start(d));
        c.setUp(*gc);
        EXPECT_FALSE(specials::DoDuck(*gc));
        EXPECT_TRUE(At(0, 0));
        EXPECT_EQ(gc->m_targetCounts, std::vector<int>{1});
    }
}

TEST_F(KindClearingTest, AJellyDuckLosesItsLevelsToHitsAndLeavesThroughAnExitWithoutAny) {
    MapData d = LevelFromPicture(R"(
        R G B
        d d Y
        d d P )");
    d.objTp = {{0, 2, 0, "", 1, 0}};
    d.targets = {{46, 1}, {1, 50}};  // the level goes on
    ASSERT_TRUE(Start(d));
    auto* duck = dynamic_cast<JellyDuck*>(At(0, 1));
    ASSERT_TRUE(duck);
    engine::Ref<Element> view(duck);
    // The duck covers the exit at (1, 0) from the start, so its levels are all that holds it back.
    EXPECT_FALSE(specials::DoDuck(*gc)) << "it still has levels";
    // Five hits, on (0, 0) and (1, 0) in turn. Both cells lead to the same piece, so the levels
    // run down 4, 3, 2, 1, 0 and not separately for each cell.
    for (int level = 4; level >= 0; --level) {
        ClearElement(*gc, level % 2, 0);  // any of its cells
        EXPECT_EQ(duck->m_level, level);
    }
    EXPECT_EQ(Sprite(duck), "element/JellyDuck0");
    EXPECT_TRUE(EffectNamed("jelly"));
    ClearElement(*gc, 0, 1);
    EXPECT_EQ(duck->m_level, 0) << "no levels left, no hits";

    EXPECT_TRUE(specials::DoDuck(*gc));
    // All four cells have to be emptied; one left behind would still point at the duck after its
    // view is gone.
    for (auto [x, y] : {std::pair{0, 1}, {1, 1}, {0, 0}, {1, 0}})
        EXPECT_FALSE(At(x, y)) << x << "," << y;
    EXPECT_EQ(gc->m_targetCounts[0], 0);
    // A frame of no length is enough for the destroyed view to go, before any fall has had time to
    // move.
    engine.Frame(0);
    EXPECT_FALSE(view);
    engine.Run(0.25);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_TRUE(At(0, 0) && At(1, 1)) << "the fill took its cells";
}

TEST_F(KindClearingTest, ALanternLitAndHitAgainWithinItsTimeIsCollected) {
    MapData d = LevelFromPicture("R G B\nY . P");
    d.objBoxes.push_back({10, 0, 0, "", 1, 0});
    d.targets = {{36, 1}};
    ASSERT_TRUE(Start(d));
    Element* lantern = At(1, 0);
    ClearElement(*gc, 1, 0);
    EXPECT_EQ(lantern->m_level, 1);
    EXPECT_TRUE(lantern->m_can);
    EXPECT_EQ(Sprite(lantern), "lantern/idle_yellow");
    gc->ResetLatern();  // the end of the move that lit it
    gc->ResetLatern();  // and of the next one: dark again
    EXPECT_EQ(lantern->m_level, 2);
    // From dark again, this hit lights it anew, to level 1. One ResetLatern leaves it lit, so the
    // next hit takes it; a second reset in between would have put it back to level 2.
    ClearElement(*gc, 1, 0);
    gc->ResetLatern();
    ClearElement(*gc, 1, 0);  // still lit in the next move
    EXPECT_FALSE(At(1, 0));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{0});
}

TEST_F(KindClearingTest, AMonsterJumpsOnceAMove) {
    MapData d = LevelFromPicture(R"(
        Y c R G B
        B c G R R
        m c R B G )");
    ASSERT_TRUE(Start(d));
    engine::Ref<Element> monster(At(0, 0));
    // Puts three reds in the middle row, in columns 2 to 4, away from the monster's column. The
    // monster then trades places with the blue above it.
    SwapTo(2, 1, 2, 2);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(gc->m_moveNum, 19);
    EXPECT_EQ(At(0, 1), monster.Get()) << "one cell up, whatever cascades the move had";
    EXPECT_EQ(At(0, 0)->m_type, 3) << "the blue came down";
}
