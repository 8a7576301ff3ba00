#include "obstacles/MagicBox.h"

namespace obstacles {

void MagicBox::InitMagic(int /*x*/, int /*y*/) {
    m_kind = 4;
    m_level = 3;
    SetLevel();
}

}  // namespace obstacles
