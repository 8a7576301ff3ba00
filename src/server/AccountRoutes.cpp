// The login and the player's own record, the player ranking and the race's opponents.

#include <sys/random.h>

#include <limits>
#include <stdexcept>

#include "server/BackendRoutes.h"
#include "server/RaceOpponents.h"
#include "server/RequestReader.h"

namespace server {

namespace {

constexpr int kTokenSeconds = 7 * 24 * 3600;
constexpr int kMaxLevel = 3400;  // the game reports no level above its last
constexpr int kMaxIdsAsked = 50;
constexpr int kIdMax = std::numeric_limits<int>::max();
constexpr TextRule kAccountKey{1, 128};
constexpr TextRule kName{1, 30, false, true};
constexpr TextRule kCountry{0, 32};

// 32 bytes from the kernel's generator, as hex.
std::string NewToken() {
    unsigned char bytes[32];
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) throw std::runtime_error("no random bytes for a token");
        got += static_cast<size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    return token;
}

RouteReply Login(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const std::string googleId = in.Text("googleId", kAccountKey);
    if (!in.Ok()) return in.Refusal();
    const int userId = call.store.FindOrCreateUser(googleId);
    const std::string token = NewToken();
    call.store.ReplaceTokens(userId, token, call.now + kTokenSeconds, call.now);
    Json data;
    data["expire"] = kTokenSeconds;
    data["token"] = token;
    return Done(std::move(data));
}

RouteReply Me(RouteCall& call) {
    return Done(UserJson(Caller(call), true));
}

RouteReply UserById(RouteCall& call) {
    RequestReader in(call.request);
    const int id = in.PathInt(1, 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    if (id != call.userId) return Refused(403, "a player reads only their own record");
    return Me(call);
}

RouteReply PlayerRanking(RouteCall& call) {
    RequestReader in(call.request);
    const PageArgs page = in.Page(100);
    if (!in.Ok()) return in.Refusal();
    const auto rows = call.store.Players(page.offset, page.limit);
    return Done(PageJson(JsonArray(rows, PlayerJson), call.store.CountUsers(), page.limit,
                         std::max(page.pageNo, 1)));
}

RouteReply UsersByIds(RouteCall& call) {
    RequestReader in(call.request);
    const std::string text = in.QueryText("userIds", {1, 1000});
    std::vector<int> ids;
    for (size_t start = 0; in.Ok() && start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const bool digits = !part.empty() && part.size() <= 10 &&
                            part.find_first_not_of("0123456789") == std::string::npos;
        in.Require(digits && std::stoll(part) <= kIdMax,
                   "query 'userIds' must be player ids joined by commas");
        if (in.Ok()) ids.push_back(static_cast<int>(std::stoll(part)));
        start = comma + 1;
    }
    in.Require(static_cast<int>(ids.size()) <= kMaxIdsAsked,
               "query 'userIds' names more than " + std::to_string(kMaxIdsAsked) + " players");
    if (!in.Ok()) return in.Refusal();
    Json list = Json::array();
    for (int id : ids)
        if (auto user = call.store.User(id)) list.push_back(UserJson(*user, id == call.userId));
    return Done(std::move(list));
}

RouteReply RaceList(RouteCall& call) {
    RequestReader in(call.request);
    in.Require(in.QueryText("activityType", {0, 32}) == "BALLOON_RACE",
               "query 'activityType' must be BALLOON_RACE");
    if (!in.Ok()) return in.Refusal();
    return Done(JsonArray(RaceOpponents(call.store, Caller(call), call.now), PlayerJson));
}

RouteReply UpdateUser(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const std::string country = in.Text("country", kCountry);
    const std::string name = in.Text("name", kName);
    const int goldenPass = in.Int("isGoldenPass", 0, 1);
    if (!in.Ok()) return in.Refusal();
    call.store.SetProfile(call.userId, name, country, goldenPass);
    return Done(UserJson(Caller(call), true));
}

RouteReply UpdateLevel(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const int level = in.Int("level", 1, kMaxLevel);
    if (!in.Ok()) return in.Refusal();
    call.store.SetLevel(call.userId, level);
    return Done(UserJson(Caller(call), true));
}

// Helps are counted when the backend accepts one (FeedRoutes), so that a repeated post of
// this counter cannot raise it; the post is checked and answered with the record.
RouteReply UpdateHelps(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    in.Int("helps", 1, 5);
    if (!in.Ok()) return in.Refusal();
    return Done(UserJson(Caller(call), true));
}

}  // namespace

std::vector<Route> AccountRoutes() {
    using enum RouteMethod;
    return {
        {Post, "/app/google/login", Login, false},
        {Get, "/app/user/info/me", Me},
        {Get, "/app/user/info/([^/]+)", UserById},
        {Get, "/app/user/list", PlayerRanking},
        {Get, "/app/user/list/by_ids", UsersByIds},
        {Post, "/app/activity/list", RaceList},
        {Post, "/app/user/update", UpdateUser},
        {Post, "/app/user/update/level", UpdateLevel},
        {Post, "/app/user/update/helps", UpdateHelps},
    };
}

}  // namespace server
