#include "obstacles/BubbleGunObs.h"

#include "engine/FieldBinder.h"

namespace obstacles {

void BubbleGunObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_headSp", m_headSp);
    b("m_bodySp", m_bodySp);
    b("m_cornerSp", m_cornerSp);
}

void BubbleGunObs::Init(int x, int y, int type, int level) {
    m_row = x;
    m_col = y;
    m_type = type;
    m_level = level;
    m_kind = 13;
    ShowSprite(type == 2 ? m_bodySp : type == 1 ? m_headSp : m_cornerSp);
    SetLevel();
}

}  // namespace obstacles
