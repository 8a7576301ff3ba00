/*
 * Draws the cabinet from its level and applies hits to it: ClearBookCabinet lowers the level
 * first, then chooses between opening, taking a book and removal by the new value.
 */
#include "obstacles/BookCabinetObs.h"

#include <string>

#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kGoal = 8;
constexpr int kFullLevel = 12;
}  // namespace

void BookCabinetObs::Init(int x, int y) {
    m_kind = 0;
    m_matching = false;
    m_level = kFullLevel;
    m_row = x;
    m_col = y;
    ShowSprite("element/book_cabinet_" + std::to_string(m_level));
    // The base version, not this class's own, so the first picture comes without a shake.
    ObstacleView::SetLevel();
}

void BookCabinetObs::SetLevel() {
    if (m_texture) ShakePart(m_texture->GetNode(), 2, 4);
    if (m_level >= 1 && m_level <= kFullLevel)
        ShowSprite("element/book_cabinet_" + std::to_string(m_level));
    ObstacleView::SetLevel();
}

void ClearBookCabinet(level::GameControl& gc, level::Obstacle& o, int x, int y) {
    o.m_level -= 1;
    HitSound("match_bookshelf");
    if (o.m_level == kFullLevel - 1) {
        BookShelfAction1(gc, x, y);
        o.SetLevel();
        return;
    }
    // Hits 2 to 11 get here (new levels 10 down to 1), so a whole cabinet yields ten units.
    specials::CollectTarget(gc, x, y, kGoal);
    if (o.m_level <= 1) {
        // Copied first, because the effect needs the anchor after the view is destroyed.
        const int ax = o.m_row, ay = o.m_col;
        RemoveBlock(gc, o);
        BookShelfAction3(gc, ax, ay);
        return;
    }
    BookShelfAction2(gc, x, y);
    o.SetLevel();
}

}  // namespace obstacles
