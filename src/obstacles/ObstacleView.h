#pragma once
// An obstacle drawn as one picture with its level written on it: the base of the obstacle
// views until each kind gets its own art. The picture's sprite names the kind (and, where the
// kind's art has one picture per level, the level too).

#include <string>

#include "engine/Node.h"
#include "level/Obstacle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace obstacles {

class ObstacleView : public level::Obstacle {
public:
    engine::Ref<engine::Image> m_texture;
    engine::Ref<engine::Text> m_levelText;  // may be absent

    // Shows m_level on the view (nothing at 0 or below).
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;

protected:
    // The picture's sprite; with a size, the picture takes it.
    void ShowSprite(const std::string& sprite);
    void ShowSprite(const std::string& sprite, engine::Vec2 size);
    // For kinds whose level counts no hits.
    void ShowLevelText(bool shown);
};

}  // namespace obstacles
