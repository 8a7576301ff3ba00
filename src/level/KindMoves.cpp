/*
 * Marks kind pieces for clearing when something hits them, darkens lanterns and makes monsters
 * trade places with the piece above. Hits only set m_matching, so the clearing itself happens
 * elsewhere. A jump updates Element_Arr at once while the pictures follow by tween, with m_jumping
 * and Jump_Arr set until the monster's tween completes. In these arrays the first index is x,
 * bounded by Row_InMap, and y grows upwards.
 */
#include "level/KindMoves.h"

#include <functional>

#include "core/AudioManager.h"
#include "engine/Tween.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/LanternElement.h"
#include "level/MonsterElment.h"
#include "level/Obstacle.h"

namespace level {

namespace {

constexpr float kJumpSeconds = 0.2f;

bool IsMonster(const Element* p) {
    return p && p->m_kind == ElementKind::bird && p->m_type == 2;
}

// Below the monster, down to the first obstacle, no ordinary cell waits for a piece and no
// piece is merging into a special: the column is settled.
bool ColumnBelowSettled(const GameControl& gc, int x, int y) {
    // On the bottom row the loop does not run and the column counts as settled; empty cells that
    // are not ordinary are passed over.
    for (int r = y - 1; r >= 0; --r) {
        if (gc.Obstacle_Arr[x][r]) return true;
        const Element* p = gc.Element_Arr[x][r].Get();
        if (!p && gc.Board_Arr[x][r] == kCellOrdinary) return false;
        if (p && p->m_combining) return false;
    }
    return true;
}

bool CanJump(const GameControl& gc, const Element& monster, int x, int y) {
    if (monster.m_jumping || gc.Window_Arr[x][y] > 0 || gc.Cage_Arr[x][y]) return false;
    if (!gc.OnBoard(x, y + 1) || gc.Cage_Arr[x][y + 1]) return false;
    const Element* above = gc.Element_Arr[x][y + 1].Get();
    // A walker (a chick or another monster) is never traded; a big piece spans two columns
    // and cannot trade one cell.
    if (!above || above->m_kind == ElementKind::bird || above->m_removing ||
        above->m_kind > 10000)
        return false;
    return ColumnBelowSettled(gc, x, y);
}

// The caller must already hold references to both trading pieces, since this overwrites whatever
// the target cell pointed to. A piece can be moved twice in one MonsterJump, so its running move
// is stopped first.
void MoveToCell(GameControl& gc, Element& piece, int x, int y, std::function<void()> done) {
    piece.StopMove();
    piece.m_row = x;
    piece.m_col = y;
    gc.Element_Arr[x][y] = &piece;
    auto move = engine::tween::LocalMove(piece.GetNode(), gc.GetPoint(x, y), kJumpSeconds)
                    .SetEase(engine::Ease::InSine);
    if (done) move.OnComplete(std::move(done));
}

// Call only after CanJump returned true: the piece above is dereferenced without a test.
void Jump(GameControl& gc, Element& monster, int x, int y) {
    Element& above = *gc.Element_Arr[x][y + 1];
    monster.m_jumping = true;
    if (auto* m = dynamic_cast<MonsterElment*>(&monster)) m->DoJump();
    core::AudioManager::Instance().PlaySound("monst");
    gc.Jump_Arr[x][y + 1] = 1;
    engine::Ref<GameControl> control(&gc);
    engine::Ref<Element> me(&monster);
    MoveToCell(gc, above, x, y, {});
    MoveToCell(gc, monster, x, y + 1, [control, me, x, y] {
        if (me) me->m_jumping = false;
        if (control) control->Jump_Arr[x][y + 1] = 0;
    });
}

}  // namespace

void HitKindPiece(GameControl& gc, int x, int y, int colour) {
    // The board test must come first, because HitKindNeighbours passes cells beyond the edge and
    // the arrays may not be indexed there.
    if (!gc.OnBoard(x, y) || gc.Window_Arr[x][y] > 0 || gc.Board_Arr[x][y] < 0) return;
    if (gc.Rubber_Arr[x][y] || gc.Roof_Arr[x][y] || gc.Cage_Arr[x][y] || gc.Obstacle_Arr[x][y])
        return;
    Element* piece = gc.Element_Arr[x][y].Get();
    if (!piece || piece->m_kind <= 0 || piece->m_kind == ElementKind::bird) return;
    const bool tough = piece->m_kind == ElementKind::pig || piece->m_kind == ElementKind::rock;
    if (tough && piece->m_level == 2 && colour != 0) return;
    // Setting a flag makes repeated hits before the clear pass count once, for instance a vase
    // between two matched pieces.
    piece->m_matching = true;
}

void HitKindNeighbours(GameControl& gc, int x, int y, int colour) {
    HitKindPiece(gc, x + 1, y, colour);
    HitKindPiece(gc, x - 1, y, colour);
    HitKindPiece(gc, x, y - 1, colour);
    HitKindPiece(gc, x, y + 1, colour);
}

void HitKindsNextToMatches(GameControl& gc) {
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (const Element* p = gc.Element_Arr[x][y].Get();
                p && p->m_kind == ElementKind::nomal && p->m_matching)
                HitKindNeighbours(gc, x, y, p->m_type);
}

void ResetLatern(GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            Element* p = gc.Element_Arr[x][y].Get();
            // A lantern lit in this move still has m_can set and stays lit; the loop below clears
            // the flag, so the next call darkens it unless it was hit again.
            if (!p || p->m_kind != ElementKind::Lantern || p->m_level != 1 || p->m_can) continue;
            p->m_level = 2;
            if (auto* lantern = dynamic_cast<LanternElement*>(p)) lantern->ResetLatern();
            core::AudioManager::Instance().PlaySound("m_jerry2");
        }
    }
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (Element* p = gc.Element_Arr[x][y].Get(); p && p->m_kind == ElementKind::Lantern)
                p->m_can = false;
}

void MonsterJump(GameControl& gc) {
    // Going top down lets stacked monsters rise together: with monsters on rows 2 and 3 under a
    // plain piece on row 4, the upper one jumps first, the lower one then finds the plain piece
    // above it, and the piece ends on row 2.
    for (int y = gc.Col_InMap - 1; y >= 0; --y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            Element* p = gc.Element_Arr[x][y].Get();
            if (IsMonster(p) && CanJump(gc, *p, x, y)) Jump(gc, *p, x, y);
        }
    }
}

}  // namespace level
