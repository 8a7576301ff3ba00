#pragma once
// A cage over a cell's piece: two hits open it (2 a full cage, 1 a damaged one). The clear
// pass and the cage hit decide when it is hit; the cage shows its level, in its animation and
// in its picture ("element/cage_" followed by the level) until the animation is drawn.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class SkeletonAnim;
}  // namespace engine

namespace level {

class Cage : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::SkeletonAnim> m_skeleton;
    engine::Ref<engine::Image> m_picture;  // may be absent
    int m_level = 0;
    bool m_matching = false;

    void Init(int level);
    // The cage lost a level.
    void DoCage();
    void OnPointerClick(engine::PointerEvent& e) override;

    void Fields(engine::FieldBinder& b) override;

private:
    void Play(const char* clip);
    void ShowLevel();
};

}  // namespace level
