#pragma once
// A missile obstacle: it collects units of one colour and, once loaded, flies along its line
// and clears it. The goal collection loads it and launches it, so the type lives with the
// board; the view plays its own smoke, firing and removal, and the sweep along its line is the
// obstacle family's.

#include "engine/Node.h"
#include "level/Obstacle.h"

namespace engine {
class Image;
class SkeletonAnim;
class Text;
}  // namespace engine

namespace level {

class MissileObs : public Obstacle {
public:
    int m_curNum = 0;     // units still wanted
    int m_num = 0;        // units shown
    int m_direction = 0;  // 1 up, 2 down, 3 right, 4 left
    engine::Ref<engine::SkeletonAnim> m_skeleton;
    engine::Ref<engine::Image> m_texture;  // the animation's still picture
    engine::Ref<engine::Text> m_numText;

    // colour 1 to 5; the missile stands still in its colour.
    virtual void Init(int x, int y, int colour);
    // The count it waits for, and its view turned to the direction with the count upright.
    virtual void SetDirection(int direction, int count);
    bool m_smoking = false;  // a puff of smoke was shown less than 0.5 s ago

    // Fires: the count goes, the firing clip plays, 0.15 s later the firing effect shows, and
    // 1.8 s after that the view is gone. Its cells are the sweep's to free.
    virtual void DoMissile();
    // One unit has landed: the count goes down by one, and a puff of smoke.
    virtual void SetTarget();
    void PlaySmoke();

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace level
