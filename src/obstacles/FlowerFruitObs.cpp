/*
 * Lowers the tree by one level per call, with the effect chosen by the level left.
 */
#include "obstacles/FlowerFruitObs.h"

#include <string>

#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kGoal = 48;
constexpr int kFullLevel = 15;
constexpr int kLastPetalLevel = 5;
}  // namespace

void FlowerFruitObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = kFullLevel;
    m_kind = 12;
    SetLevel();
}

void FlowerFruitObs::SetLevel() {
    if (m_level >= 1 && m_level <= kFullLevel)
        ShowSprite("element/flower_fruit_" + std::to_string(m_level));
    ObstacleView::SetLevel();
}

void ClearFlowerFruit(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.m_level -= 1;
    o.SetLevel();
    // The block extends from its anchor to higher rows and lower columns, so its centre is one
    // step along each.
    const engine::Vec3 centre = gc.GetPoint(o.m_row + 1, o.m_col - 1);
    // Levels 14 to 5 after the hit are the ten petals. From 4 down ResetBlock also runs, which the
    // petals skip.
    if (o.m_level < kLastPetalLevel) {
        ResetBlock(gc, o);
        LeafPieceAction(gc, centre);
    } else {
        PetalPieceAction(gc, centre);
    }
    if (o.m_level > 0) return;
    ApplePieceAction(gc, centre);
    RemoveBlock(gc, o);
    specials::CollectTarget(gc, x, y, kGoal);
}

}  // namespace obstacles
