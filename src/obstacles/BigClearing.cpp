/*
 * Passes a hit on a big obstacle to the rules of its kind and holds the helpers those rules share.
 * ClearBigObstacle finds the obstacle through whichever of its cells was hit and looks its kind up
 * in a table. BlockOf turns the anchor into a rectangle of cells, which the other block helpers
 * walk to reopen or free them. The effect functions differ in whether they take a cell or a
 * position and whether they shift it to the middle of a block.
 */
#include "obstacles/BigClearing.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/LevelFile.h"
#include "level/Obstacle.h"
#include "level/Wobble.h"
#include "obstacles/BasketBallObs.h"
#include "obstacles/AlienObs.h"
#include "obstacles/BookCabinetObs.h"
#include "obstacles/CactusObs.h"
#include "obstacles/ChickHouseObs.h"
#include "obstacles/FireworkObs.h"
#include "obstacles/FlowerFruitObs.h"
#include "obstacles/GrassObs.h"
#include "obstacles/LampObs.h"
#include "obstacles/ObstacleClearing.h"
#include "obstacles/Popcorn.h"
#include "obstacles/RefrigeratorObs.h"
#include "obstacles/TrunkObs.h"
#include "specials/EffectViews.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::Obstacle;

constexpr float kEffectSeconds = 2;
constexpr float kShrinkSeconds = 0.1f;
// From the anchor, the top left cell, to the middle of a 2 x 2 block.
const engine::Vec3 kBlockMiddle{40, -40, 0};

// Small kinds that keep grass off their cell: toaster, magic box, carrot pot.
bool KeepsGrassOff(const Obstacle* o) {
    // Big obstacles use the same kind numbers for other things, 4 being the firework there, so
    // m_bigObj has to be tested along with the kind.
    return o && !o->m_bigObj && (o->m_kind == 1 || o->m_kind == 4 || o->m_kind == 9);
}

void Effect(GameControl& gc, const char* name, engine::Vec3 position) {
    specials::NewEffect(gc, name, position, kEffectSeconds);
}
void CellEffect(GameControl& gc, const char* name, int x, int y, engine::Vec3 offset = {}) {
    Effect(gc, name, gc.GetPoint(x, y) + offset);
}

// The branch of each big kind; kinds not listed take the hit and nothing happens.
struct BigKindClear {
    int kind;
    void (*clear)(GameControl& gc, Obstacle& o, int x, int y);
};
// The kinds that act on the board or between moves take the hit by their own rules.
template <class View, void (*Clear)(GameControl&, View&, int, int)>
void ClearView(GameControl& gc, Obstacle& o, int x, int y) {
    // The table goes by m_kind alone; a view of another class makes the cast null and the hit is
    // dropped.
    if (auto* view = dynamic_cast<View*>(&o)) Clear(gc, *view, x, y);
}

// Kind 10 has no row, so a hit on it only makes the hit cell available again.
constexpr BigKindClear kBigKindClears[] = {
    {0, ClearBookCabinet},
    {1, ClearView<RefrigeratorObs, ClearRefrigerator>},
    {2, ClearGrassObstacle},
    {3, ClearTrunk},
    {4, ClearFirework},
    {5, ClearChickHouse},
    {6, ClearView<LampObs, ClearLamp>},
    {7, ClearBasketBall},
    {8, ClearPopcornMachine},
    {9, ClearView<CactusObs, ClearCactus>},
    {11, ClearView<AlienObs, ClearAlien>},
    {12, ClearFlowerFruit},
};

}  // namespace

Block BlockOf(const Obstacle& o) {
    // The anchor is the top left cell: x grows to the right of it and y falls below it. A size of
    // {3, 2} at (4, 6) covers x 4 to 6 and y 5 to 6. A small obstacle or a kind without a size is
    // its own single cell.
    const auto size = level::BigObstacleSize(o.m_kind);
    if (!o.m_bigObj || !size) return {o.m_row, o.m_col, o.m_row, o.m_col};
    return {o.m_row, o.m_col - size->second + 1, o.m_row + size->first - 1, o.m_col};
}

void ResetBlock(GameControl& gc, const Obstacle& o) {
    const Block b = BlockOf(o);
    for (int x = b.x0; x <= b.x1; ++x)
        for (int y = b.y0; y <= b.y1; ++y)
            if (gc.OnBoard(x, y)) gc.HitState_Arr[x][y] = GameControl::_Available_;
}

// Only cells that still point at this obstacle are emptied, so another one that has taken a cell
// of the block stays in the grid.
void FreeBlock(GameControl& gc, const Obstacle& o) {
    const Block b = BlockOf(o);
    for (int x = b.x0; x <= b.x1; ++x)
        for (int y = b.y0; y <= b.y1; ++y)
            if (gc.OnBoard(x, y) && gc.Obstacle_Arr[x][y].Get() == &o) gc.Obstacle_Arr[x][y] = {};
}

// The obstacle must not be used after this call; callers copy what they still need first.
void RemoveBlock(GameControl& gc, Obstacle& o) {
    FreeBlock(gc, o);
    o.node().Destroy();
}

void ShrinkBlock(GameControl& gc, Obstacle& o) {
    // The cells are free at once, while the picture takes another 0.1 s to shrink.
    FreeBlock(gc, o);
    ShrinkAway(o, kShrinkSeconds);
}

void ClearBigObstacle(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    if (Obstacle* o = gc.Obstacle_Arr[x][y].Get(); o && o->m_bigObj) {
        for (const BigKindClear& k : kBigKindClears) {
            if (k.kind != o->m_kind) continue;
            k.clear(gc, *o, x, y);
            break;
        }
    }
    // Uses only the cell, not the obstacle, which its own rules may have destroyed by now. Cells
    // without a big obstacle end up here too.
    gc.HitState_Arr[x][y] = GameControl::_Available_;
}

void ShakePart(engine::Node* part, int minDegrees, int maxDegrees) {
    if (!part) return;
    // PunchRotation swings about the angle it finds, so a swing cut off at 7 degrees would make 7
    // the new resting angle. The old tween is therefore stopped and the part set upright first.
    engine::tween::Manager().KillTarget(part);
    part->localRotation.z = 0;
    level::Wobble(part, minDegrees, maxDegrees);
}

void HitSound(const char* name) {
    core::AudioManager::Instance().PlaySoundAndVibrate(name);
}

void BookShelfAction1(GameControl& gc, int x, int y) {
    CellEffect(gc, "BookShelf_1", x, y);
}
void BookShelfAction2(GameControl& gc, int x, int y) {
    CellEffect(gc, "BoxItemShelf_2", x, y);
}
void BookShelfAction3(GameControl& gc, int x, int y) {
    CellEffect(gc, "BookShelf_3", x, y, kBlockMiddle);
}
void GrassAction0(GameControl& gc, int x, int y) {
    CellEffect(gc, "GrassEff0", x, y, kBlockMiddle);
}
// Takes the anchor cell's position and shifts it to the block's middle itself.
void GrassAction1(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "GrassEff", position + kBlockMiddle);
}
void GrassAction2(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "GrassEff_3", position + kBlockMiddle);
}
void GrassAction3(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "GrassEff_Done", position + kBlockMiddle);
}
void TrunkAction2(GameControl& gc, int x, int y) {
    CellEffect(gc, "Safe_2", x, y);
}
void TrunkAction3(GameControl& gc, int x, int y) {
    CellEffect(gc, "Safe_3", x, y);
}
void HenHouseAction(GameControl& gc, int x, int y) {
    CellEffect(gc, "HenHouseClip", x, y, kBlockMiddle);
}
void HenDoorAction(GameControl& gc, int x, int y) {
    CellEffect(gc, "HouseHenDoor", x, y, kBlockMiddle);
}
void EggAction(GameControl& gc, int x, int y) {
    CellEffect(gc, "EggClip", x, y, kBlockMiddle);
}
// The position is used as given: ClearBasketBall has already added the offset to the window.
void BasketAction1(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "Basket01", position);
}
void BasketAction2(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "Basket02", position);
}
void BasketBallAction(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "basketball", position);
}
void ApplePieceAction(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "ApplePiece", position);
}
void LeafPieceAction(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "LeafPiece", position);
}
void PetalPieceAction(GameControl& gc, engine::Vec3 position) {
    Effect(gc, "Petal1Piece", position);
}

// Covers a 2 x 2 block anchored at (x, y) and the ring of cells around it, corners included: for
// (4, 6) that is x 3 to 6 and y 4 to 7. Cells off the board or with a nonzero board code are
// passed over.
void SpreadGrassAround(GameControl& gc, int x, int y) {
    for (int cy = y - 2; cy <= y + 1; ++cy) {
        for (int cx = x - 1; cx <= x + 2; ++cx) {
            if (!gc.OnBoard(cx, cy) || gc.Board_Arr[cx][cy] != 0) continue;
            if (KeepsGrassOff(gc.Obstacle_Arr[cx][cy].Get())) continue;
            // A floor that is already there is turned to grass in place, so a cell never gets a
            // second view.
            if (level::Floor* floor = gc.Floor_Arr[cx][cy].Get()) {
                floor->InitGrass(2);
                floor->ShowGrass();
                continue;
            }
            // Without a root or a prefab name no new floor can be made, but the loop goes on for
            // cells that already have one.
            if (!gc.m_floorRoot || gc.m_floor.empty()) continue;
            engine::Node* view =
                engine::Engine::Current().Resources().Instantiate(gc.m_floor, gc.m_floorRoot.Get());
            if (!view) continue;
            view->localPosition = gc.GetPoint(cx, cy);
            auto* floor = view->GetOrAddComponent<level::Floor>();
            floor->InitGrass(2);
            floor->ShowGrass();
            // Entered in the grid so that the next spread finds this floor and reuses it.
            gc.Floor_Arr[cx][cy] = floor;
        }
    }
}

}  // namespace obstacles
