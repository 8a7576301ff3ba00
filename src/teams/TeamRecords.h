#pragma once
// The records that travel between the game and its backend. Bodies carry every field in the
// order below, a base record's fields first; answers are read member by member: members a
// record lacks are ignored, missing ones keep the field's default, and a member of the wrong
// kind makes the record unreadable (ReadRecord says which).

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RecordJson.h"

namespace teams {

namespace MyTeam {

using core::Field;

struct TeamData {
    int id = 0;
    std::string activity;
    int capacity = 0;  // members; 50 is full
    std::string country;
    std::string image;      // a logo of the team logo bundle
    int requiredLevel = 0;  // a multiple of 50
    int score = 0;
    std::string teamDescribe;
    std::string teamName;
    std::string teamType;  // "Open" or "Close"

    static constexpr auto Fields() {
        return std::tuple{Field("id", &TeamData::id),
                          Field("activity", &TeamData::activity),
                          Field("capacity", &TeamData::capacity),
                          Field("country", &TeamData::country),
                          Field("image", &TeamData::image),
                          Field("requiredLevel", &TeamData::requiredLevel),
                          Field("score", &TeamData::score),
                          Field("teamDescribe", &TeamData::teamDescribe),
                          Field("teamName", &TeamData::teamName),
                          Field("teamType", &TeamData::teamType)};
    }
};

struct UpdateTeamInfo {
    std::string activity;
    std::string country;
    std::string image;
    int requiredLevel = 0;
    std::string teamDescribe;
    std::string teamType;

    static constexpr auto Fields() {
        return std::tuple{Field("activity", &UpdateTeamInfo::activity),
                          Field("country", &UpdateTeamInfo::country),
                          Field("image", &UpdateTeamInfo::image),
                          Field("requiredLevel", &UpdateTeamInfo::requiredLevel),
                          Field("teamDescribe", &UpdateTeamInfo::teamDescribe),
                          Field("teamType", &UpdateTeamInfo::teamType)};
    }
};

struct JoinTeamInfo {
    int teamId = 0;
    static constexpr auto Fields() { return std::tuple{Field("teamId", &JoinTeamInfo::teamId)}; }
};

struct KickOutUser {
    int kickOutUserId = 0;
    static constexpr auto Fields() {
        return std::tuple{Field("kickOutUserId", &KickOutUser::kickOutUserId)};
    }
};

// The shape of the server's page answers; the client reads "data"."list" directly.
struct TeamListData {
    std::vector<TeamData> list;
    static constexpr auto Fields() { return std::tuple{Field("list", &TeamListData::list)}; }
};
struct PageData {
    int totalCount = 0;
    int pageSize = 0;
    int totalPage = 0;
    int currPage = 0;
    std::vector<TeamData> list;
    static constexpr auto Fields() {
        return std::tuple{Field("totalCount", &PageData::totalCount),
                          Field("pageSize", &PageData::pageSize),
                          Field("totalPage", &PageData::totalPage),
                          Field("currPage", &PageData::currPage), Field("list", &PageData::list)};
    }
};
struct RequestData {
    std::string msg;
    int code = 0;
    PageData page;
    static constexpr auto Fields() {
        return std::tuple{Field("msg", &RequestData::msg), Field("code", &RequestData::code),
                          Field("page", &RequestData::page)};
    }
};

struct UserInfo {
    std::string country;
    std::string googleId;  // the device id: the login's account key
    int id = 0;
    int isGoldenPass = 0;
    int isLeader = 0;
    int teamId = 0;  // 0: no team
    int level = 0;
    std::string joinTeamTime;  // server time text, compared with gift times character by character
    int cupEventLevel = 0;
    int flashEventLevel = 0;
    std::string name;
    int balloonRaceLevel = 0;
    int teamBattleLevel = 0;
    int teamTreasureLevel = 0;
    int helps = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("country", &UserInfo::country),
                          Field("googleId", &UserInfo::googleId),
                          Field("id", &UserInfo::id),
                          Field("isGoldenPass", &UserInfo::isGoldenPass),
                          Field("isLeader", &UserInfo::isLeader),
                          Field("teamId", &UserInfo::teamId),
                          Field("level", &UserInfo::level),
                          Field("joinTeamTime", &UserInfo::joinTeamTime),
                          Field("cupEventLevel", &UserInfo::cupEventLevel),
                          Field("flashEventLevel", &UserInfo::flashEventLevel),
                          Field("name", &UserInfo::name),
                          Field("balloonRaceLevel", &UserInfo::balloonRaceLevel),
                          Field("teamBattleLevel", &UserInfo::teamBattleLevel),
                          Field("teamTreasureLevel", &UserInfo::teamTreasureLevel),
                          Field("helps", &UserInfo::helps)};
    }
};

// A row of the player ranking: the player and their team's name and logo.
struct PlayerInfo : UserInfo {
    std::string teamName;
    std::string teamImage;
    static constexpr auto Fields() {
        return std::tuple_cat(UserInfo::Fields(),
                              std::tuple{Field("teamName", &PlayerInfo::teamName),
                                         Field("teamImage", &PlayerInfo::teamImage)});
    }
};

struct UpdateUserInfo {
    std::string country;
    std::string name;
    int isGoldenPass = 0;
    static constexpr auto Fields() {
        return std::tuple{Field("country", &UpdateUserInfo::country),
                          Field("name", &UpdateUserInfo::name),
                          Field("isGoldenPass", &UpdateUserInfo::isGoldenPass)};
    }
};

struct UpdateLevel {
    int level = 0;
    static constexpr auto Fields() { return std::tuple{Field("level", &UpdateLevel::level)}; }
};

struct UserHelpsForm {
    int helps = 0;
    static constexpr auto Fields() { return std::tuple{Field("helps", &UserHelpsForm::helps)}; }
};

// The login's body: the device id and the secret its first login gave it ("" before that).
struct Identity {
    std::string googleId;
    std::string secret;
    static constexpr auto Fields() {
        return std::tuple{Field("googleId", &Identity::googleId),
                          Field("secret", &Identity::secret)};
    }
};

// What the team feed shows; items order by their time texts, character by character.
struct ItemInfo {
    int id = 0;
    int teamId = 0;
    int userId = 0;
    std::string time;
    std::string userName;
    int isGoldenPass = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("id", &ItemInfo::id),
                          Field("teamId", &ItemInfo::teamId),
                          Field("userId", &ItemInfo::userId),
                          Field("time", &ItemInfo::time),
                          Field("userName", &ItemInfo::userName),
                          Field("isGoldenPass", &ItemInfo::isGoldenPass)};
    }
    // Ordinal order of the time texts; equal times compare equal.
    int CompareTo(const ItemInfo& other) const {
        const int c = time.compare(other.time);
        return (c > 0) - (c < 0);
    }
    bool operator<(const ItemInfo& other) const { return time < other.time; }
};

struct ChatInfo : ItemInfo {
    std::string descn;  // the message
    static constexpr auto Fields() {
        return std::tuple_cat(ItemInfo::Fields(), std::tuple{Field("descn", &ChatInfo::descn)});
    }
};

struct LivesInfo : ItemInfo {
    int isUsed = 0;
    int helpCount = 0;  // 0 to 5
    static constexpr auto Fields() {
        return std::tuple_cat(ItemInfo::Fields(),
                              std::tuple{Field("isUsed", &LivesInfo::isUsed),
                                         Field("helpCount", &LivesInfo::helpCount)});
    }
};

struct OrderInfo : ItemInfo {
    std::string remark;  // "glory_pass", "super_pack", "glory_pack" or "star_pack"
    int amount = 0;
    std::string type;
    std::string createTime;
    std::string teamnName;
    int claimed = 0;  // 1 when this player has claimed the gift, on any device
    static constexpr auto Fields() {
        return std::tuple_cat(
            ItemInfo::Fields(),
            std::tuple{Field("remark", &OrderInfo::remark), Field("amount", &OrderInfo::amount),
                       Field("type", &OrderInfo::type), Field("createTime", &OrderInfo::createTime),
                       Field("teamnName", &OrderInfo::teamnName),
                       Field("claimed", &OrderInfo::claimed)});
    }
};

// A claim's answer: the gift, and what it gives the player who claimed it.
struct OrderClaim : OrderInfo {
    int coins = 0;
    int unlimitedLifeSeconds = 0;
    static constexpr auto Fields() {
        return std::tuple_cat(
            OrderInfo::Fields(),
            std::tuple{Field("coins", &OrderClaim::coins),
                       Field("unlimitedLifeSeconds", &OrderClaim::unlimitedLifeSeconds)});
    }
};

struct OrderCreateData {
    int id = 0;
    int amount = 0;
    std::string orderType;
    std::string remark;
    std::string createTime;
    static constexpr auto Fields() {
        return std::tuple{Field("id", &OrderCreateData::id),
                          Field("amount", &OrderCreateData::amount),
                          Field("orderType", &OrderCreateData::orderType),
                          Field("remark", &OrderCreateData::remark),
                          Field("createTime", &OrderCreateData::createTime)};
    }
};

// One help received for the player's own life request; isUse is the client's own mark.
struct HelpInfo {
    int id = 0;
    int livesId = 0;
    int helpUserId = 0;
    std::string createTime;
    std::string userName;
    bool isUse = false;
    static constexpr auto Fields() {
        return std::tuple{Field("id", &HelpInfo::id),
                          Field("livesId", &HelpInfo::livesId),
                          Field("helpUserId", &HelpInfo::helpUserId),
                          Field("createTime", &HelpInfo::createTime),
                          Field("userName", &HelpInfo::userName),
                          Field("isUse", &HelpInfo::isUse)};
    }
};

struct DeleteLives {
    int ids = 0;
    static constexpr auto Fields() { return std::tuple{Field("ids", &DeleteLives::ids)}; }
};

}  // namespace MyTeam

// The login's answer. secret is not empty only when this login made the device a new one.
struct TokenData {
    int expire = 0;
    std::string token;
    std::string secret;
    static constexpr auto Fields() {
        return std::tuple{core::Field("expire", &TokenData::expire),
                          core::Field("token", &TokenData::token),
                          core::Field("secret", &TokenData::secret)};
    }
};
struct TokenResponse {
    std::string msg;
    int code = 0;
    TokenData data;
    static constexpr auto Fields() {
        return std::tuple{core::Field("msg", &TokenResponse::msg),
                          core::Field("code", &TokenResponse::code),
                          core::Field("data", &TokenResponse::data)};
    }
};
struct HttpResponseBody {
    std::string msg;
    int64_t code = 0;
    MyTeam::TeamData data;
    static constexpr auto Fields() {
        return std::tuple{core::Field("msg", &HttpResponseBody::msg),
                          core::Field("code", &HttpResponseBody::code),
                          core::Field("data", &HttpResponseBody::data)};
    }
};

// A record as a request body: one compact object, every field in order.
template <core::Record R>
std::string BodyText(const R& record) {
    nlohmann::ordered_json j;
    core::WriteValue(j, record);
    return j.dump();
}

// The envelope of every answer: {"msg", "code", "data"}. Empty when the text is not a JSON
// object (logged with `what`).
struct Answer {
    std::string msg;
    int code = 0;
    nlohmann::json data;  // null when absent
};
std::optional<Answer> ReadAnswer(const std::string& text, const std::string& what);

// A record from a JSON value; empty, logged with `what`, when the value is not an object or a
// member has the wrong kind.
template <core::Record R>
std::optional<R> ReadRecord(const nlohmann::json& value, const std::string& what);
// Rows from an array, or from the "list" member of a page object; empty, logged, when any row
// cannot be read.
template <core::Record R>
std::optional<std::vector<R>> ReadRows(const nlohmann::json& value, const std::string& what);

void LogUnreadable(const std::string& what, const std::string& why);

template <core::Record R>
std::optional<R> ReadRecord(const nlohmann::json& value, const std::string& what) {
    R record{};
    core::ReadReport report;
    if (!core::ReadValue(value, record, "", report) || !report.Clean()) {
        LogUnreadable(what, report.issues.empty() ? "no record" : report.issues.front());
        return std::nullopt;
    }
    return record;
}

template <core::Record R>
std::optional<std::vector<R>> ReadRows(const nlohmann::json& value, const std::string& what) {
    const nlohmann::json* rows = &value;
    if (value.is_object()) {
        auto it = value.find("list");
        if (it == value.end()) {
            LogUnreadable(what, "the page has no list");
            return std::nullopt;
        }
        rows = &*it;
    }
    if (!rows->is_array()) {
        LogUnreadable(what, std::string("expected a list, found ") + rows->type_name());
        return std::nullopt;
    }
    std::vector<R> out;
    out.reserve(rows->size());
    for (const auto& row : *rows) {
        auto record = ReadRecord<R>(row, what);
        if (!record) return std::nullopt;
        out.push_back(std::move(*record));
    }
    return out;
}

}  // namespace teams
