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
    if (m_sprites.size() > 1) ShowSprite(m_sprites[1]);
    SetLevel();
}

}  // namespace obstacles
