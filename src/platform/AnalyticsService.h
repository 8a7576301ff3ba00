#pragma once
// The game's own analytics: every event and user-property record of its vocabulary, encoded
// as compact JSON (TallyJson.h) and handed to the Android-side helper object, plus the few
// counters those records need (login days, app opens, time in the app, whether the player
// has paid), kept in the save data.
//
//   AnalyticsService::Instance().OnLevelResult("level_win");

#include <memory>
#include <optional>
#include <string>

#include "core/Date.h"
#include "core/Singleton.h"
#include "platform/NativeHelper.h"
#include "platform/TallyEventData.h"
#include "platform/TallyUserData.h"

namespace platform {

class AnalyticsService : public core::Singleton<AnalyticsService> {
public:
    // User-property modes: set where unset, overwrite, add to the totals.
    enum UserMode { kSetOnce = 0, kUpdate = 1, kAdd = 2 };

    std::shared_ptr<NativeHelper> nativeHelper;

    // Makes the helper object; the start scene calls it before OnAppOpen. A record sent
    // before it makes one first, so no record is lost.
    void CreateNativeHelper();

    void SendEvent(const std::string& name, const TallyEventData& record);
    void SendUser(const TallyUserData& record, int mode);

    // User properties.
    void SetUserOnce();
    void SetFirstPay();
    void UpdateUserState();
    // One field by key: "total_revenue" (value), "total_login", "total_ad_num" (1 each),
    // "total_ad_time", "total_session_time" (amount). Any other key sends an empty record.
    void AddUserTotal(const std::string& key, int amount, float value);

    // Events.
    void OnAppOpen();
    void OnAppClose();
    void OnLevelBegin();
    // "level_win", "level_lose" or "level_quit".
    void OnLevelResult(const std::string& result);
    void OnPay(const std::string& productId, float price);
    // Played 1 or -1; a placement without a value is left out of the record.
    void OnRewardAdClick(int played, const std::optional<std::string>& placement);
    void OnFirstRewardAd();
    void OnAdClosed(int gotReward);
    void OnInterstitialShow(int shown);
    // Ad type "reward_adv" or "insert_adv".
    void OnAdLoadResult(int ok, const std::string& scene, int highFailures, int middleFailures,
                        const std::string& adType);
    // The welcome-back gift's tier 0 to 3.
    void OnAwardBack(int tier);

    // Counts this launch's day (and, with countOpen, this open), requests a save and answers
    // the number of days the app was opened on.
    int CountLoginDay(bool countOpen);
    // Marks the first purchase.
    void MarkPayer();

    // "2024-03-05 07:08:09".
    static std::string FormatTime(core::Date t);
    // Whole seconds from t to now.
    static int SecondsSince(core::Date t);
    static std::string CoinBucket(int coins);
    static std::string SecondsBucket(core::Date t);
    // 1 when the middle or the low rewarded unit loaded the last time it was tried, else -1.
    static int AnyLowerAdLoaded();
    // "high", "middle", "low" for unit 0, 1, 2.
    static std::string UnitLabel(int unitIndex);

private:
    NativeHelper& Helper();
};

}  // namespace platform
