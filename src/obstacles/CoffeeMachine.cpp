#include "obstacles/CoffeeMachine.h"

namespace obstacles {

void CoffeeMachine::Init(int /*x*/, int /*y*/) {
    m_level = 1;
    m_kind = 12;
    m_type = 1;
    SetLevel();
}

}  // namespace obstacles
