#pragma once
// The level editor's state and what its buttons, dropdowns and cell clicks do to it: the board
// size, the board codes painted on cells and the outline derived from them, the objects placed
// on the eleven object layers, and the level's moves, goals, creators and difficulty. Plain data
// and functions: the editor scene shows this state and the tests drive it without a window.
//
// Cells are (x, y), x from the left and y from the bottom. `boardCodes` is [x][r] with r the
// row from the top (r = H - 1 - y); `cornerGrid` is [cx][cr], corner rows from the top, as the
// level file stores them. Object grids are [x][y].

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/EditorObj.h"
#include "level/BoardOutline.h"
#include "level/MapData.h"
#include "tools/EditorCatalogue.h"

namespace tools {

// The layers of a level file, as the editor's buttons pick them.
enum LayerKind {
    TP = -1,
    BORAD = 0,
    BOX = 1,
    OBSTACLE = 2,
    FLOOR = 3,
    BIGOBSTACLE = 4,
    RUBBER = 5,
    CAGE = 6,
    PaoPao = 7,
    GRASS = 8,
    ICE = 9,
    SETUP = 10,
};

using ObjGrid = std::vector<std::vector<std::optional<core::EditorObj>>>;

inline constexpr int kGoalSlots = 4;
inline constexpr int kCreatorInputs = 16;  // creator keys 1 to 16

// The board palette's codes and pictures ("element/" + name), by -code.
inline const std::array<std::string, 4> kBoardSprites = {"", "board_gap", "board_spawn",
                                                         "board_closed"};
inline const std::array<std::string, 3> kTpSprites = {"tp_0", "tp_1", "tp_2"};
inline const std::array<std::string, 2> kSetupSprites = {"setup_rule", "setup_rule"};

struct EditorState {
    int boardWidth = 9;
    int boardHeight = 9;
    level::CornerGrid cornerGrid;             // [cx][cr]
    std::vector<std::vector<int>> boardCodes;  // [x][r]
    int curLayer = BORAD;
    int curBoardCode = 0;
    int curBoxType = 1, curObstacleType = 0, curFloorType = 0;
    int curKind = 0, curObjLevel = 1;
    int curDifficulty = 0;
    int curSetupKind = 0, curTpType = 0;
    std::string curSpecified;
    int tpCount0 = 0, tpCount1 = 0;
    bool deleteMode = false;
    bool boardActive = false;

    // The three object dropdowns: the layer they are filled for (0: empty) and their choices.
    int dropLayer = 0;
    int kindOption = 0, typeOption = 0, levelOption = 0;
    std::string brush;          // picture of the next object, under "element/"
    std::string brushLabel;     // the specified text the brush shows; empty: label hidden
    std::string specifiedInput;

    // Size dropdowns: height 11 - option, width 9 - option.
    int dropMapCol = 0, dropMapRow = 0;

    // The level's numbers as the designer typed them.
    std::string moveInput = "20";
    std::array<int, kGoalSlots> targetDrop{};
    std::array<std::string, kGoalSlots> targetInput{"0", "0", "0", "0"};
    std::array<std::string, kCreatorInputs> creatorInputs{};
    int dropStreak = 0;

    ObjGrid boxObjArr, obstacleObjArr, bigObstacleObjArr, floorObjArr, cageObjArr, paoObjArr,
        grassObjArr, rubberObjArr, iceObjArr, setupObjArr, tpObjArr;

    int revision = 0;  // grows with every change the views must show

    int Width() const { return boardWidth; }
    int Height() const { return boardHeight; }
    // Board code of cell (x, y), y from the bottom.
    int CodeAt(int x, int y) const { return boardCodes[x][boardHeight - 1 - y]; }
};

// The grid of an object layer (BOX to SETUP, or TP); null for BORAD.
ObjGrid* LayerGrid(EditorState& s, int layer);
const ObjGrid* LayerGrid(const EditorState& s, int layer);

// A new empty board of the size the two size dropdowns choose (activate button).
void JihuoGround(EditorState& s);
// A new empty board of W x H (1 to 9, 1 to 11).
void NewBoard(EditorState& s, int width, int height);
// The outline of the painted board codes: every negative code is cut out.
level::CornerGrid JihuoBorad(int width, int height, const std::vector<std::vector<int>>& codes);

// Palette buttons: paint this board code next.
void SeletBorad(EditorState& s, int code);
// Layer buttons (BOX to ICE), special-piece buttons, tp and setup buttons, the OK button.
void SeletObjType(EditorState& s, const Catalogue& c, int layer);
void SeletSpecailType(EditorState& s, const Catalogue& c, int n);
void TpClick(EditorState& s, int type);
void SetupClick(EditorState& s, int kind);
void OnOkEvent(EditorState& s);
void OnDeleteClick(EditorState& s);

// Dropdown changes; each keeps the option within its list.
void OnDropKind(EditorState& s, const Catalogue& c, int option);
void OnDropType(EditorState& s, const Catalogue& c, int option);
void OnDropLevel(EditorState& s, const Catalogue& c, int option);
void OnDropDifficulty(EditorState& s, int option);

// Option lists of the three object dropdowns as they are filled now.
std::vector<std::string> KindOptions(const EditorState& s, const Catalogue& c);
std::vector<std::string> TypeOptions(const EditorState& s, const Catalogue& c);
std::vector<std::string> LevelOptions(const EditorState& s, const Catalogue& c);

// A click on cell (x, y): paint, place or delete by the current layer. Off the board: nothing.
void OnClick(EditorState& s, int x, int y);

// The count text ("[格子数量]" and one line per kind of each counted layer).
std::string ShowElementNum(const EditorState& s, const Catalogue& c);

// The level record of the editor's state, or nothing with `fault` set: no board, no goal, a
// number that is not whole, or a level the game would refuse (with the level check's words).
std::optional<level::MapData> BuildMapData(const EditorState& s, std::string& fault);
// The editor's state for a level record that passed the level file's checks; nothing with
// `fault` set when the record names an object the catalogue has no entry for. `s` is only
// replaced on success, so a refused file loses nothing on the canvas.
bool LoadMapData(EditorState& s, const Catalogue& c, const level::MapData& data,
                 std::string& fault);

// A whole number ("-3", "12"); nothing for any other text.
std::optional<int> WholeNumber(const std::string& text);

}  // namespace tools
