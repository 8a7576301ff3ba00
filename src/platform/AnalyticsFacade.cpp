/*
 * Passes game events on to the analytics and attribution SDKs. Level calls and named events go to
 * StatsEvents first and then, through Both, to RemoteConfigSdk, while revenue goes to attribution
 * alone. CheckLoginDay keeps the first login time and last reported day in the prefs and sends an
 * event when the day count changes.
 */
#include "platform/AnalyticsFacade.h"

#include <cstdio>

#include "core/Date.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformSdks.h"
#include "platform/PlatformSettings.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/StatsEvents.h"

namespace platform {

namespace {

// Sends to RemoteConfigSdk only; each caller makes its own StatsEvents call beforehand. The value
// goes out as text.
void Both(const std::string& name, const std::string& parameter, int value) {
    RemoteConfigSdk::LogEvent(name, parameter, std::to_string(value));
}

// The stored first-login time, written by FormatTime; none when it is not such a text.
std::optional<core::Date> ParseStoredTime(const std::string& text) {
    engine::DateTime d;
    // Catches anything after the seconds: a time ending in "59x" fills seven fields instead of six
    // and is rejected.
    char tail = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &d.year, &d.month, &d.day,
                        &d.hour, &d.minute, &d.second, &tail);
    bool valid = n == 6 && d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 &&
                 d.day >= 1 && d.day <= 31 && d.hour >= 0 && d.hour < 24 && d.minute >= 0 &&
                 d.minute < 60 && d.second >= 0 && d.second < 60;
    if (!valid) return std::nullopt;
    return core::Date::FromLocal(d);
}

}  // namespace

void AnalyticsFacade::TrackEvent(const std::string& name, const std::string& parameter, int value) {
    StatsEvents::SendEvent(name, parameter, value);
    Both(name, parameter, value);
}

void AnalyticsFacade::LevelStart(int level) {
    StatsEvents::LevelStart(level);
    Both("level_start", "level", level);
}

void AnalyticsFacade::LevelWin(int level) {
    StatsEvents::LevelFinish(level);
    Both("level_win", "level", level);
}

void AnalyticsFacade::LevelLose(int level) {
    StatsEvents::LevelFail(level);
    Both("level_lose", "level", level);
}

void AnalyticsFacade::TrackRevenue(float price) {
    AttributionEvent event;
    event.token = PlatformSettings::Text("attribution_purchase_token", "k4tbxe");
    event.revenue = price;
    event.currency = "USD";
    PlatformSdks::Attribution().TrackEvent(event);
}

void AnalyticsFacade::CheckLoginDay(int level) {
    engine::Prefs& prefs = engine::Engine::Current().prefs;
    const core::Date now = core::Date::Now();
    std::optional<core::Date> first;
    if (prefs.Has(kFirstLoginKey)) {
        std::string stored = prefs.GetString(kFirstLoginKey);
        first = ParseStoredTime(stored);
        if (!first)
            core::GameLog::Error(prefs.File().string() + ": " + kFirstLoginKey + ": \"" + stored +
                                 "\" is not a date and time; counting starts now");
    }
    // Covers a first launch and an unreadable stored time alike: the count starts from now.
    if (!first) {
        prefs.SetString(kFirstLoginKey, AnalyticsService::FormatTime(now));
        first = now;
    }
    // Full 24-hour spans since the first login, not calendar days: 47 hours give 1.
    const int64_t days = core::Date::SecondsBetween(*first, now) / 86'400;
    // The default 0 means the first day sends nothing. Days without a launch are skipped: after
    // day 1, a launch on day 5 reports only "day5".
    if (days == prefs.GetInt(kLoginDayKey, 0)) return;
    const int n = static_cast<int>(days);
    prefs.SetInt(kLoginDayKey, n);
    TrackEvent("level_user_start", "day" + std::to_string(n), level);
}

void AnalyticsFacade::OpenStorePage() {
    StatsEvents::OpenStorePage();
}

}  // namespace platform
