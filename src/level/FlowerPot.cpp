/*
 * Sets a pot up as a level 2 flower piece and plays its growth.
 */
#include "level/FlowerPot.h"

namespace level {

void FlowerPot::InitFlowerPot(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::flower;
    m_level = 2;
}

void FlowerPot::DoFlowerPot() {
    Play("Grow", false);
}

}  // namespace level
