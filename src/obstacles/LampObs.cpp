#include "obstacles/LampObs.h"

#include <algorithm>

#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace obstacles {

void LampObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_lampList", m_lampList);
    b("m_lampSps1", m_lampSps1);
    b("m_lampSps2", m_lampSps2);
    b("m_bg", m_bg);
}

void LampObs::SetSpecified(const std::string& text) {
    for (char c : text)
        m_colors.push_back(c - '0');
}

void LampObs::Init(int x, int y, int colour) {
    m_row = x;
    m_col = y;
    m_type = colour;
    m_level = 6;
    m_kind = 6;
    SyncColorIndex();
    RefreshLamps();
    SetLevel();
}

void LampObs::SyncColorIndex() {
    auto it = std::find(m_colors.begin(), m_colors.end(), m_type);
    if (it != m_colors.end()) m_colorIndex = static_cast<int>(it - m_colors.begin());
}

void LampObs::RefreshLamps() {
    // A colour outside 1 to 5 (a broken file) keeps the template's pictures.
    if (m_type < 1) return;
    const auto c = static_cast<size_t>(m_type - 1);
    for (size_t i = 0; i < m_lampList.size(); ++i) {
        const auto& sprites = i % 2 == 1 ? m_lampSps2 : m_lampSps1;
        engine::Node* lamp = m_lampList[i].Get();
        auto* image = lamp ? lamp->GetComponent<engine::Image>() : nullptr;
        if (image && c < sprites.size()) image->sprite = sprites[c];
    }
}

bool LampObs::MatchObs(int colour) {
    return colour == m_type;
}

void LampObs::SetLevel() {
    for (size_t i = 0; i < m_lampList.size(); ++i)
        if (engine::Node* lamp = m_lampList[i].Get())
            lamp->SetActive(static_cast<int>(i) < m_level);
}

}  // namespace obstacles
