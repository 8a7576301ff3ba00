/*
 * Lays out a ruler's view for its length and shrinks it by one cell per hit. SetRulerLenght
 * stretches the body, places the end and fills marks_ in order from the head; DoRuler takes the
 * last mark off that list and closes the body up in four steps. Both place body and end through
 * LayOut. The caller must lower m_level before DoRuler, which computes the new width from it.
 */
#include "obstacles/RulerObs.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace obstacles {

namespace {

// The shrink runs in four short steps, each 0.04 s, starting at these times.
constexpr float kStepStarts[] = {0, 0.06f, 0.12f, 0.18f};
constexpr float kStepSeconds = 0.04f;

}  // namespace

void RulerObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_head", m_head);
    b("m_body", m_body);
    b("m_item", m_item);
    b("m_end", m_end);
    b("m_otherHeadSp", m_otherHeadSp);
}

// The head takes the first cell, and positions are centres: with 130 units a cell and a width of
// 260, the body sits at 260 and the end at 455.
void RulerObs::LayOut(float width) {
    const float cell = CellUnits();
    engine::Node* body = m_body.Get();
    if (!body) return;
    body->size.x = width;
    body->localPosition.x = cell + width / 2;
    if (engine::Node* end = m_end.Get()) end->localPosition.x = cell + width + cell / 2;
}

void RulerObs::SetRulerLenght(int direction, int length, int x, int y) {
    m_row = x;
    m_col = y;
    m_type = direction;
    m_level = length;
    SetLevel();
    marks_.clear();
    if (m_item) marks_.push_back(m_item);
    if (length == 3 || length < 2) return;  // the template is drawn for three cells
    const float cell = CellUnits();
    // Head and end take a cell each, so 4 cells leave a body of 260 units and 2 cells leave none.
    LayOut(length == 2 ? 0.f : length * cell - 2 * cell);
    engine::Node* item = m_item.Get();
    if (!item) return;
    if (length == 2) {
        item->Destroy();
        marks_.clear();
        return;
    }
    // Middle marks, one per inner cell, spread along the body.
    auto* picture = item->GetComponent<engine::Image>();
    // The template's own mark serves as the first and the rest are copied from it; for 4 cells
    // they sit at 195 and 325.
    for (int i = 0; i < length - 2; ++i) {
        engine::Node* mark = i == 0 ? item : item->Parent()->CreateChild("item");
        if (i > 0) {
            mark->size = item->size;
            if (picture) {
                auto* copy = mark->AddComponent<engine::Image>();
                copy->sprite = picture->sprite;
                copy->raycastTarget = false;
            }
            marks_.emplace_back(mark);
        }
        mark->localPosition = {cell + (static_cast<float>(i) + 0.5f) * cell, item->localPosition.y,
                               0};
    }
}

void RulerObs::DoRuler() {
    if (m_doingRuler) return;
    m_doingRuler = true;
    // The ruler may be destroyed before the timer or the tweens finish, so the callbacks go
    // through this handle.
    engine::Ref<RulerObs> self(this);
    engine::Engine::Current().scheduler.After(this, ShrinkSeconds(), [self] {
        if (self) self->m_doingRuler = false;
    });
    // The timer that clears m_doingRuler is already set, so a view without a body does not stay
    // closed to hits.
    engine::Node* body = m_body.Get();
    if (!body) return;
    engine::NodeRef mark;
    if (!marks_.empty()) {
        mark = marks_.back();
        marks_.pop_back();
    }
    const float from = body->size.x;
    const float to = std::max(0.f, static_cast<float>(m_level - 2) * CellUnits());
    const float markWidth = mark ? mark->size.x : 0;
    engine::Sequence steps = engine::tween::NewSequence(this);
    for (int i = 0; i < 4; ++i) {
        // Each step covers a quarter of the way: from 260 down to 130 the widths reached are
        // 227.5, 195, 162.5 and 130.
        const float part = static_cast<float>(i + 1) / 4;
        const float width = from + (to - from) * part;
        steps.Insert(kStepStarts[i],
                     engine::tween::Float(
                         this, [self] { return self && self->m_body ? self->m_body->size.x : 0.f; },
                         [self](float w) {
                             if (self) self->LayOut(w);
                         },
                         width, kStepSeconds));
        if (engine::Node* m = mark.Get())
            steps.Insert(kStepStarts[i],
                         engine::tween::Size(m, {markWidth * (1 - part), m->size.y}, kStepSeconds));
    }
    // The last step ends at 0.22 s, just before the default 0.23 s lock runs out, so the mark is
    // gone by the time another hit can shrink the ruler.
    steps.AppendCallback([mark] {
        if (mark) mark->Destroy();
    });
}

}  // namespace obstacles
