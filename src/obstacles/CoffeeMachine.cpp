/*
 * Shows a hit at once and counts its goal unit later. ClearCoffeeMachine lets SetLevel swap the
 * picture and start the shake, then raises m_pendingFills; the scheduled callback counts the unit,
 * lowers the counter again and fills the board. The level set in Init is not lowered by a hit.
 */
#include "obstacles/CoffeeMachine.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kCoffeeGoal = 41;
constexpr double kBrewSeconds = 0.6;
}  // namespace

void CoffeeMachine::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = 1;
    m_kind = 12;
    m_type = 1;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite("element/coffee_machine");
}

void CoffeeMachine::SetLevel() {
    ShowSprite("element/coffee_machine_cooking");
    engine::Ref<CoffeeMachine> self(this);
    engine::Engine::Current().scheduler.After(this, 0.7, [self] {
        if (CoffeeMachine* c = self.Get()) c->ShowSprite("element/coffee_machine");
    });
    // A hit during a shake still shows the brewing picture but starts no second shake. The five
    // turns of 0.12 s hold shaking_ for 0.6 s.
    if (shaking_ || !m_texture) return;
    shaking_ = true;
    engine::Node* picture = &m_texture->node();
    // The swing dies out: with r = 10 the picture turns to -10, 6, -3 and 1 degrees, then back to
    // 0.
    const float r = static_cast<float>(engine::Engine::Current().random.Range(7, 12));
    engine::tween::NewSequence(this)
        .Append(engine::tween::Rotate(picture, engine::Vec3{0, 0, -r}, 0.12f))
        .Append(engine::tween::Rotate(picture, engine::Vec3{0, 0, r * 0.6f}, 0.12f))
        .Append(engine::tween::Rotate(picture, engine::Vec3{0, 0, -r * 0.3f}, 0.12f))
        .Append(engine::tween::Rotate(picture, engine::Vec3{0, 0, r * 0.1f}, 0.12f))
        .Append(engine::tween::Rotate(picture, engine::Vec3{}, 0.12f).SetEase(engine::Ease::InSine))
        .AppendCallback([self] {
            if (CoffeeMachine* c = self.Get()) c->shaking_ = false;
        });
}

void ClearCoffeeMachine(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.SetLevel();
    // The unit is counted after the brew; the move must not end before, or the level's last
    // unit would wait for another move.
    gc.m_pendingFills += 1;
    engine::Ref<level::GameControl> control(&gc);
    engine::Engine::Current().scheduler.After(&gc, kBrewSeconds, [control, x, y] {
        // The control may be gone after the brew; then nothing is counted or filled.
        level::GameControl* g = control.Get();
        if (!g) return;
        specials::CollectTarget(*g, x, y, kCoffeeGoal);
        g->m_pendingFills -= 1;
        level::FillBox(*g);
    });
}

}  // namespace obstacles
