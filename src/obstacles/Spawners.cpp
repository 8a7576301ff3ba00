/*
 * Handles hits on the three throwing obstacles and runs their throws as scheduler routines.
 * ClearSpawner counts a hit and, on the third, starts the release routine for the kind. That
 * routine picks target cells, adds its throws to the sort's released count on GameControl, and
 * sends each one flying with a callback that changes the board on landing. Releases hold
 * m_pendingFills from before the first throw until after the last landing, so the two calls must
 * stay paired. The release that reaches the cap also starts the routine that closes the sort.
 */
#include "obstacles/Spawners.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "obstacles/CarrotPot.h"
#include "obstacles/FlowerBed.h"
#include "obstacles/MagicBox.h"
#include "obstacles/SpawnTargets.h"
#include "specials/GoalCollection.h"
#include "specials/Grass.h"

namespace obstacles {

namespace {

using level::Element;
using level::GameControl;
using level::Obstacle;

// The m_kind values that ClearSpawner switches on and the close routines search for.
constexpr int kMagicBox = 4, kCarrotPot = 9, kFlowerBed = 10;
constexpr int kThrownColour = 5;
constexpr int kPerThrow = 3;
constexpr float kCloseDelay = 0.8f;

engine::Scheduler& Scheduler() {
    return engine::Engine::Current().scheduler;
}

void Start(GameControl& gc, engine::Routine r) {
    Scheduler().Start(&gc, std::move(r));
}

// Every small obstacle of the kind, rows from the bottom.
template <class Fn>
void ForKind(GameControl& gc, int kind, Fn fn) {
    // Here Col_InMap bounds y and Row_InMap bounds x, matching the [x][y] order of the arrays.
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (Obstacle* o = gc.Obstacle_Arr[x][y].Get(); o && !o->m_bigObj && o->m_kind == kind)
                fn(*o);
}

// The move waits for a throw from its first step to its last landing.
void Hold(GameControl& gc) {
    // A counter rather than a flag, so that throws overlapping in time each keep their own hold.
    gc.m_pendingFills += 1;
}
void Release(GameControl& gc) {
    gc.m_pendingFills -= 1;
    level::FillBox(gc);
}

void LandSound() {
    core::AudioManager::Instance().PlaySound("m_jumpdown");
}

// A piece view for a flight, from the piece template under the action root.
Element* FlyingPiece(GameControl& gc) {
    // Null when there is no action root, template or view. The releases then skip the piece's
    // setup but still pass the throw on, so the landing code does not depend on a picture.
    if (!gc.m_actionRoot || gc.m_element.empty()) return nullptr;
    engine::Node* view =
        engine::Engine::Current().Resources().Instantiate(gc.m_element, gc.m_actionRoot.Get());
    return view ? view->GetOrAddComponent<Element>() : nullptr;
}

// Turns the target cell into a piece of colour 5. The cell is read again on landing, because it
// may have changed during the flight.
void LandPiece(GameControl& gc, const Cell& t, const engine::Ref<Element>& aimed) {
    LandSound();
    Unaim(gc, t, aimed);
    Element* p = gc.Element_Arr[t.x][t.y].Get();
    // A piece that is not nomal stays where it is, and the throw only counts towards colour 5.
    if (p && p->m_kind != level::ElementKind::nomal) {
        specials::CollectTarget(gc, t.x, t.y, kThrownColour);
        return;
    }
    // An ordinary piece counts under its own type before it goes: one of type 2 scores for 2, then
    // a piece of colour 5 takes its cell. An empty cell skips this and just gets the new piece.
    if (p) {
        specials::CollectTarget(gc, t.x, t.y, p->m_type);
        p->node().Destroy();
        gc.Element_Arr[t.x][t.y] = {};
    }
    gc.CreateElementAt(t.x, t.y, kThrownColour);
}

void LandCarrot(GameControl& gc, const Cell& t, const engine::Ref<Element>& aimed) {
    LandSound();
    Unaim(gc, t, aimed);
    ReplaceElement(gc, t.x, t.y);
    CreateCarrotAt(gc, t.x, t.y);
}

// Ends the in-flight mark that FlowerBedRelease put on the cell, then grows the grass there.
void LandGrass(GameControl& gc, const Cell& t) {
    gc.Jump_Arr[t.x][t.y] = 0;
    LandSound();
    GrowGrassAt(gc, t.x, t.y);
    specials::GrassAction5(gc, t.x, t.y);
}

// The throws of one release: count them in before any flies, close the sort when they reach
// the cap.
int CountThrows(GameControl& gc, int limit, int& released, const Cells& list,
                engine::Routine (*close)(engine::Ref<GameControl>)) {
    // With limit 10, released 8 and enough cells, the allowance is 2: both are counted, released
    // becomes 10 and the close starts. Without the n > 0 test, a later release that adds nothing
    // would start the close again.
    const int n = Draws(list, ThrowAllowance(limit, released, kPerThrow));
    released += n;
    if (n > 0 && released >= limit) Start(gc, close(&gc));
    return n;
}

}  // namespace

int ThrowAllowance(int limit, int released, int perThrow) {
    // The clamp gives 0 when released has passed the limit. With limit 7, released 6 and perThrow
    // 3 it gives 1.
    return std::clamp(limit - released, 0, perThrow);
}

// Levels run 3, 2, 1, 0. SetLevel is called while the level is still 0, before the reset to 3, so
// the views see the throwing hit as level 0.
void ClearSpawner(GameControl& gc, Obstacle& o, int x, int y) {
    if (o.m_closing) return;
    o.m_level -= 1;
    o.SetLevel();
    core::AudioManager::Instance().PlaySoundAndVibrate("jump_element");
    if (o.m_level > 0) return;
    o.m_level = 3;
    switch (o.m_kind) {
        case kMagicBox:
            core::GameLog::Log("吐元素！！");
            return Start(gc, MagicBoxRelease(&gc, x, y));
        case kCarrotPot:
            core::GameLog::Log("吐萝卜！！");
            return Start(gc, CarrotPotRelease(&gc, x, y));
        case kFlowerBed:
            core::GameLog::Log("吐草皮！！");
            return Start(gc, FlowerBedRelease(&gc, x, y));
        default:
            return;
    }
}

// The Ref is taken by value so the routine keeps its own copy across waits. After each wait the
// board is fetched again, since it may be gone by then.
engine::Routine MagicBoxRelease(engine::Ref<GameControl> control, int x, int y) {
    GameControl* gc = control.Get();
    // Leaving here is fine for the hold count, as Hold has not run yet. A sort at its cap still
    // takes hits until it closes, and those releases end on this line.
    if (!gc || ThrowAllowance(gc->m_magicBoxLimit, gc->m_magicBoxSpawned) == 0) co_return;
    Cells list = InitBoxListNotType(*gc, kThrownColour);
    core::GameLog::Log("boxList.Count  " + std::to_string(list.size()));
    const int n = CountThrows(*gc, gc->m_magicBoxLimit, gc->m_magicBoxSpawned, list, CloseMagicBoxes);
    if (gc->m_magicBoxSpawned >= gc->m_magicBoxLimit)
        core::GameLog::Log("CloseMagicBox " +
                           std::to_string(gc->m_magicBoxLimit - gc->m_magicBoxSpawned));
    Hold(*gc);
    for (int i = 0; i < n; ++i) {
        // n comes from Draws over this same list, which is why the result is dereferenced without
        // a check.
        const Cell t = *GetVectorList(list);
        engine::Ref<Element> aimed = Aim(*gc, t);
        Element* flying = FlyingPiece(*gc);
        if (flying) flying->InitType(t.x, t.y, kThrownColour);
        Throw th{gc->GetPoint(x, y) + engine::Vec3{0, 10, 0}, t, 0.05f * static_cast<float>(i),
                 1.25f, 300, 0.8f, "FlowerTrail"};
        ThrowView(*gc, flying ? &flying->node() : nullptr, th, [control, t, aimed] {
            if (GameControl* g = control.Get()) LandPiece(*g, t, aimed);
        });
    }
    // Throws start 0.05 s apart and fly 0.8 s, so the third lands at 0.9 s. Longer delays or
    // flights, or more throws, need a longer wait, or Release would run before the last landing.
    co_await engine::Wait{1};
    if ((gc = control.Get())) Release(*gc);
}

engine::Routine CarrotPotRelease(engine::Ref<GameControl> control, int x, int y) {
    GameControl* gc = control.Get();
    if (!gc || ThrowAllowance(gc->m_carrotLimit, gc->m_carrotSpawned) == 0) co_return;
    Hold(*gc);
    // Another pot may throw during this pause, so the cells and the allowance are worked out only
    // afterwards. If that pot used up the cap, n is 0 and this release just waits and lets go of
    // its hold.
    co_await engine::Wait{0.2};
    // No Release here: the counter belonged to the board that is gone.
    if (!(gc = control.Get())) co_return;
    Cells list = InitBoxListNotType(*gc, kThrownColour);
    const int n = CountThrows(*gc, gc->m_carrotLimit, gc->m_carrotSpawned, list, CloseCarrotPots);
    const int remaining = gc->m_carrotLimit - gc->m_carrotSpawned;
    core::GameLog::Log("JumpCarrot count " + std::to_string(remaining));
    if (remaining == 0 && n > 0) core::GameLog::Log("CloseCarrotPot " + std::to_string(remaining));
    core::GameLog::Log("boxList.Count  " + std::to_string(list.size()));
    for (int i = 0; i < n; ++i) {
        const Cell t = *GetVectorList(list);
        engine::Ref<Element> aimed = Aim(*gc, t);
        Element* flying = FlyingPiece(*gc);
        if (flying) flying->InitCarrot(t.x, t.y, 2);
        Throw th{gc->GetPoint(x, y) + engine::Vec3{0, 30, 0}, t, 0.05f * static_cast<float>(i),
                 1.3f, 300, 0.8f, "CarrotTrail"};
        ThrowView(*gc, flying ? &flying->node() : nullptr, th, [control, t, aimed] {
            if (GameControl* g = control.Get()) LandCarrot(*g, t, aimed);
        });
    }
    co_await engine::Wait{1};
    if ((gc = control.Get())) Release(*gc);
}

engine::Routine FlowerBedRelease(engine::Ref<GameControl> control, int x, int y) {
    GameControl* gc = control.Get();
    if (!gc || ThrowAllowance(gc->m_jumpGrassLimit, gc->m_jumpGrassSpawned) == 0) co_return;
    // Unlike the pieces' throws the grass leaves no cell empty, but the move still waits for
    // the last patch: a settled board must show what the move grew.
    Hold(*gc);
    co_await engine::Wait{0.2};
    if (!(gc = control.Get())) co_return;
    Cells list = InitGrassVec(*gc);
    const int n =
        CountThrows(*gc, gc->m_jumpGrassLimit, gc->m_jumpGrassSpawned, list, CloseFlowerBeds);
    const int remaining = gc->m_jumpGrassLimit - gc->m_jumpGrassSpawned;
    core::GameLog::Log("JumpCarrot count " + std::to_string(remaining));
    if (remaining == 0 && n > 0) core::GameLog::Log("CloseJumpGrass " + std::to_string(remaining));
    core::GameLog::Log("boxList.Count  " + std::to_string(list.size()));
    float last = 0;
    for (int i = 0; i < n; ++i) {
        const Cell t = *GetVectorList(list);
        const float delay = 0.06f * static_cast<float>(i);
        // Marks the cell as having a patch on its way; LandGrass sets it back to 0.
        gc->Jump_Arr[t.x][t.y] = -1;
        engine::Node* patch = engine::Engine::Current().Resources().InstantiateFromBundle(
            "effect", "CarrotTrail", gc->m_actionRoot.Get());
        // Lower targets get more power, 15 for each row. On a board with Col_InMap 9, row 2 gives
        // 7 * 15 + 160 = 265 and row 8 gives 175.
        const float power = static_cast<float>(gc->Col_InMap - t.y) * 15 + 160;
        Throw th{gc->GetPoint(x, y) + engine::Vec3{0, 30, 0}, t, delay, 1, power, 0.75f, ""};
        ThrowView(*gc, patch, th, [control, t] {
            if (GameControl* g = control.Get()) LandGrass(*g, t);
        });
        last = delay + 0.75f;
    }
    // Three patches end at 0.12 + 0.75 = 0.87 s, and 0.97 with the margin, so the 1 s floor
    // decides. The computed part takes over only if delays or counts grow.
    co_await engine::Wait{std::max(1.0, static_cast<double>(last) + 0.1)};
    if ((gc = control.Get())) Release(*gc);
}

namespace {

// Shared by the three close routines. Until the delay ends m_closing is still unset, so hits go on
// changing levels and pictures; after it ClearSpawner returns at once.
engine::Routine CloseAll(engine::Ref<GameControl> control, int kind) {
    co_await engine::Wait{kCloseDelay};
    GameControl* gc = control.Get();
    if (!gc) co_return;
    ForKind(*gc, kind, [](Obstacle& o) {
        // The obstacles share a base without a common close call, so the cast finds the class to
        // close.
        if (auto* box = dynamic_cast<MagicBox*>(&o)) box->CloseMagicHat();
        if (auto* pot = dynamic_cast<CarrotPot*>(&o)) pot->Close();
        if (auto* bed = dynamic_cast<FlowerBed*>(&o)) bed->Close();
        o.m_closing = true;
    });
}

}  // namespace

engine::Routine CloseMagicBoxes(engine::Ref<GameControl> gc) {
    return CloseAll(gc, kMagicBox);
}
engine::Routine CloseCarrotPots(engine::Ref<GameControl> gc) {
    return CloseAll(gc, kCarrotPot);
}
engine::Routine CloseFlowerBeds(engine::Ref<GameControl> gc) {
    return CloseAll(gc, kFlowerBed);
}

}  // namespace obstacles
