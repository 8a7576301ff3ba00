/*
 * Clears a line of cells for a fired missile, one cell after another with waits between. Each of
 * the four starters builds its list of cells in visiting order and hands it to the one Sweep
 * coroutine, which runs MissileClear on them. Counters on the controller stay raised while the
 * sweep runs and come down before its closing DoClear. The missile keeps its grid cells until the
 * end.
 */
#include "obstacles/MissileClearing.h"

#include <vector>

#include "level/Cage.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/MissileObs.h"
#include "level/Obstacle.h"
#include "obstacles/BigClearing.h"
#include "obstacles/Covers.h"
#include "specials/ClearPass.h"
#include "specials/GoalCollection.h"
#include "specials/Grass.h"
#include "specials/KindClearing.h"

namespace obstacles {

namespace {

using level::Element;
using level::ElementKind;
using level::GameControl;

constexpr double kFirstWait = 0.18, kCellWait = 0.06;
constexpr int kMissile = 7, kRuler = 3, kSteelRuler = 8;

struct Cell {
    int x, y;
};

void ClearPiece(GameControl& gc, Element& piece, int x, int y) {
    // The upward sweep sets this flag to hold the piece, so it is released before the piece is
    // cleared.
    piece.m_jumping = false;
    if (piece.m_kind == ElementKind::special) {
        piece.m_matching = true;
        specials::DoSpecial(gc, x, y);
        piece.node().Destroy();
        gc.Element_Arr[x][y] = {};
    } else if (piece.m_kind > 0) {
        // Lowered to 1 so that the single ClearElement finishes the piece, whatever its level was.
        piece.m_level = 1;
        specials::ClearElement(gc, x, y);
    } else {
        const int colour = piece.m_type;
        specials::CollectTarget(gc, x, y, colour);
        specials::BoxAction(gc, x, y, colour);
        piece.node().Destroy();
        gc.Element_Arr[x][y] = {};
    }
}

void ClearObstacleHere(GameControl& gc, level::Obstacle& o, int x, int y) {
    if (o.m_bigObj) {
        engine::Ref<level::Obstacle> big(&o);
        // The count is fixed before the first hit, as a hit may lower m_level. The loop stops
        // early once the obstacle is destroyed or no longer holds this cell.
        for (int hits = o.m_level; hits > 0; --hits) {
            if (!big || gc.Obstacle_Arr[x][y].Get() != big.Get()) break;
            gc.ClearBigObstacle(x, y);
        }
        return;
    }
    // This also spares the firing missile, whose own cell lies on its path.
    if (o.m_kind == kMissile) return;
    // Rulers are flagged and keep their level; the other kinds drop to 1, so that one hit removes
    // a box or a stone.
    if (o.m_kind == kRuler || o.m_kind == kSteelRuler)
        o.m_matching = true;
    else
        o.m_level = 1;
    gc.ClearObstacle(x, y);
}

// The sweep over `cells`; the missile's own two cells are freed at its end.
engine::Routine Sweep(engine::Ref<GameControl> control, int mx, int my, std::vector<Cell> cells,
                      bool holdPath) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    engine::Ref<level::Obstacle> missile(gc->Obstacle_Arr[mx][my].Get());
    gc->m_pendingFills += 1;
    if (holdPath) gc->m_flyingCount += 1;
    co_await engine::Wait{kFirstWait};
    // The controller can go during a wait, so the pointer is fetched anew after each one.
    if (!(gc = control.Get())) co_return;
    if (holdPath)
        for (const Cell& c : cells)
            if (Element* p = gc->Element_Arr[c.x][c.y].Get()) p->m_jumping = true;
    for (const Cell& c : cells) {
        MissileClear(*gc, c.x, c.y);
        // The wait follows the last cell too: nine cells take 0.18 + 9 x 0.06 = 0.72 s.
        co_await engine::Wait{kCellWait};
        if (!(gc = control.Get())) co_return;
    }
    // Found by identity, so the missile's cells are freed whichever way it lies.
    for (int x = 0; x < gc->Row_InMap; ++x)
        for (int y = 0; y < gc->Col_InMap; ++y)
            if (missile && gc->Obstacle_Arr[x][y].Get() == missile.Get())
                gc->Obstacle_Arr[x][y] = {};
    if (holdPath) gc->m_flyingCount -= 1;
    gc->m_pendingFills -= 1;
    gc->DoClear(true);
}

}  // namespace

void MissileClear(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    if (level::Cage* cage = gc.Cage_Arr[x][y].Get()) {
        ChainAction(gc, x, y);
        cage->node().Destroy();
        gc.Cage_Arr[x][y] = {};
    }
    // A piece comes before an obstacle: the obstacle is hit only if the cell held no piece.
    if (Element* piece = gc.Element_Arr[x][y].Get())
        ClearPiece(gc, *piece, x, y);
    else if (level::Obstacle* o = gc.Obstacle_Arr[x][y].Get())
        ClearObstacleHere(gc, *o, x, y);
    if (level::Floor* floor = gc.Floor_Arr[x][y].Get()) {
        floor->m_level = 1;
        floor->m_matching = true;
        specials::HitFloor(gc, x, y);
    }
    if (gc.Roof_Arr[x][y]) gc.HitRoof(x, y);
    if (gc.Rubber_Arr[x][y]) {
        gc.HitRubberCover(x, y);
        gc.RefreshJamGround();
    }
}

engine::Routine MissileClearUp(engine::Ref<GameControl> gc, int x, int y) {
    std::vector<Cell> cells;
    for (int cy = y; gc && cy < gc->Col_InMap; ++cy)
        cells.push_back({x, cy});
    return Sweep(gc, x, y, std::move(cells), true);
}

engine::Routine MissileClearDown(engine::Ref<GameControl> gc, int x, int y) {
    std::vector<Cell> cells;
    // Starts at the top edge, not at the missile: with Col_InMap 9 it visits y 8 down to 0.
    // Without a controller the list is empty and Sweep returns at once.
    for (int cy = gc ? gc->Col_InMap - 1 : -1; cy >= 0; --cy)
        cells.push_back({x, cy});
    return Sweep(gc, x, y, std::move(cells), false);
}

engine::Routine MissileClearRight(engine::Ref<GameControl> gc, int x, int y) {
    std::vector<Cell> cells;
    for (int cx = gc ? gc->Row_InMap - 1 : -1; cx >= 0; --cx)
        cells.push_back({cx, y});
    return Sweep(gc, x, y, std::move(cells), false);
}

engine::Routine MissileClearLeft(engine::Ref<GameControl> gc, int x, int y) {
    std::vector<Cell> cells;
    for (int cx = x; gc && cx < gc->Row_InMap; ++cx)
        cells.push_back({cx, y});
    return Sweep(gc, x, y, std::move(cells), false);
}

}  // namespace obstacles
