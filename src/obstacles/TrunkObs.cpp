#include "obstacles/TrunkObs.h"

namespace obstacles {

void TrunkObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_kind = 3;
    m_level = 5;
    SetLevel();
}

}  // namespace obstacles
