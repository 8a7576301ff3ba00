#include "obstacles/PopcornMachine.h"

namespace obstacles {

void PopcornMachine::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 4;
    m_kind = 8;
    SetLevel();
}

}  // namespace obstacles
