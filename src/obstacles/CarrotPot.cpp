#include "obstacles/CarrotPot.h"

#include <string>

#include "core/GameLog.h"

namespace obstacles {

void CarrotPot::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_kind = 9;
    m_level = 3;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite(PictureBase() + "_3");
}

void CarrotPot::SetLevel() {
    core::GameLog::Log("萝卜！！ " + std::to_string(m_level));
    SpawnerView::SetLevel();
}

}  // namespace obstacles
