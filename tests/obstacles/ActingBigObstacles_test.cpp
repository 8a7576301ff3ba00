// The big obstacles that act between moves or take their hits by colour: the lamp board, the
// refrigerator, the cactus and the alien, on a played board with the real clear pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/ui/Image.h"
#include "level/Obstacle.h"
#include "level/Element.h"
#include "level/LevelFile.h"
#include "obstacles/AlienObs.h"
#include "obstacles/CactusObs.h"
#include "obstacles/LampObs.h"
#include "obstacles/RefrigeratorObs.h"
#include "obstacles/ObstacleFamily.h"
#include "specials/ClearPass.h"
#include "specials/SpecialsTest.h"

using level::GameControl;
using level::MapData;
using level::ObjElement;

namespace {

// Here x and y name the top-left cell of the block, with rows counted up from the bottom: a 3 x 3
// lamp board at (1, 3) covers columns 1 to 3 and rows 1 to 3.
ObjElement Big(int kind, int x, int y, int type = 0, std::string specified = {}) {
    ObjElement o;
    o.kind = kind;
    o.type = type;
    o.specified = std::move(specified);
    o.x = x;
    o.y = y;
    return o;
}

// The obstacle services are static on GameControl and so outlive a test; the destructor sets them
// back to null so that the next fixture starts without them.
struct ActingBigTest : specials::test::SpecialsTest {
    ActingBigTest() {
        obstacles::ObstacleFamily::RegisterComponents(engine.components);
        obstacles::ObstacleFamily::Install();
    }
    ~ActingBigTest() override { GameControl::SetObstacleServices(nullptr); }

    // A 5 x 5 board of filler cells with the big obstacles and goals given.
    GameControl* StartWith(std::vector<ObjElement> big, std::vector<level::Target> goals) {
        std::string picture;
        for (int y = 0; y < 5; ++y)
            picture += "? ? ? ? ?\n";
        MapData d = level::LevelFromPicture(picture);
        d.objBigObstacles = std::move(big);
        d.targets = std::move(goals);
        // A goal far larger than these tests ever collect, so that meeting the goal under test
        // doesn't end the level halfway through.
        d.targets.push_back({1, 99});
        return Start(d);
    }

    level::Obstacle* Obs(int x, int y) const { return gc->Obstacle_Arr[x][y].Get(); }
    // The goals and their remaining counts are parallel lists. A type that isn't among the goals
    // gives -1, so a check for 0 can't pass just because the goal is absent.
    int Left(int goalType) const {
        for (size_t i = 0; i < gc->m_collectTargets.size(); ++i)
            if (gc->m_collectTargets[i].type == goalType) return gc->m_targetCounts[i];
        return -1;
    }
    // An effect on the cell, then the clear pass that resolves it.
    void Blast(int x, int y) {
        specials::MarkAvail(*gc, x, y);
        specials::DoClear(*gc, false);
    }
    // A match of `colour` beside the cell (from its left), then the pass.
    void MatchBeside(int x, int y, int colour) {
        // The match is reported from the cell to the left, so x has to be the obstacle's left
        // column and at least 1. Columns further right would put the match inside the block.
        gc->MatchObstacle(x - 1, y, colour);
        specials::DoClear(*gc, false);
    }
    // Stands in for the end of a move: no move is played, only the event that the obstacles act on
    // is sent.
    static void AfterMove(std::string_view event) { core::EventCenter::Instance().Dispatch(event); }
};

// ---- lamp ------------------------------------------------------------------------------

TEST_F(ActingBigTest, ALampStepsThroughItsCycleOnceAMove) {
    struct Case {
        const char* cycle;
        int start;
        std::vector<int> after;  // its colour after each of the moves
    };
    // `after` lists the colour after each event, not before the first. Start 5 isn't in 1234, so
    // it counts as standing on the first place, and one step leads to 2, not 1.
    const Case cases[] = {
        {"1234", 3, {4, 1, 2, 3, 4}},
        {"1234", 5, {2, 3, 4, 1}},  // a start outside the cycle steps from its first place
        {"2", 2, {2, 2}},
        {"", 1, {2, 3, 4, 1}},  // no text: the cycle 1234
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        ASSERT_TRUE(StartWith({Big(6, 1, 3, c.start, c.cycle)}, {{30, 6}}));
        auto* lamp = dynamic_cast<obstacles::LampObs*>(Obs(1, 3));
        ASSERT_TRUE(lamp);
        // A start that is missing from the cycle is still kept as the lamp's colour until the
        // first event moves it.
        EXPECT_EQ(lamp->m_type, c.start);
        for (int colour : c.after) {
            AfterMove(core::events::ChangeColor);
            EXPECT_EQ(lamp->m_type, colour);
        }
    }
}

TEST_F(ActingBigTest, ALampTakesMatchesOfItsColourAndBlastsOneLampAPass) {
    ASSERT_TRUE(StartWith({Big(6, 1, 3, 2, "23")}, {{30, 6}}));
    auto* lamp = dynamic_cast<obstacles::LampObs*>(Obs(1, 3));
    ASSERT_TRUE(lamp);
    // Colour 3 belongs to the cycle "23", but the lamp still stands on 2 because no colour event
    // has been sent. Only the current colour counts.
    MatchBeside(1, 2, 3);
    EXPECT_EQ(lamp->m_level, 6) << "a blue match beside a yellow lamp";
    MatchBeside(1, 2, 2);
    EXPECT_EQ(lamp->m_level, 5);
    // The index of the lamp that goes out equals the new level: 6 falls to 5 and entry 5 goes
    // dark.
    EXPECT_FALSE(lamp->m_lampList[5]->ActiveSelf()) << "the last lamp went out first";
    EXPECT_EQ(Left(30), 5);
    // Three of its cells in one blast pass: one lamp.
    specials::MarkAvail(*gc, 1, 3);
    // These marks wait unresolved until Blast adds the third and runs the single pass, which is
    // what puts all three cells into one hit.
    specials::MarkAvail(*gc, 2, 2);
    Blast(3, 1);
    EXPECT_EQ(lamp->m_level, 4);
    // Four separate passes take the level from 4 to 0. With the one match and the one shared blast
    // before them, that makes the six units of the goal.
    for (int i = 0; i < 4; ++i)
        Blast(2, 2);
    EXPECT_EQ(Left(30), 0) << "six units from one lamp board";
    EXPECT_FALSE(Obs(1, 3));
    EXPECT_FALSE(Obs(3, 1));
    // Removing the board must also release its cells, or they would stay blocked for pieces.
    EXPECT_EQ(gc->HitState_Arr[1][3], GameControl::_Available_);
}

TEST_F(ActingBigTest, ALampWithABrokenTextCyclesTheFourColoursAndSaysSo) {
    ASSERT_TRUE(StartWith({Big(6, 1, 3, 9, "12x")}, {{30, 6}}));
    auto* lamp = dynamic_cast<obstacles::LampObs*>(Obs(1, 3));
    ASSERT_TRUE(lamp);
    // One bad character discards the whole text, the valid 1 and 2 included. The start 9 then
    // gives way to the first colour of the default cycle.
    EXPECT_EQ(lamp->m_colors, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(lamp->m_type, 1);
    EXPECT_TRUE(Logged("colour cycle \"12x\""));
    EXPECT_TRUE(Logged("starting colour 9"));
}

// ---- refrigerator ----------------------------------------------------------------------

TEST_F(ActingBigTest, AFridgeOpensItsCansByColourAndABlastOpensTheNext) {
    ASSERT_TRUE(StartWith({Big(1, 1, 2, 0, "1123")}, {{11, 4}}));
    auto* fridge = dynamic_cast<obstacles::RefrigeratorObs*>(Obs(1, 2));
    ASSERT_TRUE(fridge);
    // One character per can in list order, "o" for a can still shown and "-" for one opened, so
    // each check sees which can went and not just how many.
    auto shown = [fridge] {
        std::string cans;
        for (const auto& can : fridge->m_cansObjects)
            cans += can->ActiveSelf() ? 'o' : '-';
        return cans;
    };
    EXPECT_EQ(shown(), "oooo");
    MatchBeside(1, 2, 1);
    EXPECT_EQ(shown(), "-ooo");
    MatchBeside(1, 1, 1);
    EXPECT_EQ(shown(), "--oo");
    MatchBeside(1, 2, 1);
    EXPECT_EQ(shown(), "--oo") << "no red can is left";
    MatchBeside(1, 2, 5);
    EXPECT_EQ(shown(), "--oo") << "it holds no pink can";
    Blast(2, 1);
    EXPECT_EQ(shown(), "---o") << "a blast takes the first can left";
    // An opened can leaves -1 in its place instead of being erased, so colours and can objects
    // keep the same index: 1, 1, 2, 3 has become -1, -1, -1, 3.
    EXPECT_EQ(fridge->m_needColors, (std::vector<int>{-1, -1, -1, 3}));
    EXPECT_EQ(Left(11), 1);
    MatchBeside(1, 1, 3);
    EXPECT_EQ(Left(11), 0) << "four units from one fridge";
    EXPECT_FALSE(Obs(1, 2));
    EXPECT_FALSE(Obs(2, 1));
}

TEST_F(ActingBigTest, AFridgeTextThatIsNotFourDigitsOneToFiveHoldsTheFourColours) {
    // Too short, too long, a character that isn't a digit, and four digits of which 6 and 0 lie
    // outside 1 to 5.
    for (const char* text : {"12", "12345", "1x34", "1260"}) {
        SCOPED_TRACE(text);
        // Without this, a message logged for an earlier text could still be there when this one is
        // checked.
        logs.clear();
        ASSERT_TRUE(StartWith({Big(1, 1, 2, 0, text)}, {{11, 4}}));
        auto* fridge = dynamic_cast<obstacles::RefrigeratorObs*>(Obs(1, 2));
        ASSERT_TRUE(fridge);
        EXPECT_EQ(fridge->m_needColors, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_TRUE(Logged(std::string("cans \"") + text + "\""));
    }
}

// ---- cactus ----------------------------------------------------------------------------

TEST_F(ActingBigTest, ACactusRegrowsAHeadAfterAMoveWithoutAHitAndTakesItsUnitBack) {
    ASSERT_TRUE(StartWith({Big(9, 1, 2), Big(9, 3, 4)}, {{44, 3}}));
    auto* cactus = dynamic_cast<obstacles::CactusObs*>(Obs(1, 2));
    auto* other = dynamic_cast<obstacles::CactusObs*>(Obs(3, 4));
    ASSERT_TRUE(cactus && other);
    MatchBeside(1, 1, 2);
    Blast(2, 2);
    // Each pass took one head, so the level went 4, 3, 2 and the goal 3, 2, 1.
    EXPECT_EQ(cactus->m_level, 2) << "two passes, two hits";
    EXPECT_EQ(Left(44), 1);
    // The first event after a hit only uses up the record of that hit. It takes a second event,
    // with no hit in between, to grow a head.
    AfterMove(core::events::ExtendCactusAction);
    EXPECT_EQ(cactus->m_level, 2) << "it was hit in this move";
    AfterMove(core::events::ExtendCactusAction);
    EXPECT_EQ(cactus->m_level, 3) << "a move without a hit";
    EXPECT_EQ(Left(44), 2);
    // An entry of flowerObjs is active while its head is bent, and its index is the level that the
    // hit left. Growing from 2 to 3 therefore hides entry 2, while entry 3, from the first hit,
    // stays.
    EXPECT_FALSE(cactus->flowerObjs[2]->ActiveSelf()) << "the head bent last grows back";
    EXPECT_TRUE(cactus->flowerObjs[3]->ActiveSelf());
    EXPECT_EQ(other->m_level, 4) << "an untouched cactus never grows past four";

    // The goal met by a hit on a standing cactus opens again after a move without one.
    Blast(1, 1);
    // Together with the blast before it this brings the level from 3 to 1 and the goal from 2 to
    // 0; the later regrowth to 2 gives one unit back.
    Blast(2, 1);
    EXPECT_EQ(Left(44), 0);
    AfterMove(core::events::ExtendCactusAction);
    AfterMove(core::events::ExtendCactusAction);
    EXPECT_EQ(Left(44), 1);
    EXPECT_EQ(cactus->m_level, 2);
}

TEST_F(ActingBigTest, ACactusGoesWithItsFourthHitAndGrowsNoMore) {
    ASSERT_TRUE(StartWith({Big(9, 1, 2)}, {{44, 9}}));
    // A Ref turns false once its object is destroyed, which a raw pointer couldn't show. The cells
    // are free right after the last pass, but the object itself is checked only after the engine
    // has run.
    engine::Ref<obstacles::CactusObs> cactus(dynamic_cast<obstacles::CactusObs*>(Obs(1, 2)));
    for (int i = 0; i < 4; ++i)
        Blast(1, 1);
    EXPECT_FALSE(Obs(1, 2));
    EXPECT_EQ(Left(44), 5);
    engine.Run(0.1);
    EXPECT_FALSE(cactus);
    // With the cactus destroyed, the event must find nothing to regrow, so the goal keeps its 9 -
    // 4 = 5.
    AfterMove(core::events::ExtendCactusAction);
    EXPECT_EQ(Left(44), 5);
}

// ---- alien -----------------------------------------------------------------------------

TEST_F(ActingBigTest, AnAlienIsClosedToMatchesOpensToABlastAndChargesByMatches) {
    ASSERT_TRUE(StartWith({Big(11, 1, 2, 1)}, {{47, 1}}));
    auto* alien = dynamic_cast<obstacles::AlienObs*>(Obs(1, 2));
    ASSERT_TRUE(alien);
    MatchBeside(1, 2, 3);
    EXPECT_EQ(alien->m_level, 4) << "closed: a match does nothing";
    // (3, 1) is the far corner of the 3 x 2 block, so a blast on a cell other than the anchor
    // opens it too.
    Blast(3, 1);
    EXPECT_EQ(alien->m_level, 3);
    ASSERT_TRUE(alien->m_held);
    EXPECT_TRUE(alien->m_held->ActiveSelf()) << "open, it shows what it holds";
    const std::string held = alien->specialSprites[static_cast<size_t>(alien->m_type)];
    MatchBeside(1, 1, 2);
    EXPECT_EQ(alien->m_level, 2);
    // The icon that lights up has the index of the new level: the charge from 3 to 2 shows entry 2
    // and leaves entry 1 dark.
    EXPECT_TRUE(alien->boosters[2]->ActiveSelf());
    EXPECT_EQ(alien->boosters[2]->GetComponent<engine::Image>()->sprite, held);
    EXPECT_FALSE(alien->boosters[1]->ActiveSelf());
}

TEST_F(ActingBigTest, AnAlienRollsBackAfterAMoveWithoutAHit) {
    ASSERT_TRUE(StartWith({Big(11, 1, 2, 0)}, {{47, 1}}));
    auto* alien = dynamic_cast<obstacles::AlienObs*>(Obs(1, 2));
    ASSERT_TRUE(alien);
    Blast(1, 1);
    Blast(1, 1);
    Blast(1, 1);
    EXPECT_EQ(alien->m_level, 1);
    AfterMove(core::events::AlienRollback);
    EXPECT_EQ(alien->m_level, 1) << "hit in this move";
    AfterMove(core::events::AlienRollback);
    // Unlike the cactus, which regrows one head at a time, the alien drops its whole charge at
    // once, from 1 straight back to 3, and never to the closed level 4.
    EXPECT_EQ(alien->m_level, 3) << "a move without a hit";
    for (const auto& icon : alien->boosters)
        EXPECT_FALSE(icon->ActiveSelf());
    AfterMove(core::events::AlienRollback);
    EXPECT_EQ(alien->m_level, 3) << "open is as far as it falls back";
}

TEST_F(ActingBigTest, AnAlienBurstsIntoThreeSpecialsOfTheShownTypeAndTheBoardSettles) {
    ASSERT_TRUE(StartWith({Big(11, 1, 1, 0)}, {{47, 1}}));
    engine::Ref<obstacles::AlienObs> alien(dynamic_cast<obstacles::AlienObs*>(Obs(1, 1)));
    ASSERT_TRUE(alien);
    for (int i = 0; i < 4; ++i)
        Blast(2, 0);
    // At level 0 the object still lives, since the burst plays out over time; it is gone only once
    // the goal has been counted.
    ASSERT_TRUE(alien);
    // ClearType values lie one above the alien's own type index, hence the + 1.
    const auto shown = static_cast<level::ClearType>(alien->m_type + 1);
    EXPECT_TRUE(alien->m_closing);
    Blast(2, 0);
    EXPECT_EQ(alien->m_level, 0) << "a burst alien takes no more hits";
    ASSERT_GE(RunUntil([this] { return Left(47) == 0; }, 2), 0);
    EXPECT_FALSE(alien);
    EXPECT_FALSE(Obs(1, 1));
    // One count covers all three throws, and it must return to 0 before the board can be still.
    EXPECT_EQ(gc->m_flyingCount, 1) << "the move waits for the throws";
    auto specials = [this, shown](int fromRow) {
        int n = 0;
        for (int x = 0; x < 5; ++x)
            for (int y = fromRow; y < 5; ++y)
                if (const level::Element* p = gc->Element_Arr[x][y].Get();
                    p && p->m_kind == level::ElementKind::special && p->m_specialType == shown)
                    ++n;
        return n;
    };
    engine.Run(0.85);
    // Rows 3 and 4 are the top two of this board. The later count from row 0 takes in every row,
    // so it also shows that no special was lost or added in the fall.
    EXPECT_EQ(specials(3), 3) << "landed near the top";
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(gc->m_flyingCount, 0);
    EXPECT_EQ(specials(0), 3) << "then fallen into the alien's place";
}

TEST_F(ActingBigTest, AnAlienWithNowhereToThrowStillEndsItsBurst) {
    MapData d = level::LevelFromPicture("? ? ?\n? ? ?");
    // The 3 x 2 block fills the whole 3 x 2 board, which leaves no cell to land on.
    d.objBigObstacles = {Big(11, 0, 1, 2)};
    d.targets = {{47, 1}};
    ASSERT_TRUE(Start(d));
    EXPECT_TRUE(obstacles::TopLandingCells(*gc).empty());
    for (int i = 0; i < 4; ++i)
        Blast(0, 0);
    // Both conditions matter: the goal must be counted, and the flying count must drop to 0
    // although nothing is thrown, or the move would wait forever.
    ASSERT_GE(RunUntil([this] { return Left(47) == 0 && gc->m_flyingCount == 0; }, 3), 0);
    EXPECT_FALSE(Obs(0, 0));
}

TEST_F(ActingBigTest, AnAlienThatWouldLeaveTheBoardIsRefused) {
    MapData d = level::LevelFromPicture("? ? ? ?\n? ? ? ?");
    d.targets = {{1, 9}};
    // Columns 2 to 4 are needed, but the last column of this board is 3.
    d.objBigObstacles = {Big(11, 2, 1)};  // three wide from column 2 of four
    EXPECT_NE(level::CheckMapData(d).find("covers cells (2, 0) to (4, 1)"), std::string::npos)
        << level::CheckMapData(d);
    // The block reaches down from its anchor, so from row 0 its second row would be -1.
    d.objBigObstacles = {Big(11, 1, 0)};  // two high from the bottom row
    EXPECT_NE(level::CheckMapData(d).find("off the 4 x 2 board"), std::string::npos);
}

}  // namespace
