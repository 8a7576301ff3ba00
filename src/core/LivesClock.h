#pragma once
// The lives clocks the map's lives widget runs: once when it starts (the refill after an
// absence) and then every second (the tick). Only these give lives back over time. The widget
// shows what the result says.
//
// At the start, lives that would have been full by now are filled at once; lives that would
// not are left for the tick, which adds at most one life and starts the next 1200 s from that
// moment, so a long pause yields one life, not several.

#include <cstdint>

#include "core/Date.h"

namespace core {

inline constexpr int kSecondsPerLife = 1200;

struct LivesClockState {
    bool unlimited = false;            // an unlimited period runs
    int64_t unlimitedSecondsLeft = 0;  // of that period
    bool full = false;                 // counted lives at the maximum (or above)
    int64_t secondsToNextLife = 0;     // while not full
};

// The widget's start: closes an unlimited period that ran out and fills lives the absence
// would have filled. Requests a save when it changed the save.
LivesClockState RefillAfterAbsence(Date now);
// One tick at `now`; requests a save when it changed the save.
LivesClockState RunLivesClock(Date now);

}  // namespace core
