/*
 * Turns game moments into analytics records: each On... method fills a TallyEventData, and
 * SendEvent encodes it as JSON and passes it to the native helper; SendUser does the same for user
 * properties under one of three modes. Most input is not passed in but read from the save data,
 * the prefs and GameGlobals at the time of the call, so those must be up to date first. Login
 * days, open time and the payer mark are written back to the save data here, with a save requested
 * after each change. In the yes/no fields 1 means yes and -1 means no.
 */
#include "platform/AnalyticsService.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "engine/Engine.h"
#include "platform/PlatformSdks.h"

namespace platform {

namespace {

// Both flags are found in the stored prefs by this exact text. Changing either text would make an
// existing player count as a first-timer again.
constexpr const char* kFirstInstallKey = "is_first_install";
constexpr const char* kFirstVideoKey = "fristvideo";

core::WalletData& Wallet() {
    return core::SaveManager::Instance().GetWalletData();
}
// A reference into the live save data, so a write through it needs no copying back, only a
// RequestSave.
core::SingleData& Single() {
    return core::SaveManager::Instance().GetSingleData();
}
engine::Prefs& Prefs() {
    return engine::Engine::Current().prefs;
}

// Upper bounds of the coin buckets and their labels; above the last, ">15000".
constexpr std::pair<int, const char*> kCoinBuckets[] = {
    {1000, "0~1000"},    {2000, "1001~2000"}, {3000, "2001~3000"},   {5000, "3001~5000"},
    {7000, "5001~7000"}, {9000, "7001~9000"}, {12000, "9001~12000"}, {15000, "12001~15000"},
};

constexpr const char* kAwardBackTypes[] = {"one", "two", "trhee", "four"};

std::string NetworkName(Reachability r) {
    switch (r) {
        case Reachability::Carrier:
            return "2G/3G/4G/5G";
        case Reachability::LocalArea:
            return "WiFi";
        case Reachability::None:
            break;
    }
    // Reached for None through its break, and also for a value outside the enum.
    return "No NetWork";
}

// Only month and day are reset, so year and time of day stay equal to those of d and the
// difference is whole days. The + 1 makes 1 January day 1 instead of day 0.
int DayOfYear(const engine::DateTime& d) {
    engine::DateTime first = d;
    first.month = 1;
    first.day = 1;
    return engine::Calendar::DaysBetween(d, first) + 1;
}

}  // namespace

NativeHelper& AnalyticsService::Helper() {
    if (!nativeHelper) CreateNativeHelper();
    return *nativeHelper;
}

// Each call replaces the helper held so far with a new one.
void AnalyticsService::CreateNativeHelper() {
    nativeHelper = PlatformSdks::NewHelper();
}

void AnalyticsService::SendEvent(const std::string& name, const TallyEventData& record) {
    std::string json = EncodeTally(record);
    if (core::GameGlobals::DebugMode) core::GameLog::Log("TallyEvent:" + name + "--->>>" + json);
    Helper().Call("EventData", {name, json});
}

// The mode doubles as the index into kMethods, so the order of that table must follow the values
// of UserMode.
void AnalyticsService::SendUser(const TallyUserData& record, int mode) {
    static constexpr const char* kMethods[] = {"TallyUserSetOnce", "TallyUserUpdate",
                                               "TallyUserAdd"};
    // Mode is a plain int, so a caller can pass a value outside the enum. It is logged and the
    // record dropped, because indexing kMethods with it would read past the table.
    if (mode < kSetOnce || mode > kAdd) {
        core::GameLog::Error("SendUser: no user-property mode " + std::to_string(mode));
        return;
    }
    std::string json = EncodeTally(record);
    if (core::GameGlobals::DebugMode)
        core::GameLog::Log(std::string(kMethods[mode]) + ":--->>>" + json);
    Helper().Call(kMethods[mode], {json});
}

// Sent at every app open, yet the set-once mode keeps the values of the first one, so
// first_login_time does not move on later launches.
void AnalyticsService::SetUserOnce() {
    DeviceInfo& device = PlatformSdks::Device();
    TallyUserData r;
    r.account_id = core::TeamsLink::UserGoogleId();
    r.device_id = device.DeviceId();
    r.first_login_time = FormatTime(core::Date::Now());
    r.channel = "google play";
    r.area = device.RegionCode();
    SendUser(r, kSetOnce);
}

// OnPay calls this for every purchase and relies on the set-once mode to keep the time and level
// of the first.
void AnalyticsService::SetFirstPay() {
    TallyUserData r;
    r.first_pay_time = FormatTime(core::Date::Now());
    r.first_pay_lev = Wallet().curLevel;
    SendUser(r, kSetOnce);
}

// Sends a snapshot that overwrites the earlier one. Team id 0 means no team and is sent as -1 in
// both fields: id 42 gives team 1 and team_id 42, id 0 gives -1 and -1.
void AnalyticsService::UpdateUserState() {
    const int teamId = core::TeamsLink::UserTeamId();
    TallyUserData r;
    r.last_login_time = FormatTime(core::GameGlobals::SessionStartTime);
    r.last_pay_time = FormatTime(Single().last_iap_time);
    r.team = teamId != 0 ? 1 : -1;
    r.team_id = teamId != 0 ? teamId : -1;
    r.current_coin = Wallet().coin;
    r.current_lev = Wallet().curLevel;
    SendUser(r, kUpdate);
}

// Fills just the field the key names. The counting keys ignore both amount and value, which is why
// their callers pass zeros.
void AnalyticsService::AddUserTotal(const std::string& key, int amount, float value) {
    TallyUserData r;
    if (key == "total_revenue")
        r.total_revenue = value;
    else if (key == "total_login")
        r.total_login = 1;
    else if (key == "total_ad_num")
        r.total_ad_num = 1;
    else if (key == "total_ad_time")
        r.total_ad_time = amount;
    else if (key == "total_session_time")
        r.total_session_time = amount;
    SendUser(r, kAdd);
}

void AnalyticsService::OnAppOpen() {
    TallyEventData e;
    // The flag is stored in the same step that reports the first open, so the next launch reads 1
    // and sends -1.
    if (Prefs().GetInt(kFirstInstallKey) == 0) {
        e.is_first_open = 1;
        Prefs().SetInt(kFirstInstallKey, 1);
    } else {
        e.is_first_open = -1;
    }
    e.network = NetworkName(PlatformSdks::Device().Network());
    // Counted before the event is sent, so the first open on a new day already includes that day
    // in the total.
    e.total_login_day = CountLoginDay(true);
    SendEvent("open_app", e);
    SetUserOnce();
    UpdateUserState();
    AddUserTotal("total_login", 0, 0);
}

void AnalyticsService::OnAppClose() {
    TallyEventData e;
    e.play_time = SecondsSince(core::GameGlobals::SessionStartTime);
    e.current_lev = Wallet().curLevel;
    SendEvent("close_app", e);
    core::SingleData& single = Single();
    // A negative span (the clock set back) adds nothing.
    int64_t total = int64_t{single.total_login_time} + std::max(e.play_time, 0);
    // The sum is made in 64 bits and capped at the largest int, since adding a session to a total
    // already near that limit would overflow an int.
    single.total_login_time =
        static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
    core::SaveManager::Instance().RequestSave();
    AddUserTotal("total_session_time", single.total_login_time, 0);
}

// The level is the saved curLevel here and in the pay and close_app events, while the level result
// and the ad events take GameGlobals::CurrentLevel.
void AnalyticsService::OnLevelBegin() {
    TallyEventData e;
    e.between_open_with_play_time = SecondsSince(core::GameGlobals::SessionStartTime);
    e.current_lev = Wallet().curLevel;
    SendEvent("level_begin", e);
}

void AnalyticsService::OnLevelResult(const std::string& result) {
    TallyEventData e;
    e.result = result;
    e.current_coin = CoinBucket(Wallet().coin);
    e.is_pay_player = Single().is_IAP_player;
    e.current_lev = core::GameGlobals::CurrentLevel;
    SendEvent("level", e);
}

void AnalyticsService::OnPay(const std::string& productId, float price) {
    // Must come before the record is filled, so that the first purchase is already reported with
    // is_pay_player 1.
    MarkPayer();
    core::SingleData& single = Single();
    TallyEventData e;
    e.is_pay_player = single.is_IAP_player;
    e.current_lev = Wallet().curLevel;
    e.current_coin = CoinBucket(Wallet().coin);
    e.pay_entry = productId;
    e.is_buy_no_adv = single.is_buy_noads;
    // With false the purchase is not counted as another open. A session that has run past midnight
    // still gets its new day counted here.
    e.total_login_day = CountLoginDay(false);
    // The saved total grows only when the app closes, so the running session is added: 3600 s
    // saved and 120 s into this session gives 3720.
    e.total_login_time =
        single.total_login_time + SecondsSince(core::GameGlobals::SessionStartTime);
    SendEvent("pay", e);
    SetFirstPay();
    UpdateUserState();
    // The price goes to the revenue total, the one field of the record that holds an amount.
    AddUserTotal("total_revenue", 0, price);
}

void AnalyticsService::OnRewardAdClick(int played, const std::optional<std::string>& placement) {
    core::SingleData& single = Single();
    TallyEventData e;
    e.is_pay_player = single.is_IAP_player;
    e.is_buy_no_adv = single.is_buy_noads;
    e.is_adv_play = played;
    e.current_lev = core::GameGlobals::CurrentLevel;
    e.adv_value = UnitLabel(core::GameGlobals::RewardAdUnitIndex);
    e.play_entry = placement;
    e.current_coin = CoinBucket(Wallet().coin);
    e.cache_time_interval = SecondsBucket(core::GameGlobals::RewardAdLoadedTime);
    SendEvent("click_reward_adv", e);
    AddUserTotal("total_ad_num", 0, 0);
    // Only a click that really played an ad uses up the flag. After a -1 the key stays unset, and
    // the next played ad still counts as the first.
    if (played == 1 && !Prefs().Has(kFirstVideoKey)) {
        Prefs().SetInt(kFirstVideoKey, 1);
        OnFirstRewardAd();
    }
}

void AnalyticsService::OnFirstRewardAd() {
    TallyEventData e;
    e.is_first_play_adv = 1;
    SendEvent("reward_adv", e);
}

void AnalyticsService::OnAdClosed(int gotReward) {
    TallyEventData e;
    e.is_get_reward = gotReward;
    e.watch_adv_time = SecondsSince(core::GameGlobals::RewardAdShownTime);
    e.is_adv_cache_finish = AnyLowerAdLoaded();
    SendEvent("close_adv", e);
    // Watch time goes to the total only for an ad that earned its reward; the event itself carries
    // the time either way.
    if (gotReward == 1) AddUserTotal("total_ad_time", e.watch_adv_time, 0);
}

void AnalyticsService::OnInterstitialShow(int shown) {
    TallyEventData e;
    e.is_adv_play = shown;
    e.current_lev = core::GameGlobals::CurrentLevel;
    SendEvent("insert_adv", e);
}

// Failure counts below 1 are sent as -1. A rewarded load with 3 high and 0 middle failures sends 3
// and -1; for an interstitial the middle counter is -1 whatever is passed. The unit label comes
// from GameGlobals, so the loader must have stored its unit index there before calling.
void AnalyticsService::OnAdLoadResult(int ok, const std::string& scene, int highFailures,
                                      int middleFailures, const std::string& adType) {
    const bool rewarded = adType == "reward_adv";
    TallyEventData e;
    e.cache_run_scene = scene;
    e.is_adv_cache_finish = ok;
    e.adv_value = UnitLabel(rewarded ? core::GameGlobals::RewardAdUnitIndex
                                     : core::GameGlobals::InterstitialUnitIndex);
    e.high_adv_lose_counter = highFailures >= 1 ? highFailures : -1;
    e.medium_adv_lose_counter = rewarded && middleFailures >= 1 ? middleFailures : -1;
    e.adv_type = adType;
    SendEvent("adv_cache", e);
}

void AnalyticsService::OnAwardBack(int tier) {
    TallyEventData e;
    e.current_lev = core::GameGlobals::CurrentLevel;
    e.total_login_day = Single().total_login_day;
    e.is_pay_player = Single().is_IAP_player;
    // A tier outside the table leaves award_back_type unset, and the event is sent all the same.
    if (tier >= 0 && tier < static_cast<int>(std::size(kAwardBackTypes)))
        e.award_back_type = kAwardBackTypes[tier];
    SendEvent("award_back", e);
}

int AnalyticsService::CountLoginDay(bool countOpen) {
    core::SingleData& single = Single();
    const int day = DayOfYear(core::Date::Now().ToLocal());
    // The stored day of the year tells whether today was counted already. Three opens on one day
    // raise total_login_num by 3 but total_login_day by 1, and today_first_open is 1 only until
    // the next call that day.
    if (single.is_open_app_day == day) {
        single.today_first_open = -1;
    } else {
        single.is_open_app_day = day;
        single.total_login_day += 1;
        single.today_first_open = 1;
    }
    if (countOpen) single.total_login_num += 1;
    core::SaveManager::Instance().RequestSave();
    return single.total_login_day;
}

void AnalyticsService::MarkPayer() {
    core::SingleData& single = Single();
    if (single.is_IAP_player == 1) return;
    single.last_iap_time = core::Date::Now();
    single.is_IAP_player = 1;
    core::SaveManager::Instance().RequestSave();
}

// Gives local time, not UTC. The usual text is 19 characters, and snprintf cuts anything longer
// than the buffer instead of writing past it.
std::string AnalyticsService::FormatTime(core::Date t) {
    engine::DateTime d = t.ToLocal();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return buf;
}

// Negative when t lies in the future, for example after the clock was set back, so callers that
// add up time must handle that. The clamp keeps a very long span from wrapping in the cast to int.
int AnalyticsService::SecondsSince(core::Date t) {
    int64_t s = core::Date::SecondsBetween(t, core::Date::Now());
    return static_cast<int>(
        std::clamp<int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first bound not below the amount wins, so the table must stay in ascending order: 1000 gives
// "0~1000", 1001 gives "1001~2000" and 15001 matches no row. A negative amount falls into the
// first bucket.
std::string AnalyticsService::CoinBucket(int coins) {
    for (const auto& [top, label] : kCoinBuckets)
        if (coins <= top) return label;
    return ">15000";
}

// The bounds are not treated alike: exactly 30 s is still "0~30s", but 90 s is already "90~180s"
// and 180 s is ">180s". A negative span lands in the first bucket.
std::string AnalyticsService::SecondsBucket(core::Date t) {
    const int s = SecondsSince(t);
    if (s <= 30) return "0~30s";
    if (s < 90) return "30~90s";
    if (s < 180) return "90~180s";
    return ">180s";
}

int AnalyticsService::AnyLowerAdLoaded() {
    const auto& flags = core::GameGlobals::AdFlags;
    // The conditional binds more loosely than ||, so either flag alone gives 1.
    return flags[1] == 1 || flags[2] == 1 ? 1 : -1;
}

// An index outside 0 to 2 gives an empty label instead of reading past the table.
std::string AnalyticsService::UnitLabel(int unitIndex) {
    static constexpr const char* kLabels[] = {"high", "middle", "low"};
    return unitIndex >= 0 && unitIndex < 3 ? kLabels[unitIndex] : std::string();
}

}  // namespace platform
