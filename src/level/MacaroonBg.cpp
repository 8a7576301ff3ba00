/*
 * Shows one of three sprites by type and at most one arrow by direction, from references bound in
 * Fields.
 */
#include "level/MacaroonBg.h"

#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace level {

void MacaroonBg::Fields(engine::FieldBinder& b) {
    b("m_texture", m_texture);
    b("m_headSp", m_headSp);
    b("m_bodySp", m_bodySp);
    b("m_cornerSp", m_cornerSp);
    b("m_arrows", m_arrows);
}

void MacaroonBg::Init(int type, int index) {
    m_type = type;
    m_index = index;
    if (m_texture) m_texture->sprite = type == 2 ? m_bodySp : type == 1 ? m_headSp : m_cornerSp;
}

void MacaroonBg::SetDirection(int direction) {
    m_direction = direction;
    // Directions count from 1 and the list from 0, so direction 3 shows m_arrows[2]; direction 0
    // hides every arrow.
    for (size_t i = 0; i < m_arrows.size(); ++i)
        if (engine::Node* arrow = m_arrows[i].Get())
            arrow->SetActive(static_cast<int>(i) + 1 == direction);
}

}  // namespace level
