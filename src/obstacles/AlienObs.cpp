#include "obstacles/AlienObs.h"

namespace obstacles {

void AlienObs::Init(int x, int y, int type) {
    m_row = x;
    m_col = y;
    m_type = type;
    m_level = 4;
    m_kind = 11;
    SetLevel();
}

}  // namespace obstacles
