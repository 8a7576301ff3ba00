/*
 * Pins local-time conversion, day counting and week numbering to worked dates. The helpers build a
 * UTC instant or a local date, and std::chrono supplies month lengths and weekdays as an
 * independent reference. Offset and week settings stay on a Calendar once set, so cases that share
 * one set them before each check. The tests that change TZ or the locale variables put the old
 * values back, since the whole process shares them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/Calendar.h"

using namespace engine;
using namespace std::chrono;

namespace {

Calendar::TimePoint At(int64_t unixSeconds) {
    return Calendar::TimePoint(seconds(unixSeconds));
}

// Seconds and weekday stay at DateTime's defaults, so a week number asked of such a date has to
// come from its year, month and day.
DateTime Date(int y, int m, int d, int hh = 0, int mm = 0) {
    DateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    t.hour = hh;
    t.minute = mm;
    return t;
}

// Goes through the day number so that chrono handles month ends and leap years: 2024-02-28 gives
// 2024-02-29. The result is at midnight, whatever time d had.
DateTime Next(const DateTime& d) {
    const year_month_day ymd(sys_days(days(d.DayNumber() + 1)));
    return Date(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                static_cast<int>(unsigned(ymd.day())));
}

// c_encoding counts from 0 for Sunday to 6 for Saturday, the same numbering as the firstDay
// settings below.
int WeekdayOf(const DateTime& d) {
    return static_cast<int>(weekday(sys_days(days(d.DayNumber()))).c_encoding());
}

}  // namespace

TEST(CalendarTest, LocalTimeAppliesTheOffset) {
    struct Case {
        int64_t unix;
        int offsetMinutes;
        const char* local;
        int weekday;
    };
    // The offset can move the date both ways: 05:39:10 on Wednesday less 6 hours is 23:39:10 on
    // Tuesday, and plus 19 hours is 00:39:10 on Thursday. The instant -1 must round down to the
    // last second of 1969, not towards zero.
    const Case cases[] = {
        {0, 0, "1970-01-01 00:00:00", 4},
        {1798609150, 0, "2026-12-30 05:39:10", 3},
        {1798609150, -6 * 60, "2026-12-29 23:39:10", 2},
        {1798609150, 19 * 60, "2026-12-31 00:39:10", 4},
        {-1, 0, "1969-12-31 23:59:59", 3},
        {951782400, 0, "2000-02-29 00:00:00", 2},
    };
    Calendar cal;
    for (const Case& c : cases) {
        cal.SetUtcOffset(minutes(c.offsetMinutes));
        const DateTime d = cal.ToLocal(At(c.unix));
        EXPECT_EQ(d.ToString(), c.local);
        EXPECT_EQ(d.weekday, c.weekday) << c.local;
        EXPECT_EQ(cal.FromLocal(d), At(c.unix)) << c.local;
    }
}

TEST(CalendarTest, TheSystemOffsetFollowsDaylightSaving) {
    const char* old = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // In a TZ rule a positive number means west of Greenwich: five hours behind UTC, and four from
    // the second Sunday of March to the first Sunday of November. Noon UTC is therefore 07:00 in
    // January and 08:00 in July.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);  // a rule string: no zone files needed
    tzset();
    Calendar cal;
    const int64_t winter = 1736942400;  // 2025-01-15 12:00 UTC
    const int64_t summer = 1752580800;  // 2025-07-15 12:00 UTC
    EXPECT_EQ(cal.ToLocal(At(winter)).ToString(), "2025-01-15 07:00:00");
    EXPECT_EQ(cal.ToLocal(At(summer)).ToString(), "2025-07-15 08:00:00");
    // The way back must use the offset of the date itself: with winter's five hours, 08:00 would
    // come out as 13:00 UTC, an hour late.
    EXPECT_EQ(cal.FromLocal(cal.ToLocal(At(summer))), At(summer));
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library read the restored zone, or later tests in this process could still run
    // in this one.
    tzset();
}

TEST(CalendarTest, AFixedClockMovesOnlyWhenAdvanced) {
    Calendar cal;
    cal.SetUtcOffset(hours(2));
    cal.SetFixedNow(At(1798609150));
    EXPECT_EQ(cal.UnixSeconds(), 1798609150);
    cal.Advance(hours(41));
    // With the two-hour offset the clock starts at 07:39:10 on 30 December; 41 hours later it is
    // 00:39:10 on 1 January.
    EXPECT_EQ(cal.LocalNow().ToString(), "2027-01-01 00:39:10");
    cal.UseSystemClock();
    // The bound lies at the start of 2017, so the test does not depend on the day it runs.
    EXPECT_GT(cal.UnixSeconds(), 1798609150 - 86400 * 365 * 10);
}

TEST(CalendarTest, DaysBetweenCountsCalendarDaysNotHours) {
    struct Case {
        DateTime a, b;
        int days;
    };
    // The result is a minus b by date alone: ten minutes across midnight count as 1, almost 24
    // hours within one date as 0, and swapped arguments turn the sign.
    const Case cases[] = {
        {Date(2025, 3, 10, 0, 5), Date(2025, 3, 9, 23, 55), 1},
        {Date(2025, 3, 10, 23, 55), Date(2025, 3, 10, 0, 5), 0},
        {Date(2025, 3, 9, 23, 55), Date(2025, 3, 10, 0, 5), -1},
        {Date(2024, 3, 1), Date(2024, 2, 28), 2},  // leap year
        {Date(2025, 1, 1), Date(2024, 12, 31, 23, 59), 1},
        {Date(2026, 1, 1), Date(2025, 1, 1), 365},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calendar::DaysBetween(c.a, c.b), c.days)
            << c.a.ToString() << " - " << c.b.ToString();
    EXPECT_EQ(Date(1970, 1, 2).DayNumber(), 1);
    EXPECT_EQ(Date(1969, 12, 31).DayNumber(), -1);
}

TEST(CalendarTest, WeekNumbersUnderEachRule) {
    struct Case {
        int firstDay;
        WeekRule rule;
        DateTime date;
        int week;
    };
    const int Sun = 0, Mon = 1, Sat = 6;
    // Days near New Year can belong to the neighbouring year's weeks. Sunday 2021-01-03 ends a
    // week with only three days in 2021, so it is still in week 53 of 2020, while Monday
    // 2024-12-30 opens a week with five days in 2025, which is week 1. Under FirstFullWeek,
    // 2025-01-04 comes before the year's first Sunday and stays in week 52.
    const Case cases[] = {
        // ISO 8601
        {Mon, WeekRule::FirstFourDayWeek, Date(2021, 1, 3), 53},
        {Mon, WeekRule::FirstFourDayWeek, Date(2021, 1, 4), 1},
        {Mon, WeekRule::FirstFourDayWeek, Date(2024, 12, 30), 1},
        {Mon, WeekRule::FirstFourDayWeek, Date(2026, 12, 31), 53},
        {Mon, WeekRule::FirstFourDayWeek, Date(2025, 6, 15), 24},
        // the week holding 1 January is week 1, also for its December days
        {Sun, WeekRule::FirstDay, Date(2024, 12, 31), 1},
        {Sun, WeekRule::FirstDay, Date(2025, 1, 4), 1},
        {Sun, WeekRule::FirstDay, Date(2025, 1, 5), 2},
        {Sun, WeekRule::FirstDay, Date(2024, 12, 28), 52},
        {Sat, WeekRule::FirstDay, Date(2022, 1, 1), 1},
        {Sat, WeekRule::FirstDay, Date(2022, 1, 7), 1},
        {Sat, WeekRule::FirstDay, Date(2022, 1, 8), 2},
        // week 1 starts on the first Sunday of the year
        {Sun, WeekRule::FirstFullWeek, Date(2025, 1, 4), 52},
        {Sun, WeekRule::FirstFullWeek, Date(2025, 1, 5), 1},
        {Sun, WeekRule::FirstFullWeek, Date(2023, 1, 1), 1},
        {Sun, WeekRule::FirstFullWeek, Date(2023, 12, 31), 53},
    };
    Calendar cal;
    for (const Case& c : cases) {
        cal.SetWeekSettings(c.firstDay, c.rule);
        EXPECT_EQ(cal.WeekOfYear(c.date), c.week)
            << c.date.ToString() << " first day " << c.firstDay << " rule " << int(c.rule);
    }
}

// A weekly feature resets when the number changes, so it must change exactly when a new week
// begins, New Year included, for every first day and rule.
TEST(CalendarTest, TheWeekNumberChangesOnlyOnTheFirstDayOfAWeek) {
    Calendar cal;
    for (WeekRule rule :
         {WeekRule::FirstDay, WeekRule::FirstFullWeek, WeekRule::FirstFourDayWeek}) {
        for (int firstDay = 0; firstDay < 7; ++firstDay) {
            cal.SetWeekSettings(firstDay, rule);
            DateTime d = Date(1999, 1, 1);
            int week = cal.WeekOfYear(d);
            // Compares each day with the one after it, so a change on a wrong weekday fails at
            // that very date.
            for (; d.year < 2032; d = Next(d)) {
                const DateTime n = Next(d);
                const int next = cal.WeekOfYear(n);
                // The number may also fall back to 1, but only in December or January, because
                // week 1 can begin in the last days of the old year.
                if (WeekdayOf(n) == firstDay)
                    ASSERT_TRUE(next == week + 1 || (next == 1 && (n.month == 12 || n.month == 1)))
                        << n.ToString();
                else
                    ASSERT_EQ(next, week) << n.ToString();
                ASSERT_GE(next, 1);
                ASSERT_LE(next, 54);
                week = next;
            }
        }
    }
}

TEST(CalendarTest, TheWeekSettingsComeFromTheLocalesRegion) {
    struct Case {
        const char* name;
        WeekSettings week;
    };
    // The region decides, not the language: en_GB and en_US differ. Script, code set, modifier and
    // letter case must not matter, and a name without a region, such as "fr" or "C", gets Sunday
    // and FirstDay.
    const Case cases[] = {
        {"de_DE.UTF-8", {1, WeekRule::FirstFourDayWeek}},
        {"en_GB", {1, WeekRule::FirstFourDayWeek}},
        {"fr-FR", {1, WeekRule::FirstFourDayWeek}},
        {"sv_SE.utf8@euro", {1, WeekRule::FirstFourDayWeek}},
        {"en_US.UTF-8", {0, WeekRule::FirstDay}},
        {"pt_BR", {0, WeekRule::FirstDay}},
        {"zh-Hant-TW", {0, WeekRule::FirstDay}},
        {"ja_jp", {0, WeekRule::FirstDay}},
        {"ar_EG.UTF-8", {6, WeekRule::FirstDay}},
        {"dv_MV", {5, WeekRule::FirstDay}},
        {"uk_UA", {1, WeekRule::FirstDay}},
        {"C", {0, WeekRule::FirstDay}},
        {"C.UTF-8", {0, WeekRule::FirstDay}},
        {"POSIX", {0, WeekRule::FirstDay}},
        {"", {0, WeekRule::FirstDay}},
        {"fr", {0, WeekRule::FirstDay}},
    };
    for (const Case& c : cases) {
        const WeekSettings w = WeekSettingsOfLocale(c.name);
        EXPECT_EQ(w.firstDay, c.week.firstDay) << c.name;
        EXPECT_EQ(w.rule, c.week.rule) << c.name;
    }
}

// A device set to a Monday-first locale numbers its weeks so from the start.
TEST(CalendarTest, ANewCalendarTakesTheDevicesLocale) {
    // Holds one variable's value, or its absence, and puts it back when the scope ends.
    struct Env {
        std::string name;
        std::optional<std::string> saved;
        explicit Env(std::string n) : name(std::move(n)) {
            if (const char* v = std::getenv(name.c_str())) saved = v;
        }
        ~Env() {
            if (saved)
                ::setenv(name.c_str(), saved->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    };
    // All three are saved before the first change, since LC_ALL outranks LC_TIME, which outranks
    // LANG.
    Env all("LC_ALL"), time("LC_TIME"), lang("LANG");
    ::unsetenv("LC_ALL");
    ::setenv("LC_TIME", "de_DE.UTF-8", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(DeviceLocaleName(), "de_DE.UTF-8") << "the date setting goes before the language";
    Calendar german;
    EXPECT_EQ(german.FirstDayOfWeek(), 1);
    EXPECT_EQ(german.Rule(), WeekRule::FirstFourDayWeek);
    // 2026-03-08 is a Sunday, the last day of a Monday-first week; the number moves on the next
    // day.
    EXPECT_EQ(german.WeekOfYear(Date(2026, 3, 8)), 10);
    EXPECT_EQ(german.WeekOfYear(Date(2026, 3, 9)), 11);

    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    Calendar american;
    EXPECT_EQ(american.FirstDayOfWeek(), 0);
    // The same Sunday opens a new week here, hence 11 and not 10.
    EXPECT_EQ(american.WeekOfYear(Date(2026, 3, 8)), 11);
}
