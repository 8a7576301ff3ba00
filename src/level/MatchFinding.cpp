/*
 * Finds matches in two steps: count without touching anything, then mark. CheckMatchAt is the
 * centre: it measures both runs and the square around a cell, marks what it found and picks the
 * special to build. CountRun and CheckSquare do the walking, and both ask IsFreePieceOfColor about
 * each neighbour. FindBoardMatches applies this to the whole board, while MatchSpical stands apart
 * and judges a swap by its two pieces alone.
 */
#include "level/MatchFinding.h"

#include "level/Element.h"
#include "level/GameControl.h"
#include "level/SpecialServices.h"

namespace level {

namespace {

// The cell is not under a rubber cover, a roof or a curtain window.
bool Uncovered(const GameControl& gc, int x, int y) {
    return !gc.Rubber_Arr[x][y] && !gc.Roof_Arr[x][y] && gc.Window_Arr[x][y] < 1;
}

// The walk of CountRunX along (dx, dy): both sides outward until each meets a cell that is
// off the board or not a free piece of the colour.
int CountRun(GameControl& gc, int x, int y, int dx, int dy, bool mark, bool combine) {
    Element* centre = gc.Element_Arr[x][y].Get();
    if (!centre) return 0;
    // The centre's kind goes into each neighbour test, so a centre that is not a plain piece gets
    // a run of just 1.
    const int colour = centre->m_type, centreKind = centre->m_kind;
    bool grass = mark && gc.GrassBg_Arr[x][y];
    // The centre counts once and each side adds its own: with the colour at x 3, 5 and 6 around a
    // centre at 4, the run is 4.
    int count = 1;
    for (int side : {-1, 1}) {
        for (int k = 1;; ++k) {
            const int cx = x + side * k * dx, cy = y + side * k * dy;
            if (!IsFreePieceOfColor(gc, cx, cy, colour, centreKind)) break;
            ++count;
            Element* piece = gc.Element_Arr[cx][cy].Get();
            if (mark) {
                // Only the neighbours are marked here; CheckMatchAt marks the centre itself.
                piece->m_matching = true;
                grass = grass || gc.GrassBg_Arr[cx][cy];
            }
            if (combine) piece->SetCombine(x, y);
        }
    }
    // One grass cell anywhere in the run is enough, and the grass service is called once for the
    // whole run, after the walk, with the centre cell.
    if (mark && grass) {
        if (dx != 0)
            gc.Specials().GrassX(gc, x, y);
        else
            gc.Specials().GrassY(gc, x, y);
    }
    return count;
}

}  // namespace

bool IsFreePieceOfColor(const GameControl& gc, int x, int y, int colour, int centreKind) {
    // Cheapest refusals first: most neighbours of a run are of another colour.
    if (centreKind != ElementKind::nomal || !gc.OnBoard(x, y)) return false;
    // The bounds test above must come before this lookup, since runs walk past the board's edge.
    const Element* p = gc.Element_Arr[x][y].Get();
    if (!p || p->m_type != colour || p->m_kind != ElementKind::nomal) return false;
    if (p->m_falling || p->m_coloring || p->m_jumping) return false;
    return Uncovered(gc, x, y);
}

int CountRunX(GameControl& gc, int x, int y, bool mark, bool combine) {
    return CountRun(gc, x, y, 1, 0, mark, combine);
}

int CountRunY(GameControl& gc, int x, int y, bool mark, bool combine) {
    return CountRun(gc, x, y, 0, 1, mark, combine);
}

bool CheckSquare(GameControl& gc, int x, int y, bool mark) {
    Element* centre = gc.Element_Arr[x][y].Get();
    if (!centre) return false;
    const int colour = centre->m_type, centreKind = centre->m_kind;
    auto free = [&](int cx, int cy) { return IsFreePieceOfColor(gc, cx, cy, colour, centreKind); };
    // Below, then above; in each the left pair before the right.
    for (int dy : {-1, 1}) {
        // The cell straight below or above belongs to both squares on that side, so without it
        // neither needs testing.
        if (!free(x, y + dy)) continue;
        for (int dx : {-1, 1}) {
            if (!free(x + dx, y) || !free(x + dx, y + dy)) continue;
            if (!mark) return true;
            // All three cells have just passed the free test, so their pieces are not null below.
            const int cells[3][2] = {{x, y + dy}, {x + dx, y}, {x + dx, y + dy}};
            bool grass = gc.GrassBg_Arr[x][y];
            for (const auto& c : cells) {
                Element* p = gc.Element_Arr[c[0]][c[1]].Get();
                p->m_matching = true;
                p->SetCombine(x, y);
                grass = grass || gc.GrassBg_Arr[c[0]][c[1]];
            }
            // If any of the four cells has grass, all four get it.
            if (grass) {
                gc.Specials().SetGrassBg(gc, x, y);
                for (const auto& c : cells)
                    gc.Specials().SetGrassBg(gc, c[0], c[1]);
            }
            return true;
        }
    }
    return false;
}

bool CheckMatchAt(GameControl& gc, int x, int y, bool mark) {
    // The start cell's cover is tested here, because the counting functions test only the
    // neighbours.
    if (!gc.OnBoard(x, y) || !Uncovered(gc, x, y)) return false;
    Element* piece = gc.Element_Arr[x][y].Get();
    if (!piece || piece->m_falling || piece->m_jumping) return false;
    // All three shapes are measured before any marking, so a plain query changes nothing and the
    // special can be chosen from the full lengths.
    const int a = CountRunX(gc, x, y, false, false);
    const int b = CountRunY(gc, x, y, false, false);
    const bool square = CheckSquare(gc, x, y, false);
    const bool matched = a >= 3 || b >= 3 || square;
    if (!mark || !matched) return matched;

    piece->m_matching = true;
    // Each matching shape is marked, even one that does not decide the special: with a = 5 and b =
    // 3 the column is cleared too, though only the row merges.
    if (a >= 3) CountRunX(gc, x, y, true, false);
    if (b >= 3) CountRunY(gc, x, y, true, false);
    if (square) CheckSquare(gc, x, y, true);

    ClearType build = No_Clear;
    // The order sets which special wins: a = 5 with b = 3 gives Color_Clear and not Area_Clear, a
    // = 4 with b = 3 gives Area_Clear, and a square counts only when no longer run or crossing
    // applies. A lone run of 3 without a square builds nothing.
    if (a >= 5) {
        build = Color_Clear;
        CountRunX(gc, x, y, true, true);
    } else if (b >= 5) {
        build = Color_Clear;
        CountRunY(gc, x, y, true, true);
    } else if (a >= 3 && b >= 3) {
        build = Area_Clear;
        CountRunX(gc, x, y, true, true);
        CountRunY(gc, x, y, true, true);
    } else if (a == 4) {
        build = Col_Clear;
        CountRunX(gc, x, y, true, true);
    } else if (b == 4) {
        build = Row_Clear;
        CountRunY(gc, x, y, true, true);
    } else if (square) {
        // No merging is needed here, as the marking call of CheckSquare has already merged the
        // other three pieces.
        build = Fly_Clear;
    }
    if (build != No_Clear) {
        piece->SetBuildSpecial(build);
        piece->SetCombine(x, y);
    }
    return true;
}

bool CheckMatchIfFree(GameControl& gc, int x, int y, bool mark) {
    // The cell is read without a bounds test, so the caller must pass one on the board.
    const Element* p = gc.Element_Arr[x][y].Get();
    if (!p || p->m_combining || p->m_swaping) return false;
    return CheckMatchAt(gc, x, y, mark);
}

bool FindBoardMatches(GameControl& gc, bool mark) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = gc.Col_InMap - 1; y >= 0; --y) {
            if (!gc.Element_Arr[x][y]) continue;
            // The check stands before `!mark` so that it runs, and marks, in both modes; only a
            // plain query stops at the first match.
            if (CheckMatchIfFree(gc, x, y, mark) && !mark) return true;
        }
    }
    return false;
}

bool MatchSpical(Element* a, Element* b, bool mark) {
    Element* special = nullptr;
    Element* partner = nullptr;
    // When both pieces are special, the first one is chosen and the second is its partner.
    if (a && a->m_specialType > No_Clear) {
        special = a;
        partner = b;
    } else if (b && b->m_specialType > No_Clear) {
        special = b;
        partner = a;
    } else {
        return false;
    }
    // A Color_Clear piece is refused with no partner or one whose kind is above 0; the other
    // specials skip this test. The refusal comes before the marking, so a false answer leaves both
    // pieces unmarked.
    if (special->m_specialType == Color_Clear && (!partner || partner->m_kind > 0)) return false;
    if (mark) special->m_matching = true;
    return true;
}

}  // namespace level
