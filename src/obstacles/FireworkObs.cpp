#include "obstacles/FireworkObs.h"

#include <algorithm>

namespace obstacles {

void FireworkObs::Init(int x, int y) {
    m_level = 8;
    m_row = x;
    m_col = y;
    m_kind = 4;
    m_colors = {1, 1, 2, 2, 3, 3, 4, 4};
    m_fired.fill(false);
    SetLevel();
}

bool FireworkObs::MatchObs(int colour) {
    if (std::find(m_colors.begin(), m_colors.end(), colour) == m_colors.end()) return false;
    m_hitColor = colour;
    return true;
}

}  // namespace obstacles
