/*
 * Drives the chick's animations: a looping idle routine started at set-up, a flight and a landing
 * hop. The routine and SetFly share m_flying, which is how the routine learns to stop.
 */
#include "level/ChickElement.h"

#include "engine/Engine.h"

namespace level {

void ChickElement::InitBird(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::bird;
    m_type = 1;
    engine::Engine::Current().scheduler.Start(this, IdleRoutine());
}

engine::Routine ChickElement::IdleRoutine() {
    auto& random = engine::Engine::Current().random;
    co_await engine::Wait{random.Range(0.f, 1.f)};
    for (;;) {
        if (m_flying) co_return;
        Play("Idle", true);
        co_await engine::Wait{random.Range(4.f, 6.f)};
        // Tested again after each wait, because SetFly may have run meanwhile and an idle would
        // play over Fly02.
        if (m_flying) co_return;
        Play("Idle02", true);
        co_await engine::Wait{random.Range(3.f, 4.f)};
    }
}

void ChickElement::SetFly() {
    m_flying = true;
    Play("Fly02", false);
}

float ChickElement::Move() {
    engine::Ref<ChickElement> me(this);
    return PlayFall(kChickFall, [me] {
        if (me) me->Play("Idle03", false);
    });
}

}  // namespace level
