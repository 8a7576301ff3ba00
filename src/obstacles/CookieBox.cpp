#include "obstacles/CookieBox.h"

#include "engine/FieldBinder.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace obstacles {

void CookieBox::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_skeleton1", m_skeleton1);
    b("m_skeleton2", m_skeleton2);
}

void CookieBox::InitCookieBox(int /*x*/, int /*y*/) {
    m_level = 5;
    m_kind = 1;
    m_type = 2;
    ObstacleView::SetLevel();
    // Its level counts nothing: the box stays until its goal is met.
    ShowLevelText(false);
}

void CookieBox::SetLevel() {
    for (const auto& skeleton : {m_skeleton1, m_skeleton2})
        if (skeleton) skeleton->SetAnimation(0, "open", false);
    if (!m_texture) return;
    // The still picture answers the hit too, until the box has its own animation.
    engine::Node* picture = &m_texture->node();
    engine::tween::NewSequence(this)
        .Append(engine::tween::Scale(picture, engine::Vec3{1.1f, 0.9f, 1}, 0.1f))
        .Append(engine::tween::Scale(picture, engine::Vec3{1, 1, 1}, 0.15f));
}

}  // namespace obstacles
