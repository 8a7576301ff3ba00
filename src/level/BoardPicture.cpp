#include "level/BoardPicture.h"

#include <string>
#include <vector>

#include "level/BoardGrid.h"
#include "level/BoardLegend.h"
#include "level/BoardOutline.h"

namespace level {

namespace {

// The cell belongs to a duck that started above or to its left: ducks are read from their
// top-left cell, and a run of 'd' pairs up from the left and the top.
bool DuckCellTaken(const std::vector<std::string>& rows, int x, int top) {
    int left = 0;
    while (x - left - 1 >= 0 && rows[top][x - left - 1] == 'd')
        ++left;
    if (left % 2 == 1) return true;
    int up = 0;
    while (top - up - 1 >= 0 && rows[top - up - 1][x] == 'd')
        ++up;
    return up % 2 == 1;
}

}  // namespace

MapData LevelFromPicture(std::string_view picture) {
    std::vector<std::string> rows;
    std::string row;
    auto endRow = [&] {
        if (!row.empty()) rows.push_back(row);
        row.clear();
    };
    for (char c : picture) {
        if (c == '\n')
            endRow();
        else if (c != ' ' && c != '\t' && c != '\r')
            row.push_back(c);
    }
    endRow();
    if (rows.empty()) throw std::invalid_argument("empty board picture");
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    if (w > kBoardColumns || h > kBoardRows)
        throw std::invalid_argument("board picture larger than 9 x 11");
    for (const std::string& r : rows)
        if (static_cast<int>(r.size()) != w)
            throw std::invalid_argument("board picture rows differ in length: " + r);

    MapData d;
    d.width = w;
    d.height = h;
    d.targets = {{1, 10}};
    for (int k = 1; k <= 5; ++k)
        d.creators.push_back({k, 1});
    d.boradData.assign(static_cast<size_t>(w * h), 0);
    for (int top = 0; top < h; ++top) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[top][x];
            auto cell = ReadLegendChar(c);
            if (!cell) throw std::invalid_argument(std::string("unknown board character ") + c);
            const int y = h - 1 - top;
            d.boradData[w * top + x] = cell->boardCode;
            if (cell->colour) d.objBoxes.push_back({0, cell->colour, 0, "", x, y});
            if (cell->specialType) d.objBoxes.push_back({0, 6, cell->specialType - 1, "", x, y});
            if (cell->kindPiece) {
                ObjElement e = cell->entry;
                e.x = x;
                e.y = y;
                d.objBoxes.push_back(e);
            }
            // A duck's top-left cell carries its entry; the rest of its 2 x 2 must be 'd'.
            if (cell->jellyDuck && !DuckCellTaken(rows, x, top)) {
                for (int dx : {0, 1})
                    for (int dy : {0, 1})
                        if (top + dy >= h || x + dx >= w || rows[top + dy][x + dx] != 'd')
                            throw std::invalid_argument("a jelly duck 'd' is not two by two");
                d.objBigObstacles.push_back({10, 0, 0, "", x, y});
            }
            // A coin of level 2 is the file's way to keep a cell empty at the start.
            if (cell->leftEmpty) d.objBoxes.push_back({0, 7, 2, "", x, y});
        }
    }
    d.groundData = GroundData(BoardOutline(d));
    return d;
}

}  // namespace level
