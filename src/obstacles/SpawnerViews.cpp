/*
 * Shows a spawner's picture by level or, once closed, its closed picture. ShowClosed sets
 * m_closing, which this code never clears, so later SetLevel calls keep the closed picture and
 * skip the squash.
 */
#include "obstacles/SpawnerViews.h"

#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace obstacles {

void SpawnerView::SetLevel() {
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    if (m_closing) return ShowClosed();
    // Any level outside 1 to 3 shows picture 3.
    const int level = m_level >= 1 && m_level <= 3 ? m_level : 3;
    ShowSprite(PictureBase() + "_" + std::to_string(level));
    Squash();
}

void SpawnerView::ShowClosed() {
    m_closing = true;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    ShowSprite(PictureBase() + "_closed");
}

void SpawnerView::Squash() {
    // A second hit during the 0.42 s squash changes the picture but starts no new sequence, so two
    // never scale the same node at once.
    if (squashing_ || !m_texture) return;
    squashing_ = true;
    engine::Node* picture = &m_texture->node();
    engine::Ref<SpawnerView> self(this);
    engine::tween::NewSequence(this)
        .Append(engine::tween::Scale(picture, engine::Vec3{0.95f, 1.08f, 1}, 0.18f))
        .Append(engine::tween::Scale(picture, engine::Vec3{1.05f, 0.95f, 1}, 0.12f))
        .Append(engine::tween::Scale(picture, 1, 0.12f))
        .AppendCallback([self] {
            if (SpawnerView* v = self.Get()) v->squashing_ = false;
        });
}

}  // namespace obstacles
