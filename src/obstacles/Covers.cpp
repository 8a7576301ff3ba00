/*
 * Takes hits on three layers, each kept in its own board array: a flag per cell for rubber and
 * roofs, a Cage object with levels for cages. Rubber is drawn as one ground for the whole board,
 * so its redraw is a separate call, while each roof has its own view whose shape depends on its
 * four side neighbours.
 */
#include "obstacles/Covers.h"

#include "level/Cage.h"
#include "level/GameControl.h"
#include "level/MapGround.h"
#include "level/RoofItem.h"
#include "obstacles/CellEffects.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::GameControl;

constexpr int kRubberGoal = 14;
constexpr int kRoofGoal = 38;

// Cells off the board count as unroofed, so callers may ask about neighbours of an edge cell
// without a check.
bool Roofed(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && gc.Roof_Arr[x][y];
}

}  // namespace

void HitRubberCover(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    if (gc.Rubber_Arr[x][y]) {
        specials::CollectTarget(gc, x, y, kRubberGoal);
        gc.Rubber_Arr[x][y] = false;
        JamBgAction(gc, x, y);
    }
    gc.HitState_Arr[x][y] = GameControl::_Available_;
}

void RefreshJamGround(GameControl& gc) {
    level::MapGround* ground = gc.m_jamGround.Get();
    if (!ground) return;
    if (!ground->node().ActiveSelf()) ground->node().SetActive(true);
    ground->InitGrassData(gc.Row_InMap, gc.Col_InMap);
    ground->JihuoBorad(gc.Row_InMap, gc.Col_InMap, gc.Rubber_Arr);
}

void HitRoof(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    if (gc.Roof_Arr[x][y]) {
        // The flag goes before the neighbours redraw: they read Roof_Arr through Roofed and would
        // otherwise still join to this roof.
        gc.Roof_Arr[x][y] = false;
        specials::CollectTarget(gc, x, y, kRoofGoal);
        RoofAction(gc, x, y);
        if (engine::Node* view = gc.m_roofObjs[x][y].Get()) view->Destroy();
        gc.m_roofObjs[x][y] = {};
        RefreshRoofShape(gc, x + 1, y);
        RefreshRoofShape(gc, x - 1, y);
        RefreshRoofShape(gc, x, y + 1);
        RefreshRoofShape(gc, x, y - 1);
    }
    gc.HitState_Arr[x][y] = GameControl::_Available_;
}

void RefreshRoofShape(GameControl& gc, int x, int y) {
    if (!Roofed(gc, x, y)) return;
    engine::Node* view = gc.m_roofObjs[x][y].Get();
    level::RoofItem* roof = view ? view->GetComponent<level::RoofItem>() : nullptr;
    if (!roof) return;
    roof->Init(Roofed(gc, x, y + 1), Roofed(gc, x, y - 1), Roofed(gc, x + 1, y),
               Roofed(gc, x - 1, y));
}

void HitCage(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    level::Cage* cage = gc.Cage_Arr[x][y].Get();
    if (!cage) return;
    cage->m_level -= 1;
    // Uses up the mark that HitObstacleAt sets for an effect; the next hit has to set it again.
    cage->m_matching = false;
    ChainAction(gc, x, y);
    // A cage of level 2 drops to 1 and is redrawn by DoCage; the next hit brings it to 0 and
    // removes it.
    if (cage->m_level > 0) {
        cage->DoCage();
        return;
    }
    cage->node().Destroy();
    gc.Cage_Arr[x][y] = {};
}

void JamBgAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "YellowFloor", x, y);
}
void RoofAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "tile", x, y);
}
void ChainAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "Chain", x, y);
}

}  // namespace obstacles
