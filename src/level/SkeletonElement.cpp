#include "level/SkeletonElement.h"

#include "engine/FieldBinder.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/Image.h"

namespace level {

void SkeletonElement::Fields(engine::FieldBinder& b) {
    Element::Fields(b);
    b("m_skeleton", m_skeleton);
}

std::string SkeletonElement::CurrentClip() const {
    return m_skeleton ? m_skeleton->CurrentClip(0) : std::string();
}

// Queued clips start between calls, so the picture is brought up to date every frame.
void SkeletonElement::Awake() {
    SetWantsUpdate(true);
}

void SkeletonElement::Update(float) {
    ShowClip();
}

void SkeletonElement::ShowClip() {
    // Before the first clip the template's own picture stays.
    if (!m_skeleton || !m_texture || m_skeleton->CurrentClip(0).empty()) return;
    std::string sprite = m_skeleton->SpriteName(0);
    if (sprite != m_texture->sprite) m_texture->sprite = std::move(sprite);
}

void SkeletonElement::Play(const char* clip, bool loop) {
    if (!m_skeleton) return;
    m_skeleton->SetAnimation(0, clip, loop);
    ShowClip();
}

void SkeletonElement::Queue(const char* clip, bool loop, float delay) {
    if (m_skeleton) m_skeleton->AddAnimation(0, clip, loop, delay);
}

}  // namespace level
