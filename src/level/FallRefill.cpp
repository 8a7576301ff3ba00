#include "level/FallRefill.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/MatchFinding.h"
#include "level/Obstacle.h"
#include "level/PieceSpawner.h"
#include "level/Shuffle.h"
#include "level/SpecialServices.h"

namespace level {

namespace {

bool IsBig(const Element* p) {
    return p && p->m_kind > 10000;
}

// The cell takes part in the fall: ordinary, no obstacle, cage or curtain window; with
// `jumps`, also no jumping piece on its way in.
bool OpenForFall(const GameControl& gc, int x, int y, bool jumps) {
    return gc.Board_Arr[x][y] == kCellOrdinary && !gc.Obstacle_Arr[x][y] &&
           gc.Window_Arr[x][y] == 0 && !gc.Cage_Arr[x][y] && (!jumps || gc.Jump_Arr[x][y] <= 0);
}

bool IsEmptyPlainCell(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && gc.Board_Arr[x][y] == kCellOrdinary && !gc.Obstacle_Arr[x][y] &&
           !gc.Element_Arr[x][y];
}

bool IsBlockerCell(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) &&
           (gc.Board_Arr[x][y] == kCellClosed || gc.Obstacle_Arr[x][y] ||
            gc.Window_Arr[x][y] >= 1 || gc.Cage_Arr[x][y] || IsBig(gc.Element_Arr[x][y].Get()));
}

// Column x gets no supply from above at row y: walking up from y itself, a closed cell, an
// obstacle, a window, a cage or a big piece comes before a spawn point or the top.
bool IsColumnBlockedAbove(const GameControl& gc, int x, int y) {
    for (int r = y; r < gc.Col_InMap; ++r) {
        if (gc.Board_Arr[x][r] == kCellSpawn) return false;
        if (IsBlockerCell(gc, x, r)) return true;
    }
    return false;
}

// Walking up column x from row y, a big piece comes before anything that stops the walk.
bool HasBigPieceAbove(const GameControl& gc, int x, int y) {
    for (int r = y; r < gc.Col_InMap; ++r) {
        if (IsBig(gc.Element_Arr[x][r].Get())) return true;
        const int code = gc.Board_Arr[x][r];
        if (code == kCellClosed || code == kCellSpawn || gc.Obstacle_Arr[x][r] ||
            gc.Window_Arr[x][r] > 0 || gc.Cage_Arr[x][r])
            return false;
    }
    return false;
}

// (x, y) is the lower-left cell of the big piece p, which holds all four of its cells.
bool IsLowerLeftOf(const GameControl& gc, const Element* p, int x, int y) {
    if (!gc.OnBoard(x + 1, y + 1)) return false;
    return gc.Element_Arr[x + 1][y].Get() == p && gc.Element_Arr[x][y + 1].Get() == p &&
           gc.Element_Arr[x + 1][y + 1].Get() == p;
}

// A big piece may land on the cell.
bool TakesBigPiece(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && gc.Board_Arr[x][y] == kCellOrdinary && !gc.Element_Arr[x][y] &&
           !gc.Obstacle_Arr[x][y] && !gc.Cage_Arr[x][y] && gc.Window_Arr[x][y] == 0;
}

void MovePieceTo(GameControl& gc, int toX, int toY, int fromX, int fromY) {
    Element* p = gc.Element_Arr[fromX][fromY].Get();
    gc.Element_Arr[toX][toY] = p;
    gc.Element_Arr[fromX][fromY] = {};
    p->m_row = toX;
    p->m_col = toY;
    // A piece that starts moving late in the fill starts its animation late.
    if (p->arrayOfPoint.empty() && gc.m_dropPasses >= 3)
        p->arrayOfPoint.insert(p->arrayOfPoint.end(), gc.m_dropPasses - 2, engine::Vec2{});
    p->arrayOfPoint.push_back({static_cast<float>(toX - fromX), static_cast<float>(toY - fromY)});
}

bool TrySpawnAt(GameControl& gc, int x, int y) {
    if (y == gc.Col_InMap - 1 || gc.Board_Arr[x][y + 1] == kCellSpawn) SpawnNewElement(gc, x, y);
    return static_cast<bool>(gc.Element_Arr[x][y]);
}

bool DropPiece(GameControl& gc, int x, int y, bool move) {
    if (y >= 1 && gc.Jump_Arr[x][y - 1] == 1) return false;
    // b: the first row below that is not a gap; -1 when the gaps reach past row 0.
    int b = y - 1;
    while (b >= 0 && gc.Board_Arr[x][b] == kCellGap)
        --b;
    if (b >= 0 && gc.Board_Arr[x][b] == kCellOrdinary && !gc.Element_Arr[x][b] &&
        !gc.Obstacle_Arr[x][b] && gc.Window_Arr[x][b] == 0) {
        if (move) MovePieceTo(gc, x, b, x, y);
        return true;
    }
    // Slides only past a blocking cell right below; item pieces never slide.
    if (b < 0 || y - b > 1) return false;
    const Element* p = gc.Element_Arr[x][y].Get();
    if (p->m_kind > 0) return false;
    for (int side : {-1, 1}) {
        const int c = x + side;
        // The cheap test of the cell it would slide into first: on a full board it fails.
        if (!gc.OnBoard(c, y) || gc.Board_Arr[c][y - 1] != kCellOrdinary ||
            gc.Element_Arr[c][y - 1] || gc.Obstacle_Arr[c][y - 1])
            continue;
        if (!IsColumnBlockedAbove(gc, c, y)) continue;
        if (!IsEmptyPlainCell(gc, c, y) && !IsBlockerCell(gc, c, y)) continue;
        // Left free for the big piece above that can fall into it.
        const int far = x + 2 * side;
        if (HasBigPieceAbove(gc, c, y) && gc.OnBoard(far, y - 1) && !gc.Element_Arr[far][y - 1] &&
            !gc.Obstacle_Arr[far][y - 1])
            continue;
        if (move) MovePieceTo(gc, c, y - 1, x, y);
        return true;
    }
    return false;
}

// The big piece whose lower-left cell is (x, y) falls one row, or across a gap so that its top
// row lands on the first real row below the gap. Both rows it lands on must take it.
bool DropBigPiece(GameControl& gc, int x, int y, bool move) {
    if (y == 0) return false;
    int r = y - 1;
    while (r >= 0 && gc.Board_Arr[x][r] == kCellGap && gc.Board_Arr[x + 1][r] == kCellGap)
        --r;
    if (r < 0) return false;
    const bool crossesGap = r != y - 1;
    const int t = crossesGap ? r - 1 : y - 1;
    if (t < 0) return false;
    for (int row = t; row <= t + 1; ++row) {
        if (row >= y) continue;  // its own bottom row, when it falls one row
        if (!TakesBigPiece(gc, x, row) || !TakesBigPiece(gc, x + 1, row)) return false;
    }
    if (!move) return true;
    Element* p = gc.Element_Arr[x][y].Get();
    p->m_row = x;
    p->m_col = t + 1;
    p->arrayOfPoint.push_back({0, static_cast<float>(t - y)});
    for (int row = crossesGap ? y : y + 1; row <= y + 1; ++row)
        gc.Element_Arr[x][row] = gc.Element_Arr[x + 1][row] = {};
    for (int row = t; row <= t + 1; ++row)
        gc.Element_Arr[x][row] = gc.Element_Arr[x + 1][row] = p;
    return true;
}

// Spawns into an empty spawn cell, then lets the cell's piece fall; without `move` it only
// tests (a spawn still happens, and the new piece stays where it was spawned).
bool DropCell(GameControl& gc, int x, int y, bool move) {
    if (!gc.Element_Arr[x][y]) {
        if (!TrySpawnAt(gc, x, y)) return false;
        if (!move) return true;
    }
    Element* p = gc.Element_Arr[x][y].Get();
    if (y >= 1 && p->m_kind >= 10001 && IsLowerLeftOf(gc, p, x, y))
        return DropBigPiece(gc, x, y, move);
    if (p->m_jumping || p->m_kind >= 10000) return false;
    return DropPiece(gc, x, y, move);
}

}  // namespace

void FillBox(GameControl& gc) {
    gc.m_columnSpawnCounts.fill(0);
    gc.m_dropPasses = 0;
    DropAll(gc);
    const float t = GetLongestFall(gc);
    gc.m_pendingFills += 1;
    // A sequence, not a timer: it advances with the path animations started just now, so
    // every piece has landed when the settle step runs.
    engine::Ref<GameControl> control(&gc);
    engine::tween::NewSequence(&gc).AppendInterval(t).AppendCallback([control] {
        if (control) AfterFall(*control);
    });
}

void FillBoxCallback(GameControl& gc) {
    engine::Ref<GameControl> control(&gc);
    engine::Engine::Current().scheduler.After(&gc, 0.2, [control] {
        if (control) FillBox(*control);
    });
}

bool DropAll(GameControl& gc) {
    bool first = false;
    for (bool moved = true; moved;) {
        moved = false;
        for (int y = 0; y < gc.Col_InMap; ++y)
            for (int x = 0; x < gc.Row_InMap; ++x)
                if (OpenForFall(gc, x, y, true) && DropCell(gc, x, y, true)) moved = true;
        if (gc.m_dropPasses++ == 0) first = moved;
    }
    return first;
}

float GetLongestFall(GameControl& gc) {
    float longest = 0;
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (Element* p = gc.Element_Arr[x][y].Get()) longest = std::max(longest, p->Move());
    return longest;
}

void AfterFall(GameControl& gc) {
    using Hold = GameControl::TouchHold;
    gc.m_pendingFills -= 1;
    if (FindBoardMatches(gc, false)) {
        gc.DoDuck();
        gc.FireNextHarvestSpecial();
        FindBoardMatches(gc, true);
        gc.MatchObstacle();
        gc.m_comboCount += 1;
        gc.DoClear(true);
        return;
    }
    if (HasCellToFill(gc)) {
        FillBox(gc);
        return;
    }
    if (gc.DoDuck()) return;
    if (gc.m_flyingCount != 0 || gc.m_pendingFills != 0 || gc.m_holdSettle) {
        gc.ReleaseTouch(Hold::EarlyLevel);
        // A combination that handed touch back before the swap took its hold (a propeller
        // carrying a rocket, two rockets) would keep it past this pass, and a propeller
        // landing later refills only while touch is on.
        if (!gc.m_holdSettle) gc.ReleaseTouch(Hold::Combination);
        gc.m_comboCount = 0;
        return;
    }
    // The recount may find nothing left to bring in; the move then ends as usual.
    if (gc.bringCount >= 1 && gc.Specials().HasRoomForBringIns(gc) && gc.bringCount >= 1 &&
        !gc.m_isWin) {
        gc.Specials().BringInBoosters(gc);
        gc.m_comboCount = 0;
        return;
    }
    SettleStillBoard(gc);
}

void SettleStillBoard(GameControl& gc) {
    using Hold = GameControl::TouchHold;
    // The move's own reasons to keep touch off are over, also when the move ends the level or
    // the bring-ins still wait for room. The harvest's direct clears (a propeller's landing)
    // fall only while touch is on, and a continue hands back only the end of the level's own
    // hold.
    gc.ReleaseTouch(Hold::EarlyLevel);
    gc.ReleaseTouch(Hold::Combination);
    gc.ReleaseTouch(Hold::BringIns);
    if (!gc.m_levelWon && NeedsShuffle(gc)) {
        gc.ExchangeBox();
        return;
    }
    if (gc.CheckGameOver()) return;
    gc.ShowGuide();
    gc.m_boardBusy = false;
    gc.ShowTipTime = 0;
    gc.m_comboCount = 0;
}

bool HasCellToFill(GameControl& gc) {
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (OpenForFall(gc, x, y, false) && DropCell(gc, x, y, false)) return true;
    return false;
}

void ReleaseWindowCells(GameControl& gc, int key) {
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (gc.Window_Arr[x][y] == key) gc.Window_Arr[x][y] = 0;
    if (HasCellToFill(gc)) FillBox(gc);
}

void ResetFillFlags(GameControl& gc) {
    FillGrid(gc.Fill_Arr, 1);
}

}  // namespace level
