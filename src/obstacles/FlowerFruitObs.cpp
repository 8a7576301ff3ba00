#include "obstacles/FlowerFruitObs.h"

namespace obstacles {

void FlowerFruitObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 15;
    m_kind = 12;
    SetLevel();
}

}  // namespace obstacles
