#pragma once
// The lives clocks the map's lives widget runs when it starts and every second: it closes an
// unlimited period that has run out, and adds one life per 1200 s counted from
// SingleData.lastTime, up to LifeMgr::Max_Life. The widget shows what the result says.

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

// One tick at `now`; requests a save when it changed the save.
LivesClockState RunLivesClock(Date now);

}  // namespace core
