/*
 * Start-up decisions computed from the values passed in, with no state kept between calls.
 * AttributionAllowed puts both codes through one exact, case-sensitive list search. ParseHttpDate
 * cuts the text at fixed offsets, checks each piece, and only then converts the instant with the
 * caller's calendar.
 */
#include "app/BootRules.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

constexpr std::string_view kAllowList[] = {"US", "CH", "AU", "KR", "CA", "DK", "GB",
                                           "NZ", "JP", "HK", "AT", "SE", "DE", "NL",
                                           "BE", "TW", "FR", "ES", "IT", "CZ", "CS"};

bool Allowed(std::string_view code) {
    return std::find(std::begin(kAllowList), std::end(kAllowList), code) != std::end(kAllowList);
}

bool Number(std::string_view s, int& out) {
    // The whole piece must be consumed: "3x" leaves p short of the end and is refused.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool AttributionAllowed(std::string_view region, std::string_view country) {
    return Allowed(region) && Allowed(country);
}

int WelcomeBackTier(int daysAway, const std::array<int, 4>& t) {
    // Tries the highest tier first, so the thresholds must ascend. With {3, 7, 14, 30}, 9 days
    // exceeds 7 + 1 and gives tier 1, while 8 days gives tier 0. The sum is 64-bit so that a
    // threshold at the top of int can't overflow.
    for (int tier = 3; tier >= 0; --tier)
        if (int64_t{daysAway} > int64_t{t[static_cast<size_t>(tier)]} + 1) return tier;
    return -1;
}

int WholeDaysBetween(core::Date from, core::Date to) {
    constexpr int64_t kTicksPerDay = core::Date::kTicksPerSecond * 86400;
    return static_cast<int>((to.ticks - from.ticks) / kTicksPerDay);
}

std::optional<core::Date> ParseHttpDate(std::string_view text, const engine::Calendar& calendar) {
    // "Www, DD Mon YYYY HH:MM:SS GMT"
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The length test comes first because the fixed offsets rely on it.
    if (text.size() != 29 || text[3] != ',' || text.substr(25) != " GMT") return std::nullopt;
    int day, year, hour, minute, second;
    if (!Number(text.substr(5, 2), day) || !Number(text.substr(12, 4), year) ||
        !Number(text.substr(17, 2), hour) || !Number(text.substr(20, 2), minute) ||
        !Number(text.substr(23, 2), second))
        return std::nullopt;
    auto month = std::find(std::begin(kMonths), std::end(kMonths), text.substr(8, 3));
    // A leap second, 60, is accepted and becomes second 0 of the next minute in the sum below.
    if (month == std::end(kMonths) || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year(year),
                       std::chrono::month(static_cast<unsigned>(month - std::begin(kMonths) + 1)),
                       std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok()) return std::nullopt;
    auto instant = sys_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
    return core::Date::FromInstant(time_point_cast<system_clock::duration>(instant), calendar);
}
