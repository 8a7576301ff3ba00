// The obstacle family on a played board, with the real clear pass: which hits reach what lies on
// a cell, how the pass turns them into damage, and the goals the small obstacles feed.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "level/Cage.h"
#include "level/LevelProbes.h"
#include "level/MacaroonBg.h"
#include "level/MapGround.h"
#include "level/Obstacle.h"
#include "level/RoofItem.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/ObstacleFamily.h"
#include "specials/ClearPass.h"
#include "specials/SpecialsTest.h"

using level::GameControl;
using level::MapData;
using level::ObjElement;
using level::test::Picture;

namespace {

ObjElement Entry(int kind, int type = 0, int level = 0, std::string specified = {}) {
    ObjElement o;
    o.kind = kind;
    o.type = type;
    o.level = level;
    o.specified = std::move(specified);
    return o;
}

// A box, a colour box of colour 3 (blue), a stone, a toaster, a macaroon and a steel ruler.
const std::map<char, ObjElement> kObstacles = {
    {'b', Entry(0, 1, 1)},  {'B', Entry(0, 1, 3)},      {'c', Entry(0, 4, 2)},
    {'r', Entry(0, 2, 1)},  {'s', Entry(2, 0, 1)},      {'t', Entry(1, 1)},
    {'k', Entry(1, 2)},     {'m', Entry(14, 1, 1)},     {'f', Entry(12)},
    {'g', Entry(13, 2, 1)}, {'v', Entry(8, 2, 1, "1")}, {'x', Entry(7, 1, 1, "3")},
};
// Covers and cages: rubber, roof (layer objRubber), cage of two hits (objCage).
const std::map<char, ObjElement> kCovers = {{'~', Entry(0)}, {'^', Entry(2)}};
const std::map<char, ObjElement> kCages = {{'@', Entry(0, 0, 2)}};

struct ObstacleHitsTest : specials::test::SpecialsTest {
    // gtest builds the fixture anew for each test, so the family is registered and installed
    // before any Start places obstacles. Sprite relies on this, as it looks for the family's
    // ObstacleView on a cell.
    ObstacleHitsTest() {
        obstacles::ObstacleFamily::RegisterComponents(engine.components);
        obstacles::ObstacleFamily::Install();
    }

    // Adds the entries a picture of the board's size shows to one of the record's layers.
    static void AddLayer(MapData& d, std::string_view picture,
                         const std::map<char, ObjElement>& legend,
                         std::vector<ObjElement> MapData::*layer) {
        // Each picture is read against its own row count, so a layer drawn with fewer rows than
        // the board would land too low. An empty picture adds nothing.
        const std::vector<std::string> rows = Picture(picture);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t x = 0; x < rows[r].size(); ++x) {
                auto it = legend.find(rows[r][x]);
                if (it == legend.end()) continue;
                ObjElement o = it->second;
                o.x = static_cast<int>(x);
                // The first row drawn is the top one and y grows upwards: of three rows, r = 0
                // gives y = 2 and r = 2 gives y = 0.
                o.y = static_cast<int>(rows.size() - 1 - r);
                (d.*layer).push_back(o);
            }
        }
    }
    // A board with its obstacles, covers and cages drawn over it.
    static MapData Level(std::string_view board, std::string_view obstacles,
                         std::string_view covers = {}, std::string_view cages = {}) {
        MapData d = level::LevelFromPicture(board);
        AddLayer(d, obstacles, kObstacles, &MapData::objObstacles);
        AddLayer(d, covers, kCovers, &MapData::objRubber);
        AddLayer(d, cages, kCages, &MapData::objCage);
        return d;
    }

    level::Obstacle* Obs(int x, int y) const { return gc->Obstacle_Arr[x][y].Get(); }
    // The two lists run in parallel, so a goal's index in one finds its remaining count in the
    // other. -1 means the level has no such goal, which keeps it apart from a met goal's 0.
    int Left(int goalType) const {
        for (size_t i = 0; i < gc->m_collectTargets.size(); ++i)
            if (gc->m_collectTargets[i].type == goalType) return gc->m_targetCounts[i];
        return -1;
    }
    // An effect on the cell, then the clear pass that resolves it.
    void Blast(int x, int y) {
        // Marking and clearing are two steps: the mark waits on the cell until a pass turns it
        // into damage. The pass gets false here; tests that want emptied cells filled again run
        // one more with true.
        specials::MarkAvail(*gc, x, y);
        specials::DoClear(*gc, false);
    }
    std::string Sprite(int x, int y) const {
        // dynamic_cast of a null pointer gives null, so an empty cell, an obstacle of another
        // class and a view without a texture all answer with an empty string.
        auto* view = dynamic_cast<obstacles::ObstacleView*>(Obs(x, y));
        return view && view->m_texture ? view->m_texture->sprite : "";
    }
};

}  // namespace

// Checks the marking step alone: no clear pass runs, so the marks can be read before damage uses
// them up. The cell under test is (2, 1), the middle of each three-row picture, and the match is
// on (1, 1), its left neighbour.
TEST_F(ObstacleHitsTest, EachKindTakesOnlyTheHitsItsRulesLetThrough) {
    struct Case {
        const char* what;
        const char* board;
        const char* obstacles;
        const char* covers;
        const char* cages;
        int colour;  // of the match on (1, 1) beside the cell (2, 1); 0 an effect on the cell
        bool reached;
    };
    const char* plain = "? ? ? ? ?\n? ? ? ? ?\n? ? ? ? ?";
    const char* none = "";
    const Case cases[] = {
        {"a box, by a match of any colour", plain, ". . . . .\n. . b . .\n. . . . .", none, none, 2,
         true},
        {"a blue colour box, by a red match", plain, ". . . . .\n. . c . .\n. . . . .", none, none,
         1, false},
        {"a blue colour box, by a blue match", plain, ". . . . .\n. . c . .\n. . . . .", none, none,
         3, true},
        {"a blue colour box, by an effect", plain, ". . . . .\n. . c . .\n. . . . .", none, none, 0,
         true},
        {"a stone, by a match", plain, ". . . . .\n. . s . .\n. . . . .", none, none, 1, false},
        {"a stone, by an effect", plain, ". . . . .\n. . s . .\n. . . . .", none, none, 0, true},
        {"a toaster, by a match", plain, ". . . . .\n. . t . .\n. . . . .", none, none, 4, true},
        {"a macaroon, by a match", plain, ". . . . .\n. . m . .\n. . . . .", none, none, 5, true},
        {"a coffee machine, by a match", plain, ". . . . .\n. . f . .\n. . . . .", none, none, 2,
         false},
        {"a steel ruler, by a match", plain, ". . . . .\n. . v . .\n. . . . .", none, none, 2,
         false},
        {"a steel ruler, by an effect", plain, ". . . . .\n. . v . .\n. . . . .", none, none, 0,
         true},
        {"a missile, by an effect", plain, ". . . . .\n. . x . .\n. . . . .", none, none, 0, false},
        {"a bubble gun's body, by an effect", plain, ". . . . .\n. . g . .\n. . . . .", none, none,
         0, false},
        {"rubber over a stone, by a match", plain, ". . . . .\n. . s . .\n. . . . .",
         ". . . . .\n. . ~ . .\n. . . . .", none, 1, true},
        {"a roof, by a match", plain, none, ". . . . .\n. . ^ . .\n. . . . .", none, 1, false},
        {"a roof, by an effect", plain, none, ". . . . .\n. . ^ . .\n. . . . .", none, 0, true},
        {"a cage, by a match", plain, none, none, ". . . . .\n. . @ . .\n. . . . .", 1, false},
        {"a cage, by an effect", plain, none, none, ". . . . .\n. . @ . .\n. . . . .", 0, true},
        {"rubber on a closed cell, by an effect", "? ? ? ? ?\n? ? X ? ?\n? ? ? ? ?", none,
         ". . . . .\n. . ~ . .\n. . . . .", none, 0, false},
        {"rubber on a gap, by a match", "? ? ? ? ?\n? ? # ? ?\n? ? ? ? ?", none,
         ". . . . .\n. . ~ . .\n. . . . .", none, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Level(c.board, c.obstacles, c.covers, c.cages));
        ASSERT_TRUE(gc);
        if (c.colour == 0)
            specials::MarkAvail(*gc, 2, 1);
        else
            gc->MatchObstacle(1, 1, c.colour);
        // A hit on a caged cell may show on the cage's own m_matching flag and not in
        // HitState_Arr, so either sign counts as reached.
        const level::Cage* cage = gc->Cage_Arr[2][1].Get();
        const bool reached =
            gc->HitState_Arr[2][1] == GameControl::_Prepare_To_Clear_ || (cage && cage->m_matching);
        EXPECT_EQ(reached, c.reached);
    }
}

TEST_F(ObstacleHitsTest, CoversTakeTheHitAndWhatLiesUnderThemIsLeftWhole) {
    Start(Level(R"(? ? ? ? ?
                   ? ? ? ? ?)",
                R"(. . B . .
                   . . . . .)",
                R"(. . ~ . .
                   . . . . ^)"));
    gc->MatchObstacle(1, 1, 2);
    specials::MarkAvail(*gc, 4, 0);
    specials::DoClear(*gc, false);
    EXPECT_FALSE(gc->Rubber_Arr[2][1]);
    ASSERT_TRUE(Obs(2, 1));
    // The box is drawn at level 3; a lower value would mean that the hit went through the rubber.
    EXPECT_EQ(Obs(2, 1)->m_level, 3);
    EXPECT_FALSE(gc->Roof_Arr[4][0]);
    EXPECT_FALSE(gc->m_roofObjs[4][0]);
    // A used mark must return to _Available_, or the next pass would hit the same cell again.
    EXPECT_EQ(gc->HitState_Arr[2][1], GameControl::_Available_);
    EXPECT_EQ(gc->HitState_Arr[4][0], GameControl::_Available_);
}

TEST_F(ObstacleHitsTest, ARoofsBlastRedrawsTheRoofsBesideIt) {
    MapData d = Level(R"(? ? ?
                         ? ? ?)",
                      "",
                      R"(^ ^ ^
                         . ^ .)");
    d.targets = {{38, 4}, {1, 99}};
    Start(d);
    // Gives null once the view is gone, so the same call both reads a roof's side flags and tells
    // that the blasted roof has left.
    auto roof = [this](int x, int y) {
        engine::Node* view = gc->m_roofObjs[x][y].Get();
        return view ? view->GetComponent<level::RoofItem>() : nullptr;
    };
    ASSERT_TRUE(roof(0, 1) && roof(1, 0));
    // right and up say that another roof adjoins on that side. (1, 1) is right of (0, 1) and above
    // (1, 0), so its removal must clear these two flags and left on (2, 1).
    EXPECT_TRUE(roof(0, 1)->right);
    EXPECT_TRUE(roof(1, 0)->up);
    Blast(1, 1);
    EXPECT_FALSE(gc->Roof_Arr[1][1]);
    EXPECT_FALSE(roof(1, 1));
    EXPECT_EQ(Left(38), 3);
    EXPECT_FALSE(roof(0, 1)->right);
    EXPECT_FALSE(roof(2, 1)->left);
    EXPECT_FALSE(roof(1, 0)->up);
    // A match beside a roof leaves it and what lies under it alone.
    engine::Ref<level::Element> under(At(1, 0));
    // The match takes the covered piece's own colour, so that a wrong colour cannot be why the
    // piece is spared.
    gc->MatchObstacle(0, 0, under->m_type);
    specials::DoClear(*gc, false);
    EXPECT_TRUE(gc->Roof_Arr[1][0]);
    EXPECT_EQ(At(1, 0), under.Get());
}

TEST_F(ObstacleHitsTest, ACellBesideThreeMatchedPiecesTakesOneHitInThePass) {
    // The box of level 3 on (1, 1) has matched red pieces left of, right of and above it.
    Start(Level(R"(R R R
                   R ? R
                   Y B Y)",
                R"(. . .
                   . B .
                   . . .)"));
    // Five pieces match, but (0, 2) and (2, 2) touch the box only at its corners; the three side
    // neighbours could each hit it.
    for (auto [x, y] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}})
        gc->Element_Arr[x][y]->m_matching = true;
    // Without arguments the call works from the m_matching flags set above, not from a given cell
    // and colour.
    gc->MatchObstacle();
    specials::DoClear(*gc, false);
    ASSERT_TRUE(Obs(1, 1));
    // Three hits counted singly would take the box from 3 to 0; one hit leaves 2. The sprite's
    // number is the level less one, so level 2 shows box_1.
    EXPECT_EQ(Obs(1, 1)->m_level, 2);
    EXPECT_EQ(Sprite(1, 1), "element/BoxItem_box_1");
    EXPECT_EQ(gc->HitState_Arr[1][1], GameControl::_Available_);
    // The next pass has no hit left to give it.
    specials::DoClear(*gc, false);
    EXPECT_EQ(Obs(1, 1)->m_level, 2);
}

TEST_F(ObstacleHitsTest, ACageHitByTwoBlastsGoesAndFeedsNothingElse) {
    // The first rocket's line fires the second, whose line hits the cage again.
    MapData d = Level(R"(Y G Y G
                         - - B P
                         G Y G Y)",
                      "", "",
                      R"(. . . .
                         . . . @
                         . . . .)");
    d.targets = {{5, 3}};
    Start(d);
    engine::Ref<level::Element> caged(At(3, 1));
    Fire(0, 1);
    RunUntil([this] { return !gc->Cage_Arr[3][1]; }, 1);
    EXPECT_FALSE(gc->Cage_Arr[3][1]);
    ASSERT_TRUE(caged);
    // The second hit uses up the cage's last level and goes no further: the piece behind it is
    // neither cleared nor marked, and goal 5 keeps its 3.
    EXPECT_EQ(At(3, 1), caged.Get());
    EXPECT_FALSE(caged->m_matching);
    EXPECT_EQ(Left(5), 3);
}

TEST_F(ObstacleHitsTest, BoxesFeedGoal6AndColourBoxesGoal19WithTheirLastLevel) {
    MapData d = Level(R"(? ? ? ? ?
                         ? ? ? ? ?)",
                      R"(. b . r .
                         . . . . .)");
    d.objObstacles.back().level = 2;  // the red box needs two hits
    // Goal 1 asks for 99 so that it stays open when the goals under test reach 0; otherwise the
    // level could be won in mid-test.
    d.targets = {{6, 1}, {19, 1}, {1, 99}};
    Start(d);
    Blast(1, 1);
    EXPECT_FALSE(Obs(1, 1));
    EXPECT_EQ(Left(6), 0);
    Blast(3, 1);
    ASSERT_TRUE(Obs(3, 1));
    EXPECT_EQ(Obs(3, 1)->m_level, 1);
    EXPECT_EQ(Sprite(3, 1), "element/BoxItem_box_red0");
    // The first hit takes the level from 2 to 1 and feeds nothing; goal 19 drops with the hit that
    // removes the box.
    EXPECT_EQ(Left(19), 1);
    Blast(3, 1);
    EXPECT_FALSE(Obs(3, 1));
    EXPECT_EQ(Left(19), 0);
    // The emptied cells take pieces again once a pass closes.
    specials::DoClear(*gc, true);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(Rows(*gc)[0].find('.'), std::string::npos);
}

TEST_F(ObstacleHitsTest, ABoxHitTwiceWhileItShakesShakesOnceAndTakesBothHits) {
    Start(Level(R"(? ? ?
                   ? ? ?)",
                R"(. B .
                   . . .)"));
    auto* box = dynamic_cast<obstacles::LittleObstacle*>(Obs(1, 1));
    ASSERT_TRUE(box);
    Blast(1, 1);
    EXPECT_TRUE(box->Shaking());
    // A condition that never holds turns RunUntil into a plain wait of the given seconds.
    RunUntil([] { return false; }, 0.3);
    Blast(1, 1);
    EXPECT_EQ(box->m_level, 1);
    EXPECT_EQ(Sprite(1, 1), "element/BoxItem_box_0");
    // The one shake ends 0.6 s after the first hit, back where it started.
    RunUntil([] { return false; }, 0.35);
    // 0.3 + 0.35 = 0.65 s have passed since the first hit. A shake restarted by the second would
    // last until 0.3 + 0.6 = 0.9 s and still be running here.
    EXPECT_FALSE(box->Shaking());
    EXPECT_FLOAT_EQ(box->m_texture->node().localRotation.z, 0);
}

TEST_F(ObstacleHitsTest, ToastersCloseOneSecondAfterTheirGoalIsMet) {
    MapData d = Level(R"(? ? ? ? ?
                         ? ? ? ? ?)",
                      R"(. t . t .
                         . . . . .)");
    d.targets = {{9, 2}, {1, 99}};
    Start(d);
    Blast(1, 1);
    EXPECT_EQ(Left(9), 1);
    // A hit does not use a toaster up, so the same one feeds both units of the goal.
    Blast(1, 1);
    EXPECT_EQ(Left(9), 0);
    // The two waits bracket the second: neither toaster is closed after 0.9 s, both are after 1.1
    // s. The one on (3, 1) has not been hit by then, so the met goal is what closes it.
    RunUntil([] { return false; }, 0.9);
    EXPECT_FALSE(Obs(1, 1)->m_closing);
    EXPECT_FALSE(Obs(3, 1)->m_closing);
    RunUntil([] { return false; }, 0.2);
    EXPECT_TRUE(Obs(1, 1)->m_closing);
    EXPECT_TRUE(Obs(3, 1)->m_closing);
    // A closed toaster stays and swallows its hits.
    Blast(3, 1);
    ASSERT_TRUE(Obs(3, 1));
    EXPECT_EQ(gc->HitState_Arr[3][1], GameControl::_Available_);
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(Sprite(3, 1), "element/Toaster_close");
}

TEST_F(ObstacleHitsTest, AMacaroonsLastHitClosesItsCell) {
    MapData d = Level(R"(? ? ? ? ?
                         ? ? ? ? ?)",
                      R"(. . m . .
                         . . . . .)");
    d.targets = {{52, 1}, {1, 99}};
    Start(d);
    Blast(2, 1);
    ASSERT_TRUE(Obs(2, 1));
    // The entry asks for level 1, yet level 1 is what the first hit leaves, so the macaroon takes
    // two hits and the second removes it.
    EXPECT_EQ(Obs(2, 1)->m_level, 1);
    EXPECT_EQ(Sprite(2, 1), "element/macaroon_0");
    Blast(2, 1);
    EXPECT_FALSE(Obs(2, 1));
    EXPECT_EQ(Left(52), 0);
    // The board value closes the cell, and the filling pass that follows must respect it: Rows
    // shows X there and not a new piece.
    EXPECT_EQ(gc->Board_Arr[2][1], GameControl::__Not_Fill_Create_);
    specials::DoClear(*gc, true);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(Rows(*gc)[0][2], 'X');
    EXPECT_TRUE(gc->m_macaroonBgs[2][1]);
}

TEST_F(ObstacleHitsTest, AStaleHitNeverReachesWhatComesToTheCellLater) {
    Start(Level(R"(? ? ?
                   ? ? ?)",
                R"(. b .
                   . . .)"));
    specials::MarkAvail(*gc, 1, 1);
    // The box goes before the pass, as the obstacles a met goal removes do.
    Obs(1, 1)->node().Destroy();
    // The slot is emptied as well, so the pass meets a marked cell with nothing on it. It must
    // still drop the mark, or a piece coming to the cell later would take the hit.
    gc->Obstacle_Arr[1][1] = {};
    specials::DoClear(*gc, false);
    EXPECT_EQ(gc->HitState_Arr[1][1], GameControl::_Available_);
}

TEST_F(ObstacleHitsTest, RubberAHoneyBottleSpreadsIsDrawnOnABoardThatHadNone) {
    Start(Level(R"(? ? ?
                   ? ? ?)",
                ""));
    // The ground must exist even on a board that starts without rubber, since RefreshJamGround
    // draws into it. Setting Rubber_Arr changes the data; the refresh makes it visible.
    ASSERT_TRUE(gc->m_jamGround);
    gc->Rubber_Arr[1][1] = true;
    gc->RefreshJamGround();
    EXPECT_TRUE(gc->m_jamGround->node().ActiveSelf());
    EXPECT_GT(gc->m_jamGround->node().ChildCount(), 0u);
}

TEST_F(ObstacleHitsTest, TheCellsListSaysWhatLiesOnEachCell) {
    Start(Level(R"(? ? ?
                   ? ? ?)",
                R"(. c .
                   . . .)",
                R"(~ . .
                   . . ^)",
                R"(. . .
                   @ . .)"));
    // Cells come top row first, then left to right, and those with none of these layers, such as
    // (1, 0), are left out. Comparing JSON arrays depends on this order. The c box is entered as
    // type 4 and reported as type 3, the colour it matches.
    const nlohmann::json cells = level::CellLayersJson(*gc);
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"x": 0, "y": 1, "rubber": true},
        {"x": 1, "y": 1, "obstacle": {"kind": 0, "type": 3, "level": 2, "big": false,
                                      "closed": false}},
        {"x": 0, "y": 0, "cage": 2},
        {"x": 2, "y": 0, "roof": true}])");
    EXPECT_EQ(cells, expected);
}
