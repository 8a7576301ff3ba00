/*
 * Wears the turf block down one level per call; the last hit removes it and lays grass, the others
 * shake it and change its picture.
 */
#include "obstacles/GrassObs.h"

#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kGoal = 13;
constexpr int kFullLevel = 5;
// The pictures from whole (level 5) to nearly gone (level 1).
constexpr const char* kSprites[kFullLevel] = {"element/grass1", "element/grass2", "element/grass3",
                                              "element/grass4", "element/grass5"};
}  // namespace

void GrassObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_kind = 2;
    m_level = kFullLevel;
    // Init shows the picture directly instead of through its own SetLevel, so a new block does not
    // shake.
    ShowSprite(kSprites[0]);
    ObstacleView::SetLevel();
}

void GrassObs::SetLevel() {
    if (m_level < 0) return;
    if (m_texture) ShakePart(m_texture->GetNode(), 4, 6);
    // Level 5 gives index 0, "element/grass1"; level 1 gives index 4, "element/grass5".
    if (m_level >= 1 && m_level <= kFullLevel) ShowSprite(kSprites[kFullLevel - m_level]);
    ObstacleView::SetLevel();
}

void ClearGrassObstacle(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.m_level -= 1;
    ResetBlock(gc, o);
    HitSound("match_bookshelf");
    const engine::Vec3 at = o.node().localPosition;
    if (o.m_level <= 0) {
        // The anchor is copied while the block still stands, for the spread after its removal.
        const int ax = o.m_row, ay = o.m_col;
        GrassAction3(gc, at);
        RemoveBlock(gc, o);
        SpreadGrassAround(gc, ax, ay);
        // Has to follow the spread, so that the recount sees the new floors.
        gc.RecountFloorTargets();
        specials::CollectTarget(gc, x, y, kGoal);
        return;
    }
    if (o.m_level == 4)
        GrassAction1(gc, at);
    else
        GrassAction2(gc, at);
    o.SetLevel();
}

}  // namespace obstacles
