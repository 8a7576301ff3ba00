/*
 * Keeps the trunk's level, picture and hits in step. ClearTrunk lowers the level, then either
 * refreshes the picture through SetLevel or, on the last hit, counts the goal and shrinks the
 * block.
 */
#include "obstacles/TrunkObs.h"

#include <string>

#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kGoal = 15;
constexpr int kFullLevel = 5;
}  // namespace

void TrunkObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_kind = 3;
    m_level = kFullLevel;
    ShowSprite("element/trunk_1");
    ObstacleView::SetLevel();
}

void TrunkObs::SetLevel() {
    if (m_level < 0) return;
    if (m_texture) ShakePart(m_texture->GetNode(), 2, 4);
    // Pictures count up as levels fall: level 5 shows trunk_1, level 1 shows trunk_5. Level 0
    // keeps the last picture.
    if (m_level >= 1) ShowSprite("element/trunk_" + std::to_string(kFullLevel + 1 - m_level));
    ObstacleView::SetLevel();
}

void ClearTrunk(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.m_level -= 1;
    ResetBlock(gc, o);
    HitSound("match_bookshelf");
    if (o.m_level > 0) {
        // Levels 4 and 3 play the second action, 2 and 1 the third.
        if (o.m_level < 3)
            TrunkAction3(gc, x, y);
        else
            TrunkAction2(gc, x, y);
        o.SetLevel();
        return;
    }
    specials::CollectTarget(gc, x, y, kGoal);
    ShrinkBlock(gc, o);
    TrunkAction3(gc, x, y);
}

}  // namespace obstacles
