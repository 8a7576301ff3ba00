#pragma once
// A clock of the video save: when a period started, how long it lasts, and a counter whose
// meaning belongs to its user.

#include <cstdint>
#include <tuple>

#include "core/Date.h"
#include "core/RecordJson.h"

namespace core {

struct VideoStep {
    Date dateTime;
    int continueTime = 0;  // seconds
    int count = 0;

    VideoStep() = default;
    VideoStep(Date date, int continueTime_, int count_)
        : dateTime(date), continueTime(continueTime_), count(count_) {}

    // The period's length minus the whole seconds since it started; 0 or less once it is over.
    int64_t SecondsLeft(Date now) const {
        return continueTime - Date::SecondsBetween(dateTime, now);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("dateTime", &VideoStep::dateTime),
                          Field("continueTime", &VideoStep::continueTime, kNotNegative<int>),
                          Field("count", &VideoStep::count, kNotNegative<int>)};
    }
};

}  // namespace core
