#include "specials/SpecialEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/SpecialServices.h"
#include "specials/ClearPass.h"
#include "specials/EffectViews.h"

namespace specials {

using level::Element;
using level::GameControl;

namespace {

constexpr int kGuideAimsFirstGoal = 4;  // the tutorial level whose propellers aim at one goal
constexpr int kGrassGoal = 42;
constexpr int kMagicBoxGoal = 5;

core::AudioManager& Audio() {
    return core::AudioManager::Instance();
}

bool Grass(const GameControl& gc, int x, int y) {
    return gc.OnBoard(x, y) && gc.GrassBg_Arr[x][y];
}

void SetGrass(GameControl& gc, int x, int y) {
    if (gc.OnBoard(x, y)) gc.Specials().SetGrassBg(gc, x, y);
}

// Along a rocket's line from (x, y) in one direction: from the first cell that carries grass,
// the cell itself included, to the edge of the board.
void SpreadGrass(GameControl& gc, int x, int y, int dx, int dy) {
    bool spreading = false;
    for (int cx = x, cy = y; gc.OnBoard(cx, cy); cx += dx, cy += dy) {
        spreading = spreading || Grass(gc, cx, cy);
        if (spreading) SetGrass(gc, cx, cy);
    }
}

// Free for a light ball: not under a curtain window, rubber cover or roof.
bool OpenToTrails(const GameControl& gc, int x, int y) {
    return gc.Window_Arr[x][y] < 1 && !gc.Rubber_Arr[x][y] && !gc.Roof_Arr[x][y];
}

engine::Routine TrailRoutine(engine::Ref<GameControl> control, engine::Ref<Element> piece, int x,
                             int y, engine::NodeRef trail, int k, int colour, bool hasGrass) {
    co_await engine::Wait{k * 0.05};
    GameControl* gc = control.Get();
    if (!gc) co_return;
    Audio().PlaySound("color_line");
    if (trail) engine::tween::LocalMove(trail.Get(), gc->GetPoint(x, y), 0.36f);
    co_await engine::Wait{0.36 + 0.1};
    if (!(gc = control.Get())) co_return;
    // A piece removed before its trail arrived still lets the trail hit its neighbours.
    if (piece.Alive()) {
        Element* p = piece.Get();
        engine::Engine::Current().Resources().InstantiateFromBundle("effect", "Booster2Element",
                                                                    p->GetNode());
        p->CreateLightImage();
        p->m_matching = true;
    }
    gc->MatchObstacle(x, y, colour);
    if (hasGrass) {
        gc->Specials().SetGrassBg(*gc, x, y);
        gc->Specials().DoGrass(*gc);
    }
    co_await engine::Wait{0.5};
    if (trail) trail->Destroy();
}

// The propeller in the air, and what it does when it lands.
struct FlyContext {
    engine::Ref<GameControl> gc;
    BoardCell target;
    bool hasGrass;
    int eff;
};

void Land(const FlyContext& f) {
    GameControl* gc = f.gc.Get();
    if (!gc) return;
    const int x = f.target.x, y = f.target.y;
    FlyHit(*gc, x, y);
    gc->m_flyingCount -= 1;
    if (f.hasGrass) SetGrass(*gc, x, y);
    Audio().PlaySoundAndVibrate("propeller_hit");
    switch (f.eff) {
        case kCarryRow:
            MatchRow(*gc, x, y, true);
            DoClear(*gc, true);
            break;
        case kCarryCol:
            MatchCol(*gc, x, y, true);
            DoClear(*gc, true);
            break;
        case kCarryArea:
            MatchArea(*gc, x, y);
            DoClear(*gc, true);
            break;
        default:
            Audio().PlaySoundAndVibrate("game_fly_end");
            // Its completion step starts the fall; no pass of its own.
            ClearItem(*gc, x, y, true);
            if (f.hasGrass) gc->Specials().DoGrass(*gc);
            break;
    }
}

}  // namespace

void MatchRow(GameControl& gc, int x, int y, bool withEffect) {
    for (int i = 0; i < gc.Row_InMap; ++i)
        MarkAvail(gc, i, y);
    SpreadGrass(gc, x, y, 1, 0);
    SpreadGrass(gc, x, y, -1, 0);
    if (withEffect) HengAction(gc, x, y);
    Audio().PlaySoundAndVibrate("rocket_explode");
}

void MatchCol(GameControl& gc, int x, int y, bool withEffect) {
    for (int j = 0; j < gc.Col_InMap; ++j)
        MarkAvail(gc, x, j);
    SpreadGrass(gc, x, y, 0, 1);
    SpreadGrass(gc, x, y, 0, -1);
    if (withEffect) ShuAction(gc, x, y);
    Audio().PlaySoundAndVibrate("rocket_explode");
}

void MatchArea(GameControl& gc, int x, int y) {
    const bool hasGrass = Grass(gc, x, y);
    for (int cy = y - 2; cy <= y + 2; ++cy) {
        for (int cx = x - 2; cx <= x + 2; ++cx) {
            MarkAvail(gc, cx, cy);
            if (hasGrass) SetGrass(gc, cx, cy);
        }
    }
    Audio().PlaySoundAndVibrate("tnt_explode");
    BombAction(gc, x, y);
}

void MatchColor(GameControl& gc, int x, int y, int colour) {
    Audio().PlaySound("color_begin");
    engine::NodeRef glow(NewEffectAt(gc, "BoosterEff01", x, y, 0));
    engine::NodeRef anim(NewEffectAt(gc, "colorAnim", x, y, 0));
    gc.HoldSettle();
    const bool hasGrass = Grass(gc, x, y);
    engine::Ref<GameControl> control(&gc);
    auto& timers = engine::Engine::Current().scheduler;
    int k = 0;
    for (int cx = 0; cx < gc.Row_InMap; ++cx) {
        for (int cy = 0; cy < gc.Col_InMap; ++cy) {
            if (!OpenToTrails(gc, cx, cy)) continue;
            Element* p = gc.Element_Arr[cx][cy].Get();
            if (!p || p->m_matching || p->m_kind != level::ElementKind::nomal ||
                p->m_type != colour)
                continue;
            p->m_coloring = true;
            k += 1;
            engine::NodeRef trail(NewEffectAt(gc, "trail", x, y, 0));
            timers.Start(&gc, TrailRoutine(control, p, cx, cy, trail, k, colour, hasGrass));
        }
    }
    timers.After(&gc, k * 0.05 + 1, [control, glow, anim, x, y] {
        GameControl* g = control.Get();
        if (!g) return;
        if (anim) anim->Destroy();
        if (glow) glow->Destroy();
        NewEffectAt(*g, "BoosterEff02", x, y, 1);
        g->ReleaseSettle();
        g->ReleaseTouch(GameControl::TouchHold::Combination);
        DoClear(*g, true);
    });
}

void MatchFly(GameControl& gc, int x, int y, int eff, bool fromColor) {
    if (!gc.OnBoard(x, y)) return;
    if (Element* p = gc.Element_Arr[x][y].Get()) p->node().SetActive(false);
    const bool hasGrass = Grass(gc, x, y);
    MarkAvail(gc, x, y);
    if (fromColor) {
        FlyAction2(gc, x, y);
    } else {
        static constexpr std::array<BoardCell, 4> kNeighbours{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
        for (BoardCell d : kNeighbours)
            MarkAvail(gc, x + d.x, y + d.y);
        FlyAction(gc, x, y);
        if (hasGrass)
            for (BoardCell d : kNeighbours)
                SetGrass(gc, x + d.x, y + d.y);
    }
    Audio().PlaySoundAndVibrate("propeller_fly");
    // With nowhere to go it comes down where it rose.
    const BoardCell target = PickFlyTarget(gc, hasGrass).value_or(BoardCell{x, y});

    engine::Node* view = NewEffectAt(gc, "flyobj", x, y, 0);
    const float dx = static_cast<float>(target.x - x), dy = static_cast<float>(target.y - y);
    const float d = 0.05f * std::sqrt(dx * dx + dy * dy);
    const int r = engine::Engine::Current().random.Range(120, 240);
    gc.m_flyingCount += 1;
    FlyContext flight{&gc, target, hasGrass, eff};
    if (!view) {
        // No view to carry it: it lands when the flight would have.
        engine::Engine::Current().scheduler.After(&gc, d + 0.6, [flight] { Land(flight); });
        return;
    }
    if (engine::SkeletonAnim* anim = view->GetComponentInChildren<engine::SkeletonAnim>(true))
        anim->AddAnimation(0, "Heli2", true, 0.14f);
    engine::tween::Scale(view, 1.5f, 0.3f);
    engine::tween::Scale(view, 1, 0.3f).SetDelay(d + 0.3f);
    engine::NodeRef self(view);
    const engine::Vec3 to = gc.GetPoint(target.x, target.y) + engine::Vec3{2, -2, 0};
    engine::tween::NewSequence(view)
        .Append(engine::tween::LocalJump(view, to, static_cast<float>(r - 10 * x), 1, d + 0.6f)
                    .SetEase(engine::Ease::InSine))
        .AppendCallback([flight] { Land(flight); })
        .Append(engine::tween::Scale(view, 0, 0.1f).SetEase(engine::Ease::InBack))
        .AppendCallback([self] {
            if (self) self->Destroy();
        });
}

std::optional<BoardCell> PickFlyTarget(GameControl& gc, bool hasGrass) {
    CellList cells;
    const int goals = std::min<int>(gc.m_targetNum, static_cast<int>(gc.m_targetCounts.size()));
    for (int i = 0; i < goals && i < static_cast<int>(gc.m_collectTargets.size()); ++i) {
        if (gc.m_targetCounts[i] < 1) continue;
        const int t = gc.m_collectTargets[i].type;
        CellList add;
        if (gc.m_guideLevel == kGuideAimsFirstGoal) {
            cells = GetGoalCells(gc, t);
            break;
        }
        if (t < kMagicBoxGoal || t == 18 || t == 31)
            add = GetGoalCells(gc, t);
        else if (t == kGrassGoal && hasGrass)
            add = GetGoalCells(gc, kGrassGoal);
        else if (t == kMagicBoxGoal)
            add = CheckMagicBoxInBroad(gc) ? GetBlockerCells(gc) : GetGoalCells(gc, kMagicBoxGoal);
        else
            add = GetBlockerCells(gc);
        cells.insert(cells.end(), add.begin(), add.end());
    }
    if (cells.empty()) cells = GetGoalCells(gc, 0);
    if (cells.empty()) return std::nullopt;
    const BoardCell pick =
        cells[engine::Engine::Current().random.Range(0, static_cast<int>(cells.size()))];
    gc.FlyTarge_Arr[pick.x][pick.y] -= 1;
    return pick;
}

int GetMostCommonColor(const GameControl& gc) {
    std::array<int, 6> counts{};
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            if (!OpenToTrails(gc, x, y)) continue;
            const Element* p = gc.Element_Arr[x][y].Get();
            if (!p || p->m_kind != level::ElementKind::nomal || p->m_matching || p->m_coloring)
                continue;
            if (p->m_type >= 1 && p->m_type <= 5) counts[p->m_type] += 1;
        }
    }
    int best = 0;
    for (int c = 1; c <= 5; ++c)
        if (counts[c] > counts[best]) best = c;
    return best;
}

}  // namespace specials
