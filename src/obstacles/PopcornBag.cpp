/*
 * Sets up popcorn bags and items, which share kind 11, and swaps a bag's picture with a short
 * squash while it has a level left.
 */
#include "obstacles/PopcornBag.h"

#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace obstacles {

void PopcornBag::Init(int x, int y, int type) {
    m_row = x;
    m_col = y;
    m_type = type;
    m_level = 2;
    m_kind = 11;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite("element/popcorn_bag_" + std::to_string(type) + "_2");
}

// Init calls the base version by name, so a new bag appears without this squash.
void PopcornBag::SetLevel() {
    // At 0 the bag is bursting: the level 1 picture stays, as no picture is asked for below 1.
    if (m_level < 1) return;
    ShowSprite("element/popcorn_bag_" + std::to_string(m_type) + "_" + std::to_string(m_level));
    if (!m_texture) return;
    engine::Node* picture = &m_texture->node();
    engine::tween::NewSequence(this)
        .Append(engine::tween::Scale(picture, engine::Vec3{1.08f, 0.92f, 1}, 0.1f))
        .Append(engine::tween::Scale(picture, 1, 0.15f));
}

void PopcornItem::Init(int x, int y, int type) {
    m_row = x;
    m_col = y;
    m_type = type;
    m_level = 1;
    m_kind = 11;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite("element/popcorn_item");
}

}  // namespace obstacles
