/*
 * Swaps the ruler head's sprite for its second picture, and leaves it alone when the head, its
 * image or that picture is missing.
 */
#include "obstacles/SteelRulerObs.h"

#include "engine/ui/Image.h"

namespace obstacles {

void SteelRulerObs::SetOtherHead() {
    engine::Node* head = m_head.Get();
    auto* image = head ? head->GetComponent<engine::Image>() : nullptr;
    if (image && !m_otherHeadSp.empty()) image->sprite = m_otherHeadSp;
}

}  // namespace obstacles
