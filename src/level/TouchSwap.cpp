/*
 * Turns pointer input on a piece into a board move. PressPiece stores the start point, DragPiece
 * measures against it and calls SwapElement or NotSwapAction, and TapPiece fires a special if no
 * drag has used up the press. SwapElement changes the grid first and tests for matches on the
 * changed grid. It then either starts slides that end in SwapStep, or changes the grid back.
 * During an accepted slide the grid is ahead of the picture, and m_swaping tells the other
 * handlers so.
 */
#include "level/TouchSwap.h"

#include <cmath>
#include <utility>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/MatchFinding.h"
#include "level/Obstacle.h"
#include "level/SpecialServices.h"

namespace level {

namespace {

constexpr float kSwapSeconds = 0.18f;

int g_takenSwaps = 0;
constexpr float kShakeSeconds = 0.16f;

struct DirectionLook {
    int dx, dy;           // board step
    engine::Vec2 offset;  // refusal shake
    // Scale at the far end of the shake; the piece narrows along the axis it is pushed on.
    engine::Vec3 squash;
};

const DirectionLook& Look(SwipeDirection d) {
    static const DirectionLook kLooks[] = {
        {-1, 0, {-16, 0}, {0.92f, 1, 1}},  // Left
        {0, -1, {0, -16}, {1, 0.9f, 1}},   // Down
        {1, 0, {16, 0}, {0.92f, 1, 1}},    // Right
        {0, 1, {0, 16}, {1, 0.9f, 1}},     // Up
    };
    // The enum starts at 1, so Left (1) reads entry 0 and Up (4) reads entry 3. The table must
    // keep the enum's order.
    return kLooks[static_cast<int>(d) - 1];
}

// The piece is the one its cell holds: a piece already taken off the board (shrinking away,
// merging) takes no touch.
bool OnItsCell(const GameControl& gc, const Element& piece) {
    // OnBoard has to come first, since the same indices are used on the array right after it.
    return gc.OnBoard(piece.m_row, piece.m_col) &&
           gc.Element_Arr[piece.m_row][piece.m_col].Get() == &piece;
}

// Falling, or still sliding in an accepted swap: the grid already holds the piece on the cell
// it is heading for, and its swap step has yet to resolve the pair. Dragged or swapped again
// meanwhile, the pair that step finds no longer stands side by side, and a combination's reach
// misses the partner it has already stripped of its type.
bool InMotion(const Element& piece) {
    return piece.m_falling || piece.m_swaping;
}

// A slide from cell (fromX, fromY) to cell (toX, toY), by offset: a fall that starts on the
// piece before the slide ends adds to it, and the piece still lands on its cell.
engine::Tween SwapMove(const GameControl& gc, engine::Node* node, int fromX, int fromY, int toX,
                       int toY) {
    // Only the difference between the two cell points is used, so the way back is the same call
    // with the cells exchanged.
    const engine::Vec3 by = gc.GetPoint(toX, toY) - gc.GetPoint(fromX, fromY);
    return RelativeMove(node, {by.x, by.y}, kSwapSeconds).SetEase(engine::Ease::InSine);
}

// What the completion of an accepted swap needs.
struct SwapRoutineContext {
    // The struct is copied into the slide's callback, so these refs are resolved when the slide
    // ends, not when it starts.
    engine::Ref<GameControl> gc;
    engine::Ref<Element> element1, element2;
    // (r1, c1) is the cell element1 left and (r2, c2) the one it now holds. element2 went the
    // other way, or is null if the target was empty.
    int r1, c1, r2, c2;
    // Results of the trial checks made at swap time; SwapStep repeats with marking just those that
    // came out true.
    bool match1, match2, spical;
};

void GrassFollowsSpecial(GameControl& gc, Element* special, int fromX, int fromY, int toX,
                         int toY) {
    if (!special || special->m_specialType == No_Clear) return;
    // Grass is carried over only if the cell the special left has it and the cell it reached does
    // not.
    if (!gc.GrassBg_Arr[fromX][fromY] || gc.GrassBg_Arr[toX][toY]) return;
    gc.Specials().SetGrassBg(gc, toX, toY);
    gc.Specials().DoGrass(gc);
}

// The move is counted, the matches marked and the board handed to the clear pass.
void SwapStep(const SwapRoutineContext& s) {
    GameControl* gc = s.gc.Get();
    if (!gc) return;
    Element* e1 = s.element1.Get();
    Element* e2 = s.element2.Get();
    if (e1) e1->m_swaping = false;
    if (!core::GameGlobals::AutoTest) gc->m_moveNum -= 1;
    gc->Specials().InitFlyTarget(*gc);
    gc->SetMove();
    // The move is already counted here: with 20 moves at the start, the first swap leaves 19 and
    // holds touch, the second leaves 18 and does not.
    if (core::GameGlobals::CurrentLevel <= 5 && gc->m_moveNum >= 19)
        gc->HoldTouch(GameControl::TouchHold::EarlyLevel);
    if (gc->bringCount > 0) gc->HoldTouch(GameControl::TouchHold::BringIns);

    // When MatchSuper takes the pair, the marking and the DoClear call below are skipped.
    if (gc->Specials().MatchSuper(*gc, e1, e2)) {
        gc->HoldTouch(GameControl::TouchHold::Combination);
        core::GameLog::Log("this super match");
    } else {
        if (s.match1) CheckMatchAt(*gc, s.r1, s.c1, true);
        if (s.match2) CheckMatchAt(*gc, s.r2, s.c2, true);
        if (s.spical) {
            MatchSpical(e1, e2, true);
            // The two pieces travelled in opposite directions, hence the exchanged cells in the
            // second call.
            GrassFollowsSpecial(*gc, e1, s.r1, s.c1, s.r2, s.c2);
            GrassFollowsSpecial(*gc, e2, s.r2, s.c2, s.r1, s.c1);
        }
        gc->m_comboCount = 1;
        gc->MatchObstacle();
        gc->DoClear(true);
    }
    core::EventCenter::Instance().Dispatch(core::events::ChangeColor);
}

}  // namespace

std::optional<SwipeDirection> DragDirection(engine::Vec2 delta) {
    const float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
    if (ax <= kSwapDragThreshold && ay <= kSwapDragThreshold) return std::nullopt;
    // For (-14, 6) the x axis is larger and its sign gives Left; (12, -12) is a tie, so it falls
    // through to the vertical test and gives Down.
    if (ax > ay) return delta.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void PressPiece(GameControl& gc, Element& piece, engine::Vec2 position) {
    // Stored before the tests, so a later drag is measured from the latest press even if that
    // press is refused here.
    piece.m_pressPos = position;
    if (!gc.m_touchEnble || gc.m_moveNum < 1 || !OnItsCell(gc, piece)) return;
    if (!CanSwap(gc, piece.m_row, piece.m_col) || piece.m_falling) return;
    if (piece.m_kind == ElementKind::nomal) piece.ShowPressLight();
    // Only an accepted press re-arms the drag; after a refused one the flag keeps its earlier
    // value.
    piece.m_dragDone = false;
}

void DragPiece(GameControl& gc, Element& piece, engine::Vec2 position) {
    if (gc.m_moveNum < 1 || !gc.m_touchEnble || gc.ToolSwitch || !OnItsCell(gc, piece)) return;
    // One press gives one action: once m_dragDone is set, further drag events of the same press
    // stop here.
    if (!CanSwap(gc, piece.m_row, piece.m_col) || piece.m_dragDone || InMotion(piece)) return;
    // GetElementByDirection refuses targets by the same bound, so the two tests have to change
    // together.
    if (piece.m_kind > 10000) return;
    // Pointer positions are canvas units; the threshold is in the screen's board units.
    const auto& screen = engine::Engine::Current().screen;
    // With m_touchScale 1 and UnitsPerPixel 2, a pointer shift of 24 canvas units becomes 12 board
    // units, which passes the threshold of 10.
    const engine::Vec2 delta =
        (position - piece.m_pressPos) * (gc.m_touchScale / screen.UnitsPerPixel());
    const auto dir = DragDirection(delta);
    if (!dir) return;
    if (auto target = GetElementByDirection(gc, piece, *dir))
        SwapElement(gc, piece, target->x, target->y);
    else
        NotSwapAction(gc, &piece, *dir);
    // Set after a refusal shake too. Otherwise each further drag event would start another shake,
    // and the release would count as a tap.
    piece.m_dragDone = true;
    piece.HidePressLight();
}

void TapPiece(GameControl& gc, Element& piece) {
    piece.HidePressLight();
    if (gc.m_moveNum < 1 || !gc.m_touchEnble || gc.m_isWin || !OnItsCell(gc, piece)) return;
    const int x = piece.m_row, y = piece.m_col;
    if (!CanSwap(gc, x, y) || piece.m_dragDone || InMotion(piece) || gc.ToolSwitch) return;
    if (!gc.IsGruideTouch(x, y)) return;
    // A plain piece has nothing to fire. On level 4 a tap on one still closes the open guide step,
    // without costing a move.
    if (piece.m_specialType == No_Clear) {
        if (core::GameGlobals::CurrentLevel == 4 && gc.GuideSwitch) gc.HideGuide(x, y);
        return;
    }
    // Color_Clear needs a free plain piece on the board; without one the tap is refused before a
    // move is spent.
    if (piece.m_specialType == Color_Clear && !HasElementType(gc)) return;
    if (gc.GuideSwitch) gc.HideGuide(x, y);
    gc.Specials().InitFlyTarget(gc);
    // All refusals lie above this line; from here on the tap costs a move and goes through to
    // DoClear.
    gc.m_moveNum -= 1;
    gc.SetMove();
    gc.m_game_swaping = true;
    if (gc.bringCount > 0) gc.HoldTouch(GameControl::TouchHold::BringIns);
    piece.m_matching = true;
    gc.DoClear(true);
    core::EventCenter::Instance().Dispatch(core::events::ChangeColor);
}

int TakenSwapCount() {
    return g_takenSwaps;
}

bool CanSwap(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && !gc.Rubber_Arr[x][y] && gc.Jump_Arr[x][y] < 1;
}

std::optional<SwapCell> GetElementByDirection(const GameControl& gc, const Element& piece,
                                              SwipeDirection dir) {
    // m_row is the x index, growing to the right, and m_col the y index, growing upwards.
    const int x = piece.m_row + Look(dir).dx, y = piece.m_col + Look(dir).dy;
    if (!gc.OnBoard(x, y)) return std::nullopt;
    if (gc.Obstacle_Arr[x][y] || gc.Rubber_Arr[x][y] || gc.Window_Arr[x][y] >= 1 ||
        gc.Cage_Arr[x][y] || gc.Jump_Arr[x][y] >= 1 || gc.Roof_Arr[x][y] || gc.Board_Arr[x][y] != 0)
        return std::nullopt;
    // An empty cell passes this test; a piece in it must be at rest and not on its way off the
    // board.
    if (const Element* other = gc.Element_Arr[x][y].Get())
        if (InMotion(*other) || other->m_removing || other->m_kind > 10000) return std::nullopt;
    return SwapCell{x, y};
}

void SwapElement(GameControl& gc, Element& element1, int x2, int y2) {
    const int x1 = element1.m_row, y1 = element1.m_col;
    // During a guide both cells must be marked. The step is closed here, before the match tests,
    // so it ends whatever their result.
    if (gc.GuideSwitch) {
        if (!gc.Guide_Arr[x1][y1] || !gc.Guide_Arr[x2][y2]) return;
        gc.GuideSwitch = false;
        gc.Guide_Arr[x1][y1] = gc.Guide_Arr[x2][y2] = 0;
        gc.HideGuide();
    }
    if (gc.m_isWin) return;
    core::AudioManager::Instance().PlaySound("match_item_swipe");

    Element* element2 = gc.Element_Arr[x2][y2].Get();
    // CheckMatchAt and MatchSpical judge the board after the swap, so the pieces must change cells
    // first.
    ChangeElementData(gc, element1, x2, y2);
    SwapRoutineContext s{&gc, &element1, element2, x1, y1, x2, y2, false, false, false};
    s.match1 = CheckMatchAt(gc, x1, y1, false);
    s.match2 = CheckMatchAt(gc, x2, y2, false);
    s.spical = MatchSpical(&element1, element2, false);

    engine::Node* node1 = element1.GetNode();
    node1->SetAsLastSibling();
    if (s.match1 || s.match2 || (s.spical && gc.m_moveNum >= 1)) {
        ++g_takenSwaps;
        gc.m_game_swaping = true;
        element1.m_swaping = true;
        // Only this slide ends in SwapStep, so the move is resolved once; element2's slide just
        // drops its own flag.
        SwapMove(gc, node1, x1, y1, x2, y2).OnComplete([s] { SwapStep(s); });
        if (element2) {
            element2->m_swaping = true;
            engine::Ref<Element> e2(element2);
            SwapMove(gc, element2->GetNode(), x2, y2, x1, y1).OnComplete([e2] {
                if (e2) e2->m_swaping = false;
            });
        }
        return;
    }

    // Nothing matches: both pieces are back in the grid at once and slide out and back.
    ChangeElementData(gc, element1, x1, y1);
    engine::Ref<GameControl> control(&gc);
    // Out and back take 2 x 0.18 = 0.36 seconds. HandTouchBack hangs on this sequence alone, so it
    // runs once, even when the target cell was empty.
    engine::tween::NewSequence(&element1)
        .Append(SwapMove(gc, node1, x1, y1, x2, y2))
        .Append(SwapMove(gc, node1, x2, y2, x1, y1))
        .OnComplete([control] {
            if (control) control->HandTouchBack();
        });
    if (element2) {
        engine::NodeRef node2(element2->GetNode());
        engine::tween::NewSequence(element2)
            .Append(SwapMove(gc, node2.Get(), x2, y2, x1, y1))
            .AppendCallback([node2] {
                if (node2) node2->SetAsLastSibling();
            })
            .Append(SwapMove(gc, node2.Get(), x1, y1, x2, y2));
    }
}

void NotSwapAction(GameControl& gc, Element* piece, SwipeDirection dir) {
    if (!piece || !gc.OnBoard(piece->m_row, piece->m_col)) return;
    if (gc.Rubber_Arr[piece->m_row][piece->m_col] || gc.Window_Arr[piece->m_row][piece->m_col] >= 1)
        return;
    core::GameLog::Log("notSwapAction");
    engine::Node* node = piece->GetNode();
    // The two offsets cancel out: for Left the piece moves by -16 and then by +16, each in 0.16
    // seconds.
    const DirectionLook& look = Look(dir);
    using engine::tween::Scale;
    // Out and back by offset, like the swap's slides, so a fall that starts meanwhile lands true.
    engine::tween::NewSequence(piece)
        .Append(RelativeMove(node, look.offset, kShakeSeconds).SetEase(engine::Ease::OutSine))
        .Join(Scale(node, look.squash, kShakeSeconds).SetEase(engine::Ease::OutSine))
        .Append(
            RelativeMove(node, look.offset * -1.f, kShakeSeconds).SetEase(engine::Ease::OutSine))
        .Join(Scale(node, engine::Vec3::One(), kShakeSeconds).SetEase(engine::Ease::OutSine));
}

// A second call with the piece's old cell undoes the first, also when the other cell was empty.
// SwapElement and IsRealMove rely on this.
void ChangeElementData(GameControl& gc, Element& piece, int x, int y) {
    const int fromX = piece.m_row, fromY = piece.m_col;
    // Read before the next line overwrites the cell; if it is null, the piece's old cell becomes
    // empty.
    Element* other = gc.Element_Arr[x][y].Get();
    gc.Element_Arr[x][y] = &piece;
    piece.m_row = x;
    piece.m_col = y;
    gc.Element_Arr[fromX][fromY] = other;
    if (other) {
        other->m_row = fromX;
        other->m_col = fromY;
    }
}

void ChangeElementData(GameControl& gc, Element& a, Element& b) {
    std::swap(a.m_row, b.m_row);
    std::swap(a.m_col, b.m_col);
    // The pieces already carry their new cells here, so each one is written where it now belongs.
    gc.Element_Arr[a.m_row][a.m_col] = &a;
    gc.Element_Arr[b.m_row][b.m_col] = &b;
}

bool HasElementType(const GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            const Element* p = gc.Element_Arr[x][y].Get();
            // Types outside 1 to 5, and pieces already being coloured or matched, do not count.
            if (p && p->m_kind == ElementKind::nomal && p->m_type >= 1 && p->m_type <= 5 &&
                !p->m_coloring && !p->m_matching)
                return true;
        }
    }
    return false;
}

}  // namespace level
