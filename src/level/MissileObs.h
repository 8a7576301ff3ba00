#pragma once
// A missile obstacle: it collects units of one colour and, once loaded, flies along its line
// and clears it. The goal collection loads it and the clear pass launches it, so the type
// lives with the board; its flight and smoke are the obstacle family's.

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
    // Launches the missile.
    virtual void DoMissile() {}
    // One unit has landed.
    virtual void SetTarget() {}

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace level
