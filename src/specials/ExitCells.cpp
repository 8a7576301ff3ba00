/*
 * Scans the exit cells and takes off the board the walkers and jelly ducks that may leave. Each
 * collected piece is handed to its goal and its cells are emptied and set to fill; after the whole
 * scan one fill runs for all of them.
 */
#include "specials/ExitCells.h"

#include "core/AudioManager.h"
#include "level/Cage.h"
#include "level/ChickElement.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/MonsterElment.h"
#include "specials/GoalCollection.h"

namespace specials {

using level::Element;
using level::ElementKind;
using level::GameControl;

namespace {

constexpr int kChickGoal = 18, kMonsterGoal = 31, kDuckGoal = 46;

// The walker flies off from above the goal bar's layer; a goal that takes it owns its view.
void CollectWalker(GameControl& gc, Element& piece, int x, int y) {
    engine::Node* view = piece.GetNode();
    if (engine::Node* root = gc.m_targetRoot.Get()) {
        // Read before the change of parent and restored after it, so the view does not jump on
        // screen.
        const engine::Vec3 world = view->WorldPosition();
        view->SetParent(root);
        view->SetWorldPosition(world);
    }
    const bool chick = piece.m_type == 1;
    if (auto* c = dynamic_cast<level::ChickElement*>(&piece)) c->SetFly();
    if (auto* m = dynamic_cast<level::MonsterElment*>(&piece)) m->SetFly();
    if (chick) core::AudioManager::Instance().PlaySound("match_chick");
    // If no goal accepts the view, nobody else owns it, so it is destroyed here.
    if (!CollectTarget(gc, x, y, chick ? kChickGoal : kMonsterGoal, view)) view->Destroy();
    // One fewer on the board and one fewer still to bring: the spawner then never makes more
    // walkers than the goal asks for.
    gc.m_chickOnBoard -= 1;
    // Kept from dropping below zero.
    if (gc.m_chickLeft > 0) gc.m_chickLeft -= 1;
    gc.Element_Arr[x][y] = {};
    gc.Fill_Arr[x][y] = 1;
}

void CollectDuck(GameControl& gc, Element& duck) {
    const int x = duck.m_row, y = duck.m_col;
    // A duck covers two by two cells, with its own position at the upper left: at (3, 5) it also
    // holds (4, 5), (3, 4) and (4, 4). Only cells that still point to this duck are emptied. The
    // scan in DoDuck therefore does not meet it again and counts it once.
    for (int cx : {x, x + 1})
        for (int cy : {y, y - 1})
            if (gc.OnBoard(cx, cy) && gc.Element_Arr[cx][cy].Get() == &duck) {
                gc.Element_Arr[cx][cy] = {};
                gc.Fill_Arr[cx][cy] = 1;
            }
    duck.node().Destroy();
    CollectTarget(gc, x, y, kDuckGoal);
}

}  // namespace

bool DoDuck(GameControl& gc) {
    bool collected = false;
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            if (gc.NutEnd_Arr[x][y] != 1 || gc.Cage_Arr[x][y] || gc.Rubber_Arr[x][y]) continue;
            Element* piece = gc.Element_Arr[x][y].Get();
            if (!piece) continue;
            const bool walker =
                piece->m_kind == ElementKind::bird && (piece->m_type == 1 || piece->m_type == 2);
            // A walker that is still falling stays, and is collected by a later call once it has
            // landed.
            if (walker && !piece->m_falling) {
                CollectWalker(gc, *piece, x, y);
                collected = true;
            } else if (piece->m_kind == ElementKind::jellyDuck && piece->m_level < 1) {
                CollectDuck(gc, *piece);
                collected = true;
            }
        }
    }
    if (collected) level::FillBoxCallback(gc);
    return collected;
}

}  // namespace specials
