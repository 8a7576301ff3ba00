/*
 * Starts whole levels and checks the controller that results: its grids, goals, covers and layout,
 * its lifetime as the shared instance, and how it refuses a level. A test usually fills a MapData,
 * hands it to UseLevel under a number and then has Play start that number, so the data must be
 * complete before UseLevel. A level that fails its checks leads to the map scene or, if a handler
 * is set, to that handler, and in that case the controller stays. Some tests then run the engine
 * to see what changes with time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LevelTest.h"
#include "engine/ui/Image.h"
#include "level/CurtainWindow.h"
#include "level/InitialColors.h"
#include "level/MapGround.h"

using namespace level;
using level::test::LevelTest;

TEST_F(LevelTest, BuildsThePictureBoard) {
    MapData d = LevelFromPicture(R"(
        S ? ? ?
        ? R Y ?
        # T . X
        B | ? k )");
    UseLevel(3, d);
    GameControl* gc = Play(3);
    ASSERT_TRUE(gc);
    // Rows lists the top row first while the grids count y from the bottom, so cell (x, y) of this
    // board is rows[3 - y][x].
    auto rows = Rows(*gc);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], 'S');
    EXPECT_EQ(rows[1].substr(1, 2), "RY");
    EXPECT_EQ(rows[2], "#T.X");
    EXPECT_EQ(rows[3].substr(0, 2), "B|");
    EXPECT_EQ(rows[3][3], 'k');
    // These are the six cells the picture leaves open; each must have been given one of the five
    // colours.
    for (auto [x, y] : {std::pair{1, 3}, {2, 3}, {3, 3}, {0, 2}, {3, 2}, {2, 0}})
        EXPECT_NE(std::string("RYBGP").find(rows[3 - y][x]), std::string::npos) << x << "," << y;
    EXPECT_EQ(gc->Element_Arr[3][0]->m_kind, ElementKind::egg);
    // An egg has no colour and is entered as -1, while the red piece at (1,2) is entered as 1.
    EXPECT_EQ(gc->ElementType_Arr[3][0], -1);
    EXPECT_EQ(gc->ElementType_Arr[1][2], 1);
    EXPECT_EQ(gc->Fill_Arr[2][1], 0);

    auto state = LevelStateJson(*gc);
    EXPECT_EQ(state["level"], 3);
    // The test sets neither moves nor goals, so these are the defaults: 20 moves and one goal of
    // ten pieces of colour 1.
    EXPECT_EQ(state["moves"], 20);
    EXPECT_EQ(state["goals"], nlohmann::json::parse(R"([{"type":1,"left":10}])"));
    EXPECT_EQ(state["won"], false);
}

TEST_F(LevelTest, EveryAuthoredLevelStartsWithoutAReadyMatch) {
    for (int level = 1; level <= 20; ++level) {
        // Fixed seeds make a failing start repeatable; 20 levels with four seeds give 80 boards.
        for (uint64_t seed : {1u, 7u, 99u, 2024u}) {
            GameControl* gc = Play(level, seed);
            ASSERT_TRUE(gc) << "level " << level;
            // A controller can exist for a refused level as well, so the pointer alone does not
            // show that the level started.
            ASSERT_TRUE(gc->RefusedFault().empty()) << gc->RefusedFault();
            // Only ordinary pieces enter their colour. The rest stay 0, so specials and gaps do
            // not count as a colour in the match check.
            Grid<int> colours{};
            for (int x = 0; x < gc->Row_InMap; ++x) {
                for (int y = 0; y < gc->Col_InMap; ++y) {
                    const Element* p = gc->Element_Arr[x][y].Get();
                    EXPECT_TRUE(gc->Board_Arr[x][y] != 0 || p) << level << ": " << x << "," << y;
                    if (p && p->m_kind == ElementKind::nomal) colours[x][y] = p->m_type;
                }
            }
            EXPECT_FALSE(HasReadyMatch(colours, gc->Row_InMap, gc->Col_InMap))
                << "level " << level << " seed " << seed;
        }
    }
}

TEST_F(LevelTest, ABrokenLevelIsRefusedAndLeavesForTheMap) {
    // A refused level loads MainScene when no handler is set, so the scene must be registered
    // before Play.
    engine.scenes.Register("MainScene", [](engine::Scene&) {});
    MapData d = LevelFromPicture("? ? ?");
    // Five goals, one more than the limit of four.
    d.targets = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    UseLevel(7, d);
    Play(7);
    EXPECT_TRUE(Logged("Level 7 (maps/map7) refused: targets holds 5 goals, not 1 to 4"));
    EXPECT_EQ(engine.scenes.ActiveName(), "MainScene");
    EXPECT_EQ(GameControl::Instance(), nullptr);
}

TEST_F(LevelTest, ALevelThatCouldNeverEndIsRefusedAndLeavesForTheMap) {
    engine.scenes.Register("MainScene", [](engine::Scene&) {});
    // Each case damages one thing in a board that would otherwise start.
    struct Case {
        const char* fault;
        std::function<void(MapData&)> breakIt;
    };
    const Case cases[] = {
        {"the board has no ordinary cell",
         [](MapData& d) { d = LevelFromPicture("S S S\n# X #"); }},
        {"creators are empty", [](MapData& d) { d.creators.clear(); }},
        {"targets[0]: the goal of 10 pieces of colour 1 is unreachable",
         [](MapData& d) {
             // The default goal asks for colour 1, but new pieces can only be of colours 2, 3 and
             // 4.
             d.creators = {{2, 1}, {3, 1}, {4, 1}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        MapData d = LevelFromPicture("? ? ?\n? ? ?");
        c.breakIt(d);
        UseLevel(8, d);
        // All cases play level 8, so the log is cleared to make sure the message comes from this
        // one.
        logs.clear();
        Play(8);
        EXPECT_TRUE(Logged(std::string("Level 8 (maps/map8) refused: ") + c.fault));
        EXPECT_EQ(engine.scenes.ActiveName(), "MainScene");
        EXPECT_EQ(GameControl::Instance(), nullptr);
    }
}

TEST_F(LevelTest, TheRefusalHandlerHearsTheLevelAndFault) {
    int refusedLevel = 0;
    std::string refusedFault;
    // With a handler set, the refusal is reported to it and the controller stays alive, with touch
    // off and no pieces on the board.
    GameControl::SetLevelRefusedHandler([&](int level, const std::string& fault) {
        refusedLevel = level;
        refusedFault = fault;
    });
    GameControl* gc = Play(9999);
    ASSERT_TRUE(gc);
    EXPECT_EQ(refusedLevel, 9999);
    EXPECT_EQ(refusedFault, "the file is missing");
    EXPECT_EQ(gc->RefusedFault(), "the file is missing");
    EXPECT_FALSE(gc->m_touchEnble);
    EXPECT_FALSE(gc->Element_Arr[0][0]);
}

TEST_F(LevelTest, TheInstanceEndsWithTheController) {
    UseLevel(1, LevelFromPicture("? ? ?\n? ? ?"));
    GameControl* gc = Play(1);
    ASSERT_TRUE(gc);
    engine::Node* canvas = gc->GetNode();
    canvas->Destroy();
    // The instance is cleared as soon as the node is destroyed, before any frame runs, and three
    // seconds of engine time do not bring it back.
    EXPECT_EQ(GameControl::Instance(), nullptr);
    engine.Run(3);
    EXPECT_EQ(GameControl::Instance(), nullptr);

    // A new level scene makes its own controller the instance.
    GameControl* next = Play(1);
    ASSERT_TRUE(next);
    engine.scenes.Register("Other", [](engine::Scene&) {});
    engine.scenes.Load("Other");
    // This time the controller is not destroyed by hand: leaving its scene has to end the instance
    // too.
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(GameControl::Instance(), nullptr);
}

TEST_F(LevelTest, AColourlessGeneratorStartsWithPropellers) {
    MapData d = LevelFromPicture("? ? ?\n? ? ?");
    // Neither creator makes a coloured piece, so the six open cells cannot be filled with colours
    // and all start as F.
    d.creators = {{6, 1}, {7, 2}};
    d.targets = {{10, 4}};  // paws: a red goal could never be met
    UseLevel(2, d);
    GameControl* gc = Play(2);
    ASSERT_TRUE(gc);
    EXPECT_EQ(Rows(*gc), (std::vector<std::string>{"FFF", "FFF"}));
}

TEST_F(LevelTest, GoalBarFitsItsGoalsAndCountersFollowGoalTypes) {
    MapData d = LevelFromPicture("? ? ?\n? ? ?");
    d.targets = {{5, 12}, {35, 9}};
    UseLevel(4, d);
    GameControl* gc = Play(4);
    ASSERT_TRUE(gc);
    EXPECT_EQ(gc->m_targetNum, 2);
    // Each counter takes its limit from the goal of its own type: 12 from type 5 and 9 from type
    // 35.
    EXPECT_EQ(gc->m_magicBoxLimit, 12);
    EXPECT_EQ(gc->m_carrotLimit, 9);
    EXPECT_TRUE(gc->m_targetBox[1]->ActiveSelf());
    // Goal boxes count from 0, so with two goals index 1 is the last one shown.
    EXPECT_FALSE(gc->m_targetBox[2]->ActiveSelf());
}

TEST_F(LevelTest, CoversWindowsAndSpawnRules) {
    MapData d = LevelFromPicture("? ? ?\n? ? ?\n? ? ?");
    // The first three entries are window cells and the last is a plain cover. Two cells share
    // window 2: the 4 of the first entry counts, not the 9 of the second, yet the second cell
    // still belongs to the window.
    d.objRubber = {{1, 0, 12, "RED:3:1:1", 0, 2},
                   {1, 0, 2, "PINK:4:2:1", 1, 2},
                   {1, 0, 2, "PINK:9:2:1", 2, 2},
                   {0, 0, 0, "", 0, 0}};
    // The text "0" is stored as -1, while "6" is stored as the number 6.
    d.objSetup = {{3, 0, 0, "0", 1, 0}, {4, 0, 0, "6", 2, 0}};
    // The second value decides the end mark: 2 sets NutEnd_Arr to 1, and 1 leaves it 0.
    d.objTp = {{0, 2, 0, "", 0, 0}, {0, 1, 0, "", 1, 0}};
    UseLevel(5, d);
    GameControl* gc = Play(5);
    ASSERT_TRUE(gc);
    EXPECT_EQ(gc->m_windowSortList.size(), 2u);
    EXPECT_EQ(gc->m_windowList.count(12), 0u);
    ASSERT_EQ(gc->m_windowList.count(2), 1u);
    EXPECT_EQ(gc->m_windowList[2]->m_num, 4);
    EXPECT_EQ(gc->m_magicBoxLimit, 4);
    EXPECT_EQ(gc->Window_Arr[2][2], 2);
    EXPECT_TRUE(gc->Rubber_Arr[0][0]);
    EXPECT_TRUE(gc->m_jamGround->node().ActiveSelf());
    EXPECT_EQ(gc->SetupSpec_Arr[1][0], -1);
    EXPECT_EQ(gc->SetupSpec_Arr[2][0], 6);
    EXPECT_EQ(gc->Setup_Arr[2][0], 4);
    EXPECT_EQ(gc->NutEnd_Arr[0][0], 1);
    EXPECT_EQ(gc->NutEnd_Arr[1][0], 0);
}

TEST_F(LevelTest, OutlineTilesAndCellPoints) {
    MapData d = LevelFromPicture(R"(
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        ? ? ? ? ? ? ? ? ?
        # ? ? ? ? ? ? ? ? )");
    UseLevel(6, d);
    GameControl* gc = Play(6);
    ASSERT_TRUE(gc);
    // The outline has a tile for each cell corner, so nine by nine cells need 10 * 10 = 100.
    EXPECT_EQ(gc->m_mapGround->node().ChildCount(), 100u);
    auto root = gc->m_elementRoot->WorldPosition();
    auto p = CellCanvasPoint(*gc, 0, 0);
    ASSERT_TRUE(p);
    // Cells are 80 wide and the root lies at the centre of column 4, so column 0 is at (0 - 4) *
    // 80 = -320. The cell has a point although it is a gap in the picture.
    EXPECT_NEAR(p->x, root.x - 320, 1e-3);
    EXPECT_NEAR(p->y, root.y - 320, 1e-3);
    // The columns run from 0 to 8, so column 9 is off the board and has no point.
    EXPECT_FALSE(CellCanvasPoint(*gc, 9, 0));
    EXPECT_NEAR(gc->m_elementRoot->size.x, 720, 1e-3);
}

TEST_F(LevelTest, TheLevelIsRevealedUnderAFadingLoadingOverlay) {
    GameControl* gc = Play(1);
    ASSERT_NE(gc, nullptr);
    engine::Scene* scene = engine.scenes.Active();
    ASSERT_NE(scene->Find("Canvas/LoadingLayer"), nullptr) << "an opaque overlay covers the start";
    engine.Run(0.5);
    EXPECT_EQ(scene->Find("Canvas/LoadingLayer"), nullptr) << "gone after its hold and fade";
    // Leaving out the first letter lets the search find both "Error" and "error".
    EXPECT_FALSE(Logged("rror"));
}

// The character beside the moves shows its calm drawing, turns worried when five moves are
// left (not before) and stays so.
TEST_F(LevelTest, TheCharacterTurnsWorriedAtFiveMovesLeft) {
    UseLevel(3, LevelFromPicture(R"(
        R Y B
        Y B R
        B R Y )"));
    GameControl* gc = Play(3);
    ASSERT_TRUE(gc && gc->m_roleAnim);
    auto* picture = gc->m_roleAnim->GetComponent<engine::Image>();
    ASSERT_TRUE(picture);
    struct Step {
        int moves;
        const char* sprite;
    };
    // The steps run downwards on one controller: 6 shows that the change does not come a move
    // early, and 4 that the worried drawing stays.
    for (const Step& s : {Step{20, "role/idle"}, Step{6, "role/idle"}, Step{5, "role/1"},
                          Step{4, "role/1"}}) {
        gc->m_moveNum = s.moves;
        // Changing the number alone does not touch the drawing; SetMove brings it up to date.
        gc->SetMove();
        EXPECT_EQ(picture->sprite, s.sprite) << s.moves << " moves left";
    }
}
