/*
 * Holds the editor's rules as plain functions on EditorState: choosing a brush, painting a cell,
 * counting, and converting to and from the level file's MapData. The selection functions set the
 * layer, brush and dropdown options; OnClick turns those options into current values and Place
 * writes an object into that layer's grid. Grids are indexed [x][y] with y upward, while
 * boardCodes is [x][row] with row 0 at the top. NewBoard must run before a grid is used, and
 * changes to the board raise revision, which the scene watches.
 */
#include "tools/EditorModel.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/GameLog.h"
#include "level/BoardGrid.h"
#include "level/LevelFile.h"

namespace tools {

namespace {

ObjGrid EmptyGrid(int w, int h) {
    return ObjGrid(static_cast<size_t>(w), std::vector<std::optional<core::EditorObj>>(
                                               static_cast<size_t>(h)));
}

bool OnBoard(const EditorState& s, int x, int y) {
    return s.boardActive && x >= 0 && y >= 0 && x < s.boardWidth && y < s.boardHeight;
}

std::optional<core::EditorObj>& At(ObjGrid& g, int x, int y) {
    return g[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// Brings an option into 0 to size - 1. An empty list gives 0, because std::clamp must not be
// called with a high bound below the low one.
int Clamp(int v, int size) {
    return size <= 0 ? 0 : std::clamp(v, 0, size - 1);
}

// The layers a placement on `layer` clears first, and whether an occupied cell keeps its
// object instead.
struct PlaceRule {
    int layer;
    std::vector<int> clears;
    bool keepsOccupied;
};
// Boxes, obstacles and big obstacles clear one another, so a cell holds at most one of the three;
// CAGE and PaoPao pair up the same way. GRASS and TP leave an occupied cell alone instead. A layer
// missing from the table makes at() throw, so a new layer needs a row here, a case in LayerGrid
// and a place in NewBoard's list.
const PlaceRule& RuleOf(int layer) {
    static const std::map<int, PlaceRule> kRules = {
        {BOX, {BOX, {BOX, OBSTACLE, BIGOBSTACLE}, false}},
        {OBSTACLE, {OBSTACLE, {BOX, OBSTACLE, BIGOBSTACLE}, false}},
        {BIGOBSTACLE, {BIGOBSTACLE, {BOX, OBSTACLE, BIGOBSTACLE}, false}},
        {FLOOR, {FLOOR, {FLOOR}, false}},
        {RUBBER, {RUBBER, {RUBBER}, false}},
        {CAGE, {CAGE, {CAGE, PaoPao}, false}},
        {PaoPao, {PaoPao, {CAGE, PaoPao}, false}},
        {GRASS, {GRASS, {}, true}},
        {ICE, {ICE, {ICE}, false}},
        {SETUP, {SETUP, {SETUP}, false}},
        {TP, {TP, {}, true}},
    };
    return kRules.at(layer);
}

// Empties the three object dropdowns.
void EmptyDropdowns(EditorState& s) {
    s.dropLayer = 0;
    s.kindOption = s.typeOption = s.levelOption = 0;
}

void ClearSpecified(EditorState& s) {
    s.specifiedInput.clear();
    s.curSpecified.clear();
    s.brushLabel.clear();
}

std::string SpriteAt(const CatalogueType* t, int levelOption) {
    if (!t || t->sprites.empty()) return "";
    return t->sprites[static_cast<size_t>(Clamp(levelOption, static_cast<int>(t->sprites.size())))];
}

void Remove(EditorState& s, int layer, int x, int y) {
    auto& cell = At(*LayerGrid(s, layer), x, y);
    if (!cell) return;
    // The counts give Place its next tp number, so removing a type 0 or 1 marker lowers the
    // matching one, down to 0 at the least.
    if (layer == TP && (cell->type == 0 || cell->type == 1)) {
        int& count = cell->type == 0 ? s.tpCount0 : s.tpCount1;
        count = std::max(0, count - 1);
    }
    cell.reset();
}

// Writes the current selection into one cell. It reads the current values, not the dropdown
// options, which is what lets LoadMapData drive it with values from a file.
void Place(EditorState& s, int layer, int x, int y) {
    const PlaceRule& rule = RuleOf(layer);
    ObjGrid& grid = *LayerGrid(s, layer);
    // Obstacles and big obstacles are deleted together, so the eraser works on both with either
    // one selected. The revision rises even when the cell was empty.
    if (s.deleteMode) {
        if (layer == OBSTACLE || layer == BIGOBSTACLE) {
            Remove(s, OBSTACLE, x, y);
            Remove(s, BIGOBSTACLE, x, y);
        } else {
            Remove(s, layer, x, y);
        }
        ++s.revision;
        return;
    }
    // Returning here also leaves tpCount0 and tpCount1 alone, so a click on an occupied tp cell
    // uses up no number.
    if (rule.keepsOccupied && At(grid, x, y)) return;
    for (int cleared : rule.clears)
        Remove(s, cleared, x, y);
    core::EditorObj o;
    o.x = x;
    o.y = y;
    o.kind = s.curKind;
    o.level = s.curObjLevel;
    o.specified = s.curSpecified;
    // PaoPao, SETUP and TP replace the kind set above, so a kind left over from another layer's
    // dropdown doesn't get in.
    switch (layer) {
        case BOX:
            o.type = s.curBoxType;
            break;
        case OBSTACLE:
        case BIGOBSTACLE:
            o.type = s.curObstacleType;
            break;
        case FLOOR:
            o.type = s.curFloorType;
            break;
        case PaoPao:
            o.kind = 0;
            o.type = 1;
            break;
        case ICE:
            o.type = 1;
            // Ice takes the typed text directly, without waiting for OnOkEvent to confirm it.
            o.specified = s.specifiedInput;
            break;
        case SETUP:
            o.kind = s.curSetupKind;
            o.type = 0;
            o.level = 0;
            core::GameLog::Log("m_kind " + std::to_string(o.kind));
            break;
        case TP:
            o.kind = 0;
            o.type = s.curTpType;
            o.specified.clear();
            o.level = 0;
            // Numbers start at 1 and run separately for types 0 and 1; type 2 stays at level 0 and
            // so gets no label. With two type 0 markers counted, the next is number 3.
            if (o.type == 0) o.level = ++s.tpCount0;
            if (o.type == 1) o.level = ++s.tpCount1;
            break;
        default:
            o.type = 1;
            break;
    }
    o.sprite = s.brush;
    o.label = layer == TP ? (o.level > 0 ? std::to_string(o.level) : "") : s.brushLabel;
    At(grid, x, y) = std::move(o);
    ++s.revision;
}

// Fills the object dropdowns for a layer and takes the first picture.
void FillDropdowns(EditorState& s, const Catalogue& c, int layer) {
    EmptyDropdowns(s);
    if (layer <= 0) return;
    s.dropLayer = layer;
    s.curKind = 0;
    s.brush = SpriteAt(c.Type(layer, 0, 0), 0);
    ClearSpecified(s);
}

}  // namespace

ObjGrid* LayerGrid(EditorState& s, int layer) {
    return const_cast<ObjGrid*>(LayerGrid(static_cast<const EditorState&>(s), layer));
}

const ObjGrid* LayerGrid(const EditorState& s, int layer) {
    switch (layer) {
        case TP:
            return &s.tpObjArr;
        case BOX:
            return &s.boxObjArr;
        case OBSTACLE:
            return &s.obstacleObjArr;
        case FLOOR:
            return &s.floorObjArr;
        case BIGOBSTACLE:
            return &s.bigObstacleObjArr;
        case RUBBER:
            return &s.rubberObjArr;
        case CAGE:
            return &s.cageObjArr;
        case PaoPao:
            return &s.paoObjArr;
        case GRASS:
            return &s.grassObjArr;
        case ICE:
            return &s.iceObjArr;
        case SETUP:
            return &s.setupObjArr;
        default:
            return nullptr;
    }
}

// Every layer's grid is remade at the clamped size, so they all share the same bounds. The old
// board's objects, codes and tp counts are gone afterwards, and the outline starts full to match
// codes that are all 0.
void NewBoard(EditorState& s, int width, int height) {
    s.boardActive = true;
    s.boardWidth = std::clamp(width, 1, level::kBoardColumns);
    s.boardHeight = std::clamp(height, 1, level::kBoardRows);
    const int w = s.boardWidth, h = s.boardHeight;
    s.boardCodes.assign(static_cast<size_t>(w), std::vector<int>(static_cast<size_t>(h), 0));
    for (int layer : {BOX, OBSTACLE, FLOOR, BIGOBSTACLE, RUBBER, CAGE, PaoPao, GRASS, ICE, SETUP, TP})
        *LayerGrid(s, layer) = EmptyGrid(w, h);
    s.cornerGrid = level::FullOutline(w, h);
    s.tpCount0 = s.tpCount1 = 0;
    ++s.revision;
}

void JihuoGround(EditorState& s) {
    // The size options count cells taken away from the largest board, so 0 and 0 give the full
    // size and a dropMapCol of 2 gives two rows fewer.
    const int h = level::kBoardRows - s.dropMapCol, w = level::kBoardColumns - s.dropMapRow;
    core::GameLog::Log("row : " + std::to_string(w));
    core::GameLog::Log("col : " + std::to_string(h));
    NewBoard(s, w, h);
}

// Rebuilds the outline from the codes: a cell counts as covered when its code is 0 or more. Code
// rows run from the top and the covered grid's y from the bottom, so with height 11 the cell at y
// = 0 reads row 10.
level::CornerGrid JihuoBorad(int width, int height, const std::vector<std::vector<int>>& codes) {
    level::Grid<bool> covered{};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            covered[x][y] = codes[static_cast<size_t>(x)][static_cast<size_t>(height - 1 - y)] >= 0;
    return level::OutlineOf(width, height, covered);
}

void SeletBorad(EditorState& s, int code) {
    s.curLayer = BORAD;
    s.curBoardCode = std::clamp(code, static_cast<int>(level::kCellClosed), 0);
    EmptyDropdowns(s);
    // Board codes are zero or negative, so the brush picture is found by the negated code: -1
    // gives kBoardSprites[1].
    s.brush = kBoardSprites[static_cast<size_t>(-s.curBoardCode)];
}

void SeletObjType(EditorState& s, const Catalogue& c, int layer) {
    if (layer < BOX || layer > ICE) return;
    if (layer == BOX) {
        s.curObjLevel = 0;
        s.curBoxType = 1;
    } else {
        if (layer == OBSTACLE || layer == BIGOBSTACLE) s.curObstacleType = 1;
        if (layer == FLOOR) s.curFloorType = 1;
        s.curObjLevel = 1;
    }
    s.curLayer = layer;
    FillDropdowns(s, c, layer);
}

void SeletSpecailType(EditorState& s, const Catalogue& c, int n) {
    s.curObjLevel = n;
    s.curLayer = BOX;
    s.curBoxType = 5;
    // The order matters: FillDropdowns zeroes the options, OnDropType needs the box layer it sets
    // and zeroes the level, and OnDropLevel comes last so that its choice survives.
    FillDropdowns(s, c, BOX);
    OnDropType(s, c, 5);
    OnDropLevel(s, c, n);
}

void TpClick(EditorState& s, int type) {
    EmptyDropdowns(s);
    s.curLayer = TP;
    s.curTpType = std::clamp(type, 0, static_cast<int>(kTpSprites.size()) - 1);
    s.brush = kTpSprites[static_cast<size_t>(s.curTpType)];
}

void SetupClick(EditorState& s, int kind) {
    EmptyDropdowns(s);
    s.curLayer = SETUP;
    s.brush = kSetupSprites[0];
    s.curSetupKind = kind;
    ClearSpecified(s);
}

void OnOkEvent(EditorState& s) {
    // Typed text reaches new objects only from here, ice aside; ClearSpecified drops it when the
    // kind, type or level option changes.
    s.curSpecified = s.specifiedInput;
    s.brushLabel = s.specifiedInput;
}

void OnDeleteClick(EditorState& s) {
    s.deleteMode = !s.deleteMode;
}

std::vector<std::string> KindOptions(const EditorState& s, const Catalogue& c) {
    std::vector<std::string> out;
    for (const auto& k : c.Kinds(s.dropLayer))
        out.push_back(k.name);
    return out;
}

std::vector<std::string> TypeOptions(const EditorState& s, const Catalogue& c) {
    std::vector<std::string> out;
    const auto& kinds = c.Kinds(s.dropLayer);
    if (s.kindOption < static_cast<int>(kinds.size()))
        for (const auto& t : kinds[static_cast<size_t>(s.kindOption)].types)
            out.push_back(t.name);
    return out;
}

std::vector<std::string> LevelOptions(const EditorState& s, const Catalogue& c) {
    const CatalogueType* t = c.Type(s.dropLayer, s.kindOption, s.typeOption);
    return t ? t->levels : std::vector<std::string>{};
}

void OnDropKind(EditorState& s, const Catalogue& c, int option) {
    s.kindOption = Clamp(option, static_cast<int>(KindOptions(s, c).size()));
    s.curKind = s.kindOption;
    s.typeOption = s.levelOption = 0;
    if (s.dropLayer >= 1) s.brush = SpriteAt(c.Type(s.dropLayer, s.kindOption, 0), 0);
    ClearSpecified(s);
}

void OnDropType(EditorState& s, const Catalogue& c, int option) {
    // The limit comes from TypeOptions for the kind chosen now, so kindOption has to be settled
    // first. The level goes back to 0 because each type has its own list of levels.
    s.typeOption = Clamp(option, static_cast<int>(TypeOptions(s, c).size()));
    s.levelOption = 0;
    s.brush = SpriteAt(c.Type(s.dropLayer, s.kindOption, s.typeOption), 0);
    ClearSpecified(s);
}

void OnDropLevel(EditorState& s, const Catalogue& c, int option) {
    s.levelOption = Clamp(option, static_cast<int>(LevelOptions(s, c).size()));
    s.brush = SpriteAt(c.Type(s.dropLayer, s.kindOption, s.typeOption), s.levelOption);
    ClearSpecified(s);
}

void OnDropDifficulty(EditorState& s, int option) {
    core::GameLog::Log(std::to_string(option));
    s.curDifficulty = std::clamp(option, 0, 2);
}

void OnClick(EditorState& s, int x, int y) {
    if (!OnBoard(s, x, y)) return;
    // The dropdown options are zero-based and so is kind, but type and level are stored from 1:
    // option 0 becomes type 1 or level 1.
    s.curKind = s.kindOption;
    s.curObjLevel = s.levelOption + 1;
    switch (s.curLayer) {
        case BORAD:
            // A click's y counts up from the bottom and code rows count down from the top, so on
            // an 11-high board y = 10 writes row 0. Board painting returns before Place, so delete
            // mode has no effect on it.
            s.boardCodes[static_cast<size_t>(x)][static_cast<size_t>(s.boardHeight - 1 - y)] =
                s.curBoardCode;
            s.cornerGrid = JihuoBorad(s.boardWidth, s.boardHeight, s.boardCodes);
            ++s.revision;
            return;
        case BOX:
            s.curBoxType = s.typeOption + 1;
            // Kind 0 boxes of types 1 to 6 store their level from 0. Level option 2 gives level 2
            // for these and level 3 for any other box.
            if (s.curKind == 0 && s.curBoxType <= 6) s.curObjLevel = s.levelOption;
            break;
        case OBSTACLE:
        case BIGOBSTACLE:
            s.curObstacleType = s.typeOption + 1;
            break;
        case FLOOR:
            s.curFloorType = s.typeOption + 1;
            break;
        default:
            break;
    }
    if (s.curLayer == TP || (s.curLayer >= BOX && s.curLayer <= SETUP)) Place(s, s.curLayer, x, y);
}

std::string ShowElementNum(const EditorState& s, const Catalogue& c) {
    if (!s.boardActive) {
        core::GameLog::Log("未激活地图");
        return "未激活地图";
    }
    const int counted[] = {BOX, OBSTACLE, BIGOBSTACLE, FLOOR, RUBBER};
    std::vector<std::vector<std::pair<int, int>>> groups(std::size(counted));  // (kind, count)
    int painted = 0;
    for (int y = s.boardHeight - 1; y >= 0; --y)
        for (int x = 0; x < s.boardWidth; ++x) {
            // Cells with a negative code are taken off the total: a 9 by 11 board with 4 of them
            // counts 99 - 4 = 95.
            if (s.CodeAt(x, y) < 0) ++painted;
            for (size_t g = 0; g < std::size(counted); ++g) {
                const auto& cell = (*LayerGrid(s, counted[g]))[static_cast<size_t>(x)]
                                                              [static_cast<size_t>(y)];
                if (!cell) continue;
                auto& list = groups[g];
                // Grouping is by kind alone, so the types and levels of one kind add up in a
                // single line. Within a layer, lines keep the order in which kinds are first met,
                // from the top row down.
                auto it = std::find_if(list.begin(), list.end(),
                                       [&](const auto& p) { return p.first == cell->kind; });
                if (it == list.end())
                    list.emplace_back(cell->kind, 1);
                else
                    ++it->second;
            }
        }
    std::string line = "[格子数量]" + std::to_string(s.boardWidth * s.boardHeight - painted);
    core::GameLog::Log(line);
    std::string text = line + "\n";
    for (size_t g = 0; g < std::size(counted); ++g)
        for (const auto& [kind, count] : groups[g]) {
            line = "[" + KindName(c, counted[g], kind + 1) + "] " + std::to_string(count);
            core::GameLog::Log(line);
            text += line + "\n";
        }
    return text;
}

std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    // from_chars reports overflow and stops at the first character that doesn't fit, so "12a"
    // fails the p != end test. A leading minus is accepted, a plus sign or a space is not.
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

std::optional<level::MapData> BuildMapData(const EditorState& s, std::string& fault) {
    if (!s.boardActive || s.cornerGrid.empty()) {
        fault = "未激活地图！";
        return std::nullopt;
    }
    if (std::all_of(s.targetDrop.begin(), s.targetDrop.end(), [](int o) { return o <= 0; })) {
        fault = "未设置target目标！";
        return std::nullopt;
    }
    level::MapData d;
    const int w = s.boardWidth, h = s.boardHeight;
    d.width = w;
    d.height = h;
    auto move = WholeNumber(s.moveInput);
    if (!move) {
        fault = "moves \"" + s.moveInput + "\" is not a whole number";
        return std::nullopt;
    }
    d.move = *move;
    d.difficulty = s.curDifficulty;
    // Unused slots are skipped, so goals in the first and third slots become entries 0 and 1 of
    // the file and come back in the first two slots on loading.
    for (int i = 0; i < kGoalSlots; ++i) {
        if (s.targetDrop[static_cast<size_t>(i)] <= 0) continue;
        auto num = WholeNumber(s.targetInput[static_cast<size_t>(i)]);
        if (!num) {
            fault = "goal " + std::to_string(i + 1) + " count \"" +
                    s.targetInput[static_cast<size_t>(i)] + "\" is not a whole number";
            return std::nullopt;
        }
        d.targets.push_back({s.targetDrop[static_cast<size_t>(i)], *num});
    }
    for (int i = 0; i < kCreatorInputs; ++i) {
        const std::string& text = s.creatorInputs[static_cast<size_t>(i)];
        if (text.empty()) continue;
        auto v = WholeNumber(text);
        if (!v) {
            fault = "creator " + std::to_string(i + 1) + " \"" + text + "\" is not a whole number";
            return std::nullopt;
        }
        // The key is the input's number from 1, so a blank input leaves a gap in the keys rather
        // than shifting later ones.
        d.creators.push_back({i + 1, *v});
    }
    // Rows are stored from the top, each w long: with w = 9, x = 2 and r = 1 land at index 11.
    d.boradData.assign(static_cast<size_t>(w * h), 0);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            d.boradData[static_cast<size_t>(x + w * r)] =
                s.boardCodes[static_cast<size_t>(x)][static_cast<size_t>(r)];
    d.groundData = level::GroundData(s.cornerGrid);

    using Copy = void (*)(const core::EditorObj&, level::ObjElement&);
    const Copy all = [](const core::EditorObj& o, level::ObjElement& e) {
        e.kind = o.kind;
        e.type = o.type;
        e.level = o.level;
        e.specified = o.specified;
    };
    struct Out {
        int layer;
        std::vector<level::ObjElement> level::MapData::*list;
        Copy copy;
    };
    const Out outs[] = {
        {BOX, &level::MapData::objBoxes, all},
        {FLOOR, &level::MapData::objFloor, all},
        {OBSTACLE, &level::MapData::objObstacles, all},
        {BIGOBSTACLE, &level::MapData::objBigObstacles, all},
        {CAGE, &level::MapData::objCage, all},
        {PaoPao, &level::MapData::objPaoPao,
         [](const core::EditorObj& o, level::ObjElement& e) {
             e.type = o.type;
             e.level = o.level;
             e.specified = o.specified;
         }},
        {GRASS, &level::MapData::objGrass,
         [](const core::EditorObj& o, level::ObjElement& e) { e.kind = o.kind; }},
        {RUBBER, &level::MapData::objRubber, all},
        {ICE, &level::MapData::objIce,
         [](const core::EditorObj& o, level::ObjElement& e) {
             e.kind = o.kind;
             e.type = o.type;
             e.level = o.level;
         }},
        {TP, &level::MapData::objTp,
         [](const core::EditorObj& o, level::ObjElement& e) {
             e.type = o.type;
             e.level = o.level;
         }},
        {SETUP, &level::MapData::objSetup,
         [](const core::EditorObj& o, level::ObjElement& e) {
             e.kind = o.kind;
             e.specified = o.specified;
         }},
    };
    // Scanning from the top row, left to right, makes the order in each list depend on the board
    // alone, not on the order of the clicks.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            for (const Out& out : outs) {
                const auto& cell =
                    (*LayerGrid(s, out.layer))[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (!cell) continue;
                level::ObjElement e;
                out.copy(*cell, e);
                e.x = x;
                e.y = y;
                (d.*out.list).push_back(std::move(e));
            }
    // The game must be able to play what the editor writes.
    if (std::string f = level::CheckMapData(d); !f.empty()) {
        fault = "the game would refuse this level: " + f;
        return std::nullopt;
    }
    return d;
}

bool LoadMapData(EditorState& target, const Catalogue& c, const level::MapData& d,
                 std::string& fault) {
    if (std::string f = level::CheckMapData(d); !f.empty()) {
        fault = f;
        return false;
    }
    // Everything below works on this copy, which replaces target only at the end, so each early
    // return leaves the open level as it was.
    EditorState s = target;  // the inputs outside the file stay as they are
    // The inverse of JihuoGround, so the size options match the loaded board.
    s.dropMapCol = level::kBoardRows - d.height;
    s.dropMapRow = level::kBoardColumns - d.width;
    s.curDifficulty = d.difficulty;
    s.creatorInputs.fill("");
    for (const level::Creator& cr : d.creators) {
        if (cr.k < 1 || cr.k > kCreatorInputs) {
            fault = "creator key " + std::to_string(cr.k) + " has no input (1 to " +
                    std::to_string(kCreatorInputs) + ")";
            return false;
        }
        s.creatorInputs[static_cast<size_t>(cr.k - 1)] = std::to_string(cr.v);
    }
    // NewBoard has to come before the outline, codes and objects are filled in, since it resets
    // them all. It leaves each code at 0, so only negative ones need copying below.
    NewBoard(s, d.width, d.height);
    s.moveInput = std::to_string(d.move);
    for (int i = 0; i < kGoalSlots; ++i) {
        const bool has = i < static_cast<int>(d.targets.size());
        if (has && d.targets[static_cast<size_t>(i)].type >= static_cast<int>(c.targetNames.size())) {
            fault = "targets[" + std::to_string(i) + "]: goal type " +
                    std::to_string(d.targets[static_cast<size_t>(i)].type) +
                    " has no name in target_cofig.json";
            return false;
        }
        s.targetDrop[static_cast<size_t>(i)] = has ? d.targets[static_cast<size_t>(i)].type : 0;
        s.targetInput[static_cast<size_t>(i)] =
            has ? std::to_string(d.targets[static_cast<size_t>(i)].num) : "0";
    }
    // The outline comes from the file here; the next board code painted replaces it with one
    // worked out from the codes.
    s.cornerGrid = level::CornersOf(d.width, d.height, d.groundData);
    for (int r = 0; r < d.height; ++r)
        for (int x = 0; x < d.width; ++x)
            if (int code = d.boradData[static_cast<size_t>(r * d.width + x)]; code < 0)
                s.boardCodes[static_cast<size_t>(x)][static_cast<size_t>(r)] = code;
    s.brushLabel.clear();

    struct In {
        int layer;
        const std::vector<level::ObjElement> level::MapData::*list;
        const char* name;
    };
    const In ins[] = {
        {BOX, &level::MapData::objBoxes, "objBoxes"},
        {FLOOR, &level::MapData::objFloor, "objFloor"},
        {OBSTACLE, &level::MapData::objObstacles, "objObstacles"},
        {BIGOBSTACLE, &level::MapData::objBigObstacles, "objBigObstacles"},
        {PaoPao, &level::MapData::objPaoPao, "objPaoPao"},
        {CAGE, &level::MapData::objCage, "objCage"},
        {GRASS, &level::MapData::objGrass, "objGrass"},
        {RUBBER, &level::MapData::objRubber, "objRubber"},
        {ICE, &level::MapData::objIce, "objIce"},
        {TP, &level::MapData::objTp, "objTp"},
        {SETUP, &level::MapData::objSetup, "objSetup"},
    };
    // Place would erase instead of writing while delete mode is on.
    s.deleteMode = false;
    for (const In& in : ins) {
        std::vector<level::ObjElement> list = d.*in.list;
        if (in.layer == TP) {
            s.tpCount0 = s.tpCount1 = 0;
            // Place hands out tp numbers in the order it is called, so markers go in by level:
            // type 0 markers of levels 3, 1 and 2 are placed as 1, 2, 3. Each then gets its own
            // number back, as long as a type's numbers run from 1 without gaps.
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a.level < b.level; });
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const level::ObjElement& e = list[i];
            const std::string at = std::string(in.name) + "[" + std::to_string(i) + "]: ";
            s.curLayer = in.layer;
            s.curKind = e.kind;
            s.curObjLevel = e.level;
            s.curBoxType = s.curObstacleType = s.curFloorType = e.type;
            // Every layer keeps its stored text, so a file opened and saved again is unchanged.
            s.curSpecified = e.specified;
            s.specifiedInput = e.specified;
            s.brushLabel = e.specified;
            if (in.layer == TP) {
                if (e.type < 0 || e.type >= static_cast<int>(kTpSprites.size())) {
                    fault = at + "tp type " + std::to_string(e.type) + " is not 0, 1 or 2";
                    return false;
                }
                s.curTpType = e.type;
                s.brush = kTpSprites[static_cast<size_t>(e.type)];
            } else if (in.layer == SETUP) {
                s.curSetupKind = e.kind;
                s.brush = kSetupSprites[1];
            } else {
                const auto& kinds = c.Kinds(in.layer);
                if (e.kind < 0 || e.kind >= static_cast<int>(kinds.size())) {
                    fault = at + "kind " + std::to_string(e.kind) +
                            " is not in the editor's catalogue (" + std::to_string(kinds.size()) +
                            " kinds)";
                    return false;
                }
                // For these layers the stored type plays no part in the picture; the first
                // catalogue type supplies it.
                const bool firstType = in.layer == RUBBER || in.layer == CAGE ||
                                       in.layer == PaoPao || in.layer == ICE || in.layer == GRASS;
                const auto& types = kinds[static_cast<size_t>(e.kind)].types;
                const int typeIndex = Clamp(firstType ? 0 : e.type - 1, static_cast<int>(types.size()));
                // This reverses the numbering in OnClick: a kind 0 box of type 5 and level 2 uses
                // picture index 2, while a kind 1 box of level 2 uses index 1.
                int levelIndex = e.level - 1;
                if (in.layer == BOX && e.kind == 0 && e.type <= 6) levelIndex = e.level;
                if (in.layer == GRASS) levelIndex = 0;
                // A value beyond the catalogue's pictures shows the nearest one; the value
                // itself is kept as the file has it.
                s.brush = SpriteAt(&types[static_cast<size_t>(typeIndex)], levelIndex);
            }
            // Placing reads the selection as a click does, without the click's first step.
            const int saved = s.curObjLevel;
            Place(s, in.layer, e.x, e.y);
            s.curObjLevel = saved;
        }
    }
    // The loop has left the last object's selection behind; these two calls replace it with the
    // board brush for code 0 and empty dropdowns.
    ClearSpecified(s);
    SeletBorad(s, 0);
    // NewBoard and Place have raised the copy's revision many times; one more than target's own is
    // enough for the scene to see a change.
    s.revision = target.revision + 1;
    target = std::move(s);
    return true;
}

}  // namespace tools
