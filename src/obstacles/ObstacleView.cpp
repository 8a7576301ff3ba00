#include "obstacles/ObstacleView.h"

#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace obstacles {

void ObstacleView::Fields(engine::FieldBinder& b) {
    // The template says which kind of which family it is where the set-up does not.
    b("m_kind", m_kind);
    b("m_bigObj", m_bigObj);
    b("m_texture", m_texture);
    b("m_levelText", m_levelText);
}

void ObstacleView::SetLevel() {
    if (m_levelText) m_levelText->text = m_level > 0 ? std::to_string(m_level) : std::string{};
}

void ObstacleView::ShowSprite(const std::string& sprite) {
    if (m_texture) m_texture->sprite = sprite;
}

void ObstacleView::ShowSprite(const std::string& sprite, engine::Vec2 size) {
    ShowSprite(sprite);
    if (m_texture) m_texture->node().size = size;
}

void ObstacleView::ShowLevelText(bool shown) {
    if (m_levelText) m_levelText->node().SetActive(shown);
}

}  // namespace obstacles
