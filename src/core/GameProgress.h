#pragma once
// Progress of the features that run on a calendar (packs, carnival, daily reward) and the
// last login.

#include <tuple>

#include "core/Date.h"
#include "core/RecordJson.h"

namespace core {

struct GameProgress {
    bool first_load_language = false;
    Date firstLoginDate;
    int loginDay = 0;
    int levelFailCount = 0;  // losses of the current level in a row
    int cicle_pack_index = 0;
    int cicle_pack_start_day = 0;  // week key (UiTools::WeekKey) of the circle pack's cycle
    int carnie_start_day = 0;      // week key of the carnival reward
    int carnie_progress_lv = 0;
    int carnie_reward_index = 0;
    bool carnie_open = false;
    int grandpa_start_day = 0;  // week key of the price-ladder cycle
    int grandpaPackIndex = 0;
    bool grandpaAlreadyBuy = false;
    int team_start_day = 0;  // week key (of tomorrow) of the team-pack cycle
    int buySuperTeamPack = 0;
    int buyGloryTeamPack = 0;
    int buyStarTeamPack = 0;
    bool Trick_is_show = false;
    Date Last_Login_time = Date::Now();
    int daily_get_num = 0;  // daily rewards claimed this week
    bool is_daily_get_today = false;
    int daily_start_week = 0;  // week key of tomorrow at the last check
    int daily_start_day = -1;  // day of the week of tomorrow at the last check; -1 before it

    static constexpr auto Fields() {
        using P = GameProgress;
        return std::tuple{
            Field("first_load_language", &P::first_load_language),
            Field("firstLoginDate", &P::firstLoginDate),
            Field("loginDay", &P::loginDay),
            Field("levelFailCount", &P::levelFailCount, kNotNegative<int>),
            Field("cicle_pack_index", &P::cicle_pack_index, kNotNegative<int>),
            Field("cicle_pack_start_day", &P::cicle_pack_start_day),
            Field("carnie_start_day", &P::carnie_start_day),
            Field("carnie_progress_lv", &P::carnie_progress_lv, kNotNegative<int>),
            Field("carnie_reward_index", &P::carnie_reward_index, kNotNegative<int>),
            Field("carnie_open", &P::carnie_open),
            Field("grandpa_start_day", &P::grandpa_start_day),
            Field("grandpaPackIndex", &P::grandpaPackIndex, kNotNegative<int>),
            Field("grandpaAlreadyBuy", &P::grandpaAlreadyBuy),
            Field("team_start_day", &P::team_start_day),
            Field("buySuperTeamPack", &P::buySuperTeamPack),
            Field("buyGloryTeamPack", &P::buyGloryTeamPack),
            Field("buyStarTeamPack", &P::buyStarTeamPack),
            Field("Trick_is_show", &P::Trick_is_show),
            Field("Last_Login_time", &P::Last_Login_time),
            Field("daily_get_num", &P::daily_get_num, kNotNegative<int>),
            Field("is_daily_get_today", &P::is_daily_get_today),
            Field("daily_start_week", &P::daily_start_week),
            Field("daily_start_day", &P::daily_start_day,
                  Rule<int>{[](const int& d) { return d >= -1 && d <= 6; },
                            "must be a day of the week 0-6, or -1"}),
        };
    }
};

}  // namespace core
