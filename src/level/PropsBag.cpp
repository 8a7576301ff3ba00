/*
 * Picks the opening clip from m_level, so the level must be lowered before DoBag runs.
 */
#include "level/PropsBag.h"

namespace level {

void PropsBag::InitBag(int x, int y, int content) {
    SetCell(x, y);
    m_kind = ElementKind::bag;
    m_type = content;
    m_level = 3;
}

void PropsBag::DoBag() {
    if (m_level == 2) Play("open1", false);
    if (m_level == 1) Play("open2", false);
}

}  // namespace level
