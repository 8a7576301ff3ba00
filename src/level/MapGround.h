#pragma once
// A grid of outline tiles, one per corner point of the board, (W + 1) x (H + 1). The board's
// own outline is drawn from the level file's corner codes; the grass and jam grounds are
// computed from the cells they cover and redrawn as those change. Tiles are laid out by the
// node's grid layout in creation order: corner rows from the top, each from the left.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "level/BoardGrid.h"
#include "level/BoardOutline.h"

namespace level {

class Ground;

class MapGround : public engine::Component {
public:
    int m_cellSize = 80;
    int m_rowNum = 0;      // W
    int m_colNum = 0;      // H
    std::string m_ground;  // the tile template
    CornerGrid m_corners;
    std::vector<std::vector<engine::Ref<Ground>>> m_grassList;  // [c][r]
    bool m_prepared = false;

    // Replaces every tile with the given codes.
    void setData(int width, int height, const CornerGrid& corners);
    // Sizes a computed ground once; later calls do nothing.
    void InitGrassData(int width, int height);
    // Covers exactly the flagged cells.
    void JihuoBorad(int width, int height, const Grid<bool>& flags);
    void InitCorners(int width, int height);
    void UpdateCorner(int c, int r, int position);
    // Creates the missing tiles and retypes the kept ones.
    void BuildTiles(int width, int height, const CornerGrid& corners);
    // Forgets its tiles and its preparation; whoever took the tiles away disposes of them.
    void Reset();

    void Fields(engine::FieldBinder& b) override;

private:
    Ground* NewTile(int code);
    void SizeTo(int width, int height);
    void Relayout();
};

}  // namespace level
