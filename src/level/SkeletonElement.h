#pragma once
// A kind piece drawn by a skeletal animation (m_skeleton, set in its template). The piece's
// picture follows the clip the animation plays, so every state has a look of its own.

#include "engine/Object.h"
#include "level/Element.h"

namespace engine {
class SkeletonAnim;
}

namespace level {

class SkeletonElement : public Element {
public:
    engine::Ref<engine::SkeletonAnim> m_skeleton;

    void Fields(engine::FieldBinder& b) override;

    // The clip the animation plays now; empty before the first one.
    std::string CurrentClip() const;

protected:
    void Awake() override;
    void Update(float dt) override;

    // Replaces what the animation plays.
    void Play(const char* clip, bool loop);
    // Plays after the current clip, `delay` seconds after it started.
    void Queue(const char* clip, bool loop, float delay);

private:
    void ShowClip();
};

}  // namespace level
