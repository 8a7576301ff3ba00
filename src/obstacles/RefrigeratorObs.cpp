#include "obstacles/RefrigeratorObs.h"

#include <algorithm>

namespace obstacles {

void RefrigeratorObs::Init(int x, int y, const std::string& text) {
    m_row = x;
    m_col = y;
    m_level = 4;
    m_kind = 1;
    const std::string doors = text.size() == 4 ? text : "1234";
    m_colors.clear();
    for (char c : doors)
        m_colors.push_back(c - '0');
    SetLevel();
}

bool RefrigeratorObs::MatchObs(int colour) {
    if (std::find(m_colors.begin(), m_colors.end(), colour) == m_colors.end()) return false;
    m_hitColor = colour;
    return true;
}

}  // namespace obstacles
