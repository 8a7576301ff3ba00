/*
 * Splits Unix seconds into a UTC day and the time within it, from which come a fixed-width text
 * and a week number.
 */
#include "server/ServerTime.h"

#include <chrono>
#include <cstdio>

namespace server {

namespace {

std::chrono::sys_days DayOf(int64_t unixSeconds) {
    // Rounds down, so -1 falls on 1969-12-31 and the clock time in TimeText is never negative.
    return std::chrono::floor<std::chrono::days>(
        std::chrono::sys_seconds{std::chrono::seconds{unixSeconds}});
}

}  // namespace

std::string TimeText(int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_days day = DayOf(unixSeconds);
    const year_month_day date{day};
    const hh_mm_ss clock{sys_seconds{seconds{unixSeconds}} - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

int IsoWeekKey(int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_days day = DayOf(unixSeconds);
    // An ISO week belongs to the year of its Thursday.
    const unsigned isoWeekday = weekday{day}.iso_encoding();  // Monday 1 .. Sunday 7
    // Friday 2027-01-01 moves back one day to 2026-12-31, so the year is 2026. That is 364 days
    // after January 1, and 364 / 7 + 1 is week 53: the key is 202653.
    const sys_days thursday = day + days{4 - static_cast<int>(isoWeekday)};
    const year isoYear = year_month_day{thursday}.year();
    const sys_days firstDay = sys_days{isoYear / January / 1};
    const int week = static_cast<int>((thursday - firstDay).count()) / 7 + 1;
    return static_cast<int>(isoYear) * 100 + week;
}

}  // namespace server
