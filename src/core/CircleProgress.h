#pragma once
// The season pass's progress ring on the map: progress 0 to 1 maps to fill amounts between
// `m_startRotate` and `m_endRotate` of the ring image. CircleRoll animates a gain; a gain
// that completes the ring queues the season-pass screen at the head of the pop-up queue.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {
class Image;
}

namespace core {

class CircleProgress : public engine::Component {
public:
    engine::Ref<engine::Image> m_circleImage;
    float m_startRotate = 0;
    float m_endRotate = 1;
    float m_range = 1;  // m_endRotate - m_startRotate, when created
    float m_progress = 0;
    float m_fill = 0;  // given to the ring last

    static constexpr int kRollFrames = 40;

    // Above 1 is cut to 1; below 0 is taken as it is.
    void SetProgress(float p);
    void SetFinish() { SetProgress(0); }
    // For the caller to start: after 0.5 s the ring rolls to the target (at most 1) in 40
    // frames, and 0.1 s later shows the target, or the part beyond a full ring.
    engine::Routine CircleRoll(float target);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override { m_range = m_endRotate - m_startRotate; }

private:
    static engine::Routine CircleRollRoutine(engine::Ref<CircleProgress> self, float target);
};

}  // namespace core
