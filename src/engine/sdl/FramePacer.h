#pragma once
// Frame timing of the window loop, on seconds the caller reads from its clock: the frame time
// handed to the engine, and how long to sleep so that frames come at most 60 times a second
// even where vsync is off or faster. A stall (a dragged window, a debugger) is handed on as
// one long frame of at most kMaxFrame, not as a jump of minutes.

namespace engine {

class FramePacer {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kMaxFrame = 0.25f;

    // Starts a frame at `now`; returns its frame time.
    float BeginFrame(double now);
    // Seconds to sleep at `now`, after the frame was drawn, to keep to the cap.
    double SleepAfterFrame(double now) const;
    // Forgets the last frame (after a pause), so the next one is not counted as long.
    void Reset() { started_ = false; }

private:
    bool started_ = false;
    double last_ = 0;
    double next_ = 0;  // when the next frame may start
};

}  // namespace engine
