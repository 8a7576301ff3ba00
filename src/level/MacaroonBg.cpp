#include "level/MacaroonBg.h"

namespace level {

void MacaroonBg::Init(int type, int index) {
    m_type = type;
    m_index = index;
}

void MacaroonBg::SetDirection(int direction) {
    m_direction = direction;
}

}  // namespace level
