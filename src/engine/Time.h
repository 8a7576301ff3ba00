#pragma once
// The virtual clock. Advanced once per frame by the frame loop; nothing in the game reads
// the wall clock for timing.

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds since start, scaled by the time scale, and unscaled.
    double Now() const { return now_; }
    double UnscaledNow() const { return unscaledNow_; }
    float DeltaTime() const { return delta_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    int64_t FrameCount() const { return frame_; }

    float TimeScale() const { return scale_; }
    void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }

    // Starts a frame of `dt` real seconds.
    void BeginFrame(float dt) {
        if (dt < 0) dt = 0;
        ++frame_;
        unscaledDelta_ = dt;
        delta_ = dt * scale_;
        unscaledNow_ += dt;
        now_ += static_cast<double>(delta_);
    }

private:
    double now_ = 0, unscaledNow_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    float scale_ = 1;
    int64_t frame_ = 0;
};

}  // namespace engine
