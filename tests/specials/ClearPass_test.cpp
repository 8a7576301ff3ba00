/*
 * Checks how the board removes marked pieces and what follows in game time. The tests build a
 * small board from a picture with Start, mark pieces or covers, and call DoClear, ClearItem or
 * MarkAvail directly instead of playing a move. Effects run on the engine clock, so the immediate
 * result is read first and the clock is then stepped to just before and just after an expected
 * moment. Recorded calls show which covers were hit; the state in gc shows whether a fill has
 * started.
 */
#include "specials/ClearPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "SpecialsTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Cage.h"
#include "level/Floor.h"
#include "level/Obstacle.h"
#include "specials/EffectViews.h"

using namespace level;
using level::test::CallLog;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

struct ClearPassTest : SpecialsTest {
    int moveEvents = 0;
    ClearPassTest() {
        core::EventCenter::Instance().AddListener(core::events::ChangeOvenOpenState, this, "count",
                                                  [this](const std::any&) { ++moveEvents; });
    }
    ~ClearPassTest() override {
        // The event center outlives the fixture and the listener captured this, so without the
        // removal a post in a later test would write to a destroyed object. Event, owner and key
        // must match those given to AddListener.
        core::EventCenter::Instance().RemoveListener(core::events::ChangeOvenOpenState, this,
                                                     "count");
    }
    // The cell must hold a piece, since the pointer from At is used unchecked. Only the piece is
    // marked; a cage over it has a mark of its own.
    void Mark(int x, int y) { At(x, y)->m_matching = true; }
    // The pass's closing step has started a fill.
    bool Filling() const { return gc->m_pendingFills > 0; }
};

}  // namespace

TEST_F(ClearPassTest, OneSpecialFiresPerPassAndTheLastPassClosesTheMove) {
    // The top line of the picture is y = 1. The rocket at (0,1) clears a column, so its own reach
    // cannot take the rocket at (2,1) in the first pass.
    ASSERT_TRUE(Start("| R -\nB Y G"));
    Mark(0, 1);
    Mark(2, 1);
    specials::DoClear(*gc, true);
    EXPECT_FALSE(At(0, 1)) << "the lower x fires first and goes in the same pass";
    ASSERT_TRUE(At(2, 1));
    EXPECT_EQ(At(2, 1)->m_specialType, Row_Clear) << "the other waits for the next pass";
    EXPECT_TRUE(gc->m_boardBusy);
    EXPECT_EQ(gc->ShowTipTime, 100);
    engine.Run(0.05);
    EXPECT_FALSE(At(2, 1));
    // Passes at 0.04 and 0.08 s; the one that fires nothing closes 0.25 s later.
    engine.Run(0.25);
    // 0.30 s have run here, short of 0.08 + 0.25 = 0.33 s; the next step brings it to 0.38 s.
    EXPECT_FALSE(Filling());
    engine.Run(0.08);
    EXPECT_TRUE(Filling());
    ASSERT_TRUE(RunUntilStill());
    EXPECT_TRUE(At(0, 1) && At(2, 1));
}

TEST_F(ClearPassTest, CollectedPiecesGoAtOnceOthersShrinkAndCagesShieldTheirPiece) {
    ASSERT_TRUE(Start("R Y B\nG P R"));
    gc->Cage_Arr[2][0] = gc->m_obstcaleRoot->CreateChild("Cage")->AddComponent<Cage>();
    // These references turn empty when the piece is destroyed, so they can tell a piece that has
    // only left the grid and is still shrinking from one that is gone altogether.
    engine::Ref<Element> red(At(0, 1)), yellow(At(1, 1));
    Element* caged = At(2, 0);
    Mark(0, 1);
    Mark(1, 1);
    Mark(2, 0);
    specials::DoClear(*gc, true);
    EXPECT_FALSE(At(0, 1));
    EXPECT_FALSE(At(1, 1));
    EXPECT_FALSE(red.Alive()) << "the red goal takes it";
    EXPECT_TRUE(yellow.Alive());
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{9});
    EXPECT_EQ(At(2, 0), caged) << "only a marked cage takes a hit";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HitCage(2,0)"), 0);
    engine.Run(0.17);
    EXPECT_LT(yellow->node().localScale.x, 0.7f) << "it shrinks over 0.2 s";
    engine.Run(0.08);
    EXPECT_FALSE(yellow) << "destroyed once it has shrunk";

    // The mark now sits on the cage itself. The record still holds the first pass, where the count
    // was 0, so the 1 expected below belongs to this pass.
    gc->Cage_Arr[2][0]->m_matching = true;
    specials::DoClear(*gc, true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HitCage(2,0)"), 1);
    EXPECT_EQ(At(2, 0), caged);
}

// A special built or caught under a cage was fired by a match through it, though the cage keeps
// its cell: a spent special stayed there for good, matching nothing (a cage level stalled).
TEST_F(ClearPassTest, ACagedSpecialOnlyHitsItsCage) {
    ASSERT_TRUE(Start("- R\nG B"));
    gc->Cage_Arr[0][1] = gc->m_obstcaleRoot->CreateChild("Cage")->AddComponent<Cage>();
    Element* rocket = At(0, 1);
    Mark(0, 1);
    // Rocket and cage are both marked, and the cage must win. If the rocket fired, the R at (1,1)
    // in the same row would go.
    gc->Cage_Arr[0][1]->m_matching = true;
    specials::DoClear(*gc, true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HitCage(0,1)"), 1);
    EXPECT_EQ(At(0, 1), rocket);
    EXPECT_EQ(rocket->m_specialType, level::Row_Clear) << "not fired";
    EXPECT_TRUE(At(1, 1)) << "its row is untouched";
}

TEST_F(ClearPassTest, PassesThatMayNotCloseScheduleNothing) {
    struct Case {
        const char* name;
        std::function<void(GameControl&)> setUp;
        bool flagDown;
        bool clears;
    };
    const Case cases[] = {
        {"a pass that may only repeat", {}, false, true},
        {"a long animation holds the close", [](GameControl& g) { g.m_holdSettle = true; }, true,
         true},
        {"after the harvest was skipped", [](GameControl& g) { g.m_skipped = true; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("R Y\nB G"));
        Mark(1, 1);
        if (c.setUp) c.setUp(*gc);
        specials::DoClear(*gc, c.flagDown);
        EXPECT_EQ(!At(1, 1), c.clears);
        EXPECT_EQ(gc->m_boardBusy, c.clears);
        engine.Run(1);
        EXPECT_FALSE(Filling());
        EXPECT_EQ(!At(1, 1), c.clears) << "nothing refills";
    }
}

TEST_F(ClearPassTest, TheMoveEventsArePostedOnceAndNotWhileAFlightIsInTheAir) {
    ASSERT_TRUE(Start("R Y B\nG P R"));
    // No swap is made here, so the flag of a move in progress is raised by hand. The closing pass
    // that posts the event also lowers the flag, which is why the third pass below posts nothing.
    gc->m_game_swaping = true;
    gc->m_flyingCount = 1;
    Mark(1, 1);
    specials::DoClear(*gc, true);
    engine.Run(1);
    EXPECT_EQ(moveEvents, 0);
    EXPECT_TRUE(gc->m_game_swaping);

    // The pass after the landing posts them.
    gc->m_flyingCount = 0;
    calls.clear();
    Mark(0, 0);
    specials::DoClear(*gc, true);
    engine.Run(0.3);
    EXPECT_EQ(moveEvents, 1);
    EXPECT_FALSE(gc->m_game_swaping);

    ASSERT_TRUE(RunUntilStill());
    Mark(2, 0);
    specials::DoClear(*gc, true);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(moveEvents, 1) << "once per move";
}

TEST_F(ClearPassTest, AnEffectsHitMarksWhatTheCellShows) {
    struct Case {
        const char* name;
        int x, y;
        std::function<void(GameControl&)> setUp;
        // Drawn like the boards, top row first: an x that starts the second line is cell (0,0).
        const char* marks;  // pieces marked afterwards
        int hitState;       // of the cell
        // In these cases only a hit that reaches a floor lowers it, from 0 to -1.
        int flyTarget;      // hits the cell still needs, from 0
        CallLog calls;
    };
    auto floor = [](GameControl& g, int x, int y) {
        g.Floor_Arr[x][y] = g.m_floorRoot->CreateChild("Floor")->AddComponent<Floor>();
    };
    const Case cases[] = {
        {"a plain piece and its floor",
         0,
         0,
         [&](GameControl& g) { floor(g, 0, 0); },
         "...\nx..",
         1,
         -1,
         {}},
        {"a kind piece takes it alone",
         1,
         0,
         [&](GameControl& g) { floor(g, 1, 0); },
         "...\n.x.",
         1,
         0,
         {}},
        {"a rubber cover shields its piece",
         0,
         0,
         [](GameControl& g) { g.Rubber_Arr[0][0] = true; },
         "...\n...",
         3,
         0,
         {}},
        {"a roof shields its piece",
         0,
         0,
         [](GameControl& g) { g.Roof_Arr[0][0] = true; },
         "...\n...",
         3,
         0,
         {}},
        {"a cage takes it for its piece",
         0,
         0,
         [](GameControl& g) {
             g.Cage_Arr[0][0] = g.m_obstcaleRoot->CreateChild("Cage")->AddComponent<Cage>();
         },
         "...\n...",
         1,
         0,
         {}},
        {"an obstacle is hit by an effect",
         0,
         0,
         [](GameControl& g) {
             g.Obstacle_Arr[0][0] = g.m_obstcaleRoot->CreateChild("O")->AddComponent<Obstacle>();
         },
         "...\n...",
         1,
         0,
         {"HitObstacleAt(0,0,0)"}},
        {"a curtain window hides the cell",
         0,
         0,
         [](GameControl& g) { g.Window_Arr[0][0] = 1; },
         "...\n...",
         1,
         0,
         {}},
        {"off the board", 3, 0, {}, "...\n...", 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("R Y B\nG k R"));
        if (c.setUp) c.setUp(*gc);
        calls.clear();
        specials::MarkAvail(*gc, c.x, c.y);
        EXPECT_EQ(Marks(), Picture(c.marks));
        EXPECT_EQ(calls, c.calls);
        if (!gc->OnBoard(c.x, c.y)) continue;
        EXPECT_EQ(gc->HitState_Arr[c.x][c.y], c.hitState);
        EXPECT_EQ(gc->FlyTarge_Arr[c.x][c.y], c.flyTarget);
        const Floor* f = gc->Floor_Arr[c.x][c.y].Get();
        const Cage* cage = gc->Cage_Arr[c.x][c.y].Get();
        // Without a floor both sides are false. With one, the mark must go together with the
        // lowered count: marked at -1 under the plain piece, unmarked at 0 under the kind piece.
        EXPECT_EQ(f && f->m_matching, f && c.flyTarget == -1) << "a kind piece keeps its floor";
        EXPECT_EQ(cage && cage->m_matching, cage != nullptr);
    }
}

TEST_F(ClearPassTest, ClearingOneCellStartsTheFallWhenNothingIsInTheAir) {
    ASSERT_TRUE(Start("R Y B\nG P R"));
    specials::ClearItem(*gc, 0, 1, true);
    EXPECT_FALSE(At(0, 1));
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{9});
    // A fill moves the pieces in the grid at once, so the cell shows when it started.
    engine.Run(0.15);
    EXPECT_FALSE(At(0, 1)) << "the completion step comes 0.2 s after the clear";
    engine.Run(0.1);
    EXPECT_TRUE(At(0, 1)) << "and brings a new piece in";
    ASSERT_TRUE(RunUntilStill());

    // In flight, the cell waits for whoever lands.
    gc->m_flyingCount = 1;
    specials::ClearItem(*gc, 1, 1, true);
    // A full second is far longer than the 0.2 s step, so a cell still empty means that no fill
    // was started.
    engine.Run(1);
    EXPECT_FALSE(At(1, 1));

    // A special is fired by it.
    ASSERT_TRUE(Start("| Y B\nG P R"));
    specials::ClearItem(*gc, 0, 1, false);
    EXPECT_FALSE(At(0, 1));
    EXPECT_TRUE(gc->m_boardBusy);
}

TEST_F(ClearPassTest, AfterAWinAFiredSpecialsCoinsArcDownAndLandOnTheFirstGoal) {
    ASSERT_TRUE(Start("- Y B\nB Y G"));
    gc->m_isWin = gc->m_levelWon = true;
    engine::Node* root = gc->m_targetRoot.Get();
    ASSERT_TRUE(root);
    // The coin views now under the goal root.
    auto coins = [root] {
        std::vector<engine::Node*> found;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* image = root->Child(i)->GetComponent<engine::Image>();
                image && image->sprite == "target/17")
                found.push_back(root->Child(i));
        return found;
    };
    Fire(0, 1);
    // The coins are credited in full at once, while their views start one after the other, so only
    // one view exists yet.
    EXPECT_EQ(gc->m_levelCoins, 2) << "a rocket pays 2";
    ASSERT_EQ(coins().size(), 1u) << "the first coin at once, the second 0.1 s on";
    // Turns empty when the coin is destroyed, which ends the measuring loop below.
    engine::NodeRef coin(coins()[0]);
    engine.Frame(engine::Engine::kStep);
    const engine::Vec3 from = coin->WorldPosition();
    const engine::Vec3 to = gc->m_targetBox[0]->WorldPosition();
    ASSERT_GT(std::fabs(to.x - from.x), 40) << "the arc is measured along x";
    // How far below the straight line to the goal the coin passes.
    float depth = 0;
    while (coin) {
        const engine::Vec3 at = coin->WorldPosition();
        // Share of the way covered along x: between 0 and 100, a coin at 25 gives 0.25.
        const float p = (at.x - from.x) / (to.x - from.x);
        // Height of the straight line at p minus the coin's height, keeping the largest. With a
        // start at 100, a goal at 200 and p = 0.5 the line is at 150, so a coin at 120 gives 30. A
        // coin above the line gives a negative value, which max drops.
        depth = std::max(depth, from.y + p * (to.y - from.y) - at.y);
        engine.Frame(engine::Engine::kStep);
    }
    EXPECT_NEAR(depth, 4 * specials::kSceneUnit, 0.25 * specials::kSceneUnit)
        << "an arc 4 scene units deep";
    // Gives the second coin, started 0.1 s later, time to land, so that the goal's text counts
    // both.
    engine.Run(0.2);
    EXPECT_EQ(gc->m_targeText[0]->GetComponent<engine::Text>()->text, "2");
}
