/*
 * Sets up a monster piece and plays its clips, with a one-off clip queuing "idle" behind it.
 */
#include "level/MonsterElment.h"

#include "engine/Engine.h"

namespace level {

void MonsterElment::InitMonster(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::bird;
    m_type = 2;
    engine::Engine::Current().scheduler.Start(this, IdleRoutine());
}

engine::Routine MonsterElment::IdleRoutine() {
    // The random wait of up to a second keeps monsters placed together from idling in step.
    co_await engine::Wait{engine::Engine::Current().random.Range(0.f, 1.f)};
    Play("idle", true);
}

void MonsterElment::SetFly() {
    Play("finalJump1", false);
    Queue("idle", false, 0.8f);
}

void MonsterElment::DoJump() {
    Play("jump", false);
    Queue("idle", true, 0.8f);
}

}  // namespace level
