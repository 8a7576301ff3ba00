/*
 * Starts the macaroon at level 2 and keeps its picture in step with the level.
 */
#include "obstacles/MacaroonObs.h"

#include "engine/FieldBinder.h"

namespace obstacles {

void MacaroonObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_sprites", m_sprites);
}

void MacaroonObs::Init(int /*x*/, int /*y*/) {
    m_level = 2;
    m_kind = 14;
    SetLevel();
}

void MacaroonObs::SetLevel() {
    ObstacleView::SetLevel();
    // Level 2 shows m_sprites[1]; a level without a picture keeps the last one.
    if (m_level >= 1 && static_cast<size_t>(m_level) <= m_sprites.size())
        ShowSprite(m_sprites[static_cast<size_t>(m_level - 1)]);
}

}  // namespace obstacles
