#include "obstacles/FlowerBed.h"

namespace obstacles {

void FlowerBed::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 3;
    m_kind = 10;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite(PictureBase() + "_3");
}

}  // namespace obstacles
