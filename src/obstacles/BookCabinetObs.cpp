#include "obstacles/BookCabinetObs.h"

namespace obstacles {

void BookCabinetObs::Init(int x, int y) {
    m_kind = 0;
    m_matching = false;
    m_level = 12;
    m_row = x;
    m_col = y;
    SetLevel();
}

}  // namespace obstacles
