/*
 * Converts between instants and local date and time, and numbers the weeks of a year. The current
 * instant comes from the system clock or from a fixed time that tests can move; the offset to
 * local time is the system zone's at that instant or one fixed value. Dates are compared as day
 * counts from 1 January 1970, which leaves month lengths and leap years to std::chrono. The
 * constructor derives the first weekday and the first-week rule from the locale in the
 * environment, and they hold until SetWeekSettings replaces them.
 */
#include "engine/Calendar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

using namespace std::chrono;

namespace {

constexpr int64_t kDaySeconds = 86400;

// Rounds down where plain division rounds toward zero. One second before 1970, -1 / 86400 must
// give day -1, so that the second of the day comes out as 86399 and not negative.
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
    // An instant that the C library cannot convert is treated as UTC.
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

// Goes back from 1 January to the start of its week and keeps that week if enough of its days fall
// in the new year. With weeks from Monday and minDays 4, 1 January 2021 is a Friday: intoWeek is
// 4, only 3 days remain, so week 1 starts on 4 January.
sys_days FirstWeekStart(int y, int firstDay, int minDays) {
    const sys_days jan1 = DaysOf(y, 1, 1);
    const int intoWeek = (static_cast<int>(weekday(jan1).c_encoding()) - firstDay + 7) % 7;
    const sys_days weekStart = jan1 - days(intoWeek);
    return 7 - intoWeek >= minDays ? weekStart : weekStart + days(7);
}

// Regions whose week does not start on Monday, and those whose first week is the first with
// four days in the new year; every other region starts on Monday with the week of 1 January.
constexpr std::string_view kSundayRegions =
    "AG AS BD BR BS BT BW BZ CA CN CO DM DO ET GT GU HK HN ID IL IN JM JP KE KH KR LA MH MM MO "
    "MT MX MZ NI NP PA PE PH PK PR PT PY SA SG SV TH TT TW UM US VE VI WS YE ZA ZW";
constexpr std::string_view kSaturdayRegions = "AE AF BH DJ DZ EG IQ IR JO KW LY OM QA SD SY";
constexpr std::string_view kFridayRegions = "MV";
constexpr std::string_view kFourDayRegions =
    "AD AN AT AX BE BG CH CZ DE DK EE ES FI FJ FO FR GB GF GG GI GP GR HU IE IM IS IT JE LI LT "
    "LU MC MQ NL NO PL PT RE RU SE SJ SK SM VA";

// Entries are two letters and a space, so each begins at a multiple of 3. The space that ends a
// literal keeps this spacing where two literals are joined.
bool Lists(std::string_view regions, std::string_view region) {
    for (size_t at = regions.find(region); at != std::string_view::npos;
         at = regions.find(region, at + 1))
        if (at % 3 == 0) return true;
    return false;
}

// The two-letter region of a locale name, upper case; empty when it names none.
std::string RegionOf(std::string_view name) {
    // Drops encoding and modifier: "de_DE.UTF-8" leaves "de_DE". A missing separator gives npos,
    // the largest value, so the minimum picks the one present, or keeps the whole name.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    bool first = true;
    while (!name.empty()) {
        const size_t end = std::min(name.find('_'), name.find('-'));
        const std::string_view part = name.substr(0, end);
        // The first part is the language, so "de" alone gives no region. Parts of other lengths
        // are passed over: "zh_Hant_TW" gives TW.
        if (!first && part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
            std::isalpha(static_cast<unsigned char>(part[1]))) {
            return {static_cast<char>(std::toupper(static_cast<unsigned char>(part[0]))),
                    static_cast<char>(std::toupper(static_cast<unsigned char>(part[1])))};
        }
        first = false;
        if (end == std::string_view::npos) break;
        name.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

WeekSettings WeekSettingsOfLocale(std::string_view name) {
    const std::string region = RegionOf(name);
    // A name without a region, such as "C", keeps the defaults of WeekSettings.
    if (region.empty()) return {};
    WeekSettings w;
    // "en_US" gives Sunday and the week of 1 January; "de_DE" is in none of these three lists, so
    // it gives Monday, with the four-day rule.
    w.firstDay = Lists(kSundayRegions, region)     ? 0
                 : Lists(kSaturdayRegions, region) ? 6
                 : Lists(kFridayRegions, region)   ? 5
                                                   : 1;
    w.rule = Lists(kFourDayRegions, region) ? WeekRule::FirstFourDayWeek : WeekRule::FirstDay;
    return w;
}

std::string DeviceLocaleName() {
    // The first variable that is set and not empty wins, in the usual POSIX order of precedence.
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}

int64_t DateTime::DayNumber() const {
    return DaysOf(year, month, day).time_since_epoch().count();
}

std::string DateTime::ToString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

Calendar::Calendar() {
    SetWeekSettings(WeekSettingsOfLocale(DeviceLocaleName()));
}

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
        // The first look read the local time as if it were UTC and can land on the wrong side of a
        // clock change; this one asks at the corrected instant.
        utc = local - SystemOffsetAt(utc).count();
    }
    return TimePoint(seconds(utc));
}

void Calendar::SetFixedNow(TimePoint t) {
    fixed_ = true;
    fixedNow_ = t;
}

void Calendar::Advance(seconds s) {
    // A running clock is frozen at the present first; from then on time moves only through these
    // setters.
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
    // Folds any number into 0 (Sunday) to 6: -1 becomes 6 and 8 becomes 1.
    firstDay_ = (firstDay % 7 + 7) % 7;
    rule_ = rule;
}

int Calendar::WeekOfYear(const DateTime& d) const {
    // A week keeps one number across New Year: the late-December days of the next year's
    // week 1 are week 1, and early-January days before it belong to the old year's last week.
    const int minDays = MinDaysOf(rule_);
    const sys_days date = DaysOf(d.year, d.month, d.day);
    sys_days start = FirstWeekStart(d.year, firstDay_, minDays);
    // With weeks from Monday and the four-day rule, week 1 of 2025 starts on 30 December 2024, so
    // 31 December 2024 returns 1 here.
    if (date >= FirstWeekStart(d.year + 1, firstDay_, minDays)) return 1;
    // Under the same rule 1 January 2021 comes before that year's week 1, so it is counted from 30
    // December 2019: 368 days / 7 = 52, plus 1 is week 53.
    if (date < start) start = FirstWeekStart(d.year - 1, firstDay_, minDays);
    return static_cast<int>((date - start).count() / 7) + 1;
}

int Calendar::DaysBetween(const DateTime& a, const DateTime& b) {
    // The time of day plays no part: 23:55 and 00:05 the next morning are one day apart.
    return static_cast<int>(a.DayNumber() - b.DayNumber());
}

}  // namespace engine
