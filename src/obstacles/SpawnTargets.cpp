/*
 * Picks cells for thrown things, flies views to them and changes what lies there. A caller builds
 * a list of candidate cells, draws from it with GetVectorList, marks each target with Aim and
 * starts ThrowView, whose landing callback is the place to call Unaim and put the new thing down.
 * Jump_Arr is the shared state: while a cell is marked there, both list builders leave it out, so
 * flights started later go elsewhere.
 */
#include "obstacles/SpawnTargets.h"

#include <algorithm>
#include <utility>

#include "core/AutoDestroy.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::Element;
using level::ElementKind;
using level::GameControl;

constexpr int kCarrotGoal = 35, kClawGoal = 10;
constexpr int kToaster = 1, kMagicBox = 4, kCarrotPot = 9;
constexpr float kTrailSeconds = 2;

bool FreeCell(const GameControl& gc, int x, int y) {
    return !gc.Rubber_Arr[x][y] && gc.Window_Arr[x][y] <= 0 && gc.Jump_Arr[x][y] <= 0 &&
           !gc.Roof_Arr[x][y];
}

// A board value of 0 is an ordinary cell; other values fail here even when nothing lies on the
// cell.
bool EmptyOrdinary(const GameControl& gc, int x, int y) {
    return gc.Board_Arr[x][y] == 0 && !gc.Element_Arr[x][y] && !gc.Obstacle_Arr[x][y];
}

}  // namespace

// The list is a snapshot: it must be built after earlier flights were aimed, or their cells are
// still in it.
Cells InitBoxListNotType(const GameControl& gc, int colour) {
    Cells list;
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (!FreeCell(gc, x, y)) continue;
            const Element* p = gc.Element_Arr[x][y].Get();
            // Pieces that are combining or already jumping are left out, as a landing would
            // destroy them in the middle of that.
            const bool piece = p && p->m_kind == ElementKind::nomal && !p->m_combining &&
                               !p->m_jumping && p->m_type != colour &&
                               !gc.Obstacle_Arr[x][y] && gc.Board_Arr[x][y] >= 0;
            if (piece || EmptyOrdinary(gc, x, y)) list.push_back({x, y});
        }
    }
    if (list.size() >= 3) return list;
    // Too few: any plain piece or empty cell will do, but never one a flight already aims at
    // (two landings on one cell would leave the first one's piece behind unseen).
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            // This pass is looser: colour, rubber, roof and combining no longer rule a cell out,
            // while closed windows, flights and obstacles still do.
            if (gc.Window_Arr[x][y] > 0 || gc.Jump_Arr[x][y] != 0 || gc.Board_Arr[x][y] < 0)
                continue;
            const Element* p = gc.Element_Arr[x][y].Get();
            const bool piece = p && p->m_kind == ElementKind::nomal && !p->m_jumping &&
                               !gc.Obstacle_Arr[x][y];
            if (!piece && !EmptyOrdinary(gc, x, y)) continue;
            // The cells of the first pass qualify here again, and a second entry would let two
            // draws return the same cell.
            if (std::find(list.begin(), list.end(), Cell{x, y}) == list.end())
                list.push_back({x, y});
        }
    }
    return list;
}

Cells InitGrassVec(const GameControl& gc) {
    Cells list;
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (!gc.Rubber_Arr[x][y] && gc.Window_Arr[x][y] < 1 && gc.Jump_Arr[x][y] == 0 &&
                gc.Board_Arr[x][y] == 0 && !gc.Obstacle_Arr[x][y] && !gc.Floor_Arr[x][y])
                list.push_back({x, y});
    return list;
}

std::optional<Cell> GetVectorList(Cells& list) {
    if (list.empty()) return std::nullopt;
    const int i = engine::Engine::Current().random.Range(0, static_cast<int>(list.size()));
    const Cell c = list[static_cast<size_t>(i)];
    // Removing the drawn cell keeps later draws from the same list on different cells.
    list.erase(list.begin() + i);
    return c;
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. Two
// cells with 5 wanted give 2; a wanted count of -1 gives 0.
int Draws(const Cells& list, int wanted) {
    return std::clamp(static_cast<int>(list.size()), 0, std::max(wanted, 0));
}

// Pieces of other kinds or types are destroyed without counting for a goal.
void ReplaceElement(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    Element* p = gc.Element_Arr[x][y].Get();
    if (!p) return;
    if (p->m_kind == ElementKind::nomal)
        specials::CollectTarget(gc, x, y, p->m_type);
    else if (p->m_kind == ElementKind::vase && p->m_type == 2)
        specials::CollectTarget(gc, x, y, kCarrotGoal);
    else if (p->m_kind == ElementKind::egg && p->m_type == 10)
        specials::CollectTarget(gc, x, y, kClawGoal);
    p->node().Destroy();
    // The entry is emptied here as well, so the cell reads as empty until the caller enters
    // something new.
    gc.Element_Arr[x][y] = {};
}

// This overwrites the grid entry without removing a piece already there, so ReplaceElement has to
// run first on an occupied cell.
Element* CreateCarrotAt(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return nullptr;
    Element* carrot = gc.NewPieceView(x, y);
    if (!carrot) return nullptr;
    carrot->InitCarrot(x, y, 2);
    gc.Element_Arr[x][y] = carrot;
    return carrot;
}

void GrowGrassAt(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y) || gc.Board_Arr[x][y] != 0) return;
    // Kind numbers of big and small obstacles overlap: without the m_bigObj test a refrigerator,
    // big kind 1, would pass for a toaster.
    if (const level::Obstacle* o = gc.Obstacle_Arr[x][y].Get();
        o && !o->m_bigObj && (o->m_kind == kToaster || o->m_kind == kMagicBox ||
                              o->m_kind == kCarrotPot))
        return;
    level::Floor* floor = gc.Floor_Arr[x][y].Get();
    // A floor already on the cell is reused and set to grass; a new view is made only where there
    // is none.
    if (!floor && gc.m_floorRoot && !gc.m_floor.empty()) {
        if (engine::Node* view =
                engine::Engine::Current().Resources().Instantiate(gc.m_floor, gc.m_floorRoot.Get())) {
            view->localPosition = gc.GetPoint(x, y);
            floor = view->GetOrAddComponent<level::Floor>();
            gc.Floor_Arr[x][y] = floor;
        }
    }
    if (!floor) return;
    floor->InitGrass(2);
    floor->ShowGrass();
}

// The cell must be on the board, as it is not checked here. The mark is 1 and not a count, so with
// two flights to one cell the first landing would clear it for both.
engine::Ref<Element> Aim(GameControl& gc, const Cell& t) {
    engine::Ref<Element> aimed(gc.Element_Arr[t.x][t.y].Get());
    if (Element* p = aimed.Get()) p->m_jumping = true;
    gc.Jump_Arr[t.x][t.y] = 1;
    return aimed;
}

// The flag is cleared through the handle and not the grid, so it reaches the piece that was aimed
// at even if the cell holds another by now, and does nothing if that piece is gone.
void Unaim(GameControl& gc, const Cell& t, const engine::Ref<Element>& aimed) {
    if (Element* p = aimed.Get()) p->m_jumping = false;
    gc.Jump_Arr[t.x][t.y] = 0;
}

void ThrowView(GameControl& gc, engine::Node* view, const Throw& t, std::function<void()> land) {
    if (!view) {
        // Without a view the landing still has to come at the same moment, 0.8 s after the delay
        // by default, since callers rely on it to finish their work.
        engine::Engine::Current().scheduler.After(&gc, t.delay + t.seconds,
                                                  [land = std::move(land)] { land(); });
        return;
    }
    using namespace engine::tween;
    view->localPosition = t.from;
    // Starting at scale 0 keeps a delayed view unseen until its growth begins.
    view->localScale = engine::Vec3{};
    view->SetAsLastSibling();
    engine::NodeRef trail;
    if (!t.trail.empty()) {
        trail = engine::Engine::Current().Resources().InstantiateFromBundle("effect", t.trail, view);
        if (trail) trail->AddComponent<core::AutoDestroy>()->time = kTrailSeconds;
    }
    engine::NodeRef self(view), actions(gc.m_actionRoot.Get());
    const engine::Vec3 to = gc.GetPoint(t.to.x, t.to.y);
    // Linked to the controller: the landing runs even if the flying view went on the way.
    NewSequence(&gc)
        .Insert(t.delay, Scale(view, t.grow, 0.2f))
        .Insert(t.delay + 0.7f, Scale(view, 1, 0.3f))
        .Insert(t.delay, LocalJump(view, to, t.power, 1, t.seconds).SetEase(engine::Ease::InSine))
        .InsertCallback(t.delay + t.seconds, [self, trail, actions, land = std::move(land)] {
            // Destroying the view would take its child trail along, so the trail first moves to
            // the action root, with its world position put back after the change of parent.
            if (trail && actions) {
                const engine::Vec3 at = trail->WorldPosition();
                trail->SetParent(actions.Get());
                trail->SetWorldPosition(at);
            }
            if (self) self->Destroy();
            land();
        });
}

}  // namespace obstacles
