#include "obstacles/RulerObs.h"

#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace obstacles {

void RulerObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_head", m_head);
    b("m_body", m_body);
    b("m_item", m_item);
    b("m_end", m_end);
    b("m_otherHeadSp", m_otherHeadSp);
}

void RulerObs::SetRulerLenght(int direction, int length, int x, int y) {
    m_row = x;
    m_col = y;
    m_type = direction;
    m_level = length;
    SetLevel();
    if (length == 3 || length < 2) return;  // the template is drawn for three cells
    const float cell = CellUnits();
    const float width = length == 2 ? 0.f : length * cell - 2 * cell;
    engine::Node* body = m_body.Get();
    if (!body) return;
    body->size.x = width;
    body->localPosition.x = cell + width / 2;
    if (engine::Node* end = m_end.Get()) end->localPosition.x = cell + width + cell / 2;
    engine::Node* item = m_item.Get();
    if (!item) return;
    if (length == 2) {
        item->Destroy();
        return;
    }
    // Middle marks, one per inner cell, spread along the body.
    auto* picture = item->GetComponent<engine::Image>();
    for (int i = 0; i < length - 2; ++i) {
        engine::Node* mark = i == 0 ? item : item->Parent()->CreateChild("item");
        if (i > 0) {
            mark->size = item->size;
            if (picture) {
                auto* copy = mark->AddComponent<engine::Image>();
                copy->sprite = picture->sprite;
                copy->raycastTarget = false;
            }
        }
        mark->localPosition = {cell + (static_cast<float>(i) + 0.5f) * cell, item->localPosition.y,
                               0};
    }
}

}  // namespace obstacles
