/*
 * Plays a swapped pair as one combined effect. MatchSuper reads the two special types, strips or
 * marks the pieces and starts one combination, which marks cells at once or from a timer or
 * routine after its animation has played. Delayed steps keep the controller in a Ref and fetch it
 * again after a wait before using it, because the level can end in between. A combination started
 * here finishes in the same order: release the touch hold, then run DoClear with true. Those that
 * call HoldSettle must also reach their ReleaseSettle before that last pass.
 */
#include "specials/Combinations.h"

#include <vector>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/LevelEnd.h"
#include "level/SpecialServices.h"
#include "specials/ClearPass.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"
#include "specials/SpecialCreation.h"
#include "specials/SpecialEffects.h"

namespace specials {

using level::ClearType;
using level::Element;
using level::GameControl;

namespace {

engine::Scheduler& Timers() {
    return engine::Engine::Current().scheduler;
}

// An off-board cell reads as having no grass; the bounds test has to come before the array access.
bool Grass(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && gc.GrassBg_Arr[x][y];
}

// Drops off-board cells silently, which the TNT + TNT square relies on: around x = 1 its cx runs
// from -3 to 5, and the first three columns are ignored here.
void SetGrass(GameControl& gc, int x, int y) {
    if (gc.OnBoard(x, y)) gc.Specials().SetGrassBg(gc, x, y);
}

// Releases the Combination hold alone. A combination with several steps calls it in its last one
// only, so the player cannot swap while earlier steps still run.
void GiveTouchBack(GameControl& gc) {
    gc.ReleaseTouch(GameControl::TouchHold::Combination);
}

bool IsRocket(ClearType t) {
    return t == level::Row_Clear || t == level::Col_Clear;
}

// Without a special type a marked piece cannot fire by itself when the pass reaches it.
void DropType(Element& e) {
    e.m_specialType = level::No_Clear;
}

// A piece that gives itself to a two-special combination: stripped of its type, hidden, and
// marked at once, so the next pass takes it wherever it stands by then. Left to the reach of
// its combination it stayed for ever, typeless, when something moved or covered it first (a
// fall of another move during a TNT's wait, a cover spreading at that move's end).
void Spend(Element& e) {
    DropType(e);
    e.node().SetActive(false);
    e.m_matching = true;
}

// A piece the light ball's trail has taken.
struct Taken {
    // A Ref, because another effect can destroy the piece before its turn comes; FamilyPiece tests
    // Alive before converting it and again before firing it.
    engine::Ref<Element> piece;
    // The cell where the piece stood when it was taken. The trail, the flash and the conversion
    // use this cell even if the piece has moved since.
    int x, y;
    engine::NodeRef trail;
};

// What each member of the light-ball family does with the pieces it takes.
struct FamilyMember {
    // ii counts from 1, so with a step of 0.04 the third trail leaves at 3 x 0.04 + 0.1 = 0.22 s.
    double trailStep;  // piece ii's trail starts ii x this + 0.1 s in
    bool flashOnArrival;
    // 0.1 s after the trail arrives: the piece turns into the member's special.
    void (*convert)(GameControl& gc, Element& piece, int x, int y, int colour, bool hasGrass);
    // How the piece fires by itself, ii x 0.04 + 0.5 s after its trail went; none: it waits
    // for the end's pass.
    void (*fire)(GameControl& gc, Element& piece);
    double endPerPiece, endBase;  // the first end step at count x endPerPiece + endBase
    double secondEndAfter;        // the second end step that long after the first
};

// hasGrass is the state of the ball's cell when the combination began, not that of (x, y). The
// cell needs no bounds test, since it came from the scan of the board.
void GrowGrass(GameControl& gc, int x, int y, bool hasGrass) {
    if (!hasGrass) return;
    gc.Specials().SetGrassBg(gc, x, y);
    gc.Specials().DoGrass(gc);
}

bool DroneTaskRuns() {
    return core::GameGlobals::BookActive &&
           core::SaveManager::Instance().GetBookData().taskType == core::BookTaskType::drone;
}

const FamilyMember kColorRocket{
    0.04,
    true,
    [](GameControl& gc, Element& piece, int x, int y, int colour, bool hasGrass) {
        // Drawn for each piece on its own, so one combination can mix rows and columns.
        const bool row = engine::Engine::Current().random.Range(0, 2) == 0;
        piece.SetSpecial(row ? level::Row_Clear : level::Col_Clear);
        CollectTarget(gc, x, y, colour);
        GrowGrass(gc, x, y, hasGrass);
    },
    [](GameControl&, Element& piece) { piece.m_matching = true; },
    0.08,
    0.5,
    1};

const FamilyMember kColorArea{
    0.05,
    false,
    [](GameControl& gc, Element& piece, int x, int y, int colour, bool hasGrass) {
        piece.SetSpecial(level::Area_Clear);
        // With no fire function below, this mark is what makes the special go off: the pass of the
        // end step finds it and fires it.
        piece.m_matching = true;
        BuildAction(gc, x, y);
        GrowGrass(gc, x, y, hasGrass);
        CollectTarget(gc, x, y, colour);
    },
    nullptr,
    0.05,
    1,
    0};

const FamilyMember kColorFly{
    0.04,
    true,
    [](GameControl& gc, Element& piece, int x, int y, int colour, bool hasGrass) {
        // It shows a propeller but fires only when its turn comes.
        piece.SetSpecial(level::Fly_Clear);
        // SetSpecial comes first for its look; taking the type back afterwards keeps a pass from
        // launching the piece early. The launch comes from the MatchFly call in the fire function.
        piece.m_specialType = level::No_Clear;
        GrowGrass(gc, x, y, hasGrass);
        // One book point for each converted piece, but none in the harvest after a win. The global
        // is rewritten with the controller's total each time, so the two stay equal.
        if (!gc.m_isWin && DroneTaskRuns()) {
            level::ShowFloatingNumber(gc, x, y, 1);
            gc.m_bookPoints += 1;
            core::GameGlobals::BookPointsEarned = gc.m_bookPoints;
        }
        CollectTarget(gc, x, y, colour);
    },
    [](GameControl& gc, Element& piece) {
        piece.m_matching = true;
        // Launches from where the piece stands now, not from the cell where it was taken.
        MatchFly(gc, piece.m_row, piece.m_col, kCarryNothing, true);
    },
    0.08,
    0.5,
    1};

// The timeline of one taken piece. For the first piece of the rocket member the trail leaves at
// 0.14 s, lands at 0.50, the piece converts at 0.60, the trail is destroyed at 1.10 and the piece
// fires at 1.64. The arguments are held by value because the routine outlives the caller's vector;
// m may be a pointer because the members are constants of this file.
engine::Routine FamilyPiece(engine::Ref<GameControl> control, const FamilyMember* m, Taken t,
                            int ii, int count, int colour, bool hasGrass) {
    co_await engine::Wait{ii * m->trailStep + 0.1};
    GameControl* gc = control.Get();
    if (!gc) co_return;
    core::AudioManager::Instance().PlaySound("color_line");
    if (t.trail) engine::tween::LocalMove(t.trail.Get(), gc->GetPoint(t.x, t.y), 0.36f);
    co_await engine::Wait{0.36};
    if (!(gc = control.Get())) co_return;
    if (m->flashOnArrival) BuildAction(*gc, t.x, t.y);
    co_await engine::Wait{0.1};
    if (!(gc = control.Get())) co_return;
    if (t.piece.Alive()) m->convert(*gc, *t.piece, t.x, t.y, colour, hasGrass);
    co_await engine::Wait{0.5};
    if (t.trail) t.trail->Destroy();
    // Members without a fire function stop here and run no pass of their own; the end step has to
    // do it.
    if (!m->fire) co_return;
    co_await engine::Wait{ii * 0.04 + 0.5};
    if (!(gc = control.Get())) co_return;
    // A piece another effect removed meanwhile does not fire; the last still lets the pass
    // close.
    if (t.piece.Alive()) m->fire(*gc, *t.piece);
    // Only the last piece passes true. The earlier ones pass false, so their passes just repeat
    // while specials fire and do not close the move under the pieces still waiting.
    DoClear(*gc, ii == count);
}

// Takes every uncovered plain piece of the commonest colour, starts one routine for each, and
// schedules two end steps whose times grow with the number taken.
void LightBallFamily(GameControl& gc, int x, int y, const FamilyMember& m) {
    core::AudioManager::Instance().PlaySound("color_begin");
    // Paired with ReleaseSettle in the second end step. Without the hold, a pass run meanwhile
    // could close and start the fall while trails are still on their way.
    gc.HoldSettle();
    // Lifetime 0 means these two views do not destroy themselves; the first end step does it.
    engine::NodeRef glow(NewEffectAt(gc, "BoosterEff01", x, y, 0));
    engine::NodeRef anim(NewEffectAt(gc, "colorAnim", x, y, 0));
    const int colour = GetMostCommonColor(gc);
    const bool hasGrass = Grass(gc, x, y);
    std::vector<Taken> taken;
    for (int cx = 0; cx < gc.Row_InMap; ++cx) {
        for (int cy = 0; cy < gc.Col_InMap; ++cy) {
            // Pieces under a window, rubber cover or roof are not taken. A cage is not tested, so
            // a caged piece of the colour is.
            if (gc.Window_Arr[cx][cy] >= 1 || gc.Rubber_Arr[cx][cy] || gc.Roof_Arr[cx][cy])
                continue;
            Element* p = gc.Element_Arr[cx][cy].Get();
            if (!p || p->m_kind != level::ElementKind::nomal || p->m_type != colour) continue;
            p->m_coloring = true;
            taken.push_back({p, cx, cy, NewEffectAt(gc, "trail", x, y, 0)});
        }
    }
    engine::Ref<GameControl> control(&gc);
    const int count = static_cast<int>(taken.size());
    // Passing i + 1 makes the last ii equal to count, which FamilyPiece compares to find the last
    // piece.
    for (int i = 0; i < count; ++i)
        Timers().Start(&gc, FamilyPiece(control, &m, taken[i], i + 1, count, colour, hasGrass));

    // With ten pieces the rocket member ends at 10 x 0.08 + 0.5 = 1.3 s and again at 2.3 s, while
    // its last piece fires at 2.36 s, which is why that piece runs a closing pass too. With no
    // pieces the steps still come at 0.5 and 1.5 s, so touch and settle are given back even then.
    const double firstEnd = count * m.endPerPiece + m.endBase;
    Timers().After(&gc, firstEnd, [control, glow, anim, x, y] {
        if (anim) anim->Destroy();
        if (glow) glow->Destroy();
        if (GameControl* g = control.Get()) NewEffectAt(*g, "BoosterEff02", x, y, 1);
    });
    // For the TNT member both steps fall due at the same moment. They share nothing, so their
    // order does not matter.
    Timers().After(&gc, firstEnd + m.secondEndAfter, [control] {
        GameControl* g = control.Get();
        if (!g) return;
        g->ReleaseSettle();
        GiveTouchBack(*g);
        DoClear(*g, true);
    });
}

// Propeller + a special it carries.
void FlyCarrying(GameControl& gc, int x, int y, int eff) {
    // Spend has already marked the two pieces; this passes the hit on to the floor or cover of the
    // starting cell as well.
    MarkAvail(gc, x, y);
    MatchFly(gc, x, y, eff, false);
    GiveTouchBack(gc);
    DoClear(gc, true);
}

// Used for the second and third propeller flights. Only the last one gives touch back and runs the
// pass.
void LaunchAgain(engine::Ref<GameControl> control, int x, int y, bool last) {
    GameControl* gc = control.Get();
    if (!gc) return;
    MatchFly(*gc, x, y, kCarryNothing, false);
    if (!last) return;
    GiveTouchBack(*gc);
    DoClear(*gc, true);
}

}  // namespace

// The order of the tests matters, as each branch relies on the earlier ones having ruled out their
// types: light ball, then plain piece, propeller and TNT, so two rockets are what is left. Effects
// start at e1's cell, except that a light ball with any other piece starts at the ball's, and two
// light balls show theirs midway. A false result strips and marks nothing, though the grass may
// have spread.
bool MatchSuper(GameControl& gc, Element* e1, Element* e2) {
    if (!e1 || !e2) return false;
    const int x1 = e1->m_row, y1 = e1->m_col, x2 = e2->m_row, y2 = e2->m_col;
    if (!gc.OnBoard(x1, y1) || !gc.OnBoard(x2, y2)) return false;
    // Grass on either cell is shared with the other before anything is played. The combinations
    // later look at one cell only, so this lets them carry grass whichever piece stood on it.
    if (Grass(gc, x1, y1) && !Grass(gc, x2, y2)) {
        gc.Specials().SetGrassBg(gc, x2, y2);
        gc.Specials().DoGrass(gc);
    }
    if (!Grass(gc, x1, y1) && Grass(gc, x2, y2)) {
        gc.Specials().SetGrassBg(gc, x1, y1);
        gc.Specials().DoGrass(gc);
    }

    // Copied now because Spend resets m_specialType on both pieces, and the choices further down
    // still need the old types.
    const ClearType a = e1->m_specialType, b = e2->m_specialType;
    if (a == level::Color_Clear || b == level::Color_Clear) {
        Element& ball = a == level::Color_Clear ? *e1 : *e2;
        Element& other = a == level::Color_Clear ? *e2 : *e1;
        const ClearType o = other.m_specialType;
        const int bx = ball.m_row, by = ball.m_col;
        if (o == level::Color_Clear) {
            Spend(*e1);
            Spend(*e2);
            ComboColorColor(gc, x1, y1, x2, y2);
            return true;
        }
        if (o == level::No_Clear) {
            // Returns before the ball is touched, so a light ball swapped with a piece of another
            // kind keeps its type.
            if (other.m_kind != level::ElementKind::nomal) return false;
            DropType(ball);
            ball.m_matching = true;
            MatchColor(gc, bx, by, other.m_type);
            return true;
        }
        // Only the ball loses its type here. The partner is marked but keeps its special, unlike
        // the pairs further down, where Spend strips both.
        DropType(ball);
        ball.m_matching = other.m_matching = true;
        if (IsRocket(o)) {
            ComboColorRocket(gc, bx, by);
        } else if (o == level::Area_Clear) {
            ComboColorArea(gc, bx, by);
        } else {
            other.m_coloring = true;
            ComboColorFly(gc, bx, by);
        }
        return true;
    }
    if (a == level::No_Clear || b == level::No_Clear) return false;

    Spend(*e1);
    Spend(*e2);
    if (a == level::Fly_Clear && b == level::Fly_Clear) {
        ComboFlyFly(gc, x1, y1);
    } else if (a == level::Fly_Clear || b == level::Fly_Clear) {
        // Two propellers were handled above, so the carried type is a rocket or a TNT and the last
        // else can only mean TNT.
        const ClearType carried = a == level::Fly_Clear ? b : a;
        if (carried == level::Row_Clear)
            ComboFlyRow(gc, x1, y1);
        else if (carried == level::Col_Clear)
            ComboFlyCol(gc, x1, y1);
        else
            ComboFlyArea(gc, x1, y1);
    } else if (a == level::Area_Clear && b == level::Area_Clear) {
        ComboAreaArea(gc, x1, y1);
    } else if (a == level::Area_Clear || b == level::Area_Clear) {
        Timers().Start(&gc, ComboAreaRocket(&gc, x1, y1));
    } else {
        MatchColRow(gc, x1, y1, true);
    }
    return true;
}

// Marks and closes within one call, with no wait in between, so it needs no settle hold.
void MatchColRow(GameControl& gc, int x, int y, bool withEffect) {
    MatchRow(gc, x, y, withEffect);
    MatchCol(gc, x, y, withEffect);
    GiveTouchBack(gc);
    DoClear(gc, true);
}

void ComboColorColor(GameControl& gc, int x1, int y1, int x2, int y2) {
    core::AudioManager::Instance().PlaySound("color_color");
    auto& res = engine::Engine::Current().Resources();
    if (engine::Node* panel =
            core::GameGlobals::UIRoot
                ? res.InstantiateFromBundle("effect", "EffPanel", core::GameGlobals::UIRoot.Get())
                : nullptr) {
        // The sequence may complete after the panel has gone with its UI root, so the callback
        // goes through a reference. The fade-out starts at 2.5 s, together with the hit on the
        // board, and the panel is destroyed at 2.8 s.
        engine::NodeRef self(panel);
        if (engine::Image* image = panel->GetComponent<engine::Image>())
            engine::tween::NewSequence(panel)
                .Append(engine::tween::Fade(image, 0.36f, 0.3f))
                .Insert(2.5f, engine::tween::Fade(image, 0, 0.3f))
                .OnComplete([self] {
                    if (self) self->Destroy();
                });
    }
    const engine::Vec3 pos = (gc.GetPoint(x1, y1) + gc.GetPoint(x2, y2)) * 0.5f;
    engine::NodeRef glow(NewEffect(gc, "DoubleBooster01", pos, 0));
    engine::NodeRef anim(NewEffect(gc, "colorAnim", pos, 0));
    if (anim)
        if (auto* skeleton = anim->GetComponent<engine::SkeletonAnim>())
            skeleton->SetAnimation(0, "two", false);
    engine::Ref<GameControl> control(&gc);
    Timers().After(&gc, 2.5, [control, glow, anim, pos, x1, y1] {
        GameControl* g = control.Get();
        if (!g) return;
        if (anim) anim->Destroy();
        if (glow) glow->Destroy();
        NewEffect(*g, "DoubleBosster02", pos, 2);
        // Read after the wait and before the loop changes any grass. One cell is enough, because
        // MatchSuper has shared grass between the two.
        const bool hasGrass = Grass(*g, x1, y1);
        for (int y = 0; y < g->Col_InMap; ++y) {
            for (int x = 0; x < g->Row_InMap; ++x) {
                MarkAvail(*g, x, y);
                if (hasGrass) SetGrass(*g, x, y);
            }
        }
        GiveTouchBack(*g);
        DoClear(*g, true);
    });
}

void ComboColorRocket(GameControl& gc, int x, int y) {
    LightBallFamily(gc, x, y, kColorRocket);
}
void ComboColorArea(GameControl& gc, int x, int y) {
    LightBallFamily(gc, x, y, kColorArea);
}
void ComboColorFly(GameControl& gc, int x, int y) {
    LightBallFamily(gc, x, y, kColorFly);
}

void ComboFlyRow(GameControl& gc, int x, int y) {
    FlyCarrying(gc, x, y, kCarryRow);
}
void ComboFlyCol(GameControl& gc, int x, int y) {
    FlyCarrying(gc, x, y, kCarryCol);
}
void ComboFlyArea(GameControl& gc, int x, int y) {
    FlyCarrying(gc, x, y, kCarryArea);
}

void ComboFlyFly(GameControl& gc, int x, int y) {
    MatchFly(gc, x, y, kCarryNothing, false);
    engine::Ref<GameControl> control(&gc);
    Timers().After(&gc, 0.1, [control, x, y] { LaunchAgain(control, x, y, false); });
    Timers().After(&gc, 0.2, [control, x, y] { LaunchAgain(control, x, y, true); });
}

void ComboAreaArea(GameControl& gc, int x, int y) {
    core::AudioManager::Instance().PlaySound("bigboom");
    NewEffectAt(gc, "BigBoom", x, y, 2);
    // Held for the one second before the blast, so that no other pass can start the fall and move
    // pieces under the effect.
    gc.HoldSettle();
    engine::Ref<GameControl> control(&gc);
    Timers().After(&gc, 1, [control, x, y] {
        GameControl* g = control.Get();
        if (!g) return;
        BigBombAction(*g, x, y);
        // Read once before the loops, which themselves add grass.
        const bool hasGrass = Grass(*g, x, y);
        for (int cy = y - 4; cy <= y + 4; ++cy) {
            for (int cx = x - 4; cx <= x + 4; ++cx) {
                if (hasGrass) SetGrass(*g, cx, cy);
                MarkAvail(*g, cx, cy);
            }
        }
        GiveTouchBack(*g);
        g->ReleaseSettle();
        DoClear(*g, true);
    });
}

// Takes a Ref by value, since the routine is suspended for 0.6 s and the controller may be gone
// when it resumes.
engine::Routine ComboAreaRocket(engine::Ref<GameControl> control, int x, int y) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    gc->HoldSettle();
    engine::NodeRef glow(NewEffectAt(*gc, "DoubleBooster01", x, y, 0));
    if (glow) glow->localScale = engine::Vec3::All(2);
    engine::NodeRef anim(NewEffectAt(*gc, "boomcolAnim", x, y, 0));
    co_await engine::Wait{0.6};
    if (!(gc = control.Get())) co_return;
    const bool hasGrass = Grass(*gc, x, y);
    // The starting cell takes grass first, so each line carries it edge to edge.
    for (int row = y - 1; row <= y + 1; ++row) {
        // Here row is a y and col an x, so they are limited by Col_InMap and Row_InMap in that
        // order. At y = 0 the value -1 is skipped and two rows are cleared instead of three.
        if (row < 0 || row >= gc->Col_InMap) continue;
        if (hasGrass) SetGrass(*gc, x, row);
        MatchRow(*gc, x, row, false);
        HengAction(*gc, x, row);
    }
    for (int col = x - 1; col <= x + 1; ++col) {
        if (col < 0 || col >= gc->Row_InMap) continue;
        if (hasGrass) SetGrass(*gc, col, y);
        MatchCol(*gc, col, y, false);
        ShuAction(*gc, col, y);
    }
    if (anim) anim->Destroy();
    if (glow) glow->Destroy();
    // The hold ends only after all six lines are marked, and before DoClear, so that this pass is
    // able to close.
    GiveTouchBack(*gc);
    gc->ReleaseSettle();
    DoClear(*gc, true);
}

}  // namespace specials
