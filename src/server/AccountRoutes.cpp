// The login and the player's own record, the player ranking and the race's opponents.

#include <limits>
#include <stdexcept>

#include "server/BackendRoutes.h"
#include "server/RaceOpponents.h"
#include "server/RequestReader.h"
#include "server/Secrets.h"

namespace server {

namespace {

constexpr int kTokenSeconds = 7 * 24 * 3600;
// A new login leaves the player's earlier tokens valid this much longer (never more than
// they had), so that requests sent with one just before it are still served.
constexpr int kPreviousTokenSeconds = 5 * 60;
constexpr int kMaxLevel = 3400;  // the game reports no level above its last
constexpr int kMaxIdsAsked = 50;
constexpr int kIdMax = std::numeric_limits<int>::max();
constexpr TextRule kAccountKey{1, 128};
constexpr TextRule kSecret{0, 128};
constexpr TextRule kName{1, 30, false, true};
constexpr TextRule kCountry{0, 32};
constexpr const char* kWrongSecret = "the device's secret is missing or wrong";

// A device's account is its device id and the secret its first login was given. Only the
// digests of secrets and tokens are stored.
RouteReply Login(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const std::string googleId = in.Text("googleId", kAccountKey);
    const std::string secret = in.Text("secret", kSecret);
    if (!in.Ok()) return in.Refusal();
    BackendStore& store = call.store;
    std::string newSecret;  // handed back only by the login that makes it
    int userId = 0;
    const auto account = store.Account(googleId);
    if (!account) {
        newSecret = NewSecretText();
        userId = store.CreateUser(googleId, Digest(newSecret));
    } else if (account->secretDigest.empty()) {
        // An account from before device secrets: its next login is given one, and from then
        // on the device needs it.
        userId = account->id;
        newSecret = NewSecretText();
        store.SetSecret(userId, Digest(newSecret), true);
    } else if (!secret.empty()) {
        if (!SameDigest(Digest(secret), account->secretDigest)) return Refused(403, kWrongSecret);
        userId = account->id;
        store.MarkClaimed(userId);
    } else if (!account->claimed) {
        // The answer of this account's first login may never have reached the device: it
        // has neither come back with the secret nor written anything, so there is nothing
        // in it to take over. It is handed out again with a new secret; the old one and its
        // tokens stop working.
        userId = account->id;
        newSecret = NewSecretText();
        store.SetSecret(userId, Digest(newSecret), false);
        store.DropTokens(userId);
    } else {
        return Refused(403, kWrongSecret);
    }
    const std::string token = NewSecretText();
    store.AddToken(userId, Digest(token), call.now + kTokenSeconds,
                   call.now + kPreviousTokenSeconds, call.now);
    Json data;
    data["expire"] = kTokenSeconds;
    data["token"] = token;
    data["secret"] = newSecret;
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
    const UserRow caller = Caller(call);
    // Levels are played in order: a lower one comes from a device that lost its progress,
    // and must not pull the player down the rankings or their team's score.
    if (level < caller.level)
        return Refused(
            409, "the level only rises: the player is at level " + std::to_string(caller.level));
    if (level > caller.level) call.store.SetLevel(call.userId, level);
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
        {Post, "/app/activity/list", RaceList, true, RouteAccess::Reads},
        {Post, "/app/user/update", UpdateUser},
        {Post, "/app/user/update/level", UpdateLevel},
        {Post, "/app/user/update/helps", UpdateHelps},
    };
}

}  // namespace server
