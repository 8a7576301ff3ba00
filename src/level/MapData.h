#pragma once
// The record of one level file ("maps/map" + level number): size, moves, goals, the piece
// generator, the board and outline codes, and the object layers. Keys and order are those the
// level editor writes; LevelFile.h reads and checks a file into this record.
//
// Coordinates: objects use cell (x, y), x from the left, y from the bottom. `boradData` is
// row-major from the top row: cell (x, y) is boradData[W * (H - 1 - y) + x]. `groundData`
// holds one code per cell corner, (W + 1) x (H + 1), corner row 0 the top edge: corner (c, r)
// is groundData[c + r * (W + 1)].

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace level {

// One goal: its type and how many units it asks for.
struct Target {
    int type = 0;
    int num = 0;
};

// One generator entry: new pieces may be `k` (1 to 5 a colour), with weight `v`.
struct Creator {
    int k = 0;
    int v = 0;
};

// One object of a layer; what kind, type, level and specified mean depends on the layer.
struct ObjElement {
    int kind = 0;
    int type = 0;
    int level = 0;
    std::string specified;
    int x = 0;
    int y = 0;
};

// Board codes of `boradData`.
enum BoardCode {
    kCellOrdinary = 0,
    kCellGap = -1,    // pieces fall through
    kCellSpawn = -2,  // new pieces come in here, over the cell below
    kCellClosed = -3,
};

struct MapData {
    int mode = 0;
    int width = 9;
    int height = 9;
    int move = 20;
    int difficulty = 0;
    std::vector<Target> targets;
    std::vector<Creator> creators;
    std::vector<int> boradData;
    std::vector<int> groundData;
    std::vector<ObjElement> objBoxes;
    std::vector<ObjElement> objObstacles;
    std::vector<ObjElement> objBigObstacles;
    std::vector<ObjElement> objCage;
    std::vector<ObjElement> objPaoPao;
    std::vector<ObjElement> objFloor;
    std::vector<ObjElement> objGrass;
    std::vector<ObjElement> objRubber;
    std::vector<ObjElement> objIce;
    std::vector<ObjElement> objTp;
    std::vector<ObjElement> objSetup;

    // Board code of cell (x, y); the caller keeps (x, y) inside the board.
    int BoardCodeAt(int x, int y) const { return boradData[width * (height - 1 - y) + x]; }
};

// The record as the editor writes it, keys in record order.
nlohmann::ordered_json ToJson(const MapData& data);

}  // namespace level
