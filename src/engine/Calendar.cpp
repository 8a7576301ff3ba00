#include "engine/Calendar.h"

#include <cstdio>
#include <ctime>

namespace engine {

using namespace std::chrono;

namespace {

constexpr int64_t kDaySeconds = 86400;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

sys_days DaysOf(int y, int m, int d) {
    return sys_days(
        year_month_day(year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))));
}

// The system zone's offset at `t` (daylight saving included).
seconds SystemOffsetAt(int64_t unixSeconds) {
    std::time_t tt = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&tt, &local)) return seconds(0);
    return seconds(local.tm_gmtoff);
}

// Days a week must have in the new year to count as its week 1, per rule.
int MinDaysOf(WeekRule rule) {
    switch (rule) {
        case WeekRule::FirstDay:
            return 1;
        case WeekRule::FirstFullWeek:
            return 7;
        case WeekRule::FirstFourDayWeek:
            return 4;
    }
    return 1;
}

sys_days FirstWeekStart(int y, int firstDay, int minDays) {
    const sys_days jan1 = DaysOf(y, 1, 1);
    const int intoWeek = (static_cast<int>(weekday(jan1).c_encoding()) - firstDay + 7) % 7;
    const sys_days weekStart = jan1 - days(intoWeek);
    return 7 - intoWeek >= minDays ? weekStart : weekStart + days(7);
}

}  // namespace

int64_t DateTime::DayNumber() const {
    return DaysOf(year, month, day).time_since_epoch().count();
}

std::string DateTime::ToString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

Calendar::Calendar() = default;

Calendar::TimePoint Calendar::Now() const {
    return fixed_ ? fixedNow_ : system_clock::now();
}

int64_t Calendar::UnixSeconds() const {
    return floor<seconds>(Now().time_since_epoch()).count();
}

DateTime Calendar::ToLocal(TimePoint t) const {
    const int64_t utc = floor<seconds>(t.time_since_epoch()).count();
    const int64_t local = utc + (systemOffset_ ? SystemOffsetAt(utc) : offset_).count();
    const int64_t dayNumber = FloorDiv(local, kDaySeconds);
    const int64_t secondOfDay = local - dayNumber * kDaySeconds;
    const sys_days date{days(dayNumber)};
    const year_month_day ymd(date);
    DateTime d;
    d.year = static_cast<int>(ymd.year());
    d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    d.hour = static_cast<int>(secondOfDay / 3600);
    d.minute = static_cast<int>(secondOfDay / 60 % 60);
    d.second = static_cast<int>(secondOfDay % 60);
    d.weekday = static_cast<int>(weekday(date).c_encoding());
    return d;
}

Calendar::TimePoint Calendar::FromLocal(const DateTime& d) const {
    const int64_t local = d.DayNumber() * kDaySeconds + d.hour * 3600 + d.minute * 60 + d.second;
    int64_t utc = local - offset_.count();
    if (systemOffset_) {
        // The offset depends on the instant itself; a second look settles daylight saving.
        utc = local - SystemOffsetAt(local).count();
        utc = local - SystemOffsetAt(utc).count();
    }
    return TimePoint(seconds(utc));
}

void Calendar::SetFixedNow(TimePoint t) {
    fixed_ = true;
    fixedNow_ = t;
}

void Calendar::Advance(seconds s) {
    if (!fixed_) SetFixedNow(system_clock::now());
    fixedNow_ += s;
}

void Calendar::UseSystemClock() {
    fixed_ = false;
}

void Calendar::SetUtcOffset(seconds offset) {
    systemOffset_ = false;
    offset_ = offset;
}

void Calendar::SetWeekSettings(int firstDay, WeekRule rule) {
    firstDay_ = (firstDay % 7 + 7) % 7;
    rule_ = rule;
}

int Calendar::WeekOfYear(const DateTime& d) const {
    // A week keeps one number across New Year: the late-December days of the next year's
    // week 1 are week 1, and early-January days before it belong to the old year's last week.
    const int minDays = MinDaysOf(rule_);
    const sys_days date = DaysOf(d.year, d.month, d.day);
    sys_days start = FirstWeekStart(d.year, firstDay_, minDays);
    if (date >= FirstWeekStart(d.year + 1, firstDay_, minDays)) return 1;
    if (date < start) start = FirstWeekStart(d.year - 1, firstDay_, minDays);
    return static_cast<int>((date - start).count() / 7) + 1;
}

int Calendar::DaysBetween(const DateTime& a, const DateTime& b) {
    return static_cast<int>(a.DayNumber() - b.DayNumber());
}

}  // namespace engine
