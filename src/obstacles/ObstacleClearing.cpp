/*
 * Turns the hits marked on the board into damage. DoObstacle walks the grid and passes each marked
 * cell to one target, and ClearObstacle looks up the routine for a small obstacle's kind in
 * kKindClears. Boxes, stones and macaroons lose a level, are redrawn if any is left, and otherwise
 * feed their goal and free the cell. Toasters and cookie boxes stay in place and only count units.
 */
#include "obstacles/ObstacleClearing.h"

#include <array>
#include <string>

#include "core/AudioManager.h"
#include "engine/Tween.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "obstacles/CellEffects.h"
#include "obstacles/Covers.h"
#include "obstacles/GroundClearing.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/RulerClearing.h"
#include "obstacles/Spawners.h"
#include "obstacles/BubbleGunObs.h"
#include "obstacles/CoffeeMachine.h"
#include "obstacles/Popcorn.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::Obstacle;

constexpr float kShrinkSeconds = 0.1f;

// Goal types of the kinds cleared here.
constexpr int kBoxGoal = 6, kColorBoxGoal = 19, kToasterGoal = 9, kCookieBoxGoal = 33,
              kStoneGoal = 12, kMacaroonGoal = 52;
// Values of m_type within kind 1, which toasters and cookie boxes share.
constexpr int kToaster = 1, kCookieBox = 2;

// The effects' colour words, colours 1 to 5.
constexpr std::array<const char*, 5> kColourWords = {"Red", "Yellow", "Blue", "Green", "Purple"};

void Sound(const char* name) {
    core::AudioManager::Instance().PlaySoundAndVibrate(name);
}

// The obstacle leaves its cell at once and its view shrinks away.
void ShrinkOut(GameControl& gc, Obstacle& o, int x, int y) {
    gc.Obstacle_Arr[x][y] = {};
    ShrinkAway(o, kShrinkSeconds);
}

// At level 2 a hit leaves 1, so the box shakes, shows its new picture and stays. The next hit
// leaves 0: the goal is fed and the cell freed.
void ClearBox(GameControl& gc, Obstacle& o, int x, int y) {
    o.m_level -= 1;
    Sound("match_wood");
    if (o.m_level > 0) {
        if (auto* box = dynamic_cast<LittleObstacle*>(&o)) box->DoBox();
        ObstacleAction1(gc, x, y, o.m_type);
        return;
    }
    // A type above 0 is a colour box, which feeds goal 19 instead of 6.
    specials::CollectTarget(gc, x, y, o.m_type > 0 ? kColorBoxGoal : kBoxGoal);
    ShrinkOut(gc, o, x, y);
    ObstacleAction2(gc, x, y, o.m_type);
}

// Toasters and cookie boxes keep their level: each hit counts one unit until the goal is met.
void ClearToaster(GameControl& gc, Obstacle& o, int x, int y) {
    // CloseToaster sets this flag; from then on hits count no more units.
    if (o.m_closing) return;
    if (o.m_type == kCookieBox) {
        Sound("candypot");
        o.SetLevel();
        specials::CollectTarget(gc, x, y, kCookieBoxGoal);
    } else if (o.m_type == kToaster) {
        Sound("match_toaster");
        specials::CollectTarget(gc, x, y, kToasterGoal);
    }
}

void ClearStone(GameControl& gc, Obstacle& o, int x, int y) {
    o.m_level -= 1;
    StoneAction(gc, x, y);
    if (o.m_level > 0) {
        // InitStone serves as the redraw here: it writes the same level back and changes the
        // picture.
        if (auto* stone = dynamic_cast<LittleObstacle*>(&o)) stone->InitStone(o.m_level);
        return;
    }
    specials::CollectTarget(gc, x, y, kStoneGoal);
    ShrinkOut(gc, o, x, y);
}

// The macaroon's cell takes no piece once the macaroon is gone; its track stays.
void ClearMacaroon(GameControl& gc, Obstacle& o, int x, int y) {
    // Keeps a macaroon with no level left from feeding its goal twice or dropping below 0.
    if (o.m_level < 1) return;
    o.m_level -= 1;
    Sound("match_key");
    if (o.m_level > 0) {
        o.SetLevel();
        return;
    }
    specials::CollectTarget(gc, x, y, kMacaroonGoal);
    o.node().Destroy();
    gc.Obstacle_Arr[x][y] = {};
    gc.Board_Arr[x][y] = GameControl::__Not_Fill_Create_;
}

// One row per kind number. A further kind needs a row here and a routine of this signature.
struct KindClear {
    int kind;
    void (*clear)(GameControl& gc, Obstacle& o, int x, int y);
};
// Kinds not listed take the hit and nothing happens.
constexpr KindClear kKindClears[] = {
    {0, ClearBox}, {1, ClearToaster}, {2, ClearStone}, {3, ClearRuler},
    {5, ClearCup}, {6, ClearIce},     {8, ClearRuler}, {14, ClearMacaroon},
    // the throwing obstacles (Spawners.h)
    {4, ClearSpawner}, {9, ClearSpawner}, {10, ClearSpawner},
    // popcorn bags and items (Popcorn.h), coffee machines, bubble guns
    {11, ClearPopcorn}, {12, ClearCoffeeMachine}, {13, ClearBubbleGun},
};

// Colour 3 with the base "BoxItem_done_" gives "BoxItem_done_Blue"; colour 0 gives the plain name.
std::string ColourEffect(const char* base, const char* plain, int colour) {
    if (colour < 1 || colour > 5) return plain;
    return std::string(base) + kColourWords[static_cast<size_t>(colour - 1)];
}

}  // namespace

void DoObstacle(GameControl& gc) {
    bool coverWent = false;
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (gc.HitState_Arr[x][y] != GameControl::_Prepare_To_Clear_) continue;
            const Obstacle* o = gc.Obstacle_Arr[x][y].Get();
            // The order decides who takes the hit: a cover shields the roof, and both shield the
            // obstacle, which gets nothing from this mark.
            if (gc.Rubber_Arr[x][y]) {
                gc.HitRubberCover(x, y);
                coverWent = true;
            } else if (gc.Roof_Arr[x][y]) {
                gc.HitRoof(x, y);
            } else if (o && !o->m_bigObj) {
                gc.ClearObstacle(x, y);
            } else if (o) {
                gc.ClearBigObstacle(x, y);
            } else {
                gc.HitState_Arr[x][y] = GameControl::_Available_;
            }
        }
    }
    if (coverWent) gc.RefreshJamGround();
}

void ClearObstacle(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    Obstacle* o = gc.Obstacle_Arr[x][y].Get();
    if (!o) return;
    for (const KindClear& k : kKindClears) {
        // Big obstacles number their kinds apart: the lamp board's kind 6 must not reach ClearIce.
        // A big obstacle matches no row, so only its cell's hit state changes here.
        if (o->m_bigObj || k.kind != o->m_kind) continue;
        k.clear(gc, *o, x, y);
        break;
    }
    // The routine may have destroyed the obstacle, so o is not touched after it. Without this
    // reset the next DoObstacle would hit the cell again.
    gc.HitState_Arr[x][y] = GameControl::_Available_;
}


void ShrinkAway(Obstacle& o, float seconds) {
    // Held by NodeRef because the view may be destroyed before the tween ends.
    engine::NodeRef view(&o.node());
    engine::tween::Scale(&o.node(), engine::Vec3{}, seconds).OnComplete([view] {
        if (view) view->Destroy();
    });
}

// A green box (colour 4) plays "BoxItem_Green", a plain one "BoxItem_1".
void ObstacleAction1(GameControl& gc, int x, int y, int colour) {
    PlayCellEffect(gc, ColourEffect("BoxItem_", "BoxItem_1", colour), x, y);
}
void ObstacleAction2(GameControl& gc, int x, int y, int colour) {
    PlayCellEffect(gc, ColourEffect("BoxItem_done_", "BoxItem_done", colour), x, y);
}
void StoneAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "Stone", x, y);
}
void CandyVanAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "CandyVan", x, y);
}

}  // namespace obstacles
