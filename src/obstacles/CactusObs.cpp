#include "obstacles/CactusObs.h"

namespace obstacles {

void CactusObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 4;
    m_kind = 9;
    m_flowerNum = 4;
    m_extended = false;
    SetLevel();
}

}  // namespace obstacles
