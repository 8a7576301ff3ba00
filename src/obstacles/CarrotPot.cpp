#include "obstacles/CarrotPot.h"

namespace obstacles {

void CarrotPot::Init(int /*x*/, int /*y*/) {
    m_kind = 9;
    m_level = 3;
    SetLevel();
}

}  // namespace obstacles
