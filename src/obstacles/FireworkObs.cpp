/*
 * Empties a box of cans hit by hit and then blasts the board. MatchObs leaves the colour of a
 * match in m_hitColor, and SetLevel uses it once and resets it. ClearFirework lowers the level
 * before it calls SetLevel, and at 0 hands the view to the FireworkBurst routine. m_needColors and
 * m_canUsed must stay in step, as one hit takes an entry from the first and marks a can in the
 * second.
 */
#include "obstacles/FireworkObs.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "level/Wobble.h"
#include "obstacles/BigClearing.h"
#include "specials/ClearPass.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

constexpr int kGoal = 24;
constexpr int kCans = 8;
constexpr float kEffectSeconds = 2;
constexpr float kSwingSeconds = 0.6f;

float Punch() {
    return engine::Engine::Current().random.Range(-5.f, 5.f);
}

}  // namespace

void FireworkObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_cansObjects", m_cansObjects);
}

void FireworkObs::Init(int x, int y) {
    m_level = kCans;
    m_row = x;
    m_col = y;
    m_kind = 4;
    // The ascending order matters: an effect takes the last entry, so the first blast on a full
    // box leaves {1, 1, 2, 2, 3, 3, 4}.
    m_needColors = {1, 1, 2, 2, 3, 3, 4, 4};
    m_canUsed.fill(false);
    m_hitColor = 0;
    ObstacleView::SetLevel();
}

bool FireworkObs::MatchObs(int colour) {
    if (std::find(m_needColors.begin(), m_needColors.end(), colour) == m_needColors.end())
        return false;
    // If matches of two listed colours reach the box before SetLevel runs, the later one wins.
    m_hitColor = colour;
    return true;
}

void FireworkObs::SetLevel() {
    if (m_level < 0) return;
    ObstacleView::SetLevel();
    const int colour =
        m_hitColor != 0 ? m_hitColor : (m_needColors.empty() ? 0 : m_needColors.back());
    m_hitColor = 0;
    auto it = std::find(m_needColors.begin(), m_needColors.end(), colour);
    // An empty list gives colour 0, which ends here; colours outside 1 to 4 would index past the
    // cans.
    if (colour < 1 || colour > kCans / 2 || it == m_needColors.end()) return;
    m_needColors.erase(it);
    if (m_texture) {
        engine::Node* box = m_texture->GetNode();
        const float r = Punch();
        const engine::Vec3 home = box->localPosition;
        // Stops tweens still running on the box before the new swing starts, and keeps the
        // position it had.
        engine::tween::Manager().KillTarget(box);
        box->localPosition = home;
        level::PunchRotation(box, r, kSwingSeconds, 5, 1);
    }
    // Colour 3 has cans 4 and 5: first is 4, and can 5 is taken once 4 is used.
    const size_t first = static_cast<size_t>(2 * colour - 2);
    const size_t can = m_canUsed[first] ? first + 1 : first;
    m_canUsed[can] = true;
    if (m_cansObjects[can]) m_cansObjects[can]->SetActive(false);
    if (level::GameControl* gc = level::GameControl::Instance()) {
        // Both cans of a colour play their effect at the place of the first, or at a fixed offset
        // if that node is absent.
        const engine::Vec3 at =
            node().localPosition +
            (m_cansObjects[first] ? m_cansObjects[first]->localPosition : engine::Vec3{40, -40, 0});
        specials::NewEffect(*gc, "Firework_" + std::to_string(colour), at, kEffectSeconds);
    }
}

void ClearFirework(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.m_level -= 1;
    o.SetLevel();
    HitSound("fireword1");
    specials::CollectTarget(gc, x, y, kGoal);
    ResetBlock(gc, o);
    if (o.m_level > 0) return;
    FreeBlock(gc, o);
    engine::Engine::Current().scheduler.Start(
        &gc, FireworkBurst(engine::Ref<level::GameControl>(&gc), engine::NodeRef(&o.node())));
}

engine::Routine FireworkBurst(engine::Ref<level::GameControl> control, engine::NodeRef view) {
    level::GameControl* gc = control.Get();
    if (!gc) co_return;
    // The settle step waits for the burst's pass.
    gc->m_pendingFills += 1;
    // Copied now, because the effects play after the view has been destroyed.
    const engine::Vec3 p = view ? view->localPosition : engine::Vec3{};
    if (view) {
        engine::Node* swing = view->Child(0) ? view->Child(0) : view.Get();
        level::PunchRotation(swing, 15, kSwingSeconds, 5, 1).OnComplete([view] {
            if (view) view->Destroy();
        });
    }
    co_await engine::Wait{kSwingSeconds};
    // The control is fetched again after the wait, since it may have gone in the meantime.
    if (!(gc = control.Get())) co_return;
    // The swing's end destroys the view too; whichever comes first, the other checks the reference
    // before using it.
    if (view) view->Destroy();
    gc->m_pendingFills -= 1;
    // Every cell is marked before the one DoClear, so the whole board is hit in a single pass.
    for (int y = 0; y < gc->Col_InMap; ++y)
        for (int x = 0; x < gc->Row_InMap; ++x)
            specials::MarkAvail(*gc, x, y);
    core::AudioManager::Instance().PlaySoundAndVibrate("bomb_all");
    specials::NewEffect(*gc, "fwBoxPiece", p, kEffectSeconds);
    specials::NewEffect(*gc, "DoubleBosster02", p, kEffectSeconds);
    specials::DoClear(*gc, true);
}

}  // namespace obstacles
