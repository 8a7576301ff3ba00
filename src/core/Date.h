#pragma once
// A local date and time as the saves keep it: 100 ns ticks since 0001-01-01 00:00 local
// time. Zero is the minimum date, the value of a date that was never set. "Whole seconds of
// the clock" are ticks / 10,000,000.

#include <chrono>
#include <cstdint>

#include "engine/Calendar.h"

namespace core {

struct Date {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // 9999-12-31 23:59:59.9999999, the last representable date.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    // Now on the game's calendar (GameServices::Calendar()).
    static Date Now();
    // An instant on a calendar, in that calendar's local time.
    static Date FromInstant(engine::Calendar::TimePoint t, const engine::Calendar& calendar);
    static Date FromLocal(const engine::DateTime& local);
    engine::DateTime ToLocal() const;

    int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }
    Date AddSeconds(int64_t seconds) const { return {ticks + seconds * kTicksPerSecond}; }
    // Whole seconds from `from` to `to`, truncated toward zero.
    static int64_t SecondsBetween(Date from, Date to) {
        return (to.ticks - from.ticks) / kTicksPerSecond;
    }

    auto operator<=>(const Date&) const = default;
};

}  // namespace core
