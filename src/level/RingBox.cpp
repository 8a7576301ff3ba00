/*
 * Picks the opening clip from m_level, which must be lowered before DoRingBox runs.
 */
#include "level/RingBox.h"

namespace level {

void RingBox::InitRingBox(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::pearl;
    m_level = 3;
}

void RingBox::DoRingBox() {
    if (m_level == 2) Play("lev1_2", false);
    if (m_level == 1) Play("lev2_2", false);
}

}  // namespace level
