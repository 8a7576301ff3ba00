/*
 * Reads a running level through a const GameControl and turns it into JSON or short text. The
 * board picture and the layer list both walk y from the highest row down, since y counts from the
 * bottom and the output starts with the top row. StallDetail takes its picture from BoardJson, so
 * both draw a cell the same way. SwapRefusal tests its reasons in a fixed order, the whole level
 * first, then the two cells, then the tutorial, and the first that applies is the answer.
 */
#include "level/LevelProbes.h"

#include <algorithm>
#include <string>

#include "core/GameGlobals.h"
#include "level/BoardLegend.h"
#include "level/Cage.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "level/GuideCtrl.h"
#include "level/TouchSwap.h"
#include "level/Tutorial.h"

namespace level {

nlohmann::json CellLayersJson(const GameControl& gc) {
    nlohmann::json cells = nlohmann::json::array();
    // Col_InMap is the board's height and Row_InMap its width, so with a height of 9 this loop
    // runs y from 8 down to 0.
    for (int y = gc.Col_InMap - 1; y >= 0; --y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            nlohmann::json cell = {{"x", x}, {"y", y}};
            if (const Obstacle* o = gc.Obstacle_Arr[x][y].Get())
                cell["obstacle"] = {{"kind", o->m_kind},
                                    {"type", o->m_type},
                                    {"level", o->m_level},
                                    {"big", o->m_bigObj},
                                    {"closed", o->m_closing}};
            if (gc.Rubber_Arr[x][y]) cell["rubber"] = true;
            if (gc.Roof_Arr[x][y]) cell["roof"] = true;
            if (const Cage* cage = gc.Cage_Arr[x][y].Get()) cell["cage"] = cage->m_level;
            if (gc.Window_Arr[x][y] > 0) cell["window"] = gc.Window_Arr[x][y];
            if (const Floor* floor = gc.Floor_Arr[x][y].Get())
                cell["floor"] = {{"type", floor->m_type}, {"level", floor->m_level}};
            // Every cell starts with the two keys x and y, so a size above 2 means at least one
            // layer added something; bare cells are left out.
            if (cell.size() > 2) cells.push_back(std::move(cell));
        }
    }
    return cells;
}

nlohmann::json BoardJson(const GameControl& gc) {
    nlohmann::json rows = nlohmann::json::array();
    for (int y = gc.Col_InMap - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < gc.Row_InMap; ++x) {
            const int code = gc.Board_Arr[x][y];
            // A negative board code decides the character by itself; a piece on such a cell is not
            // looked at.
            if (code < 0) {
                row += BoardCodeChar(code);
            } else if (const Element* p = gc.Element_Arr[x][y].Get(); p && !p->IsDying()) {
                row += PieceChar(p->m_kind, p->m_type, p->m_specialType);
            } else {
                // The dot stands both for an empty cell and for a piece that is dying, so a
                // picture taken in the middle of a clear shows the cell as already vacant.
                row += '.';
            }
        }
        rows.push_back(row);
    }
    return {{"w", gc.Row_InMap}, {"h", gc.Col_InMap}, {"rows", rows}};
}

nlohmann::json LevelStateJson(const GameControl& gc) {
    nlohmann::json goals = nlohmann::json::array();
    for (size_t i = 0; i < gc.m_collectTargets.size(); ++i) {
        // A goal whose index has no entry in m_targetCounts reads as 0 left, which keeps the
        // lookup inside the vector.
        const int left = i < gc.m_targetCounts.size() ? gc.m_targetCounts[i] : 0;
        goals.push_back({{"type", gc.m_collectTargets[i].type}, {"left", left}});
    }
    nlohmann::json state = {{"level", core::GameGlobals::CurrentLevel},
                            {"moves", std::max(0, gc.m_moveNum)},
                            {"goals", goals},
                            {"won", gc.m_levelWon},
                            {"lost", gc.m_outOfMovesShown && !gc.m_levelWon},
                            {"tool", gc.m_selectedTool},
                            {"tools", gc.m_toolCounts}};
    // The "guide" key is added only while ShownGuide returns a step, so a reader has to test for
    // the key first.
    if (const GuideCtrl* guide = ShownGuide(gc)) {
        nlohmann::json cells = nlohmann::json::array();
        for (auto [x, y] : GuidedCells(gc))
            cells.push_back({x, y});
        state["guide"] = {{"cells", cells},
                          {"tap", guide->m_showTap},
                          {"tool", OfferedToolButton(gc) != nullptr}};
    }
    return state;
}

std::optional<engine::Vec2> CellCanvasPoint(const GameControl& gc, int x, int y) {
    // GetPoint is local to m_elementRoot, so without that node there is nothing to convert from
    // and the answer is empty too.
    if (!gc.OnBoard(x, y) || !gc.m_elementRoot) return std::nullopt;
    return gc.m_elementRoot->LocalToWorld(gc.GetPoint(x, y).XY());
}

namespace {

// A piece on its way somewhere: the drag waits for it.
bool InMotion(const Element* p) {
    // A null piece counts as not in motion; SwapRefusal deals with empty cells on its own.
    return p && (p->m_falling || p->m_swaping || p->m_removing || p->IsDying());
}

}  // namespace

std::string SwapRefusal(const GameControl& gc, int x, int y, int dx, int dy) {
    // Both cells are checked before anything else because the arrays below are indexed with them
    // directly.
    if (!gc.OnBoard(x, y) || !gc.OnBoard(x + dx, y + dy)) return "off the board";
    // The end of the level is tested before the touch flags, so a finished level answers "level
    // over" even when its touch is switched off.
    if (gc.m_isWin || gc.m_levelWon || gc.m_moveNum < 1 || !gc.RefusedFault().empty() ||
        gc.TouchHeld(GameControl::TouchHold::LevelEnd))
        return "level over";
    if (!gc.m_touchEnble || gc.ToolSwitch) return "board busy";
    const Element* piece = gc.Element_Arr[x][y].Get();
    const Element* other = gc.Element_Arr[x + dx][y + dy].Get();
    // An empty cell mid-cascade is waiting for its piece.
    if (InMotion(piece) || InMotion(other) || (!piece && gc.m_boardBusy)) return "board busy";
    // Motion was ruled out above, so a piece that is merely falling has already answered "board
    // busy" and does not reach "blocked". An empty cell gets here only while the board is not
    // busy.
    if (!piece || piece->m_kind > 10000 || !CanSwap(gc, x, y)) return "blocked";
    // The sign of dx decides first and dy only when dx is 0: (0, 1) is Up, as y grows upwards, and
    // (0, -1) is Down.
    const SwipeDirection dir = dx < 0   ? SwipeDirection::Left
                               : dx > 0 ? SwipeDirection::Right
                               : dy > 0 ? SwipeDirection::Up
                                        : SwipeDirection::Down;
    if (!GetElementByDirection(gc, *piece, dir)) return "blocked";
    // While a guide is on, both cells of the swap must be flagged; one flagged cell is not enough.
    if (gc.GuideSwitch && (!gc.Guide_Arr[x][y] || !gc.Guide_Arr[x + dx][y + dy]))
        return "not the guided swap";
    return "";
}

std::string StallDetail(const GameControl& gc) {
    std::string d = "moves " + std::to_string(gc.m_moveNum) + (gc.m_levelWon ? ", won" : "") +
                    ", busy " + std::to_string(gc.m_boardBusy) + ", fills " +
                    std::to_string(gc.m_pendingFills) + ", flying " +
                    std::to_string(gc.m_flyingCount) + ", hold " + std::to_string(gc.m_holdSettle) +
                    ", touch " + std::to_string(gc.m_touchEnble) + ", tip " +
                    std::to_string(gc.ShowTipTime) + " (holds";
    using Hold = GameControl::TouchHold;
    // Each name carries its own leading space, so the held ones follow "(holds" directly, as in
    // "(holds early shuffle)"; with none held it reads "(holds)".
    for (auto [hold, name] : {std::pair{Hold::Combination, " combination"},
                              {Hold::BringIns, " bring-ins"},
                              {Hold::EarlyLevel, " early"},
                              {Hold::LevelEnd, " level end"},
                              {Hold::Shuffle, " shuffle"},
                              {Hold::WallStage, " wall stage"},
                              {Hold::BringingIn, " bringing in"}})
        if (gc.TouchHeld(hold)) d += name;
    d += ")";
    // The JSON is kept in a local because the loop below walks a reference into its "rows".
    const nlohmann::json board = BoardJson(gc);
    for (const auto& row : board["rows"])
        d += "\n    " + row.get<std::string>();
    return d;
}

}  // namespace level
