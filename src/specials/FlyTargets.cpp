/*
 * Finds the cells a propeller may aim at. InitFlyTarget first gives each cell a budget of the hits
 * it can still take; GetBlockerCells reads that budget, and GetGoalCells lists cells that serve
 * one goal type, following the drop path below walkers. Cells under a window are left out of the
 * budgets and the lists.
 */
#include "specials/FlyTargets.h"

#include "level/Cage.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"

namespace specials {

using level::GameControl;

namespace {

constexpr int kMagicBoxKind = 4;
constexpr int kMissileKind = 7;
constexpr int kBubbleGunKind = 13;

bool UnderWindow(const GameControl& gc, int x, int y) {
    return gc.Window_Arr[x][y] >= 1;
}

// A bubble gun's body segments (every type but its head) take no hits of their own.
bool IsBubbleGunBody(const level::Obstacle& o) {
    return !o.m_bigObj && o.m_kind == kBubbleGunKind && o.m_type > 1;
}

void Append(CellList& to, const CellList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The tests of GetBlockerCells in their order: a cell that fails one goes on to the next.
bool IsBlocker(const GameControl& gc, int x, int y) {
    // Apart from a cage, which counts at any budget, a cell with its budget used up is no longer a
    // blocker.
    const int budget = gc.FlyTarge_Arr[x][y];
    if (gc.Rubber_Arr[x][y] && budget >= 1) return true;
    if (gc.Roof_Arr[x][y] && budget >= 1) return true;
    if (gc.Cage_Arr[x][y]) return true;
    // An obstacle that is not closing decides for the whole cell while budget remains: a missile
    // or gun body gives false even when a floor lies below it.
    if (const level::Obstacle* o = gc.Obstacle_Arr[x][y].Get(); o && !o->m_closing && budget >= 1) {
        if (o->m_bigObj) return true;
        return o->m_kind != kMissileKind && !IsBubbleGunBody(*o);
    }
    if (const level::Element* p = gc.Element_Arr[x][y].Get();
        p && p->m_kind >= 1 && !p->m_closing && budget >= 1)
        return p->m_kind != level::ElementKind::bird;
    return gc.Floor_Arr[x][y] && budget >= 1;
}

}  // namespace

void InitFlyTarget(GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            // Reset first, so calling this again does not add up. A level 2 obstacle on a level 1
            // floor under a roof gives 2 + 1 + 1 = 4. Plain pieces and cages add nothing.
            int& budget = gc.FlyTarge_Arr[x][y];
            budget = 0;
            if (UnderWindow(gc, x, y)) continue;
            if (const level::Element* p = gc.Element_Arr[x][y].Get(); p && p->m_kind > 0)
                budget += p->m_level;
            if (const level::Obstacle* o = gc.Obstacle_Arr[x][y].Get(); o && !o->m_closing)
                budget += o->m_level;
            if (const level::Floor* f = gc.Floor_Arr[x][y].Get()) budget += f->m_level;
            if (gc.Rubber_Arr[x][y]) budget += 1;
            if (gc.Roof_Arr[x][y]) budget += 1;
        }
    }
}

// An unknown type gives an empty list. A cell can appear twice: two walkers in one column both add
// the same obstacle below them.
CellList GetGoalCells(GameControl& gc, int type) {
    CellList cells;
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (UnderWindow(gc, x, y)) continue;
            const level::Element* p = gc.Element_Arr[x][y].Get();
            const bool ordinary = gc.Board_Arr[x][y] == 0;
            const bool chick = p && p->m_kind == level::ElementKind::bird;
            if (type == 0) {
                // An ordinary cell counts even when it holds no piece, hence the null test on p in
                // the second half only.
                if (ordinary || (p && p->m_type == 0)) cells.push_back({x, y});
            } else if (type >= 1 && type <= 5) {
                if (p && p->m_type == type) cells.push_back({x, y});
            } else if (type == 17) {
                if (p && p->m_kind == level::ElementKind::egg) cells.push_back({x, y});
            } else if (type == 18 && chick) {
                if (gc.Cage_Arr[x][y]) {
                    // Asking for this goal has a side effect: each call uses up one of the caged
                    // cell's budget, so gc cannot be const.
                    gc.FlyTarge_Arr[x][y] -= 1;
                    cells.push_back({x, y});
                } else {
                    Append(cells, GetDropPathCells(gc, x, y));
                }
            } else if (type == 31 && chick) {
                if (!gc.Cage_Arr[x][y]) Append(cells, GetDropPathCells(gc, x, y));
            } else if (type == 42) {
                if (ordinary && !gc.GrassBg_Arr[x][y]) cells.push_back({x, y});
            }
        }
    }
    return cells;
}

// Looks down the column in two rounds. If any available obstacle blocks the way, only those
// obstacles are returned; a walker at y = 5 above one at y = 2 gives just (x, 2). Otherwise the
// second round returns the open cells it would fall through.
CellList GetDropPathCells(const GameControl& gc, int x, int y) {
    CellList cells;
    if (!gc.OnBoard(x, y)) return cells;
    for (int r = y - 1; r >= 0; --r) {
        // A window ends this round, whereas in the second it only rules out its own cell and the
        // search goes on below.
        if (gc.Board_Arr[x][r] < -1 || UnderWindow(gc, x, r)) break;
        if (gc.Obstacle_Arr[x][r] && gc.HitState_Arr[x][r] == GameControl::_Available_)
            cells.push_back({x, r});
    }
    if (!cells.empty()) return cells;
    for (int r = y - 1; r >= 0; --r) {
        const int code = gc.Board_Arr[x][r];
        if (code < -1) break;
        // A code of -1 is stepped over; anything lower ends the column.
        if (code == -1) continue;
        if (const level::Obstacle* o = gc.Obstacle_Arr[x][r].Get(); o && IsBubbleGunBody(*o))
            continue;
        if (const level::Element* p = gc.Element_Arr[x][r].Get();
            p && p->m_kind == level::ElementKind::bird)
            continue;
        if (code == 0 && gc.Fill_Arr[x][r] == 1 &&
            gc.HitState_Arr[x][r] == GameControl::_Available_ && gc.Window_Arr[x][r] == 0)
            cells.push_back({x, r});
    }
    return cells;
}

CellList GetBlockerCells(const GameControl& gc) {
    CellList cells;
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (!UnderWindow(gc, x, y) && gc.Board_Arr[x][y] >= 0 && IsBlocker(gc, x, y))
                cells.push_back({x, y});
    return cells;
}

// A box that is already closing does not count.
bool CheckMagicBoxInBroad(const GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (const level::Obstacle* o = gc.Obstacle_Arr[x][y].Get();
                o && o->m_kind == kMagicBoxKind && !o->m_closing)
                return true;
    return false;
}

}  // namespace specials
