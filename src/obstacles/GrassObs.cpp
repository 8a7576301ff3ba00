#include "obstacles/GrassObs.h"

namespace obstacles {

void GrassObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_kind = 2;
    m_level = 5;
    SetLevel();
}

}  // namespace obstacles
