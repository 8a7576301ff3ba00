/*
 * Sets up the popcorn machine at level 4 and, for each later level down to 1, swaps its picture
 * and squashes it briefly.
 */
#include "obstacles/PopcornMachine.h"

#include <string>

#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace obstacles {

void PopcornMachine::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 4;
    m_kind = 8;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite("element/popcorn_machine_4");
}

void PopcornMachine::SetLevel() {
    // Picture names are built from the level, so one outside 1 to 4 keeps the current picture.
    if (m_level < 1 || m_level > 4) return;
    ShowSprite("element/popcorn_machine_" + std::to_string(m_level));
    if (!m_texture) return;
    engine::Node* picture = &m_texture->node();
    engine::tween::NewSequence(this)
        .Append(engine::tween::Scale(picture, engine::Vec3{1.06f, 0.94f, 1}, 0.12f))
        .Append(engine::tween::Scale(picture, 1, 0.18f));
}

}  // namespace obstacles
