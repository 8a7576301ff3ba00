/*
 * Plays one hit on the basketball stand: the level drops, the block can be hit again, and the new
 * level decides between opening the window, knocking out a ball and removing the stand. Seven hits
 * take it from 7 to 0; the first feeds no goal, the other six do.
 */
#include "obstacles/BasketBallObs.h"

#include <string>

#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kGoal = 37;
constexpr int kFullLevel = 7;
constexpr int kOpened = 6;
}  // namespace

void BasketBallObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = kFullLevel;
    m_kind = 7;
    m_bigObj = true;
    SetLevel();
}

void BasketBallObs::SetLevel() {
    if (m_level >= 0 && m_level <= kFullLevel)
        ShowSprite("element/basketball_" + std::to_string(m_level));
    ObstacleView::SetLevel();
}

engine::Vec3 BasketBallObs::GetOffSet() const {
    switch (m_level) {
        case 1:
            return {0, -40, 0};
        case 2:
            return {80, 0, 0};
        case 3:
            return {40, 0, 0};
        case 4:
            return {80, -40, 0};
        case 0:
            return {40, -40, 0};
        default:
            return {};
    }
}

void ClearBasketBall(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.m_matching = false;
    o.m_level -= 1;
    auto* view = dynamic_cast<BasketBallObs*>(&o);
    // Read after the level has dropped, so it gives the place of the ball just knocked out: a hit
    // from 5 to 4 gives {80, -40, 0}.
    const engine::Vec3 offset = view ? view->GetOffSet() : engine::Vec3{};
    ResetBlock(gc, o);
    HitSound("match_bookshelf");
    const engine::Vec3 p = gc.GetPoint(o.m_row, o.m_col);
    const engine::Vec3 window = p + engine::Vec3{40, 40, 0};
    if (o.m_level == kOpened) {
        BasketAction1(gc, window);
        o.SetLevel();
        return;
    }
    specials::CollectTarget(gc, x, y, kGoal);
    if (o.m_level < 1) {
        // The positions used below were worked out beforehand, as the stand is destroyed here.
        RemoveBlock(gc, o);
        BasketAction2(gc, window);
        BasketBallAction(gc, p + offset);
        return;
    }
    BasketBallAction(gc, p + offset);
    o.SetLevel();
}

}  // namespace obstacles
