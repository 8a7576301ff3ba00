/*
 * Describes one user-property update as plain data with a table of keys for EncodeTally. The
 * caller fills some of the members, and the encoder visits the table in order and appends those
 * that differ from their defaults. An untouched record encodes as {}.
 */
#pragma once
// One user-property update's fields, in the order their keys are written (TallyJson.h).
// Which of them an update fills decides what the backend sets, overwrites or adds.

#include <optional>
#include <string>
#include <tuple>

#include "platform/TallyJson.h"

namespace platform {

// A new property needs both a member with its default and a line in Fields(); without the second
// it compiles but is never sent. Numbers must start at 0 and texts without a value, or the
// property would appear in updates that did not mean to send it.
struct TallyUserData {
    std::optional<std::string> account_id;
    std::optional<std::string> device_id;
    std::optional<std::string> channel;
    std::optional<std::string> current_version;
    // Texts are escaped by the JSON library, so quotes and backslashes are fine, and invalid UTF-8
    // is replaced instead of throwing. An empty string counts as filled and is written as "", so
    // leave the member unset to omit the key.
    std::optional<std::string> area;
    std::optional<std::string> register_time;
    int team = 0;
    int team_id = 0;
    std::optional<std::string> first_login_time;
    std::optional<std::string> last_login_time;
    int total_login = 0;
    int active_days = 0;
    int total_session_time = 0;
    int is_iap_player = 0;
    int is_buy_noads = 0;
    std::optional<std::string> first_pay_time;
    std::optional<std::string> last_pay_time;
    int first_pay_lev = 0;
    std::optional<std::string> first_iap_enrty;
    int click_iap_times = 0;
    // The one float here. It is written in the shortest form that reads back as the same float, so
    // 4.99f gives 4.99; zero, infinity and NaN are left out.
    float total_revenue = 0;
    int total_iap_times = 0;
    int is_goldpass_player = 0;
    // An int that has dropped to 0 is not written, so an update with life = 0 looks the same as
    // one that never filled it. Negative values are written with their sign.
    int life = 0;
    // A number here but text in TallyEventData: 250 is written as 250 in this record and as "250"
    // in an event, and 0 is written only there, as "0".
    int current_coin = 0;
    std::optional<std::string> money;
    std::optional<std::string> strongbox_money;
    int db_bombs = 0;
    int db_elimination = 0;
    int color_balls = 0;
    int hammer = 0;
    int crossdrill = 0;
    int bombs = 0;
    int pinwheel = 0;
    int unlimited_life = 0;
    std::optional<std::string> decorate_progress;
    int current_lev = 0;
    int play_times = 0;
    int get_specfurniture_times = 0;
    int total_ad_num = 0;
    int reward_ads_finish_times = 0;
    int insert_ads_show_times = 0;
    int total_ad_time = 0;

    // Static and made of member pointers, so one table serves every record without an instance.
    // With current_lev = 30 and team = 2 the output is {"team":2,"current_lev":30}, whatever order
    // the caller assigned them in.
    static constexpr auto Fields() {
        using R = TallyUserData;
        return std::tuple{TallyField("account_id", &R::account_id),
                          TallyField("device_id", &R::device_id),
                          TallyField("channel", &R::channel),
                          TallyField("current_version", &R::current_version),
                          TallyField("area", &R::area),
                          TallyField("register_time", &R::register_time),
                          TallyField("team", &R::team),
                          TallyField("team_id", &R::team_id),
                          TallyField("first_login_time", &R::first_login_time),
                          TallyField("last_login_time", &R::last_login_time),
                          TallyField("total_login", &R::total_login),
                          TallyField("active_days", &R::active_days),
                          TallyField("total_session_time", &R::total_session_time),
                          TallyField("is_iap_player", &R::is_iap_player),
                          TallyField("is_buy_noads", &R::is_buy_noads),
                          TallyField("first_pay_time", &R::first_pay_time),
                          TallyField("last_pay_time", &R::last_pay_time),
                          TallyField("first_pay_lev", &R::first_pay_lev),
                          TallyField("first_iap_enrty", &R::first_iap_enrty),
                          TallyField("click_iap_times", &R::click_iap_times),
                          TallyField("total_revenue", &R::total_revenue),
                          TallyField("total_iap_times", &R::total_iap_times),
                          TallyField("is_goldpass_player", &R::is_goldpass_player),
                          TallyField("life", &R::life),
                          TallyField("current_coin", &R::current_coin),
                          TallyField("money", &R::money),
                          TallyField("strongbox_money", &R::strongbox_money),
                          TallyField("db_bombs", &R::db_bombs),
                          TallyField("db_elimination", &R::db_elimination),
                          TallyField("color_balls", &R::color_balls),
                          TallyField("hammer", &R::hammer),
                          TallyField("crossdrill", &R::crossdrill),
                          TallyField("bombs", &R::bombs),
                          TallyField("pinwheel", &R::pinwheel),
                          TallyField("unlimited_life", &R::unlimited_life),
                          TallyField("decorate_progress", &R::decorate_progress),
                          TallyField("current_lev", &R::current_lev),
                          TallyField("play_times", &R::play_times),
                          TallyField("get_specfurniture_times", &R::get_specfurniture_times),
                          TallyField("total_ad_num", &R::total_ad_num),
                          TallyField("reward_ads_finish_times", &R::reward_ads_finish_times),
                          TallyField("insert_ads_show_times", &R::insert_ads_show_times),
                          TallyField("total_ad_time", &R::total_ad_time)};
    }
};

}  // namespace platform
