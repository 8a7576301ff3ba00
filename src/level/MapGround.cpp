/*
 * Fills a node with outline tiles in two ways. setData destroys the children and creates new tiles
 * without recording them, while BuildTiles keeps its tiles in m_grassList and retypes them on
 * later calls. For a computed ground the corner codes come first, either whole from JihuoBorad or
 * from InitCorners and then UpdateCorner, and BuildTiles draws them. Both ways create tiles row by
 * row, because the grid layout places them in that order.
 */
#include "level/MapGround.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/GridLayout.h"
#include "level/Ground.h"

namespace level {

void MapGround::Fields(engine::FieldBinder& b) {
    b("m_cellSize", m_cellSize);
    b("m_ground", m_ground);
}

void MapGround::SizeTo(int width, int height) {
    m_rowNum = width;
    m_colNum = height;
    // There is one more corner than cells each way, so 9 cells at a size of 80 give 10 tiles and
    // 800 units.
    node().size = {static_cast<float>(m_cellSize * (width + 1)),
                   static_cast<float>(m_cellSize * (height + 1))};
}

void MapGround::Relayout() {
    if (auto* grid = node().GetComponent<engine::GridLayout>()) grid->Layout();
}

Ground* MapGround::NewTile(int code) {
    engine::Node* tile = nullptr;
    // Without a template name or a running engine no tile is made and the result is null, so
    // corner codes can still be computed where nothing is drawn.
    if (!m_ground.empty() && engine::Engine::HasCurrent())
        tile = engine::Engine::Current().Resources().Instantiate(m_ground, &node());
    if (!tile) return nullptr;
    Ground* g = tile->GetOrAddComponent<Ground>();
    g->type = code;
    return g;
}

void MapGround::setData(int width, int height, const CornerGrid& corners) {
    for (size_t i = 0; i < node().ChildCount(); ++i)
        node().Child(i)->Destroy();
    SizeTo(width, height);
    for (int r = 0; r <= height; ++r)
        for (int c = 0; c <= width; ++c)
            NewTile(corners[c][r]);
    Relayout();
}

void MapGround::InitGrassData(int width, int height) {
    // Later calls must not wipe the corners and tiles gathered since the first; Reset clears the
    // flag and allows a new start.
    if (m_prepared) return;
    m_prepared = true;
    SizeTo(width, height);
    m_corners.assign(width + 1, std::vector<int>(height + 1, 0));
    m_grassList.assign(width + 1, std::vector<engine::Ref<Ground>>(height + 1));
}

void MapGround::InitCorners(int width, int height) {
    m_corners = FullOutline(width, height);
}

void MapGround::UpdateCorner(int c, int r, int position) {
    // Corners outside the grid are ignored, which also covers a ground whose m_corners is still
    // empty.
    if (c < 0 || c >= static_cast<int>(m_corners.size())) return;
    if (r < 0 || r >= static_cast<int>(m_corners[c].size())) return;
    // The new code is derived from the present one, so cuts at the same corner add up; the tile
    // itself changes only at the next BuildTiles.
    m_corners[c][r] = CutCornerCode(m_corners[c][r], position);
}

void MapGround::JihuoBorad(int width, int height, const Grid<bool>& flags) {
    m_corners = OutlineOf(width, height, flags);
    BuildTiles(width, height, m_corners);
}

void MapGround::BuildTiles(int width, int height, const CornerGrid& corners) {
    m_rowNum = width;
    m_colNum = height;
    // A ground drawn before it was prepared, or for another board size, starts afresh.
    if (static_cast<int>(m_grassList.size()) != width + 1 ||
        static_cast<int>(m_grassList[0].size()) != height + 1) {
        for (size_t i = 0; i < node().ChildCount(); ++i)
            node().Child(i)->Destroy();
        m_grassList.assign(width + 1, std::vector<engine::Ref<Ground>>(height + 1));
        SizeTo(width, height);
    }
    for (int r = 0; r <= height; ++r) {
        for (int c = 0; c <= width; ++c) {
            auto& kept = m_grassList[c][r];
            if (!kept) {
                // If NewTile returns null the slot stays empty and the next build tries again.
                kept = NewTile(corners[c][r]);
            } else {
                kept->type = corners[c][r];
                // A kept tile is initialised again here after its type changes.
                kept->Init();
            }
        }
    }
    Relayout();
}

void MapGround::Reset() {
    // With the list empty, the next BuildTiles finds a size mismatch and builds all its tiles
    // anew.
    m_grassList.clear();
    m_corners.clear();
    m_prepared = false;
    m_rowNum = m_colNum = 0;
}

}  // namespace level
