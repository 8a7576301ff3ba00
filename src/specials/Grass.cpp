/*
 * Grows grass ground over the board and wears down or spreads the floors lying on it. For the
 * ground, the marking functions first set cells in GrassBg_Arr; DoGrass must follow, since it
 * turns marks into grown cells in GrassSp_Arr, counts them for the goal and redraws. Floors live
 * apart from this in Floor_Arr, where HitFloor takes levels off and SpreadPinkGrass lays new ones.
 */
#include "specials/Grass.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/MapGround.h"
#include "level/MatchFinding.h"
#include "level/Obstacle.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"

namespace specials {

using level::GameControl;

namespace {

constexpr int kGrassGroundGoal = 42;
constexpr float kEffectSeconds = 2;
constexpr float kFloorShrinkSeconds = 0.1f;

// The goal each floor type counts when its last level goes, and the effect it shows then.
struct FloorGoal {
    int floorType;
    int goal;
    void (*effect)(GameControl& gc, int x, int y);
};
// A floor type without a row here still disappears at its last level, but counts for no goal.
constexpr FloorGoal kFloorGoals[] = {
    {1, 7, GrassAction4},
    {2, 27, GrassPurpleAction},
    {3, 50, nullptr},
};

// Small obstacles that keep pink grass off their cell: toaster, candy pot, magic box, carrot
// pot.
bool KeepsPinkGrassOff(const level::Obstacle* o) {
    return o && !o->m_bigObj && (o->m_kind == 1 || o->m_kind == 4 || o->m_kind == 9);
}

// Walks both ways from the centre until a piece differs in colour or kind. With equal free pieces
// at x = 2 to 5 and the centre at 3, it marks 2, then 4 and 5, then 3. IsFreePieceOfColor is the
// loop's one exit, so it must be false beyond the edge. The centre is marked directly, without
// SetGrassBg's tests, even when it holds no piece.
void GrassAlong(GameControl& gc, int x, int y, int dx, int dy) {
    if (!gc.OnBoard(x, y)) return;
    const level::Element* centre = gc.Element_Arr[x][y].Get();
    if (centre) {
        const int colour = centre->m_type, kind = centre->m_kind;
        for (int side : {-1, 1})
            for (int k = 1;; ++k) {
                const int cx = x + side * k * dx, cy = y + side * k * dy;
                if (!level::IsFreePieceOfColor(gc, cx, cy, colour, kind)) break;
                SetGrassBg(gc, cx, cy);
            }
    }
    gc.GrassBg_Arr[x][y] = true;
}

void ShrinkAway(engine::Node* view) {
    engine::NodeRef ref(view);
    engine::tween::Scale(view, engine::Vec3{}, kFloorShrinkSeconds).OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

}  // namespace

// Sets a mark and nothing more; a cell that is covered or holds a piece of kind above 0 is
// silently passed over.
void SetGrassBg(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y) || gc.Board_Arr[x][y] != level::kCellOrdinary) return;
    if (gc.Window_Arr[x][y] > 0 || gc.Roof_Arr[x][y] || gc.Rubber_Arr[x][y] ||
        gc.Obstacle_Arr[x][y])
        return;
    if (const level::Element* piece = gc.Element_Arr[x][y].Get(); piece && piece->m_kind > 0)
        return;
    gc.GrassBg_Arr[x][y] = true;
}

void GrassX(GameControl& gc, int x, int y) {
    GrassAlong(gc, x, y, 1, 0);
}

void GrassY(GameControl& gc, int x, int y) {
    GrassAlong(gc, x, y, 0, 1);
}

void SetGrassCol(GameControl& gc, int x) {
    for (int y = 0; y < gc.Col_InMap; ++y)
        SetGrassBg(gc, x, y);
}

void SetGrassRow(GameControl& gc, int y) {
    for (int x = 0; x < gc.Row_InMap; ++x)
        SetGrassBg(gc, x, y);
}

void DoGrass(GameControl& gc) {
    bool grown = false;
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            // GrassSp_Arr ensures that a cell is counted once. A marked cell under a cage keeps
            // its mark and grows on a later call, once the cage is gone.
            if (!gc.GrassBg_Arr[x][y] || gc.GrassSp_Arr[x][y] || gc.Cage_Arr[x][y] ||
                gc.Board_Arr[x][y] != level::kCellOrdinary)
                continue;
            gc.GrassSp_Arr[x][y] = true;
            CollectTarget(gc, x, y, kGrassGroundGoal);
            grown = true;
        }
    }
    if (grown) JihuoGrassBorad(gc);
}

void JihuoGrassBorad(GameControl& gc) {
    level::MapGround* ground = gc.m_grassGround.Get();
    if (!ground) return;
    // A level may start without grass ground and have it brought in later.
    ground->node().SetActive(true);
    // The data is set up for the board's size before the marks are handed over.
    ground->InitGrassData(gc.Row_InMap, gc.Col_InMap);
    ground->JihuoBorad(gc.Row_InMap, gc.Col_InMap, gc.GrassBg_Arr);
}

void HitFloor(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    level::Floor* floor = gc.Floor_Arr[x][y].Get();
    if (!floor) return;
    const bool plain = floor->m_type == 3;
    // A type 3 floor at level 2 gives way only if m_matching was set, and the hit uses that mark
    // up. From level 1 it goes without one: the first marked hit leads to InitFloor(1), the next
    // hit to goal 50.
    if (plain && floor->m_level == 2 && !floor->m_matching) return;
    floor->m_matching = false;
    floor->m_level -= 1;
    core::AudioManager::Instance().PlaySound("match_grass");
    if (floor->m_level > 0) {
        if (plain) {
            floor->InitFloor(floor->m_level);
        } else {
            floor->InitGrass(floor->m_level);
            GrassAction5(gc, x, y);
        }
        return;
    }
    const int type = floor->m_type;
    // Emptied before the goal is told and before the view has shrunk, so the cell already counts
    // as bare during both.
    gc.Floor_Arr[x][y] = {};
    for (const FloorGoal& g : kFloorGoals) {
        if (g.floorType != type) continue;
        if (g.effect) g.effect(gc, x, y);
        CollectTarget(gc, x, y, g.goal);
    }
    ShrinkAway(floor->GetNode());
}

// Covers the 3 by 3 block around the cell, its centre included. A floor already there is converted
// in place, whatever its type; a bare cell gets a new one, provided the floor prefab and its root
// exist.
void SpreadPinkGrass(GameControl& gc, int x, int y) {
    for (int cy = y - 1; cy <= y + 1; ++cy) {
        for (int cx = x - 1; cx <= x + 1; ++cx) {
            if (!gc.OnBoard(cx, cy) || gc.Board_Arr[cx][cy] != level::kCellOrdinary) continue;
            if (KeepsPinkGrassOff(gc.Obstacle_Arr[cx][cy].Get())) continue;
            if (level::Floor* floor = gc.Floor_Arr[cx][cy].Get()) {
                floor->InitPinkGrass();
                continue;
            }
            if (!gc.m_floorRoot || gc.m_floor.empty()) continue;
            engine::Node* view =
                engine::Engine::Current().Resources().Instantiate(gc.m_floor, gc.m_floorRoot.Get());
            if (!view) continue;
            view->localPosition = gc.GetPoint(cx, cy);
            level::Floor* floor = view->GetOrAddComponent<level::Floor>();
            floor->InitPinkGrass();
            floor->ShowGrass();
            gc.Floor_Arr[cx][cy] = floor;
        }
    }
}

void GrassAction4(GameControl& gc, int x, int y) {
    NewEffectAt(gc, "GrassEff_6", x, y, kEffectSeconds);
}

void GrassPurpleAction(GameControl& gc, int x, int y) {
    NewEffectAt(gc, "GrassEff_Purple", x, y, kEffectSeconds);
}

void GrassAction5(GameControl& gc, int x, int y) {
    NewEffectAt(gc, "GrassEff_redFlower", x, y, kEffectSeconds);
}

}  // namespace specials
