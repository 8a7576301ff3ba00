#include "obstacles/ChickHouseObs.h"

namespace obstacles {

void ChickHouseObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 5;
    m_kind = 5;
    SetLevel();
}

}  // namespace obstacles
