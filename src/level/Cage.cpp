/*
 * Shows a cage's level through one-shot clips and a sprite name, skipping whichever of the two
 * components is absent.
 */
#include "level/Cage.h"

#include "engine/FieldBinder.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/Image.h"

namespace level {

void Cage::Fields(engine::FieldBinder& b) {
    b("m_skeleton", m_skeleton);
    b("m_picture", m_picture);
}

void Cage::ShowLevel() {
    if (m_picture) m_picture->sprite = "element/cage_" + std::to_string(m_level);
}

void Cage::Play(const char* clip) {
    if (m_skeleton) m_skeleton->SetAnimation(0, clip, false);
}

void Cage::Init(int level) {
    m_level = level;
    if (level == 2) Play("static");
    if (level == 1) Play("static2");
    ShowLevel();
}

// m_level is only read here, so the caller has to lower it first or the picture keeps the old
// level.
void Cage::DoCage() {
    Play("idle2");
    ShowLevel();
}

void Cage::OnPointerClick(engine::PointerEvent&) {
    if (m_level == 2) Play("idle");
    if (m_level == 1) Play("idle2");
}

}  // namespace level
