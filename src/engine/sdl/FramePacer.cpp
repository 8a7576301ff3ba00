#include "engine/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

float FramePacer::BeginFrame(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        next_ = now + kFrame;
        return static_cast<float>(kFrame);
    }
    double dt = std::clamp(now - last_, 0.0, static_cast<double>(kMaxFrame));
    last_ = now;
    // Starts follow each other at the cap, so short oversleeps do not add up to drift; a
    // frame late by more than a frame starts the count anew instead of racing to catch up.
    double scheduled = next_;
    next_ = now - scheduled < kFrame ? scheduled + kFrame : now + kFrame;
    return static_cast<float>(dt);
}

double FramePacer::SleepAfterFrame(double now) const {
    return started_ ? std::max(0.0, next_ - now) : 0.0;
}

}  // namespace engine
