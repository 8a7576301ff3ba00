/*
 * Finds a move by trial: FindPossibleMove filters the cells through CheckCanMove, and
 * TrySwapMatches makes each candidate exchange on the live board, asks the match check and then
 * takes the exchange back. The first matching swap goes through Found, which starts the nudge when
 * a hint is wanted. HintTick and the tip functions share one counter, gc.ShowTipTime, which
 * decides when a hint or an automatic move starts.
 */
#include "level/PossibleMoves.h"

#include "core/GameGlobals.h"
#include "engine/Tween.h"
#include "level/AutoPlay.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/MatchFinding.h"
#include "level/Obstacle.h"
#include "level/TouchSwap.h"

namespace level {

namespace {

constexpr int kLastMovableKind = 9999;
constexpr float kNudgeSeconds = 0.2f;
constexpr float kNudgeHold = 0.1f;  // between the way out and the way back

bool IsBig(const Element* p) {
    return p && p->m_kind > 10000;
}

Element* PieceAt(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) ? gc.Element_Arr[x][y].Get() : nullptr;
}

bool IsLightBall(const Element* p) {
    return p && p->m_kind <= kLastMovableKind && p->m_specialType == Color_Clear;
}

// A neighbour cell a swap may enter: no obstacle, an ordinary cell, no cage.
bool OpenTarget(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && !gc.Obstacle_Arr[x][y] && gc.Board_Arr[x][y] == 0 &&
           !gc.Cage_Arr[x][y];
}

bool Found(GameControl& gc, bool show, Element& piece, int x2, int y2) {
    if (show) ShowHint(gc, piece, x2, y2);
    return true;
}

// Out by `offset` and back, twice, squashed on the way.
void Nudge(Element& piece, engine::Vec3 offset, engine::Vec2 squash) {
    engine::Node* body = piece.m_bodyObj ? piece.m_bodyObj.Get() : piece.GetNode();
    // Both rounds return to this one resting place and scale, so the offset does not add up. A
    // round takes 0.2 + 0.1 + 0.2 s, the whole nudge 1 s.
    const engine::Vec3 home = body->localPosition;
    const float bs = body->localScale.x;
    const engine::Vec3 squashed{squash.x * bs, squash.y * bs, bs};
    auto seq = engine::tween::NewSequence(&piece);
    for (int round = 0; round < 2; ++round) {
        seq.Append(engine::tween::LocalMove(body, home + offset, kNudgeSeconds))
            .Join(engine::tween::Scale(body, squashed, kNudgeSeconds))
            .AppendInterval(kNudgeHold)
            .Append(engine::tween::LocalMove(body, home, kNudgeSeconds))
            .Join(engine::tween::Scale(body, engine::Vec3::All(bs), kNudgeSeconds));
    }
}

}  // namespace

bool CheckCanMove(const GameControl& gc, int x, int y) {
    const Element* p = PieceAt(gc, x, y);
    return p && p->m_kind <= kLastMovableKind && !gc.Rubber_Arr[x][y] && gc.Window_Arr[x][y] == 0 &&
           !gc.Cage_Arr[x][y] && !gc.Roof_Arr[x][y];
}

bool FindPossibleMove(GameControl& gc, bool show) {
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (!CheckCanMove(gc, x, y)) continue;
            Element& piece = *gc.Element_Arr[x][y];
            if (piece.m_specialType != No_Clear) {
                // There is no second cell to point at, so this answers true without a nudge even
                // when `show` is set.
                if (piece.m_specialType != Color_Clear) return true;  // a tap fires it
                if (IsLightBall(PieceAt(gc, x, y + 1))) return Found(gc, show, piece, x, y + 1);
                if (IsLightBall(PieceAt(gc, x + 1, y))) return Found(gc, show, piece, x + 1, y);
                continue;
            }
            if (OpenTarget(gc, x + 1, y)) {
                // Null counts as not big, so moving the piece into an empty open cell is tried
                // too.
                const Element* right = PieceAt(gc, x + 1, y);
                if (gc.Rubber_Arr[x + 1][y] || gc.Roof_Arr[x + 1][y] || IsBig(right)) continue;
                if (TrySwapMatches(gc, piece, x + 1, y)) return Found(gc, show, piece, x + 1, y);
            }
            if (OpenTarget(gc, x, y + 1) && !gc.Rubber_Arr[x][y + 1] && !gc.Roof_Arr[x][y + 1]) {
                const Element* up = PieceAt(gc, x, y + 1);
                if ((!up || up->m_kind < 10001) && TrySwapMatches(gc, piece, x, y + 1))
                    return Found(gc, show, piece, x, y + 1);
            }
        }
    }
    return false;
}

bool TrySwapMatches(GameControl& gc, Element& piece, int x2, int y2) {
    // Read before the exchange, because both the match checks and the exchange back need the
    // starting cell.
    const int x = piece.m_row, y = piece.m_col;
    ChangeElementData(gc, piece, x2, y2);
    const bool match = CheckMatchAt(gc, x, y, false) || CheckMatchAt(gc, x2, y2, false);
    ChangeElementData(gc, piece, x, y);
    return match;
}

void ShowHint(const GameControl& gc, Element& piece, int x2, int y2) {
    if (IsBig(&piece)) return;
    constexpr float kStep = 80.f / 6;  // a sixth of a cell, towards the other piece
    // For a piece on (3, 4) and a target (4, 4) the offset is about (-13.3, 0): the piece moves by
    // its negative, to the right, the other piece to the left, and both are squashed to 0.9 in x
    // and stretched to 1.05 in y.
    const engine::Vec3 offset{static_cast<float>(piece.m_row - x2) * kStep,
                              static_cast<float>(piece.m_col - y2) * kStep, 0};
    const engine::Vec2 squash{offset.x == 0 ? 1.05f : 0.9f, offset.y == 0 ? 1.05f : 0.9f};
    Nudge(piece, -offset, squash);
    Element* other = PieceAt(gc, x2, y2);
    if (other && !IsBig(other)) Nudge(*other, offset, squash);
}

void HintTick(GameControl& gc) {
    if (!gc.m_touchEnble) return;
    gc.ShowTipTime += 1;
    if (core::GameGlobals::AutoTest) {
        // Later ticks count past 1, so automatic play makes one move for each restart of the
        // count.
        if (gc.ShowTipTime == 1) AutoPlayMove(gc);
    } else if (gc.ShowTipTime == kHintSeconds) {
        gc.ShowTipTime = 0;
        if (gc.m_touchEnble) FindPossibleMove(gc, true);
    }
}

void ShowTip(GameControl& gc) {
    if (gc.m_touchEnble) FindPossibleMove(gc, true);
}

void StartTipAction(GameControl& gc) {
    gc.ShowTipTime = 0;
}

void StopTipAction(GameControl& gc) {
    // The tick tests for equality with 1 or kHintSeconds, so a count climbing from 100 meets
    // neither until it is set back.
    gc.ShowTipTime = 100;
}

}  // namespace level
