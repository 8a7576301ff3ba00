/*
 * Converts progress into the ring's fill amount and animates gains frame by frame. Each step of
 * the roll goes through SetProgress, so m_progress, m_fill and the image move together.
 */
#include "core/CircleProgress.h"

#include <algorithm>

#include "core/UIPopManager.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace core {

void CircleProgress::Fields(engine::FieldBinder& b) {
    b("m_circleImage", m_circleImage);
    b("m_startRotate", m_startRotate);
    b("m_endRotate", m_endRotate);
}

void CircleProgress::SetProgress(float p) {
    m_progress = std::min(p, 1.f);
    // With a start of 0.1 and an end of 0.9 the range is 0.8, so progress 0.5 fills 0.5 and
    // progress 1 fills 0.9.
    m_fill = m_startRotate + m_progress * m_range;
    if (m_circleImage) m_circleImage->fillAmount = m_fill;
}

engine::Routine CircleProgress::CircleRoll(float target) {
    return CircleRollRoutine(engine::Ref<CircleProgress>(this), target);
}

// Static and given a Ref, so that it can notice after each wait that the ring was destroyed and
// stop before touching it.
engine::Routine CircleProgress::CircleRollRoutine(engine::Ref<CircleProgress> self, float target) {
    // The uncapped target is kept for the last step. From 0.5 to 1.2 the ring rolls by 0.0125 a
    // frame up to 1, then shows 0.2; a target of exactly 1 ends at 0.
    const float t = target;
    target = std::min(target, 1.f);
    if (t >= 1) UIPopManager::Instance().AddPopListFirst(UIPopManager::PopupKind::GloryPassUI);
    co_await engine::Wait{0.5};
    if (!self) co_return;
    const float roll = target - self->m_progress;
    for (int i = 0; i < kRollFrames; ++i) {
        self->SetProgress(self->m_progress + roll / kRollFrames);
        co_await engine::WaitFrame{};
        if (!self) co_return;
    }
    co_await engine::Wait{0.1};
    if (!self) co_return;
    self->SetProgress(t >= 1 ? t - 1 : target);
}

}  // namespace core
