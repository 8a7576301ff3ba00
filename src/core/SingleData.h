#pragma once
// Lives timing, the win streak and counters for analytics.

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Date.h"
#include "core/OfferCountdown.h"
#include "core/RecordJson.h"

namespace core {

struct SingleData {
    // The first purchase time of a new save: 2023-01-01 13:22:17.740675 at UTC+08:00, in
    // local time.
    static Date DefaultIapTime();

    Date lastTime = Date::Now();  // the next life is counted from here
    bool unlimitOpen = false;     // unlimited lives are running
    int64_t unlimitTime = 0;      // start of that period, whole seconds of the clock
    int unlimitNum = 0;           // its length, seconds
    int welcomeDay = 0;
    int winCount = 0;  // win streak 0-3
    bool winStreakOpen = true;
    int languageId = 0;
    std::optional<std::vector<OfferCountdown>> offerDict;
    int total_login_time = 0;  // seconds the app was in use
    int is_open_app_day = 0;   // day of the year of the last open
    int total_login_day = 0;
    int total_login_num = 0;
    int today_first_open = -1;  // 1 when this open is the first of its day, else -1
    Date last_iap_time = DefaultIapTime();
    int is_IAP_player = -1;
    int is_buy_noads = -1;
    int reward_highads_fail = 0;
    int reward_mediumads_fail = 0;
    int intert_highads_fail = 0;

    static constexpr auto Fields() {
        using S = SingleData;
        return std::tuple{
            Field("lastTime", &S::lastTime),
            Field("unlimitOpen", &S::unlimitOpen),
            Field("unlimitTime", &S::unlimitTime, kNotNegative<int64_t>),
            Field("unlimitNum", &S::unlimitNum, kNotNegative<int>),
            Field("welcomeDay", &S::welcomeDay),
            Field("winCount", &S::winCount,
                  Rule<int>{[](const int& n) { return n >= 0 && n <= 3; }, "must be 0-3"}),
            Field("winStreakOpen", &S::winStreakOpen),
            Field("languageId", &S::languageId),
            Field("offerDict", &S::offerDict),
            Field("total_login_time", &S::total_login_time, kNotNegative<int>),
            Field("is_open_app_day", &S::is_open_app_day),
            Field("total_login_day", &S::total_login_day, kNotNegative<int>),
            Field("total_login_num", &S::total_login_num, kNotNegative<int>),
            Field("today_first_open", &S::today_first_open),
            Field("last_iap_time", &S::last_iap_time),
            Field("is_IAP_player", &S::is_IAP_player),
            Field("is_buy_noads", &S::is_buy_noads),
            Field("reward_highads_fail", &S::reward_highads_fail, kNotNegative<int>),
            Field("reward_mediumads_fail", &S::reward_mediumads_fail, kNotNegative<int>),
            Field("intert_highads_fail", &S::intert_highads_fail, kNotNegative<int>),
        };
    }
};

}  // namespace core
