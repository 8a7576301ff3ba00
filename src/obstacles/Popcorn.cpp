/*
 * Runs popcorn from machine to goal: a machine that loses its last level throws up to two bags, a
 * bag that loses its last level throws up to two items, and a cleared item is collected. A throw
 * picks a place, aims at its cells, sends a view flying under m_actionRoot and creates the real
 * obstacle in the landing callback. Both release routines keep m_pendingFills raised by one until
 * the last landing is over, then lower it and refill. Routines and callbacks hold a Ref to the
 * controller and look it up again after each wait, since it may be gone by then.
 */
#include "obstacles/Popcorn.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "obstacles/PopcornBag.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::Obstacle;

// Bag types double as the suffix of the template name, PopcornBag1 or PopcornBag2. kItem marks an
// item, so ClearPopcorn can tell it from a bag.
constexpr int kUpright = 1, kLying = 2, kItem = 3;
constexpr int kPopcornGoal = 40;
constexpr int kThrownColour = 5;
constexpr float kEffectSeconds = 2;

engine::Node* NewPrefab(const std::string& name, engine::Node* root) {
    if (!root) return nullptr;
    return engine::Engine::Current().Resources().InstantiateFromBundle("element_prefabs", name,
                                                                       root);
}

void LandSound() {
    core::AudioManager::Instance().PlaySound("m_jumpdown");
}

// Undoes the single increment made at the start of a release routine, so it must run once per
// routine. The count drops before the refill is asked for.
void Release(GameControl& gc) {
    gc.m_pendingFills -= 1;
    level::FillBox(gc);
}

// Throws one bag of the type from the machine's anchor; nothing when no place is free.
void JumpPopcornBag(GameControl& gc, int ax, int ay, int type) {
    Cells list = InitPopcornBagVec(gc, type);
    const std::optional<Cell> t = GetVectorList(list);
    if (!t) return;
    const Cell other = BagOtherCell(type, t->x, t->y);
    // Both cells stay aimed at during the flight; the callback hands the same two references back
    // to Unaim.
    engine::Ref<level::Element> aimed = Aim(gc, *t), aimed2 = Aim(gc, other);
    engine::Node* view = NewPrefab("PopcornBag" + std::to_string(type), gc.m_actionRoot.Get());
    engine::Ref<GameControl> control(&gc);
    const Throw th{gc.GetPoint(ax, ay) + engine::Vec3{0, 30, 0}, *t, 0, 1.2f, 300, 0.8f,
                   "CarrotTrail"};
    ThrowView(gc, view, th, [control, t = *t, other, type, aimed, aimed2] {
        GameControl* g = control.Get();
        if (!g) return;
        Unaim(*g, t, aimed);
        Unaim(*g, other, aimed2);
        ReplaceElement(*g, t.x, t.y);
        ReplaceElement(*g, other.x, other.y);
        CreatePopcornBag(*g, t.x, t.y, type);
        LandSound();
    });
}

}  // namespace

// For an upright bag at (3, 5) this is (3, 4), for a lying one (4, 5). The result may be off the
// board, so callers check it.
Cell BagOtherCell(int type, int x, int y) {
    return type == kLying ? Cell{x + 1, y} : Cell{x, y - 1};
}

bool IsFreeForBag(const GameControl& gc, int x, int y) {
    // Guards the array lookups below; the second cell of a bag may lie outside.
    if (!gc.OnBoard(x, y)) return false;
    if (gc.Rubber_Arr[x][y] || gc.Window_Arr[x][y] >= 1 || gc.Jump_Arr[x][y] != 0 ||
        gc.Roof_Arr[x][y] || gc.Board_Arr[x][y] != 0 || gc.Obstacle_Arr[x][y])
        return false;
    const level::Element* p = gc.Element_Arr[x][y].Get();
    // An empty cell is as good as one with a normal piece.
    return !p || p->m_kind == level::ElementKind::nomal;
}

Cells InitPopcornBagVec(const GameControl& gc, int type) {
    Cells list;
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            // The anchor is the upper cell, so an upright bag's lower cell is at y = 1 or higher.
            if (type == kUpright && y < 2) continue;
            const Cell other = BagOtherCell(type, x, y);
            if (IsFreeForBag(gc, x, y) && IsFreeForBag(gc, other.x, other.y)) list.push_back({x, y});
        }
    }
    return list;
}

Obstacle* CreatePopcornBag(GameControl& gc, int x, int y, int type) {
    const Cell other = BagOtherCell(type, x, y);
    if (!gc.OnBoard(x, y) || !gc.OnBoard(other.x, other.y)) return nullptr;
    engine::Node* view = NewPrefab("PopcornBag" + std::to_string(type), gc.m_elementRoot.Get());
    auto* bag = view ? view->GetOrAddComponent<PopcornBag>() : nullptr;
    if (!bag) return nullptr;
    view->localPosition = gc.GetPoint(x, y);
    bag->Init(x, y, type);
    // Both cells point at the same bag, and any piece still there is destroyed and its slot
    // emptied.
    for (const Cell c : {Cell{x, y}, other}) {
        if (level::Element* p = gc.Element_Arr[c.x][c.y].Get()) p->node().Destroy();
        gc.Element_Arr[c.x][c.y] = {};
        gc.Obstacle_Arr[c.x][c.y] = bag;
    }
    return bag;
}

// Leaves Element_Arr untouched, unlike the bag; the burst calls ReplaceElement on the cell
// beforehand.
Obstacle* CreatePopcornItem(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return nullptr;
    engine::Node* view = NewPrefab("PopcornItem", gc.m_elementRoot.Get());
    auto* item = view ? view->GetOrAddComponent<PopcornItem>() : nullptr;
    if (!item) return nullptr;
    view->localPosition = gc.GetPoint(x, y);
    item->Init(x, y, kItem);
    gc.Obstacle_Arr[x][y] = item;
    return item;
}

void PopcornAction(GameControl& gc, engine::Vec3 at) {
    specials::NewEffect(gc, "popcornMachine", at, kEffectSeconds);
}

void ClearPopcorn(GameControl& gc, Obstacle& o, int x, int y) {
    // A used-up obstacle ignores further hits, so it cannot burst or be collected twice.
    if (o.m_level < 1) return;
    o.m_level -= 1;
    o.SetLevel();
    // The anchor may differ from the hit cell (x, y): a hit on an upright bag's lower cell still
    // works from the upper one.
    const int bx = o.m_row, by = o.m_col;
    const bool bag = o.m_type == kUpright || o.m_type == kLying;
    const Cell other = BagOtherCell(o.m_type, bx, by);
    // Both cells of a bag take this one hit: the pass does not come back for the other.
    if (bag)
        for (const Cell c : {Cell{bx, by}, other})
            if (gc.OnBoard(c.x, c.y)) gc.HitState_Arr[c.x][c.y] = GameControl::_Available_;
    if (o.m_level > 0) return;
    o.node().Destroy();
    if (!bag) {
        specials::CollectTarget(gc, x, y, kPopcornGoal);
        gc.Obstacle_Arr[x][y] = {};
        return;
    }
    // A slot is emptied just when it still holds this bag, so an obstacle that has since taken the
    // cell is kept.
    for (const Cell c : {Cell{bx, by}, other})
        if (gc.OnBoard(c.x, c.y) && gc.Obstacle_Arr[c.x][c.y].Get() == &o)
            gc.Obstacle_Arr[c.x][c.y] = {};
    const engine::Vec3 between =
        o.m_type == kUpright ? engine::Vec3{0, -40, 0} : engine::Vec3{40, 0, 0};
    PopcornAction(gc, gc.GetPoint(bx, by) + between);
    engine::Engine::Current().scheduler.Start(&gc, PopcornBagBurst(&gc, bx, by));
}

engine::Routine PopcornBagBurst(engine::Ref<GameControl> control, int bx, int by) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    // The move waits for both items.
    gc->m_pendingFills += 1;
    co_await engine::Wait{0.1};
    if (!(gc = control.Get())) co_return;
    // The places are gathered once, after the first wait, and both throws draw from this list.
    Cells list = InitBoxListNotType(*gc, kThrownColour);
    const engine::Vec3 from = gc->GetPoint(bx, by) + engine::Vec3{0, 30, 0};
    for (int i = 0; i < 2; ++i) {
        if (!(gc = control.Get())) co_return;
        // A board with no place left keeps the items it could not throw.
        if (const std::optional<Cell> t = GetVectorList(list)) {
            engine::Ref<level::Element> aimed = Aim(*gc, *t);
            engine::Node* view = NewPrefab("PopcornItem", gc->m_actionRoot.Get());
            const Throw th{from, *t, 0, 1.2f, 300, 0.8f, "CarrotTrail"};
            ThrowView(*gc, view, th, [control, t = *t, aimed] {
                GameControl* g = control.Get();
                if (!g) return;
                Unaim(*g, t, aimed);
                ReplaceElement(*g, t.x, t.y);
                CreatePopcornItem(*g, t.x, t.y);
                LandSound();
            });
        }
        co_await engine::Wait{0.1};
    }
    // The second item lands 0.8 s after it left.
    co_await engine::Wait{0.8};
    if ((gc = control.Get())) Release(*gc);
}

void ClearPopcornMachine(GameControl& gc, Obstacle& o, int /*x*/, int /*y*/) {
    // The block is 2 x 2 with its anchor at the top left: for (3, 5) it is (3, 4) to (4, 5). Hit
    // marks are cleared before the level check, so they go even when the machine is already used
    // up.
    const int ax = o.m_row, ay = o.m_col;
    // One hit a pass: every cell of the block is done with.
    for (int cx = ax; cx <= ax + 1; ++cx)
        for (int cy = ay - 1; cy <= ay; ++cy)
            if (gc.OnBoard(cx, cy)) gc.HitState_Arr[cx][cy] = GameControl::_Available_;
    if (o.m_level < 1) return;
    o.m_level -= 1;
    o.SetLevel();
    if (o.m_level > 0) return;
    o.node().Destroy();
    PopcornAction(gc, gc.GetPoint(ax, ay) + engine::Vec3{40, -40, 0});
    for (int cx = ax; cx <= ax + 1; ++cx)
        for (int cy = ay - 1; cy <= ay; ++cy)
            if (gc.OnBoard(cx, cy) && gc.Obstacle_Arr[cx][cy].Get() == &o)
                gc.Obstacle_Arr[cx][cy] = {};
    engine::Engine::Current().scheduler.Start(&gc, PopcornMachineRelease(&gc, ax, ay));
}

engine::Routine PopcornMachineRelease(engine::Ref<GameControl> control, int ax, int ay) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    gc->m_pendingFills += 1;
    co_await engine::Wait{0.1};
    for (int i = 0; i < 2; ++i) {
        if (!(gc = control.Get())) co_return;
        // Drawn anew for each bag, so the two may share a type or differ.
        const int type = engine::Engine::Current().random.Range(0, 2) == 1 ? kLying : kUpright;
        JumpPopcornBag(*gc, ax, ay, type);
        // The throws leave 0.1 s and 0.2 s after the start and fly for 0.8 s. Waiting 1.0 s after
        // the second puts the refill at about 1.2 s, past its landing at 1.0 s; shortening this
        // wait below the flight time would refill too early.
        co_await engine::Wait{i == 0 ? 0.1 : 1.0};
    }
    if ((gc = control.Get())) Release(*gc);
}

}  // namespace obstacles
