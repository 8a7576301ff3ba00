/*
 * Sets up a pizza box piece and plays its hit reaction.
 */
#include "level/PizzaBox.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SkeletonAnim.h"
#include "level/Wobble.h"

namespace level {

void PizzaBox::InitPizza(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::pizzaBox;
    m_level = 4;
}

void PizzaBox::DoPizza() {
    if (!m_shaking && m_skeleton) {
        m_shaking = true;
        engine::Ref<PizzaBox> me(this);
        Wobble(m_skeleton->GetNode(), 7, 11).OnComplete([me] {
            if (me) me->m_shaking = false;
        });
    }
    // The clip number rises as m_level falls: level 3 plays "pizza2". The caller lowers m_level
    // first.
    Play(("pizza" + std::to_string(5 - m_level)).c_str(), false);
}

}  // namespace level
