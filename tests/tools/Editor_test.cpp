/*
 * Exercises the level editor without an engine scene: a plain EditorState is changed by free
 * functions that select a tool and click cells. The state is then turned into MapData, written as
 * a level file and read back, by the editor and by the game's own level code, and the results are
 * compared. Functions that can refuse fill a fault text, and a refusal must leave both the file
 * and the canvas as they were. A selected tool, and delete mode too, stays in force between
 * clicks, so the order of calls in a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScratchDir.h"
#include "ToolsTest.h"
#include "engine/SpriteAtlas.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"
#include "tools/EditorFiles.h"
#include "tools/EditorModel.h"

using namespace tools;
using tools::test::ReadText;
using tools::test::ShippedCatalogue;
namespace fs = std::filesystem;

namespace {

// Rows of the corner grid from the top, as the table of corner codes reads.
std::vector<std::vector<int>> Rows(const level::CornerGrid& g) {
    // The grid is stored column first, so it is turned round here to compare with a table written
    // in rows. An empty grid gives no rows, and the first column's length is taken for all
    // columns.
    std::vector<std::vector<int>> rows(g.empty() ? 0 : g[0].size());
    for (size_t c = 0; c < g.size(); ++c)
        for (size_t r = 0; r < g[c].size(); ++r)
            rows[r].push_back(g[c][r]);
    return rows;
}

// Gives a board with its full outline and nothing placed, the starting point of most tests here.
EditorState Board(int w, int h) {
    EditorState s;
    NewBoard(s, w, h);
    return s;
}

// Selecting a board code and clicking are two steps, and the code stays selected afterwards. A
// test that goes on to place objects has to select their layer first. Code 0 restores a cell.
void Paint(EditorState& s, int x, int y, int code) {
    SeletBorad(s, code);
    OnClick(s, x, y);
}

// A small level the game accepts: one goal, two colours, moves.
void Playable(EditorState& s) {
    // Numbers are kept as the text typed into the fields and are parsed only when the level is
    // built, which is why they are strings here.
    s.targetDrop[0] = 1;
    s.targetInput[0] = "5";
    s.creatorInputs[0] = "10";
    s.creatorInputs[1] = "10";
    s.creatorInputs[2] = "10";
    s.moveInput = "15";
}

// Returns null for an empty cell. The coordinates are not checked against the board, and the
// pointer leads into the state, so it should be used before the next click changes that cell.
const core::EditorObj* At(const EditorState& s, int layer, int x, int y) {
    const auto& cell = (*LayerGrid(s, layer))[static_cast<size_t>(x)][static_cast<size_t>(y)];
    return cell ? &*cell : nullptr;
}

}  // namespace

TEST(EditorBoard, ActivatingTheFirstSizesGivesAFullNineByElevenOutline) {
    EditorState s;
    // A fresh state already carries the default size. Corners outnumber cells by one each way, so
    // a 9 by 11 board has indexes 0 to 9 and 0 to 11.
    JihuoGround(s);
    EXPECT_EQ(s.boardWidth, 9);
    EXPECT_EQ(s.boardHeight, 11);
    EXPECT_EQ(s.cornerGrid, level::FullOutline(9, 11));
    EXPECT_EQ(s.cornerGrid[0][0], 10);
    EXPECT_EQ(s.cornerGrid[9][0], 0);    // odd last column of the top row
    EXPECT_EQ(s.cornerGrid[0][11], 30);  // odd last row of the left column
    EXPECT_EQ(s.cornerGrid[9][11], 40);  // even corner of the last row and column
}

TEST(EditorBoard, CuttingACornerCellFollowsTheCornerTableAndPaintingZeroRestoresIt) {
    EditorState s = Board(3, 2);
    // A board of 3 by 2 cells has 4 by 3 corners. Rows here run from the top while a cell's y
    // counts from the bottom, so cell (0, 1) is at the top left. Cutting it changes just its four
    // corners: 10 to 8, 7 to 12, 67 to 12 and 11 to 5.
    const std::vector<std::vector<int>> full = {{10, 7, 17, 0}, {67, 11, 1, 47}, {32, 37, 27, 42}};
    EXPECT_EQ(Rows(s.cornerGrid), full);
    Paint(s, 0, 1, -1);  // the top-left cell
    EXPECT_EQ(Rows(s.cornerGrid),
              (std::vector<std::vector<int>>{{8, 12, 17, 0}, {12, 5, 1, 47}, {32, 37, 27, 42}}));
    Paint(s, 0, 1, 0);
    EXPECT_EQ(Rows(s.cornerGrid), full);
}

TEST(EditorBoard, NeighboursGiveOneOutlineInWhicheverOrderTheyArePainted) {
    EditorState a = Board(5, 4), b = Board(5, 4);
    Paint(a, 1, 2, -1);
    Paint(a, 2, 2, -3);
    Paint(b, 2, 2, -3);
    Paint(b, 1, 2, -1);
    // Equality alone would also hold if painting did nothing, so the second check makes sure the
    // outline really changed.
    EXPECT_EQ(a.cornerGrid, b.cornerGrid);
    EXPECT_NE(a.cornerGrid, level::FullOutline(5, 4));
}

TEST(EditorBoard, APaintedBoardIsWrittenAndReadBackEqual) {
    ScratchDir dir("match3-editor");
    EditorState s = Board(6, 7);
    Playable(s);
    // The painted cells cover two top corners, an inner cell and two neighbours on the bottom row,
    // with all three non-zero codes among them.
    for (auto [x, y, code] : {std::tuple{0, 6, -1}, {5, 6, -2}, {3, 3, -3}, {0, 0, -1}, {1, 0, -1}})
        Paint(s, x, y, code);
    std::string fault;
    ASSERT_TRUE(SaveLevel(s, dir.path, 7, fault)) << fault;

    auto read = level::ReadMapData(ReadText(LevelFilePath(dir.path, 7)), fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->groundData, level::GroundData(s.cornerGrid));
    EXPECT_EQ(read->BoardCodeAt(0, 6), -1);
    EXPECT_EQ(read->BoardCodeAt(5, 6), -2);
    EXPECT_EQ(read->BoardCodeAt(3, 3), -3);
    // The outline the file stores is the one the game computes from the same board codes.
    EXPECT_EQ(level::BoardOutline(*read), s.cornerGrid);

    // Opening starts from an empty state, so whatever matches must have come from the file.
    EditorState opened;
    ASSERT_TRUE(OpenLevel(opened, ShippedCatalogue(), dir.path, 7, fault)) << fault;
    EXPECT_EQ(opened.cornerGrid, s.cornerGrid);
    EXPECT_EQ(opened.boardCodes, s.boardCodes);
}

TEST(EditorBoard, TheCountLineLeavesOutPaintedCellsAndCountsObjectsOnThem) {
    const Catalogue& c = ShippedCatalogue();
    EditorState s = Board(4, 3);
    Paint(s, 0, 0, -1);
    Paint(s, 1, 0, -3);
    SeletObjType(s, c, OBSTACLE);
    OnClick(s, 0, 0);
    OnClick(s, 2, 2);
    // The board has 4 x 3 = 12 cells and two are painted, which leaves 10. The obstacle on painted
    // cell (0, 0) still counts, so two objects are reported.
    const std::string text = ShowElementNum(s, c);
    EXPECT_EQ(text.substr(0, text.find('\n')), "[格子数量]10");
    EXPECT_NE(text.find("[" + c.Kinds(OBSTACLE)[0].name + "] 2"), std::string::npos) << text;
    EXPECT_EQ(ShowElementNum(EditorState{}, c), "未激活地图");
}

TEST(EditorObjects, EveryCatalogueObjectIsPlacedAndDeletedOnItsLayer) {
    const Catalogue& c = ShippedCatalogue();
    int placed = 0;
    // The layer constants from BOX to ICE are consecutive, which lets the loop visit each of them.
    // Every type is placed at its last level, put on one fixed cell of a new board and then
    // deleted.
    for (int layer = BOX; layer <= ICE; ++layer) {
        ASSERT_FALSE(c.Kinds(layer).empty()) << "layer " << layer;
        for (int kind = 0; kind < static_cast<int>(c.Kinds(layer).size()); ++kind)
            for (int type = 0; type < static_cast<int>(c.Kinds(layer)[kind].types.size()); ++type) {
                const CatalogueType& entry = *c.Type(layer, kind, type);
                EditorState s = Board(9, 11);
                SeletObjType(s, c, layer);
                OnDropKind(s, c, kind);
                OnDropType(s, c, type);
                const int last = static_cast<int>(entry.levels.size()) - 1;
                OnDropLevel(s, c, last);
                OnClick(s, 2, 2);
                const core::EditorObj* o = At(s, layer, 2, 2);
                const std::string what = "layer " + std::to_string(layer) + " kind " +
                                         std::to_string(kind) + " type " + std::to_string(type);
                ASSERT_NE(o, nullptr) << what;
                EXPECT_EQ(o->sprite, entry.sprites.back()) << what;
                // The bubble layer stores kind 0 whichever kind was picked.
                EXPECT_EQ(o->kind, layer == PaoPao ? 0 : kind) << what;
                // Only these four layers record the chosen type, counted from 1. On the others the
                // stored type is 1, whatever the catalogue index.
                const bool ownType = layer == BOX || layer == OBSTACLE || layer == BIGOBSTACLE ||
                                     layer == FLOOR;
                EXPECT_EQ(o->type, ownType ? type + 1 : 1) << what;
                // With three levels, last is 2. Most objects store that as level 3, while types 1
                // to 6 of the first box kind store 2.
                const bool countsFromZero = layer == BOX && kind == 0 && type + 1 <= 6;
                EXPECT_EQ(o->level, countsFromZero ? last : last + 1) << what;
                OnDeleteClick(s);
                OnClick(s, 2, 2);
                EXPECT_EQ(At(s, layer, 2, 2), nullptr) << what;
                ++placed;
            }
    }
    // Guards against loops that pass because the catalogue gave them almost nothing to do.
    EXPECT_GT(placed, 60);
    // Setup objects and tp markers have their own buttons.
    EditorState s = Board(3, 3);
    SetupClick(s, 13);
    OnClick(s, 1, 1);
    ASSERT_NE(At(s, SETUP, 1, 1), nullptr);
    EXPECT_EQ(At(s, SETUP, 1, 1)->kind, 13);
    TpClick(s, 2);
    OnClick(s, 1, 1);
    ASSERT_NE(At(s, TP, 1, 1), nullptr);
    EXPECT_EQ(At(s, TP, 1, 1)->type, 2);
    OnDeleteClick(s);
    OnClick(s, 1, 1);
    EXPECT_EQ(At(s, TP, 1, 1), nullptr);
    // Delete mode is still on from above and survives the change of tool. This call therefore
    // picks the layer to delete from, and the click removes the object instead of placing one.
    SetupClick(s, 13);
    OnClick(s, 1, 1);
    EXPECT_EQ(At(s, SETUP, 1, 1), nullptr);
}

TEST(EditorObjects, APlacementClearsTheLayersItSharesACellWith) {
    const Catalogue& c = ShippedCatalogue();
    EditorState s = Board(4, 4);
    // Selecting the layer anew for each placement matters, since the click acts on whichever layer
    // was chosen last.
    auto place = [&](int layer, int x, int y) {
        SeletObjType(s, c, layer);
        OnClick(s, x, y);
    };
    place(BOX, 0, 0);
    place(OBSTACLE, 0, 0);
    EXPECT_EQ(At(s, BOX, 0, 0), nullptr);
    ASSERT_NE(At(s, OBSTACLE, 0, 0), nullptr);
    // Three objects go onto one cell in turn; after the box, neither kind of obstacle may be left.
    place(BIGOBSTACLE, 1, 1);
    place(OBSTACLE, 1, 1);
    place(BOX, 1, 1);
    EXPECT_EQ(At(s, OBSTACLE, 1, 1), nullptr);
    EXPECT_EQ(At(s, BIGOBSTACLE, 1, 1), nullptr);
    EXPECT_NE(At(s, BOX, 1, 1), nullptr);
    // Cage and bubble exclude each other in both directions, so each is placed over the other
    // once.
    place(CAGE, 2, 2);
    place(PaoPao, 2, 2);
    EXPECT_EQ(At(s, CAGE, 2, 2), nullptr);
    place(CAGE, 2, 2);
    EXPECT_EQ(At(s, PaoPao, 2, 2), nullptr);
    // Grass keeps the grass a cell has; delete mode removes it.
    place(GRASS, 3, 3);
    // Index 2 would store level 3, so a level still at 1 shows that the click left the existing
    // grass alone.
    OnDropLevel(s, c, 2);
    OnClick(s, 3, 3);
    EXPECT_EQ(At(s, GRASS, 3, 3)->level, 1);
    OnDeleteClick(s);
    OnClick(s, 3, 3);
    EXPECT_EQ(At(s, GRASS, 3, 3), nullptr);
    // Deleting on the obstacle layer takes the big obstacle as well.
    OnDeleteClick(s);
    place(BIGOBSTACLE, 0, 3);
    OnDeleteClick(s);
    SeletObjType(s, c, OBSTACLE);
    OnClick(s, 0, 3);
    EXPECT_EQ(At(s, BIGOBSTACLE, 0, 3), nullptr);
}

TEST(EditorObjects, PlainPiecesCountTheirLevelsFromZeroAndOtherBoxesFromOne) {
    const Catalogue& c = ShippedCatalogue();
    EditorState s = Board(3, 3);
    SeletObjType(s, c, BOX);
    OnDropKind(s, c, 0);
    // Index 5 is stored as type 6, because types count from 1. Level index 2 stays 2 for this
    // kind, but becomes 3 for the vases below.
    OnDropType(s, c, 5);  // the special pieces
    OnDropLevel(s, c, 2);
    OnClick(s, 0, 0);
    EXPECT_EQ(At(s, BOX, 0, 0)->type, 6);
    EXPECT_EQ(At(s, BOX, 0, 0)->level, 2);
    OnDropKind(s, c, 2);  // vases
    OnDropType(s, c, 0);
    OnDropLevel(s, c, 2);
    OnClick(s, 1, 0);
    EXPECT_EQ(At(s, BOX, 1, 0)->level, 3);
    // The button sets type and level together, and its argument 3 is stored as the level
    // unchanged.
    SeletSpecailType(s, c, 3);  // the light ball button
    OnClick(s, 2, 0);
    EXPECT_EQ(At(s, BOX, 2, 0)->type, 6);
    EXPECT_EQ(At(s, BOX, 2, 0)->level, 3);
}

TEST(EditorObjects, TpMarkersAreNumberedInOrderAndADeletedNumberIsGivenAgain) {
    EditorState s = Board(4, 1);
    // Markers count from 1 in the order of the clicks, so the one at x = 2 is number 3. The label
    // holds the same number as text.
    TpClick(s, 0);
    for (int x = 0; x < 3; ++x)
        OnClick(s, x, 0);
    EXPECT_EQ(At(s, TP, 2, 0)->level, 3);
    OnDeleteClick(s);
    OnClick(s, 1, 0);
    OnDeleteClick(s);
    OnClick(s, 3, 0);
    EXPECT_EQ(At(s, TP, 3, 0)->level, 3);
    EXPECT_EQ(At(s, TP, 3, 0)->label, "3");
}

TEST(EditorFiles, SavingThenOpeningGivesTheLevelBack) {
    const Catalogue& c = ShippedCatalogue();
    ScratchDir dir("match3-editor");
    EditorState s = Board(7, 8);
    Playable(s);
    // Goals and counts move together: {0, 6, 0, 12} with counts 0, 4, 0, 2 opens as {6, 12, 0, 0}
    // with 4, 2, 0, 0.
    s.targetDrop = {0, 6, 0, 12};  // the first slot empty: the goals shift up on opening
    s.targetInput = {"0", "4", "0", "2"};
    s.creatorInputs[4] = "3";
    OnDropDifficulty(s, 2);
    Paint(s, 0, 7, -1);
    SeletObjType(s, c, OBSTACLE);
    OnDropLevel(s, c, 1);
    OnClick(s, 2, 2);
    SeletObjType(s, c, OBSTACLE);
    OnDropKind(s, c, 2);  // a stone
    OnDropLevel(s, c, 1);
    OnClick(s, 3, 2);
    SeletObjType(s, c, FLOOR);
    // The floor goes onto the cell that already has an obstacle; these layers share a cell, so
    // both must survive the round trip.
    OnClick(s, 2, 2);
    SeletObjType(s, c, RUBBER);
    OnDropKind(s, c, 1);  // a curtain window with its configuration
    // The configuration is confirmed before the click, because the object takes it when it is
    // placed. The setup object further down follows the same order.
    s.specifiedInput = "RED:5:2:2";
    OnOkEvent(s);
    OnClick(s, 4, 5);
    SeletObjType(s, c, CAGE);
    OnClick(s, 1, 1);
    SetupClick(s, 4);
    s.specifiedInput = "12";
    OnOkEvent(s);
    OnClick(s, 5, 7);
    TpClick(s, 2);
    OnClick(s, 6, 0);
    std::string fault;
    auto before = BuildMapData(s, fault);
    ASSERT_TRUE(before) << fault;
    ASSERT_TRUE(SaveLevel(s, dir.path, 33, fault)) << fault;

    EditorState opened;
    ASSERT_TRUE(OpenLevel(opened, c, dir.path, 33, fault)) << fault;
    EXPECT_EQ(opened.targetDrop, (std::array<int, 4>{6, 12, 0, 0}));
    EXPECT_EQ(opened.targetInput, (std::array<std::string, 4>{"4", "2", "0", "0"}));
    // Opening a level puts the editor back on the board tool, whatever was selected before.
    EXPECT_EQ(opened.curLayer, BORAD);
    auto after = BuildMapData(opened, fault);
    ASSERT_TRUE(after) << fault;
    // The goal slots of the two states differ, yet the levels built from them must be identical.
    // Comparing the whole JSON covers each placed object without listing them.
    EXPECT_EQ(level::ToJson(*after), level::ToJson(*before));
    EXPECT_EQ(after->difficulty, 2);
    EXPECT_EQ(after->objRubber.at(0).specified, "RED:5:2:2");
    EXPECT_EQ(after->objSetup.at(0).specified, "12");
}

TEST(EditorFiles, AFileWithABoxAndAnObstacleOnOneCellOpensWithTheObstacle) {
    ScratchDir dir("match3-editor");
    EditorState s = Board(4, 4);
    Playable(s);
    std::string fault;
    auto data = BuildMapData(s, fault);
    ASSERT_TRUE(data) << fault;
    // Both objects are added to the data by hand, because clicking would let one clear the other.
    // The obstacle carries level 2, which shows below that its own values were read.
    data->objBoxes.push_back({0, 1, 0, "", 1, 1});
    data->objObstacles.push_back({0, 1, 2, "", 1, 1});
    std::ofstream(LevelFilePath(dir.path, 5).string()) << "";
    fs::create_directories(LevelFilePath(dir.path, 5).parent_path());
    std::ofstream(LevelFilePath(dir.path, 5)) << level::ToJson(*data).dump();
    EditorState opened;
    ASSERT_TRUE(OpenLevel(opened, ShippedCatalogue(), dir.path, 5, fault)) << fault;
    EXPECT_EQ(At(opened, BOX, 1, 1), nullptr);
    ASSERT_NE(At(opened, OBSTACLE, 1, 1), nullptr);
    EXPECT_EQ(At(opened, OBSTACLE, 1, 1)->level, 2);
}

TEST(EditorFiles, EveryShippedLevelOpensInTheEditorAndSavesAsALevelTheGameTakes) {
    int opened = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MATCH3_RESOURCE_DIR) / "maps")) {
        std::string fault;
        auto data = level::ReadMapData(ReadText(entry.path()), fault);
        ASSERT_TRUE(data) << entry.path() << ": " << fault;
        EditorState s;
        // Goes through memory only: file to MapData, to editor state, and back to MapData. The
        // shipped files themselves are not written.
        ASSERT_TRUE(LoadMapData(s, ShippedCatalogue(), *data, fault))
            << entry.path() << ": " << fault;
        auto again = BuildMapData(s, fault);
        ASSERT_TRUE(again) << entry.path() << ": " << fault;
        EXPECT_EQ(again->boradData, data->boradData) << entry.path();
        EXPECT_EQ(again->groundData, data->groundData) << entry.path();
        // A box and an obstacle on one cell would open as the obstacle alone and lower this sum by
        // one, so the check also catches shipped levels with such a clash.
        EXPECT_EQ(again->objBoxes.size() + again->objObstacles.size(),
                  data->objBoxes.size() + data->objObstacles.size())
            << entry.path();
        ++opened;
    }
    // An empty maps directory would let the loop pass without checking anything.
    EXPECT_GT(opened, 10);
}

// Faults the editor mends: checked level numbers, checked files, atomic writes.

TEST(EditorFiles, ALevelNumberIsDigitsWithinTheLimitBeforeItNamesAFile) {
    struct Case {
        const char* text;
        std::optional<int> level;
    };
    // The limit itself is accepted and 3401 is not. Leading zeros are fine, so "007" is 7, but
    // signs, spaces, exponents and path characters are refused, as is a number too large for a
    // 32-bit int.
    const Case cases[] = {{"12", 12},        {"3400", 3400},     {"007", 7},     {"0", {}},
                          {"3401", {}},      {"", {}},           {"-3", {}},     {" 5", {}},
                          {"5 ", {}},        {"../../etc", {}},  {"1/2", {}},    {"12a", {}},
                          {"99999999999", {}}, {"1e3", {}},      {"+4", {}}};
    for (const Case& k : cases) {
        std::string fault;
        auto got = ParseLevelNumber(k.text, 3400, fault);
        EXPECT_EQ(got, k.level) << '"' << k.text << '"';
        if (!got) {
            EXPECT_FALSE(fault.empty()) << k.text;
            // The message must not repeat path pieces from the input, so "../../etc" may not show
            // up in it.
            EXPECT_EQ(fault.find('/'), std::string::npos) << fault;
            EXPECT_EQ(fault.find(".."), std::string::npos) << fault;
        }
    }
}

TEST(EditorFiles, TestPlayTakesTheLevelBeforeADash) {
    std::string fault;
    // The part before the dash must itself be a valid level number: "../5-1" leaves "../5" and
    // "-1" leaves an empty text, and both are refused.
    EXPECT_EQ(TestPlayLevel("12-3", 3400, fault), 12);
    EXPECT_EQ(TestPlayLevel("12", 3400, fault), 12);
    EXPECT_EQ(TestPlayLevel("0", 3400, fault), std::nullopt);
    EXPECT_EQ(TestPlayLevel("../5-1", 3400, fault), std::nullopt);
    EXPECT_EQ(TestPlayLevel("-1", 3400, fault), std::nullopt);
}

TEST(EditorFiles, AWriteReplacesTheWholeFileAndARefusedSaveTouchesNothing) {
    ScratchDir dir("match3-editor");
    const fs::path file = LevelFilePath(dir.path, 3);
    std::string fault;
    // Puts a long filler file in place first. If the save overwrote only the beginning, leftover
    // characters would follow the JSON and the read below would fail.
    ASSERT_TRUE(WriteFileAtomically(file, std::string(5000, 'x'), fault)) << fault;
    EditorState s = Board(3, 3);
    Playable(s);
    ASSERT_TRUE(SaveLevel(s, dir.path, 3, fault)) << fault;
    const std::string saved = ReadText(file);
    EXPECT_TRUE(level::ReadMapData(saved, fault)) << fault;
    // The level file must be the only entry, so a helper file left by the write would be reported
    // here.
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(e.path().filename(), file.filename()) << "left behind: " << e.path();

    struct Refusal {
        const char* why;
        std::function<void(EditorState&)> spoil;
        const char* says;
    };
    // Each entry spoils one thing and names a piece of the expected message. A move count of "0"
    // parses as a number, so that refusal comes from the check of whether the game would take the
    // level.
    const Refusal refusals[] = {
        {"no goal", [](EditorState& e) { e.targetDrop.fill(0); }, "未设置target目标！"},
        {"moves", [](EditorState& e) { e.moveInput = "ten"; }, "not a whole number"},
        {"goal count", [](EditorState& e) { e.targetInput[0] = "5x"; }, "not a whole number"},
        {"creator", [](EditorState& e) { e.creatorInputs[2] = "1.5"; }, "not a whole number"},
        {"unplayable", [](EditorState& e) { e.moveInput = "0"; }, "would refuse"},
        {"no board", [](EditorState& e) { e = EditorState{}; }, "未激活地图！"},
    };
    for (const Refusal& r : refusals) {
        // Works on a fresh copy each time, so one spoiled field can't hide the next refusal.
        EditorState bad = s;
        r.spoil(bad);
        fault.clear();
        EXPECT_FALSE(SaveLevel(bad, dir.path, 3, fault)) << r.why;
        EXPECT_NE(fault.find(r.says), std::string::npos) << r.why << ": " << fault;
        EXPECT_EQ(ReadText(file), saved) << r.why;
    }
}

TEST(EditorFiles, ABadLevelFileIsRefusedAndTheCanvasKeepsEverything) {
    const Catalogue& c = ShippedCatalogue();
    ScratchDir dir("match3-editor");
    EditorState good = Board(4, 4);
    Playable(good);
    std::string fault;
    auto data = BuildMapData(good, fault);
    ASSERT_TRUE(data);
    // The directory is created first because an output stream doesn't create missing directories.
    auto write = [&](int level, const std::string& text) {
        fs::create_directories(LevelFilePath(dir.path, level).parent_path());
        std::ofstream(LevelFilePath(dir.path, level)) << text;
    };
    // Changes a copy of a level that is otherwise valid, so each file is refused for its one fault
    // and for nothing else.
    auto spoiled = [&](auto spoil) {
        level::MapData d = *data;
        spoil(d);
        return level::ToJson(d).dump();
    };
    write(1, "{not json");
    write(2, spoiled([](level::MapData& d) { d.width = 12; }));
    write(3, spoiled([](level::MapData& d) { d.objObstacles.push_back({99, 1, 1, "", 0, 0}); }));
    write(4, spoiled([](level::MapData& d) { d.objBoxes.push_back({40, 1, 1, "", 0, 0}); }));
    write(5, spoiled([](level::MapData& d) { d.objTp.push_back({0, 7, 1, "", 0, 0}); }));
    // On a 4 by 4 board the last index is 3, so a coordinate of 4 is the first one outside.
    write(6, spoiled([](level::MapData& d) { d.objObstacles.push_back({0, 1, 1, "", 4, 0}); }));
    write(7, spoiled([](level::MapData& d) { d.creators.push_back({17, 5}); }));

    EditorState canvas = Board(5, 5);
    Playable(canvas);
    SeletObjType(canvas, c, OBSTACLE);
    OnClick(canvas, 1, 1);
    Paint(canvas, 0, 0, -1);
    // Taken before the first attempt. The canvas has goals, moves and a board, so the build
    // returns a value and can be read directly.
    const std::string before = level::ToJson(*BuildMapData(canvas, fault)).dump();
    const int revision = canvas.revision;
    // Files 1 to 7 are written above. Level 8 has none, so the last round checks a missing file.
    for (int level = 1; level <= 8; ++level) {
        fault.clear();
        EXPECT_FALSE(OpenLevel(canvas, c, dir.path, level, fault)) << level;
        EXPECT_FALSE(fault.empty()) << level;
        EXPECT_EQ(canvas.revision, revision) << level;
        // The build writes to the same fault text, so it has to come after the check that opening
        // gave a reason.
        EXPECT_EQ(level::ToJson(*BuildMapData(canvas, fault)).dump(), before) << level;
    }
}

TEST(EditorCatalogue, AMalformedCatalogueIsRefusedWithWhereItIsWrong) {
    const std::string targets = R"([["none", "red"]])";
    const std::string layer = R"({"k": [{"t": ["1"], "sprites": ["piece_1"]}]})";
    // Builds a list of nine layers: the one given plus eight good copies. Only the first can then
    // be wrong.
    auto nine = [&](const std::string& first) {
        std::string s = "[" + first;
        for (int i = 1; i < 9; ++i)
            s += "," + layer;
        return s + "]";
    };
    std::string fault;
    // Shows that the sample is accepted as it stands; without this, the refusals below could have
    // some other cause.
    ASSERT_TRUE(ParseCatalogue(nine(layer), targets, fault)) << fault;
    // Each pair combines one bad document with one good one, so the refusal can be put down to a
    // single side. Among the bad layers are one without kinds, one with two entries against one
    // sprite, and a sprite name that is a path.
    const std::pair<std::string, std::string> bad[] = {
        {"[1, 2]", targets},
        {nine(R"({"k": []})"), targets},
        {nine(R"({"k": [{"t": ["1", "2"], "sprites": ["piece_1"]}]})"), targets},
        {nine(R"({"k": [{"t": [1], "sprites": ["piece_1"]}]})"), targets},
        {nine(R"({"k": [{"t": ["1"]}]})"), targets},
        {nine(R"({"k": [{"t": ["1"], "sprites": ["../../secret"]}]})"), targets},
        {nine(layer), R"([[1, 2]])"},
        {nine(layer), "{"},
        {nine(layer), "[]"},
    };
    for (const auto& [obj, tgt] : bad) {
        fault.clear();
        EXPECT_FALSE(ParseCatalogue(obj, tgt, fault)) << obj.substr(0, 80) << " / " << tgt;
        EXPECT_FALSE(fault.empty());
    }
}

TEST(EditorCatalogue, TheShippedCatalogueHasEveryLayerAndGoalOfTheLevelFormat) {
    const Catalogue& c = ShippedCatalogue();
    // Kinds of the level format per layer: pieces 0-12, small obstacles 0-14, floors 0-2,
    // big obstacles 0-12, covers 0-2, cages 0-1.
    const std::pair<int, size_t> kinds[] = {{BOX, 13},   {OBSTACLE, 15}, {FLOOR, 3},
                                            {BIGOBSTACLE, 13}, {RUBBER, 3}, {CAGE, 2}};
    // The counts are the highest kind plus one, as kinds start at 0: pieces 0 to 12 make 13.
    for (auto [layer, n] : kinds)
        EXPECT_EQ(c.Kinds(layer).size(), n) << "layer " << layer;
    EXPECT_EQ(c.targetNames.size(), 54u);
    EXPECT_EQ(KindName(c, BIGOBSTACLE, 11), "big duck");
    // The last big obstacle is kind 12, so 14 is out of range and gives an empty name.
    EXPECT_EQ(KindName(c, BIGOBSTACLE, 14), "");
}

TEST(EditorFiles, ALevelTheEditorWroteLoadsThroughTheLevelStore) {
    ScratchDir dir("match3-editor");
    EditorState s = Board(8, 9);
    Playable(s);
    Paint(s, 7, 8, -2);
    SeletObjType(s, ShippedCatalogue(), OBSTACLE);
    OnClick(s, 3, 3);
    std::string fault;
    ASSERT_TRUE(SaveLevel(s, dir.path, 61, fault)) << fault;
    auto& store = level::LevelDataStore::Instance();
    // The store asks for a path without an extension, so the reader adds ".json" and looks in the
    // scratch directory. It answers nullopt when there is no such file. This works only if the
    // store and LevelFilePath agree on the folder and the name.
    store.SetReader([&](const std::string& path) -> std::optional<std::string> {
        const fs::path file = dir.path / (path + ".json");
        if (!fs::exists(file)) return std::nullopt;
        return ReadText(file);
    });
    const level::MapData* d = store.GetMapData(61);
    ASSERT_NE(d, nullptr) << store.LastFault();
    EXPECT_EQ(d->width, 8);
    EXPECT_EQ(d->height, 9);
    EXPECT_EQ(d->move, 15);
    EXPECT_EQ(d->BoardCodeAt(7, 8), -2);
    ASSERT_EQ(d->objObstacles.size(), 1u);
    EXPECT_EQ(d->objObstacles[0].x, 3);
    // The store is a singleton that outlives this test, while its reader refers to the local
    // directory, so the reader is taken out again.
    store.SetReader({});
}

TEST(EditorCatalogue, EveryPictureTheEditorShowsHasArtOrARule) {
    engine::SpriteAtlas atlas({fs::path(MATCH3_RESOURCE_DIR)});
    // Collects all names first, from the catalogue and from the fixed lists, so one run reports
    // each picture that is missing. Names are checked under the "element/" prefix.
    std::vector<std::string> names;
    const Catalogue& c = ShippedCatalogue();
    for (int layer = BOX; layer <= ICE; ++layer)
        for (const auto& kind : c.Kinds(layer))
            for (const auto& type : kind.types)
                names.insert(names.end(), type.sprites.begin(), type.sprites.end());
    for (const auto* list : {&kBoardSprites[0], &kBoardSprites[1], &kBoardSprites[2],
                             &kBoardSprites[3], &kTpSprites[0], &kTpSprites[1], &kTpSprites[2],
                             &kSetupSprites[0]})
        if (!list->empty()) names.push_back(*list);
    // An empty board sprite name was skipped above, since it stands for no picture and has nothing
    // to look up.
    for (const std::string& name : names)
        EXPECT_TRUE(atlas.Covered("element/" + name)) << "element/" << name;
}
