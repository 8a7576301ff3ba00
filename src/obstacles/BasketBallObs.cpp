#include "obstacles/BasketBallObs.h"

namespace obstacles {

void BasketBallObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 7;
    m_kind = 7;
    SetLevel();
}

}  // namespace obstacles
