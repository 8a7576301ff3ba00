/*
 * Brings the server's tuning values into the game through a chain of callbacks: dependency check,
 * defaults, fetch, activation, then the copy into RemoteConfigData and GameConfig. A step that
 * fails logs and ends the chain, which leaves the fields as they were. Values arrive as text, and
 * each one is parsed and checked before it reaches a field, so one bad value does not stop the
 * others. The Ready flag, set once the check has passed, also decides whether LogEvent sends
 * anything.
 */
#include "platform/RemoteConfigSdk.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "platform/AnalyticsFacade.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformSdks.h"
#include "platform/RemoteConfigData.h"

namespace platform {

namespace {

using Data = RemoteConfigData;

// Kept in 64 bits so that a parsed value is compared with the limits before it is narrowed to int.
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// The values the SDK answers while the server sends none, registered in this order.
const std::vector<std::pair<std::string, std::string>>& RemoteDefaults() {
    // The numbers repeat the built-in values of the RemoteConfigData fields; change both together,
    // or the game would play differently before and after the sync. A key without a row here, such
    // as "book_start_level", relies on its field's built-in value when the SDK has none.
    static const std::vector<std::pair<std::string, std::string>> table{
        {"game_rate", "1"},
        {"ad_inters_win_lv", "15"},
        {"ad_inters_win_rate", "1"},
        {"ad_inters_lose_lv", "15"},
        {"ad_inters_lose_rate", "1"},
        {"award_back_quit_time1", "3"},
        {"award_back_quit_time2", "7"},
        {"award_back_quit_time3", "14"},
        {"award_back_quit_time4", "30"},
        {"award_daily_quit_lv", "20"},
        {"map_move_lvs_1_200", R"({"level1":20,"level2":25})"},
    };
    return table;
}

// Pairs a remote key with the field it fills, so one loop serves all the tables and a new
// whole-number setting needs just a field and a row.
struct IntKey {
    const char* key;
    int Data::*field;
};

constexpr IntKey kAdKeys[] = {
    {"ad_inters_win_lv", &Data::InterWinLevel},
    {"ad_inters_win_rate", &Data::InterWinRate},
    {"ad_inters_lose_lv", &Data::InterLoseLevel},
    {"ad_inters_lose_rate", &Data::InterLoseRate},
};
constexpr IntKey kEventKeys[] = {
    {"book_start_level", &Data::BookStartLevel},
    {"glory_pass_start_level", &Data::GloryPassStartLevel},
    {"win_streak_start_level", &Data::WinStreakStartLevel},
};
// The key texts are looked up exactly as written. "granda_pack_start_level" is spelled differently
// from its field, and changing it here alone would ask for another key.
constexpr IntKey kPackKeys[] = {
    {"carnie_reward_start_level", &Data::CarnieRewardStartLevel},
    {"circle_pack_start_level", &Data::CirclePackStartLevel},
    {"remove_ad_pack_start_level", &Data::RemoveAdPackStartLevel},
    {"granda_pack_start_level", &Data::GrandpaPackStartLevel},
    {"team_pack_start_level", &Data::TeamPackStartLevel},
};
constexpr IntKey kAwardKeys[] = {
    {"award_back_quit_time1", &Data::AwardBackQuitTime1},
    {"award_back_quit_time2", &Data::AwardBackQuitTime2},
    {"award_back_quit_time3", &Data::AwardBackQuitTime3},
    {"award_back_quit_time4", &Data::AwardBackQuitTime4},
    {"award_daily_quit_lv", &Data::DailyQuitLevel},
};

// A server's text can be anything; the log line shows a bounded part of it.
std::string Shown(const std::string& text) {
    constexpr size_t kMax = 40;
    // A text of 41 characters is shown as its first 40 followed by "...".
    return "\"" + (text.size() > kMax ? text.substr(0, kMax) + "..." : text) + "\"";
}

// Only writes the log line; keeping or resetting the field is up to the caller.
void Refuse(const char* key, const std::string& text, const std::string& why,
            const std::string& kept) {
    core::GameLog::Error(std::string("[RemoteConfig] ") + key + ": " + Shown(text) + " " + why +
                         "; keeps " + kept);
}

std::optional<std::string> ValueOf(const char* key) {
    auto v = PlatformSdks::Analytics().Value(key);
    if (!v)
        core::GameLog::Log(std::string("[RemoteConfig] ") + key + ": no value; the default stays");
    return v;
}

void ReadInts(std::span<const IntKey> keys) {
    Data& data = Data::Instance();
    for (const IntKey& k : keys) {
        auto text = ValueOf(k.key);
        if (!text) continue;
        // A reference into the data, so a refusal can name the value that stays.
        int& field = data.*k.field;
        int64_t v = 0;
        // from_chars takes no leading space or plus sign and stops at the first character that
        // does not fit, so the end has to be compared too: "12abc" and "1.5" are refused although
        // 12 and 1 were read. "3000000000" parses in 64 bits and is refused by the range test
        // below, while a number too long even for 64 bits ends in the first branch through ec.
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
        if (ec != std::errc() || end != text->data() + text->size() || text->empty()) {
            Refuse(k.key, *text, "is not a whole number", std::to_string(field));
        } else if (v < kIntMin || v > kIntMax) {
            // Its readers only compare and divide these (a negative start level opens a
            // feature at once); a number the field cannot hold would become another number.
            Refuse(k.key, *text, "does not fit a whole number field", std::to_string(field));
        } else {
            field = static_cast<int>(v);
        }
    }
}

void ReadGameRate() {
    auto text = ValueOf("game_rate");
    if (!text) return;
    Data& data = Data::Instance();
    double v = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    bool whole = ec == std::errc() && end == text->data() + text->size() && !text->empty();
    // from_chars also reads "inf" and "nan", which isfinite turns away. "1e39" is a finite double
    // but larger than a float can hold, about 3.4e38, so it is refused before the cast.
    if (!whole || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        Refuse("game_rate", *text, "is not a decimal number", std::to_string(data.GameRate));
    else
        data.GameRate = static_cast<float>(v);
}

std::string FormatDate(core::Date d) {
    return AnalyticsService::FormatTime(d);
}

}  // namespace

void RemoteConfigSdk::Init() {
    core::GameLog::Log("RemoteConfigSdk: initialising the analytics SDK");
    PlatformSdks::Analytics().CheckDependencies(OnDependencies);
}

void RemoteConfigSdk::OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        core::GameLog::Error(
            "RemoteConfigSdk: could not resolve all of the analytics SDK's dependencies: "
            "Unavailable");
        return;
    }
    // Set before the steps below, so that an event sent through LogEvent during CheckLoginDay is
    // not dropped. The defaults are registered before the fetch starts, and the login day is
    // checked whatever becomes of that fetch.
    Ready = true;
    core::GameLog::Log("RemoteConfigSdk: the analytics SDK is ready");
    InitRemoteConfig();
    FetchDataAsync();
    AnalyticsFacade::CheckLoginDay(core::SaveManager::Instance().GetWalletData().curLevel);
}

void RemoteConfigSdk::InitRemoteConfig() {
    PlatformSdks::Analytics().SetDefaults(RemoteDefaults());
}

void RemoteConfigSdk::FetchDataAsync() {
    core::GameLog::Log("Fetching data...");
    PlatformSdks::Analytics().Fetch(0, OnFetchComplete);
}

// Two separate tests: the task may not have completed, or it may have completed with a status
// other than Success. Either way nothing is activated or copied.
void RemoteConfigSdk::OnFetchComplete(const FetchTask& task) {
    if (!task.completed) {
        core::GameLog::Error("Retrieval hasn't finished.");
        return;
    }
    AnalyticsSdk& sdk = PlatformSdks::Analytics();
    FetchStatus status = sdk.LastFetchStatus();
    if (status != FetchStatus::Success) {
        core::GameLog::Error(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") +
                             (status == FetchStatus::Failure ? "Failure" : "NoFetchYet"));
        return;
    }
    sdk.Activate(OnActivated);
}

void RemoteConfigSdk::OnActivated() {
    core::GameLog::Log("Remote data loaded and ready for use. Last fetch time " +
                       FormatDate(PlatformSdks::Analytics().LastFetchTime()) + ".");
    SyncRemoteConfigData();
}

// Copies in a fixed order: the fields are read first, because GameConfig and the background list
// below are filled from them. Reading them later would pass on the old levels.
void RemoteConfigSdk::SyncRemoteConfigData() {
    Data& data = Data::Instance();
    ReadGameRate();
    ReadInts(kAdKeys);
    // Stored as it came, without a check of its JSON, so a reader has to cope with malformed text.
    if (auto text = ValueOf("map_move_lvs_1_200")) data.MapMoveLevelsText = *text;
    ReadInts(kEventKeys);
    ReadInts(kPackKeys);
    // A missing text leaves the current order. A refused one, unlike a refused number, does not
    // keep the earlier value but puts the default order back.
    if (auto text = ValueOf("bg_image_indexs")) {
        if (Data::IsBgImageIndexText(*text))
            data.BgImageIndexText = *text;
        else {
            // A picture that does not exist never reaches the map: the default order stands.
            data.BgImageIndexText = Data::kDefaultBgImageIndexText;
            Refuse("bg_image_indexs", *text, "is not six digits 1 to 6",
                   "the default order " + Shown(data.BgImageIndexText));
        }
    }
    ReadInts(kAwardKeys);

    core::GameConfig& config = core::GameConfig::Instance();
    // These three are assigned even when the server sent nothing, so GameConfig then takes the
    // values RemoteConfigData already held.
    config.OpenBooksLevel = data.BookStartLevel;
    config.OpenGloryPass = data.GloryPassStartLevel;
    config.OpenWinLevel = data.WinStreakStartLevel;
    // The text has passed the check above or is the default, and this call rebuilds the index list
    // so that it matches the text.
    data.ParseBgImageIndexes(data.BgImageIndexText);

    const std::pair<const char*, int> lines[] = {
        {"GameConfig.Instance.OpenBooksLevel ", config.OpenBooksLevel},
        {"GameConfig.Instance.OpenGloryPass ", config.OpenGloryPass},
        {"GameConfig.Instance.OpenWinLevel ", config.OpenWinLevel},
        {"set award_back_quit_time1 ", data.AwardBackQuitTime1},
        {"set award_back_quit_time2 ", data.AwardBackQuitTime2},
        {"set award_back_quit_time3 ", data.AwardBackQuitTime3},
        {"set award_back_quit_time4 ", data.AwardBackQuitTime4},
        {"set award_daily_quit_lv ", data.DailyQuitLevel},
    };
    for (const auto& [text, value] : lines)
        core::GameLog::Log(text + std::to_string(value));
}

void RemoteConfigSdk::LogEvent(const std::string& name, const std::string& parameter,
                               const std::string& value) {
    // Events before the check has passed are lost, not queued for later.
    if (!Ready) return;
    PlatformSdks::Analytics().LogEvent(name, {{parameter, value}});
}

void RemoteConfigSdk::UpdateUserData() {
    std::string id = engine::Engine::Current().prefs.GetString("UserId");
    if (!id.empty()) core::GameLog::Log("UpdateUserData " + id);
}

void RemoteConfigSdk::readUserData(const std::string&) {}
void RemoteConfigSdk::writeNewUser(const std::string&) {}

}  // namespace platform
