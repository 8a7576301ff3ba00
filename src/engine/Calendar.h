#pragma once
// Dates and times for the game's daily and weekly features. Game code asks this class for
// "now" and never reads the system clock itself, so tests set the date.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day. weekday: 0 Sunday .. 6 Saturday.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;
    // Days since 1970-01-01 of the calendar date (time of day dropped).
    int64_t DayNumber() const;
    std::string ToString() const;  // "2026-12-30 05:39:10"
    bool operator==(const DateTime&) const = default;
};

// How the first week of a year is chosen (as in common locale settings).
enum class WeekRule {
    FirstDay,          // the week that holds 1 January
    FirstFullWeek,     // the first week that lies wholly in the new year
    FirstFourDayWeek,  // the first week with four or more days in the new year (ISO 8601)
};

struct WeekSettings {
    int firstDay = 0;  // 0 Sunday .. 6 Saturday
    WeekRule rule = WeekRule::FirstDay;
    bool operator==(const WeekSettings&) const = default;
};

// The week settings of a locale by its region, as common locale data gives them: a POSIX
// name ("de_DE.UTF-8") or a language tag ("en-GB", "zh-Hant-TW"). A name without a region
// ("C", "POSIX", "fr") gets the invariant settings: Sunday, and the week of 1 January first.
WeekSettings WeekSettingsOfLocale(std::string_view name);
// The device's locale for dates: LC_ALL, else LC_TIME, else LANG; empty when none is set.
std::string DeviceLocaleName();

class Calendar {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The system clock, the local time zone and the device locale's week settings.
    Calendar();

    TimePoint Now() const;
    int64_t UnixSeconds() const;
    DateTime LocalNow() const { return ToLocal(Now()); }
    DateTime ToLocal(TimePoint t) const;
    TimePoint FromLocal(const DateTime& d) const;

    // Tests and the headless program: a fixed clock that moves only when told. Advance on
    // the system clock fixes the clock at the current time first.
    void SetFixedNow(TimePoint t);
    void Advance(std::chrono::seconds s);
    void UseSystemClock();
    // Offset of local time from UTC; the system's by default.
    void SetUtcOffset(std::chrono::seconds offset);

    // The locale's week settings: first day of the week (0 Sunday .. 6 Saturday) and rule.
    void SetWeekSettings(int firstDay, WeekRule rule);
    void SetWeekSettings(WeekSettings w) { SetWeekSettings(w.firstDay, w.rule); }
    int FirstDayOfWeek() const { return firstDay_; }
    WeekRule Rule() const { return rule_; }

    // The week number of a date under the settings above. A week keeps one number across
    // New Year, as locale calendars count: 31 December may be in week 1.
    int WeekOfYear(const DateTime& d) const;
    // Whole days from b's calendar date to a's (times of day dropped; negative when a is
    // earlier).
    static int DaysBetween(const DateTime& a, const DateTime& b);

private:
    bool fixed_ = false;
    TimePoint fixedNow_{};
    bool systemOffset_ = true;
    std::chrono::seconds offset_{0};
    int firstDay_ = 0;
    WeekRule rule_ = WeekRule::FirstDay;
};

}  // namespace engine
