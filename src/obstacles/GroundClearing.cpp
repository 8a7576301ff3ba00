/*
 * Clears cups and ice, whose cells carry group numbers in m_cupGrouds and m_iceGrouds. A cup goes
 * at once, and ClearCupBroad then checks whether its group still holds an obstacle. The last hit
 * on an ice cell calls BreakIceGroup, where Walk lists the connected cells with their delays and
 * one sequence runs BreakIceCell on each. m_pendingFills stays raised while that wave runs.
 */
#include "obstacles/GroundClearing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "engine/Tween.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "obstacles/CellEffects.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/ObstacleClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::Obstacle;

constexpr int kCupGoal = 25, kIceGoal = 29;
constexpr int kIce = 6;
constexpr int kOrdinaryCell = 0;
constexpr float kCupSeconds = 0.1f, kIceHitSeconds = 0.1f, kIceBreakSeconds = 0.06f;
constexpr float kWaveStep = 0.02f;

void Sound(const char* name) {
    core::AudioManager::Instance().PlaySoundAndVibrate(name);
}

bool IceOfGroup(const GameControl& gc, int x, int y, int group) {
    if (!gc.OnBoard(x, y)) return false;
    const Obstacle* o = gc.Obstacle_Arr[x][y].Get();
    return o && !o->m_bigObj && o->m_kind == kIce && gc.m_iceGrouds[x][y] == group;
}

struct IceBreak {
    int x, y;
    float delay;
};

// Depth first: right, left and down branch off, up goes on with the same delay. A visited
// cell leaves the group at once, so each is met once. A cell whose picture could not be made
// breaks too: its ice would otherwise stand for good.
void Walk(GameControl& gc, int x, int y, int group, float delay, std::vector<IceBreak>& out) {
    for (;;) {
        if (gc.m_iceGrouds[x][y] == group) {
            gc.m_iceGrouds[x][y] = 0;
            out.push_back({x, y, delay});
        }
        // The delay follows the path walked, not the distance. In a 2 x 2 group hit at (2, 2), the
        // walk goes to (3, 2) at 0.02 s, (3, 3) at 0.04 s and (2, 3) at 0.06 s, though (2, 3)
        // touches the start.
        delay += kWaveStep;
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y - 1}})
            if (IceOfGroup(gc, nx, ny, group)) Walk(gc, nx, ny, group, delay, out);
        y += 1;
        if (!IceOfGroup(gc, x, y, group)) return;
    }
}

// An ice cell of a breaking group goes whatever level it had, and counts its goal.
void BreakIceCell(GameControl& gc, int x, int y, const engine::Ref<Obstacle>& ice) {
    // Only the obstacle that stood here when the wave was planned is removed and counted. The
    // ground picture goes and the cell opens in either case.
    if (Obstacle* o = ice.Get(); o && gc.Obstacle_Arr[x][y].Get() == o) {
        gc.Obstacle_Arr[x][y] = {};
        ShrinkAway(*o, kIceBreakSeconds);
        specials::CollectTarget(gc, x, y, kIceGoal);
    }
    IceAction(gc, x, y);
    IceSparkAction(gc, x, y);
    if (engine::Node* picture = gc.m_iceBroad[x][y].Get()) {
        // The array slot is emptied below while the picture still shrinks, so the callback keeps
        // its own reference.
        engine::NodeRef gone(picture);
        engine::tween::Scale(picture, engine::Vec3{}, kIceBreakSeconds).OnComplete([gone] {
            if (gone) gone->Destroy();
        });
    }
    gc.m_iceBroad[x][y] = {};
    gc.Board_Arr[x][y] = kOrdinaryCell;
}

}  // namespace

void ClearCup(GameControl& gc, Obstacle& o, int x, int y) {
    o.m_level -= 1;
    Sound("match_key");
    specials::CollectTarget(gc, x, y, kCupGoal);
    // Emptied before ClearCupBroad looks at the group; otherwise the last cup would keep its own
    // cupboard closed.
    gc.Obstacle_Arr[x][y] = {};
    ShrinkAway(o, kCupSeconds);
    gc.Board_Arr[x][y] = GameControl::__Not_Fill_Create_;
    ClearCupBroad(gc, o.m_type);
}

void ClearCupBroad(GameControl& gc, int group) {
    // Groups count from 1; a cup with 0 or less has no cupboard to break.
    if (group <= 0) return;
    auto inGroup = [&gc, group](int x, int y) { return gc.m_cupGrouds[x][y] == group; };
    // One obstacle left anywhere in the group ends the call: with three of four cups gone, all
    // four cells stay as they are.
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (inGroup(x, y) && gc.Obstacle_Arr[x][y]) return;
    Sound("obs_explode1");
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            if (!inGroup(x, y)) continue;
            if (engine::Node* picture = gc.m_cupBroad[x][y].Get()) {
                CupBroadAction(gc, x, y);
                picture->Destroy();
            }
            gc.m_cupBroad[x][y] = {};
            gc.Board_Arr[x][y] = kOrdinaryCell;
        }
    }
}

void ClearIce(GameControl& gc, Obstacle& o, int x, int y) {
    // Worn through already: its group is breaking.
    if (o.m_level <= 0) return;
    const int old = o.m_level;
    o.m_level = old - 1;
    // The worn cell stays in Obstacle_Arr at level 0 until the wave reaches it, so a further hit
    // in that time ends at the check above.
    if (old == 1) {
        Sound("soil_destroy");
        engine::tween::Scale(&o.node(), engine::Vec3{}, kIceHitSeconds);
        BreakIceGroup(gc, x, y, o.m_type, 0);
        return;
    }
    Sound("soil_state_1");
    IceAction(gc, x, y);
    if (auto* ice = dynamic_cast<LittleObstacle*>(&o)) ice->DoIcetorpedo();
}

void BreakIceGroup(GameControl& gc, int x, int y, int group, float delay) {
    if (!gc.OnBoard(x, y) || group <= 0) return;
    std::vector<IceBreak> cells;
    Walk(gc, x, y, group, delay, cells);
    // Leaves before the counter is raised, as no wave would follow to lower it.
    if (cells.empty()) return;
    // The move waits for the wave, and the board fills once the last cell is open.
    gc.m_pendingFills += 1;
    engine::Ref<GameControl> control(&gc);
    engine::Sequence wave = engine::tween::NewSequence(&gc);
    for (const IceBreak& c : cells) {
        // Taken now, so that BreakIceCell can tell this ice from whatever stands there when its
        // turn comes.
        engine::Ref<Obstacle> ice(gc.Obstacle_Arr[c.x][c.y].Get());
        // Callbacks are placed by absolute time, so the cells need not be sorted by delay.
        wave.InsertCallback(c.delay, [control, c, ice] {
            if (control) BreakIceCell(*control, c.x, c.y, ice);
        });
    }
    wave.AppendCallback([control] {
        // With the control gone there is no counter to lower and no board to fill.
        if (!control) return;
        control->m_pendingFills -= 1;
        level::FillBox(*control);
    });
}

void CupBroadAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "KeyFrame", x, y);
}
void IceAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "UnderBombPiece", x, y);
}
void IceSparkAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "underBombSpark", x, y);
}

}  // namespace obstacles
