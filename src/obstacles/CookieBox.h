#pragma once
// The cookie box, a small obstacle: it takes any hit, counts one unit of its goal each time and
// opens its lid; once the goal is met every cookie box goes.

#include "obstacles/ObstacleView.h"

namespace engine {
class SkeletonAnim;
}

namespace obstacles {

class CookieBox : public ObstacleView {
public:
    engine::Ref<engine::SkeletonAnim> m_skeleton1, m_skeleton2;  // may be absent

    void InitCookieBox(int x, int y);
    // The lid opens once for the hit.
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace obstacles
