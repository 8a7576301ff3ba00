/*
 * Describes one analytics event as plain data plus a table that EncodeTally walks to write it as
 * JSON. The caller fills the members it needs, and the encoder reads them through the member
 * pointers in Fields(), leaving out ints that are 0 and texts without a value. A member that is
 * not in the table never reaches the output.
 */
#pragma once
// One analytics event's fields, in the order their keys are written (TallyJson.h). Fields
// the game does not fill stay at their defaults and never appear.

#include <optional>
#include <string>
#include <tuple>

#include "platform/TallyJson.h"

namespace platform {

// An aggregate without constructors, so it can be built with designated initializers; these must
// name members in declaration order, and moving a member can stop such code from compiling. The
// encoder takes int, float and optional text: a double or 64-bit integer member would be ambiguous
// between its overloads and fail to compile.
struct TallyEventData {
    int is_first_open = 0;
    int total_login_day = 0;
    int open_times = 0;
    std::optional<std::string> network;
    int play_time = 0;
    int is_today_firstlogin = 0;
    std::optional<std::string> login_type;
    int between_open_with_play_time = 0;
    int current_lev = 0;
    // With current_lev = 12, is_first_try = -1 and result = "win", the record encodes as
    // {"current_lev":12,"is_first_try":-1,"result":"win"}. Setting is_first_try to 0 would drop
    // its key altogether.
    int is_first_try = 0;
    int try_times = 0;
    int is_pay_player = 0;
    std::optional<std::string> innertools_type;
    std::optional<std::string> get_innertools_entry;
    std::optional<std::string> result;
    // Held as text, so a zero can be sent: "0" is written as "current_coin":"0", while an int of 0
    // such as `life` leaves no key.
    std::optional<std::string> current_coin;
    std::optional<std::string> strongbox_money;
    std::optional<std::string> fail_moves;
    int life = 0;
    int unlimited_life = 0;
    int is_buy_no_adv = 0;
    std::optional<std::string> pay_entry;
    int total_login_time = 0;
    std::optional<std::string> get_life;
    std::optional<std::string> use_coins;
    std::optional<std::string> outertools_type;
    std::optional<std::string> get_outertools_entry;
    int is_adv_play = 0;
    std::optional<std::string> play_entry;
    int is_get_reward = 0;
    int watch_adv_time = 0;
    int is_first_play_adv = 0;
    std::optional<std::string> adv_value;
    int is_adv_cache_finish = 0;
    std::optional<std::string> cache_run_scene;
    std::optional<std::string> cache_time_interval;
    int high_adv_lose_counter = 0;
    int medium_adv_lose_counter = 0;
    std::optional<std::string> adv_type;
    std::optional<std::string> award_back_type;

    // The order of this tuple, not that of the members, sets the order of the keys, so keep the
    // two lists alike. Each key is the literal given here: renaming a member leaves the output
    // unchanged, while editing the literal changes what the backend receives. Nothing checks for a
    // key listed twice.
    static constexpr auto Fields() {
        using R = TallyEventData;
        return std::tuple{
            TallyField("is_first_open", &R::is_first_open),
            TallyField("total_login_day", &R::total_login_day),
            TallyField("open_times", &R::open_times),
            TallyField("network", &R::network),
            TallyField("play_time", &R::play_time),
            TallyField("is_today_firstlogin", &R::is_today_firstlogin),
            TallyField("login_type", &R::login_type),
            TallyField("between_open_with_play_time", &R::between_open_with_play_time),
            TallyField("current_lev", &R::current_lev),
            TallyField("is_first_try", &R::is_first_try),
            TallyField("try_times", &R::try_times),
            TallyField("is_pay_player", &R::is_pay_player),
            TallyField("innertools_type", &R::innertools_type),
            TallyField("get_innertools_entry", &R::get_innertools_entry),
            TallyField("result", &R::result),
            TallyField("current_coin", &R::current_coin),
            TallyField("strongbox_money", &R::strongbox_money),
            TallyField("fail_moves", &R::fail_moves),
            TallyField("life", &R::life),
            TallyField("unlimited_life", &R::unlimited_life),
            TallyField("is_buy_no_adv", &R::is_buy_no_adv),
            TallyField("pay_entry", &R::pay_entry),
            TallyField("total_login_time", &R::total_login_time),
            TallyField("get_life", &R::get_life),
            TallyField("use_coins", &R::use_coins),
            TallyField("outertools_type", &R::outertools_type),
            TallyField("get_outertools_entry", &R::get_outertools_entry),
            TallyField("is_adv_play", &R::is_adv_play),
            TallyField("play_entry", &R::play_entry),
            TallyField("is_get_reward", &R::is_get_reward),
            TallyField("watch_adv_time", &R::watch_adv_time),
            TallyField("is_first_play_adv", &R::is_first_play_adv),
            TallyField("adv_value", &R::adv_value),
            TallyField("is_adv_cache_finish", &R::is_adv_cache_finish),
            TallyField("cache_run_scene", &R::cache_run_scene),
            TallyField("cache_time_interval", &R::cache_time_interval),
            TallyField("high_adv_lose_counter", &R::high_adv_lose_counter),
            TallyField("medium_adv_lose_counter", &R::medium_adv_lose_counter),
            TallyField("adv_type", &R::adv_type),
            TallyField("award_back_type", &R::award_back_type)};
    }
};

}  // namespace platform
