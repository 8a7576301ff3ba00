#include "obstacles/CookieBox.h"

namespace obstacles {

void CookieBox::InitCookieBox(int /*x*/, int /*y*/) {
    m_level = 5;
    m_kind = 1;
    m_type = 2;
    SetLevel();
}

}  // namespace obstacles
