#include "obstacles/MagicBox.h"

namespace obstacles {

void MagicBox::InitMagic(int x, int y) {
    m_row = x;
    m_col = y;
    m_kind = 4;
    m_level = 3;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite(PictureBase() + "_3");
}

}  // namespace obstacles
