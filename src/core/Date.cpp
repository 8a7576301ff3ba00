/*
 * Converts between calendar instants, broken-down local time and 100 ns ticks. Now goes through
 * FromInstant, which takes the whole seconds from FromLocal and adds the fraction itself; ToLocal
 * goes the other way and drops the fraction.
 */
#include "core/Date.h"

#include "core/GameServices.h"

namespace core {

namespace {
constexpr int64_t kTicksPerDay = 86'400 * Date::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;

// The remainder for a positive b, never negative: -1 with 10 gives 9, where plain % gives -1.
int64_t FloorMod(int64_t a, int64_t b) {
    return ((a % b) + b) % b;
}
}  // namespace

Date Date::Now() {
    auto& calendar = GameServices::Calendar();
    return FromInstant(calendar.Now(), calendar);
}

Date Date::FromInstant(engine::Calendar::TimePoint t, const engine::Calendar& calendar) {
    // The calendar gives whole local seconds; the fraction of the second is the instant's own.
    Date d = FromLocal(calendar.ToLocal(t));
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch());
    // A quarter of a second is 250,000,000 ns, or 2,500,000 ticks. Before 1970 the count is
    // negative, and the floored remainder still gives the part past the whole second below.
    d.ticks += FloorMod(sinceEpoch.count(), 1'000'000'000) / 100;
    return d;
}

Date Date::FromLocal(const engine::DateTime& local) {
    // 1970-01-01 is day number 0 and becomes day 719,162 of the ticks' count.
    int64_t days = local.DayNumber() + kDaysToUnixEpoch;
    int64_t seconds = local.hour * 3600 + local.minute * 60 + local.second;
    return {days * kTicksPerDay + seconds * kTicksPerSecond};
}

engine::DateTime Date::ToLocal() const {
    using namespace std::chrono;
    int64_t days = ticks / kTicksPerDay;
    int64_t secondsOfDay = (ticks % kTicksPerDay) / kTicksPerSecond;
    sys_days day{std::chrono::days{days - kDaysToUnixEpoch}};
    year_month_day ymd{day};
    engine::DateTime d;
    d.year = static_cast<int>(ymd.year());
    d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    d.hour = static_cast<int>(secondsOfDay / 3600);
    // For 3,725 seconds of the day: hour 1, minute 62 % 60 = 2, second 5.
    d.minute = static_cast<int>(secondsOfDay / 60 % 60);
    d.second = static_cast<int>(secondsOfDay % 60);
    // Sunday is 0 and Saturday 6.
    d.weekday = static_cast<int>(weekday{day}.c_encoding());
    return d;
}

}  // namespace core
