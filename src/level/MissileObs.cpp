#include "level/MissileObs.h"

namespace level {

void MissileObs::Init(int x, int y, int colour) {
    m_row = x;
    m_col = y;
    m_kind = 7;
    m_type = colour;
}

void MissileObs::SetDirection(int direction, int count) {
    m_num = m_curNum = count;
    m_direction = direction;
}

}  // namespace level
