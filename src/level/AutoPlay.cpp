#include "level/AutoPlay.h"

#include <algorithm>

#include "level/Cage.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/MatchFinding.h"
#include "level/Obstacle.h"
#include "level/PossibleMoves.h"
#include "level/TouchSwap.h"
#include "level/Tutorial.h"

namespace level {

namespace {

constexpr int kCleared = GameControl::_Prepare_To_Clear_;

bool IsBig(const Element* p) {
    return p && p->m_kind > 10000;
}

int& Mark(GameControl& gc, int x, int y) {
    return gc.AutoMark_Arr[x][y];
}

// Marks the cells of the one-colour run through (x, y) along (dx, dy), the cell itself left
// as it is; the walk of CountRunX and CountRunY. Returns the run's length.
int MarkRun(GameControl& gc, int x, int y, int dx, int dy) {
    const Element* centre = gc.Element_Arr[x][y].Get();
    if (!centre) return 0;
    int count = 1;
    for (int side : {-1, 1}) {
        for (int k = 1;; ++k) {
            const int cx = x + side * k * dx, cy = y + side * k * dy;
            if (!IsFreePieceOfColor(gc, cx, cy, centre->m_type, centre->m_kind)) break;
            Mark(gc, cx, cy) = kCleared;
            ++count;
        }
    }
    return count;
}

// The square CheckSquare finds, its three other cells marked.
void MarkSquare(GameControl& gc, int x, int y) {
    const Element* centre = gc.Element_Arr[x][y].Get();
    auto free = [&](int cx, int cy) {
        return IsFreePieceOfColor(gc, cx, cy, centre->m_type, centre->m_kind);
    };
    for (int dy : {-1, 1}) {
        if (!free(x, y + dy)) continue;
        for (int dx : {-1, 1}) {
            if (!free(x + dx, y) || !free(x + dx, y + dy)) continue;
            Mark(gc, x, y + dy) = Mark(gc, x + dx, y) = Mark(gc, x + dx, y + dy) = kCleared;
            return;
        }
    }
}

// The match check of MatchFinding writing marks instead of marking pieces.
bool AutoMarkMatch(GameControl& gc, int x, int y) {
    if (!gc.Element_Arr[x][y]) return false;
    const int a = CountRunX(gc, x, y, false, false);
    const int b = CountRunY(gc, x, y, false, false);
    const bool square = CheckSquare(gc, x, y, false);
    if (a <= 2 && b <= 2 && !square) return false;
    if (a >= 3) MarkRun(gc, x, y, 1, 0);
    if (b >= 3) MarkRun(gc, x, y, 0, 1);
    if (square) MarkSquare(gc, x, y);
    int mark = kCleared;
    if (a >= 5)
        mark = GameControl::__Create_Color_Row_Clear_;
    else if (b >= 5)
        mark = GameControl::__Create_Color_Col_Clear_;
    else if (a >= 3 && b >= 3)
        mark = GameControl::__Create_Area_Clear_;
    else if (a >= 4)
        mark = GameControl::__Create_Row_Clear_;
    else if (b >= 4)
        mark = GameControl::__Create_Col_Clear_;
    else if (square)
        mark = GameControl::__Create_Fly_Clear;
    Mark(gc, x, y) = mark;
    return true;
}

// Whether the side hit of a match of `colour` next to it reaches a big obstacle of this kind.
bool BigObstacleTakesHit(Obstacle& o, int colour) {
    switch (o.m_kind) {
        case 1:
        case 4:
        case 6:
            return o.MatchObs(colour);
        case 3:
            return false;
        case 7:
            return o.m_level < 7;
        case 11:
            return o.m_level != 4;
        default:
            return true;
    }
}

bool SmallObstacleTakesHit(Obstacle& o, int colour) {
    switch (o.m_kind) {
        case 0:
            return o.MatchObs(colour);
        case 2:
        case 7:
        case 8:
        case 12:
            return false;
        default:
            return true;
    }
}

bool PieceTakesHit(const Element& p) {
    if (p.m_kind <= 0 || p.m_kind == ElementKind::bird || p.m_kind == ElementKind::pig)
        return false;
    return !(p.m_kind == ElementKind::rock && p.m_level == 2);
}

// The estimate of a match's side hit on (x, y).
void AutoMarkHit(GameControl& gc, int x, int y, int colour) {
    if (!gc.OnBoard(x, y) || gc.Window_Arr[x][y] > 0 || gc.Board_Arr[x][y] < 0) return;
    if (gc.Rubber_Arr[x][y]) {
        Mark(gc, x, y) = kCleared;
        return;
    }
    if (gc.Roof_Arr[x][y] || gc.Cage_Arr[x][y]) return;
    if (Obstacle* o = gc.Obstacle_Arr[x][y].Get()) {
        if (o->m_bigObj ? BigObstacleTakesHit(*o, colour) : SmallObstacleTakesHit(*o, colour))
            Mark(gc, x, y) = kCleared;
        return;
    }
    if (const Element* p = gc.Element_Arr[x][y].Get(); p && PieceTakesHit(*p))
        Mark(gc, x, y) = kCleared;
}

// Scans in board order; cells marked during a scan are seen when the scan reaches them.
template <class Fn>
void ForMarkedCells(GameControl& gc, Fn fn) {
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (Mark(gc, x, y) > 2) fn(x, y);
}

void AutoMarkHits(GameControl& gc) {
    ForMarkedCells(gc, [&](int x, int y) {
        const Element* p = gc.Element_Arr[x][y].Get();
        if (!p || p->m_kind != ElementKind::nomal || gc.Cage_Arr[x][y]) return;
        const int colour = p->m_type;
        AutoMarkHit(gc, x + 1, y, colour);
        AutoMarkHit(gc, x - 1, y, colour);
        AutoMarkHit(gc, x, y - 1, colour);
        AutoMarkHit(gc, x, y + 1, colour);
    });
}

void MarkIfOnBoard(GameControl& gc, int x, int y) {
    if (gc.OnBoard(x, y)) Mark(gc, x, y) = kCleared;
}

// The blast of one marked special: the cells it marks and its bonus.
int AutoSpreadSpecial(GameControl& gc, int x, int y) {
    const Element* p = gc.Element_Arr[x][y].Get();
    switch (p->m_specialType) {
        case Row_Clear:
            for (int c = 0; c < gc.Row_InMap; ++c)
                MarkIfOnBoard(gc, c, y);
            return 0;
        case Col_Clear:
            for (int r = y; r < gc.Col_InMap; ++r)
                MarkIfOnBoard(gc, x, r);
            return 0;
        case Area_Clear:
            for (int c = x - 2; c <= x + 2; ++c)
                for (int r = y - 2; r <= y + 2; ++r)
                    MarkIfOnBoard(gc, c, r);
            return 0;
        case Fly_Clear:
            MarkIfOnBoard(gc, x + 1, y);
            MarkIfOnBoard(gc, x - 1, y);
            MarkIfOnBoard(gc, x, y - 1);
            MarkIfOnBoard(gc, x, y + 1);
            return 2;
        case Color_Clear:
            return 2;
        default:
            return 0;
    }
}

int AutoSpreadSpecials(GameControl& gc) {
    int bonus = 0;
    ForMarkedCells(gc, [&](int x, int y) {
        if (gc.Element_Arr[x][y] && !gc.Cage_Arr[x][y]) bonus += AutoSpreadSpecial(gc, x, y);
    });
    return bonus;
}

// What swapping two specials adds on top of their blasts.
int PairBonus(const Element& a, const Element& b) {
    if (a.m_type != -1 || b.m_type != -1) return 0;
    if (a.m_specialType == Area_Clear && b.m_specialType == Area_Clear) return 25;
    if (a.m_specialType == Color_Clear && b.m_specialType == Color_Clear) return 105;
    return 5;
}

// The board counts a special that a tap fires as a move even when no swap is left (its
// neighbours under rubber or roofs), so the auto-play taps it rather than wait for a shuffle
// that never comes. The tap spends its own move; it is given back unless moves are counted here.
void TapFirstSpecial(GameControl& gc) {
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (!CheckCanMove(gc, x, y)) continue;
            Element& piece = *gc.Element_Arr[x][y];
            if (piece.m_specialType == No_Clear || piece.m_specialType == Color_Clear) continue;
            const int before = gc.m_moveNum;
            TapPiece(gc, piece);
            if (gc.m_moveNum < before && !gc.m_autoCountsMoves) {
                gc.m_moveNum = before;
                gc.SetMove();
            }
            return;
        }
    }
}

}  // namespace

void AutoPlayMove(GameControl& gc) {
    // A tutorial step waits for its own answer, as it would from a player.
    if (gc.GuideSwitch || ShownGuide(gc)) {
        if (const auto swap = GuidedSwap(gc)) {
            const auto [x1, y1, x2, y2] = *swap;
            if (Element* piece = gc.Element_Arr[x1][y1].Get()) SwapElement(gc, *piece, x2, y2);
            if (gc.m_autoCountsMoves) {
                gc.m_moveNum -= 1;
                gc.SetMove();
            }
            return;
        }
        // No move ends there: the next tick plays again.
        if (AnswerGuideStep(gc)) {
            gc.ShowTipTime = 0;
            return;
        }
    }
    ClearAutoMarks(gc);
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            AutoEvaluate(gc, x, y);
    if (gc.m_autoMoves.empty()) {
        TapFirstSpecial(gc);
    } else {
        // The first of the highest scores: max_element keeps the first of equals.
        const auto best =
            std::max_element(gc.m_autoMoves.begin(), gc.m_autoMoves.end(),
                             [](const auto& l, const auto& r) { return l.second < r.second; });
        const auto [x1, y1, x2, y2] = best->first;
        if (Element* piece = gc.Element_Arr[x1][y1].Get()) SwapElement(gc, *piece, x2, y2);
        if (gc.m_autoCountsMoves) {
            gc.m_moveNum -= 1;
            gc.SetMove();
        }
    }
    gc.m_autoMoves.clear();
}

void AutoEvaluate(GameControl& gc, int x, int y) {
    Element* piece = gc.Element_Arr[x][y].Get();
    // A closed curtain window's pieces take no swap, as rubber's do.
    if (!piece || IsBig(piece) || gc.Rubber_Arr[x][y] || gc.Roof_Arr[x][y] || gc.Cage_Arr[x][y] ||
        gc.Obstacle_Arr[x][y] || gc.Window_Arr[x][y] > 0)
        return;
    if (gc.OnBoard(x + 1, y) && !gc.Cage_Arr[x + 1][y] && !gc.Obstacle_Arr[x + 1][y] &&
        gc.Window_Arr[x + 1][y] <= 0) {
        if (Element* right = gc.Element_Arr[x + 1][y].Get()) {
            if (gc.Rubber_Arr[x + 1][y] || gc.Roof_Arr[x + 1][y] || IsBig(right)) return;
            AutoEvaluate(gc, piece, right);
        }
    }
    if (!gc.OnBoard(x, y + 1)) return;
    Element* up = gc.Element_Arr[x][y + 1].Get();
    if (up && !IsBig(up) && !gc.Cage_Arr[x][y + 1] && !gc.Obstacle_Arr[x][y + 1] &&
        !gc.Rubber_Arr[x][y + 1] && !gc.Roof_Arr[x][y + 1] && gc.Window_Arr[x][y + 1] <= 0)
        AutoEvaluate(gc, piece, up);
}

void AutoEvaluate(GameControl& gc, Element* a, Element* b) {
    if (!a || !b) return;
    ChangeElementData(gc, *a, *b);
    int score = 0;
    if (MatchSpical(a, b, false)) {
        Mark(gc, a->m_row, a->m_col) = Mark(gc, b->m_row, b->m_col) = kCleared;
        score = AutoScore(gc) + PairBonus(*a, *b);
    } else if (AutoMarkMatch(gc, a->m_row, a->m_col) || AutoMarkMatch(gc, b->m_row, b->m_col)) {
        score = AutoScore(gc);
    } else {
        ChangeElementData(gc, *a, *b);
        ClearAutoMarks(gc);
        return;
    }
    gc.m_autoMoves.push_back({{a->m_row, a->m_col, b->m_row, b->m_col}, score});
    ChangeElementData(gc, *a, *b);
    ClearAutoMarks(gc);
}

int AutoScore(GameControl& gc) {
    AutoMarkHits(gc);
    int score = AutoSpreadSpecials(gc);
    ForMarkedCells(gc, [&](int x, int y) {
        if (Mark(gc, x, y) > kCleared) score += 1;
        if (const Element* p = gc.Element_Arr[x][y].Get(); p && p->m_kind >= 1) score += 2;
        if (gc.Floor_Arr[x][y]) score += 2;
        if (const Obstacle* o = gc.Obstacle_Arr[x][y].Get(); o && !o->m_closing) score += 2;
        if (gc.Cage_Arr[x][y]) score += 2;
        if (gc.Rubber_Arr[x][y]) score += 2;
        if (gc.Roof_Arr[x][y]) score += 2;
    });
    return score;
}

void ClearAutoMarks(GameControl& gc) {
    FillGrid(gc.AutoMark_Arr, 0);
}

}  // namespace level
