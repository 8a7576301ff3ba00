// A team's feed: chat messages, life requests and their helps, shared purchase gifts. Only a
// team's members read or write its feed, and every item is written as the caller's own.

#include <array>
#include <limits>

#include "server/BackendRoutes.h"
#include "server/RequestReader.h"
#include "server/ServerTime.h"

namespace server {

namespace {

constexpr int kFeedPage = 30;
constexpr int kHelpsPerRequest = 5;
constexpr int kIdMax = std::numeric_limits<int>::max();
constexpr TextRule kChatText{1, 500, true, false};
constexpr std::array<const char*, 4> kGiftRemarks = {"glory_pass", "super_pack", "glory_pack",
                                                     "star_pack"};

bool IsMember(const UserRow& user, int teamId) {
    return teamId != 0 && user.teamId == teamId;
}

RouteReply NotMember(int teamId) {
    return Refused(403, "the player is not a member of team " + std::to_string(teamId));
}

// The author and team a new item names: the caller's own, or a refusal.
std::optional<RouteReply> CheckAuthor(RequestReader& in, const UserRow& caller, int& teamId) {
    teamId = in.Int("teamId", 0, kIdMax);
    const int userId = in.Int("userId", 0, kIdMax);
    if (!in.Ok()) return in.Refusal();
    if (userId != caller.id) return Refused(403, "the item names another player as its author");
    if (!IsMember(caller, teamId)) return NotMember(teamId);
    return std::nullopt;
}

template <class Row, class ToJson, class List, class CountAll>
RouteReply FeedPage(RouteCall& call, int teamId, const PageArgs& page, List list, CountAll count,
                    ToJson toJson) {
    if (!IsMember(Caller(call), teamId)) return NotMember(teamId);
    const std::vector<Row> rows = (call.store.*list)(teamId, page.offset, page.limit);
    return Done(PageJson(JsonArray(rows, toJson), (call.store.*count)(teamId), page.limit,
                         std::max(page.pageNo, 1)));
}

RouteReply ChatList(RouteCall& call) {
    RequestReader in(call.request);
    const int teamId = in.PathInt(1, 0, kIdMax);
    const PageArgs page = in.Page(kFeedPage);
    if (!in.Ok()) return in.Refusal();
    return FeedPage<ChatRow>(call, teamId, page, &BackendStore::Chats, &BackendStore::CountChats,
                             ChatJson);
}

RouteReply LivesList(RouteCall& call) {
    RequestReader in(call.request);
    const int teamId = in.QueryInt("teamId", 0, kIdMax, std::nullopt);
    const PageArgs page = in.Page(kFeedPage);
    if (!in.Ok()) return in.Refusal();
    return FeedPage<LivesRow>(call, teamId, page, &BackendStore::LivesList,
                              &BackendStore::CountLives, LivesJson);
}

RouteReply OrderList(RouteCall& call) {
    RequestReader in(call.request);
    const int teamId = in.PathInt(1, 0, kIdMax);
    const PageArgs page = in.Page(kFeedPage);
    if (!in.Ok()) return in.Refusal();
    return FeedPage<OrderRow>(call, teamId, page, &BackendStore::Orders, &BackendStore::CountOrders,
                              OrderJson);
}

RouteReply SaveChat(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const std::string text = in.Text("descn", kChatText);
    in.Require(!TrimBlanks(text).empty(), "'descn' is blank");
    const UserRow caller = Caller(call);
    int teamId = 0;
    if (auto refusal = CheckAuthor(in, caller, teamId)) return *refusal;
    return Done(ChatJson(call.store.InsertChat(teamId, caller.id, TimeText(call.now), text)));
}

RouteReply SaveLives(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const UserRow caller = Caller(call);
    int teamId = 0;
    if (auto refusal = CheckAuthor(in, caller, teamId)) return *refusal;
    return Done(LivesJson(call.store.InsertLives(teamId, caller.id, TimeText(call.now))));
}

RouteReply LivesHelps(RouteCall& call) {
    RequestReader in(call.request);
    const int livesId = in.PathInt(1, 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    auto lives = call.store.Lives(livesId);
    if (!lives) return Refused(404, "no life request " + std::to_string(livesId));
    if (lives->userId != call.userId)
        return Refused(403, "only the asker reads the helps of a life request");
    return Done(JsonArray(call.store.Helps(livesId), HelpJson));
}

// Refusals that follow the rules of helping come back as code 500 in a successful answer,
// which the game reads as "this help was not taken".
RouteReply Help(RouteCall& call) {
    RequestReader in(call.request);
    const int livesId = in.PathInt(1, 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    auto lives = call.store.Lives(livesId);
    if (!lives) return Declined("no life request " + std::to_string(livesId));
    if (!IsMember(Caller(call), lives->teamId)) return NotMember(lives->teamId);
    if (lives->userId == call.userId) return Declined("a player cannot help their own request");
    if (call.store.HasHelped(livesId, call.userId))
        return Declined("the player has helped this request already");
    if (lives->helpCount >= kHelpsPerRequest) return Declined("the request has all its helps");
    const HelpRow help = call.store.InsertHelp(livesId, call.userId, TimeText(call.now));
    call.store.AddHelps(call.userId, 1);
    return Done(HelpJson(help));
}

RouteReply DeleteLives(RouteCall& call) {
    RequestReader in(call.request);
    const int livesId = in.PathInt(1, 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    auto lives = call.store.Lives(livesId);
    if (!lives) return Refused(404, "no life request " + std::to_string(livesId));
    if (lives->userId != call.userId) return Refused(403, "only the asker deletes a life request");
    call.store.DeleteLives(livesId);
    return Done();
}

RouteReply SaveOrder(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const int amount = in.Int("amount", 1, 100);
    in.Require(in.Text("orderType", {0, 16}) == "GIFT_BAG", "'orderType' must be GIFT_BAG");
    const std::string remark = in.Text("remark", {0, 16});
    bool known = false;
    for (const char* r : kGiftRemarks)
        known = known || remark == r;
    in.Require(known, "'remark' names no gift");
    if (!in.Ok()) return in.Refusal();
    const UserRow caller = Caller(call);
    if (caller.teamId == 0) return Refused(403, "the player is in no team to share a gift with");
    return Done(OrderJson(call.store.InsertOrder(caller.teamId, caller.id, TimeText(call.now),
                                                 remark, amount, "GIFT_BAG")));
}

}  // namespace

std::vector<Route> FeedRoutes() {
    using enum RouteMethod;
    return {
        {Get, "/app/chat/list/team/([^/]+)", ChatList},
        {Get, "/app/lives/list", LivesList},
        {Get, "/app/order/list/teams/([^/]+)", OrderList},
        {Get, "/app/lives/([^/]+)/helps", LivesHelps},
        {Post, "/app/chat/save", SaveChat},
        {Post, "/app/lives/save", SaveLives},
        {Post, "/app/lives/([^/]+)/help", Help},
        {Post, "/app/lives/delete/([^/]+)", DeleteLives},
        {Post, "/app/order/save", SaveOrder},
    };
}

}  // namespace server
