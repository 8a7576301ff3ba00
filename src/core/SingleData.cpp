/*
 * Builds the default of last_iap_time from a fixed UTC instant, which the calendar then turns into
 * a date.
 */
#include "core/SingleData.h"

#include "core/GameServices.h"

namespace core {

Date SingleData::DefaultIapTime() {
    using namespace std::chrono;
    // 13:22:17.740675 at UTC+08:00 is 05:22:17.740675 UTC.
    auto instant = sys_days{year{2023} / January / 1} + hours{5} + minutes{22} + seconds{17} +
                   microseconds{740675};
    // The sum counts in microseconds; the cast converts it to the calendar's own tick.
    return Date::FromInstant(time_point_cast<engine::Calendar::TimePoint::duration>(instant),
                             GameServices::Calendar());
}

}  // namespace core
