/*
 * Runs clearing passes over the board: a pass fires at most one marked special, turns the marks on
 * the cells into hits, merges and removals, and books what comes next. MarkAvail sets marks for a
 * later DoClear, while ClearItem acts on a single cell at once. DoClear repeats itself while
 * specials keep firing; the first pass without one books the closing step, which posts the move's
 * events and refills the board. Delayed steps run on the controller's timers and check their
 * reference to it before use.
 */
#include "specials/ClearPass.h"

#include <string>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "level/SpecialServices.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"
#include "specials/Grass.h"
#include "specials/KindClearing.h"
#include "specials/SpecialCreation.h"
#include "specials/SpecialEffects.h"

namespace specials {

using level::ClearType;
using level::Element;
using level::ElementKind;
using level::GameControl;

namespace {

constexpr double kRepeatSeconds = 0.04;
// Longer than kShrinkSeconds, so shrinking pieces are gone before the closing step refills their
// cells.
constexpr float kCloseSeconds = 0.25f;
constexpr float kCloseAfterBuildSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

// What one pass leaves for the step it schedules.
struct ClearPassContext {
    engine::Ref<GameControl> gc;
    bool flagDown;
};

engine::Scheduler& Timers() {
    return engine::Engine::Current().scheduler;
}

bool BookTaskRuns() {
    return core::GameGlobals::BookActive &&
           core::SaveManager::Instance().GetBookData().taskType == core::BookTaskType::book;
}

// Once per counted move, at the first closing step that finds nothing in flight.
void PostMoveEvents(GameControl& gc) {
    if (!gc.m_game_swaping || gc.m_flyingCount != 0) return;
    // Cleared before the events go out, so a handler that leads back here does not post them
    // twice. With something still in flight the flag stays set and a later step posts them.
    gc.m_game_swaping = false;
    auto& events = core::EventCenter::Instance();
    events.Dispatch(core::events::ChangeOvenOpenState);
    events.Dispatch(core::events::ExtendCactusAction);
    events.Dispatch(core::events::AlienRollback);
    gc.ResetLatern();
    gc.MonsterJump();
}

// The move's events run before FillBox, so their handlers act on the board as the clearing left
// it.
void ClosingStep(GameControl& gc) {
    PostMoveEvents(gc);
    level::ResetFillFlags(gc);
    level::FillBox(gc);
}

void EmptyCell(GameControl& gc, int x, int y) {
    gc.Element_Arr[x][y] = {};
}

// The caller empties the cell at once while the node lives on for the tween. The callback
// therefore holds the node, not the piece, and checks that it still exists.
void ShrinkAway(Element& piece) {
    engine::NodeRef view(piece.GetNode());
    engine::tween::Scale(piece.GetNode(), engine::Vec3{}, kShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([view] {
            if (view) view->Destroy();
        });
}

// A merging piece flies into its build cell and goes; the piece on the build cell leaves the
// cell to the new special. Returns whether a special was built.
bool MergeStep(GameControl& gc, Element& piece, int x, int y) {
    engine::NodeRef view(piece.GetNode());
    const int bx = static_cast<int>(piece.m_combineVec.x);
    const int by = static_cast<int>(piece.m_combineVec.y);
    engine::tween::LocalMove(piece.GetNode(), gc.GetPoint(bx, by), kShrinkSeconds)
        .SetEase(engine::Ease::InBack, 0.9f)
        .OnComplete([view] {
            if (view) view->Destroy();
        });
    piece.m_type = -1;
    // Emptied before MakeCombine is called for the same cell; done afterwards, it would wipe out
    // whatever that call had put there.
    EmptyCell(gc, x, y);
    // Of the merging pieces, only one that carries a build type makes a special; the others just
    // fly in.
    if (piece.m_buildType == level::No_Clear) return false;
    MakeCombine(gc, x, y, piece.m_buildType);
    return true;
}

void ResolveMarkedPiece(GameControl& gc, Element& piece, int x, int y, float& interval) {
    // Kinds above 0 keep the hit from the floor beneath them here, bird excepted.
    if (piece.m_kind <= 0 || piece.m_kind == ElementKind::bird) HitFloor(gc, x, y);
    const int colour = piece.m_type;
    bool collected = false;
    if (piece.m_kind == ElementKind::nomal) {
        piece.StopMove();
        collected = CollectTarget(gc, x, y, colour);
        if (colour == 3 && BookTaskRuns()) {
            // The count grows per piece but only the last piece's cell is kept, so the whole pass
            // is shown from one place.
            gc.m_bookPiecesThisPass += 1;
            gc.m_bookPieceX = x;
            gc.m_bookPieceY = y;
        }
    }
    // Checked after the goal and book counting above, so plain pieces that merge into a special
    // still count for both.
    if (piece.m_combining) {
        // One build anywhere in the pass lengthens the wait from 0.25 to 0.3 s; nothing later in
        // the sweep shortens it again.
        if (MergeStep(gc, piece, x, y)) interval = kCloseAfterBuildSeconds;
        return;
    }
    if (piece.m_kind == ElementKind::special) {
        // A special still to fire waits for a later pass.
        if (piece.m_specialType != level::No_Clear) return;
        piece.node().Destroy();
        EmptyCell(gc, x, y);
    } else if (piece.m_kind >= 1) {
        ClearElement(gc, x, y);
    } else {
        BoxAction(gc, x, y, colour);
        // A collected piece is shown by its goal's own flight.
        if (collected)
            piece.node().Destroy();
        else
            ShrinkAway(piece);
        EmptyCell(gc, x, y);
    }
}

void ResolveCell(GameControl& gc, int x, int y, float& interval) {
    // A cage takes the hit alone: whatever it holds is left as it is, even when that piece is
    // marked itself.
    if (level::Cage* cage = gc.Cage_Arr[x][y].Get()) {
        if (cage->m_matching) gc.HitCage(x, y);
        return;
    }
    Element* piece = gc.Element_Arr[x][y].Get();
    if (!piece) {
        // With no piece to pass the hit down, the floor's own mark decides.
        if (level::Floor* floor = gc.Floor_Arr[x][y].Get(); floor && floor->m_matching)
            HitFloor(gc, x, y);
        return;
    }
    if (piece->m_matching) ResolveMarkedPiece(gc, *piece, x, y, interval);
}

void ShowPassBookPieces(GameControl& gc) {
    if (gc.m_isWin || !BookTaskRuns() || gc.m_bookPiecesThisPass < 1) return;
    ShowBookPieces(gc, gc.m_bookPieceX, gc.m_bookPieceY, gc.m_bookPiecesThisPass);
    gc.m_bookPoints += gc.m_bookPiecesThisPass;
    // Only the per-pass values restart. Passes of 3 and then 4 pieces, starting from 0, leave 7 in
    // m_bookPoints and in BookPointsEarned.
    gc.m_bookPieceX = gc.m_bookPieceY = gc.m_bookPiecesThisPass = 0;
    core::GameGlobals::BookPointsEarned = gc.m_bookPoints;
}

// The effect of each special, and the coins it earns in the harvest.
struct SpecialFiring {
    ClearType type;
    int harvestCoins;
    void (*fire)(GameControl& gc, int x, int y, Element& piece);
};
constexpr SpecialFiring kFirings[] = {
    {level::Row_Clear, 2,
     [](GameControl& gc, int x, int y, Element&) { MatchRow(gc, x, y, true); }},
    {level::Col_Clear, 2,
     [](GameControl& gc, int x, int y, Element&) { MatchCol(gc, x, y, true); }},
    {level::Area_Clear, 2, [](GameControl& gc, int x, int y, Element&) { MatchArea(gc, x, y); }},
    {level::Color_Clear, 5,
     [](GameControl& gc, int x, int y, Element& piece) {
         // Cleared before the colour is chosen and matched, so neither call finds a special still
         // to fire on this cell. The other entries leave that to DoSpecial, after the effect.
         piece.m_specialType = level::No_Clear;
         MatchColor(gc, x, y, GetMostCommonColor(gc));
     }},
    {level::Fly_Clear, 1,
     [](GameControl& gc, int x, int y, Element& piece) {
         MatchFly(gc, x, y, 0, piece.m_coloring);
     }},
};

// Sends n coins 0.1 s apart, each in the air for 0.9 s: of 5 coins the last starts at 0.4 s and
// lands at 1.3 s. The controller may go during a wait, so it is fetched again after each one.
engine::Routine HarvestCoinRoutine(engine::Ref<GameControl> control, int x, int y, int n) {
    GameControl* gc = control.Get();
    if (!gc || gc->m_targetBox.empty() || !gc->m_targetBox[0]) co_return;
    const engine::Vec3 box = gc->m_targetBox[0]->WorldPosition();
    auto& res = engine::Engine::Current().Resources();
    for (int i = 0; i < n; ++i) {
        if (i > 0) co_await engine::Wait{0.1};
        gc = control.Get();
        if (!gc) co_return;
        engine::Node* coin = res.Instantiate("target/Image", gc->m_targetRoot.Get());
        if (!coin) co_return;
        coin->localPosition = gc->GetPoint(x, y);
        if (auto* img = coin->GetComponent<engine::Image>()) img->sprite = "target/17";
        coin->localScale = engine::Vec3::All(0.6f);
        engine::tween::Scale(coin, 1.4f, 0.5f);
        engine::NodeRef view(coin);
        // The second scaling starts at 0.5 s, as the growth to 1.4 ends, and finishes with the
        // jump at 0.9 s.
        engine::tween::NewSequence(coin)
            .Append(engine::tween::Jump(coin, box, -4 * kSceneUnit, 1, 0.9f))
            .Insert(0.5f, engine::tween::Scale(coin, 0.9f, 0.4f))
            .OnComplete([control, view] {
                if (GameControl* g = control.Get();
                    g && !g->m_targeText.empty() && g->m_targeText[0])
                    if (auto* text = g->m_targeText[0]->GetComponent<engine::Text>())
                        text->text = std::to_string(g->m_levelCoins);
                // The text above shows the total, which AddHarvestCoins has already raised in
                // full: with 100 coins and 5 in flight, the first landing shows 105.
                if (view) view->Destroy();
                core::AudioManager::Instance().PlaySound("coin_collect");
            });
    }
}

}  // namespace

void DoClear(GameControl& gc, bool flagDown) {
    ClearPassContext pass{&gc, flagDown};
    // Repeats come through here too, so a skip also ends a running chain, with no closing step
    // booked by this pass.
    if (gc.m_skipped) return;
    gc.ShowTipTime = 100;
    gc.m_boardBusy = true;
    gc.DoObstacle();
    gc.Specials().DoGrass(gc);
    // Firing precedes the sweep, so cells a special marks at once are resolved in this same pass.
    const bool fired = DoSpecial(gc);
    float interval = kCloseSeconds;
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            ResolveCell(gc, x, y, interval);
    ShowPassBookPieces(gc);

    if (fired) {
        Timers().After(&gc, kRepeatSeconds, [pass] {
            if (GameControl* g = pass.gc.Get()) DoClear(*g, pass.flagDown);
        });
        return;
    }
    // Without flagDown, or while settling is held, the pass ends here and the refill has to be
    // started elsewhere.
    if (!flagDown || gc.m_holdSettle) return;
    core::AudioManager::Instance().PlayMatchSound(gc.m_comboCount);
    Timers().After(&gc, interval, [pass] {
        if (GameControl* g = pass.gc.Get()) ClosingStep(*g);
    });
}

// Stops at the first special that fires, by lowest x and then lowest y. With marked ones at (1,5)
// and (2,0), the first goes now; the other, if still waiting, fires in the repeat 0.04 s later.
bool DoSpecial(GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (DoSpecial(gc, x, y)) return true;
    return false;
}

bool DoSpecial(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return false;
    Element* piece = gc.Element_Arr[x][y].Get();
    if (!piece || !piece->m_matching || piece->m_specialType == level::No_Clear) return false;
    // A caged special stays whole: the pass only hits its cage and never empties the cell.
    if (gc.Cage_Arr[x][y]) return false;
    // A type without an entry has no effect and earns no coins, yet is spent below and counts as
    // fired.
    for (const SpecialFiring& f : kFirings) {
        if (f.type != piece->m_specialType) continue;
        AddHarvestCoins(gc, x, y, f.harvestCoins);
        f.fire(gc, x, y, *piece);
        break;
    }
    // The mark stays while the type goes; that pair tells ResolveMarkedPiece to remove the special
    // in this pass instead of keeping it for a later one.
    piece->m_specialType = level::No_Clear;
    return true;
}

// Marks the topmost thing on the cell, from cover to cage, obstacle, piece and floor. Each of the
// first three stops the mark from going deeper. An obstacle is hit at once instead of being
// marked.
void MarkAvail(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y) || gc.Window_Arr[x][y] > 0 || gc.Board_Arr[x][y] < 0) return;
    if (gc.Rubber_Arr[x][y] || gc.Roof_Arr[x][y]) {
        gc.HitState_Arr[x][y] = GameControl::_Prepare_To_Clear_;
        return;
    }
    if (level::Cage* cage = gc.Cage_Arr[x][y].Get()) {
        cage->m_matching = true;
        return;
    }
    if (gc.Obstacle_Arr[x][y]) {
        gc.HitObstacleAt(x, y, 0);
        return;
    }
    if (Element* piece = gc.Element_Arr[x][y].Get()) {
        piece->m_matching = true;
        // A piece of a kind above 0 shields the floor, and the cell's FlyTarge_Arr count stays as
        // it was.
        if (piece->m_kind > 0) return;
    }
    if (level::Floor* floor = gc.Floor_Arr[x][y].Get()) floor->m_matching = true;
    gc.FlyTarge_Arr[x][y] -= 1;
}

// Hits one cell directly, in much the same order of layers as MarkAvail, and only the topmost
// layer takes it. With flag set, a refill may follow.
void ClearItem(GameControl& gc, int x, int y, bool flag) {
    if (!gc.OnBoard(x, y)) return;
    Element* piece = gc.Element_Arr[x][y].Get();
    level::Floor* floor = gc.Floor_Arr[x][y].Get();
    if (gc.Rubber_Arr[x][y]) {
        gc.HitRubberCover(x, y);
        gc.RefreshJamGround();
    } else if (gc.Roof_Arr[x][y]) {
        gc.HitRoof(x, y);
    } else if (gc.Cage_Arr[x][y]) {
        gc.HitCage(x, y);
    } else if (level::Obstacle* obstacle = gc.Obstacle_Arr[x][y].Get()) {
        if (obstacle->m_bigObj) {
            gc.ClearBigObstacle(x, y);
        } else {
            obstacle->m_matching = true;
            gc.ClearObstacle(x, y);
        }
    } else if (piece && piece->m_kind > 0) {
        ClearElement(gc, x, y);
    } else if (piece && piece->m_kind == ElementKind::special) {
        piece->m_matching = true;
        // A special needs a full pass to fire, so other marks waiting on the board are resolved
        // along with it.
        DoClear(gc, true);
    } else if (piece) {
        if (floor) {
            floor->m_matching = true;
            HitFloor(gc, x, y);
        }
        const int colour = piece->m_type;
        BoxAction(gc, x, y, colour);
        if (CollectTarget(gc, x, y, colour))
            piece->node().Destroy();
        else
            ShrinkAway(*piece);
        EmptyCell(gc, x, y);
    } else if (floor) {
        floor->m_matching = true;
        HitFloor(gc, x, y);
    }
    engine::Ref<GameControl> control(&gc);
    // Waits out the shrinking first. The move's events are tried whatever flag says; the refill
    // also needs nothing in flight and touch enabled.
    Timers().After(&gc, kShrinkSeconds, [control, flag] {
        GameControl* g = control.Get();
        if (!g) return;
        PostMoveEvents(*g);
        if (flag && g->m_flyingCount == 0 && g->m_touchEnble) level::FillBox(*g);
    });
}

void BoxAction(GameControl& gc, int x, int y, int colour) {
    // Only colours 1 to 5 have a burst: colour 3 plays BaseElementEff and element3, while 0 or -1
    // plays nothing.
    if (colour < 1 || colour > 5) return;
    NewEffectAt(gc, "BaseElementEff", x, y, 1);
    NewEffectAt(gc, "element" + std::to_string(colour), x, y, 1);
}

void AddHarvestCoins(GameControl& gc, int x, int y, int coins) {
    if (!gc.m_isWin || !gc.m_levelWon) return;
    // The sum is added at once and the coins in flight are only its display, so a flight cut short
    // loses nothing.
    gc.m_levelCoins += coins;
    Timers().Start(&gc, HarvestCoinRoutine(&gc, x, y, coins));
}

}  // namespace specials
