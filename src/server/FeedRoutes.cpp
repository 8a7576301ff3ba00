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
// Compared with the stored count before a new help goes in: at 4 the fifth help is taken, at 5 the
// next one is declined.
constexpr int kHelpsPerRequest = 5;
constexpr int kIdMax = std::numeric_limits<int>::max();
// A player asks their team for lives at most this often.
constexpr int64_t kLivesCooldownSeconds = 4 * 3600;
constexpr TextRule kChatText{1, 500, true, false};

// The shared gifts: what a purchase posts for the buyer's team (one gift bag each) and what
// a team-mate's claim gives.
struct Gift {
    // The key of the table: SaveOrder matches the posted remark against it and stores it with the
    // order, and ClaimOrder looks the gift up by it again.
    const char* remark;
    // The posted amount must equal this exactly, or SaveOrder refuses the order.
    int amount;
    int coins;
    // Told to the claimer in seconds, so 3600 is one hour; 0 means the gift gives none.
    int unlimitedLifeSeconds;
};
constexpr std::array<Gift, 4> kGifts = {{
    {"glory_pass", 1, 50, 0},  // the season pass's paid track
    {"super_pack", 1, 0, 3600},
    {"glory_pack", 1, 0, 1800},
    {"star_pack", 1, 0, 900},
}};

// Compares by content, not by pointer. The result points into the constant table, so it stays
// valid for the whole run; it is null for an unknown remark, which callers have to test before
// using it.
const Gift* FindGift(const std::string& remark) {
    for (const Gift& g : kGifts)
        if (remark == g.remark) return &g;
    return nullptr;
}

// Team 0 stands for "no team", and some readers here accept 0 as a team id. Without the first
// test, a player in no team who asks for team 0 would match (0 == 0) and count as a member.
bool IsMember(const UserRow& user, int teamId) {
    return teamId != 0 && user.teamId == teamId;
}

RouteReply NotMember(int teamId) {
    return Refused(403, "the player is not a member of team " + std::to_string(teamId));
}

// The author and team a new item names: the caller's own, or a refusal.
std::optional<RouteReply> CheckAuthor(RequestReader& in, const UserRow& caller, int& teamId) {
    // Written before anything is checked, so the caller may use teamId only when no refusal comes
    // back.
    teamId = in.Int("teamId", 0, kIdMax);
    const int userId = in.Int("userId", 0, kIdMax);
    // Also answers faults found before this call: SaveChat reads and tests its text first and
    // leaves the refusal to this line.
    if (!in.Ok()) return in.Refusal();
    // The author named in the body is only compared with the caller; the routes then store
    // caller.id.
    if (userId != caller.id) return Refused(403, "the item names another player as its author");
    if (!IsMember(caller, teamId)) return NotMember(teamId);
    return std::nullopt;
}

// The shared body of the chat and life-request lists. Row has to be named at the call, while the
// store's two methods come in as member pointers and are deduced. Membership is tested before
// either of them runs, so a stranger learns neither the rows nor the count.
template <class Row, class ToJson, class List, class CountAll>
RouteReply FeedPage(RouteCall& call, int teamId, const PageArgs& page, List list, CountAll count,
                    ToJson toJson) {
    if (!IsMember(Caller(call), teamId)) return NotMember(teamId);
    const std::vector<Row> rows = (call.store.*list)(teamId, page.offset, page.limit);
    // The count covers the team's whole list, not just this page. A page number below 1 is
    // reported as page 1.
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

// Does the work of FeedPage by hand, because Orders takes a fourth argument: the viewer, whose own
// claim is read into each row. FeedPage calls its list method with three.
RouteReply OrderList(RouteCall& call) {
    RequestReader in(call.request);
    const int teamId = in.PathInt(1, 0, kIdMax);
    const PageArgs page = in.Page(kFeedPage);
    if (!in.Ok()) return in.Refusal();
    if (!IsMember(Caller(call), teamId)) return NotMember(teamId);
    const auto rows = call.store.Orders(teamId, page.offset, page.limit, call.userId);
    return Done(PageJson(JsonArray(rows, OrderJson), call.store.CountOrders(teamId), page.limit,
                         std::max(page.pageNo, 1)));
}

RouteReply SaveChat(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const std::string text = in.Text("descn", kChatText);
    // Only the test uses a trimmed copy. A text with blanks around its words is stored with those
    // blanks; one made of blanks alone is refused.
    in.Require(!TrimBlanks(text).empty(), "'descn' is blank");
    const UserRow caller = Caller(call);
    int teamId = 0;
    if (auto refusal = CheckAuthor(in, caller, teamId)) return *refusal;
    return Done(ChatJson(call.store.InsertChat(teamId, caller.id, TimeText(call.now), text)));
}

// The wait is 14400 seconds and 0 means the player never asked. After a request at 1000, a call at
// 15399 is refused and one at 15400 is taken.
RouteReply SaveLives(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const UserRow caller = Caller(call);
    int teamId = 0;
    if (auto refusal = CheckAuthor(in, caller, teamId)) return *refusal;
    // Per player, whichever team the last request was made in.
    if (caller.livesAskedAt != 0 && call.now - caller.livesAskedAt < kLivesCooldownSeconds)
        return Refused(429,
                       "a player asks for lives at most every 4 hours: the next request "
                       "from " +
                           TimeText(caller.livesAskedAt + kLivesCooldownSeconds));
    // Kept with the player and not with the request, so that deleting the request does not end the
    // wait early.
    call.store.SetLivesAskedAt(caller.id, call.now);
    return Done(LivesJson(call.store.InsertLives(teamId, caller.id, TimeText(call.now))));
}

RouteReply LivesHelps(RouteCall& call) {
    RequestReader in(call.request);
    const int livesId = in.PathInt(1, 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    auto lives = call.store.Lives(livesId);
    if (!lives) return Refused(404, "no life request " + std::to_string(livesId));
    // Narrower than the list of requests: team-mates see the request itself, but its helps are
    // read by the asker alone.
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
    // A caller from another team gets a real 403, unlike the declines around it. The request has
    // to be loaded first, since it alone says which team counts.
    if (!IsMember(Caller(call), lives->teamId)) return NotMember(lives->teamId);
    if (lives->userId == call.userId) return Declined("a player cannot help their own request");
    // This test, the count below and the insert belong together: they hold because write
    // transactions are taken one at a time, so no other help can slip in between.
    if (call.store.HasHelped(livesId, call.userId))
        return Declined("the player has helped this request already");
    if (lives->helpCount >= kHelpsPerRequest) return Declined("the request has all its helps");
    const HelpRow help = call.store.InsertHelp(livesId, call.userId, TimeText(call.now));
    // The helper's own total, by which the team's member list is ordered. It has to move together
    // with the inserted help, or the two would disagree.
    call.store.AddHelps(call.userId, 1);
    return Done(HelpJson(help));
}

// Ownership alone decides here; team membership is not asked for. The request's helps go with it.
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

// Team and author are taken from the caller's own row, so this route has no need of CheckAuthor.
RouteReply SaveOrder(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const int amount = in.Int("amount", 0, kIdMax);
    in.Require(in.Text("orderType", {0, 16}) == "GIFT_BAG", "'orderType' must be GIFT_BAG");
    const std::string remark = in.Text("remark", {0, 16});
    const Gift* gift = FindGift(remark);
    in.Require(gift != nullptr, "'remark' names no gift");
    // Require records a fault and lets the code run on, so gift can still be null here; the
    // refusal itself is answered at the Ok test below.
    if (gift)
        in.Require(amount == gift->amount,
                   "'amount' of a " + remark + " gift must be " + std::to_string(gift->amount));
    if (!in.Ok()) return in.Refusal();
    const UserRow caller = Caller(call);
    if (caller.teamId == 0) return Refused(403, "the player is in no team to share a gift with");
    return Done(OrderJson(call.store.InsertOrder(caller.teamId, caller.id, TimeText(call.now),
                                                 remark, amount, "GIFT_BAG")));
}

// Each member claims a gift once, and only one bought after they joined the team. Refusals
// by these rules are code 500 in a successful answer, as for a help.
RouteReply ClaimOrder(RouteCall& call) {
    RequestReader in(call.request);
    const int orderId = in.PathInt(1, 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    auto order = call.store.Order(orderId, call.userId);
    if (!order) return Declined("no gift " + std::to_string(orderId));
    const UserRow caller = Caller(call);
    if (!IsMember(caller, order->teamId)) return NotMember(order->teamId);
    // Only a join later than the purchase is declined; when both times are equal the claim goes
    // on.
    if (caller.joinTeamTime > order->time)
        return Declined("the gift was bought before the player joined the team");
    // The insert itself detects a second claim by returning false, so no separate look-up is
    // needed before it.
    if (!call.store.InsertClaim(orderId, caller.id, TimeText(call.now)))
        return Declined("the player has claimed this gift already");
    // The order was read before the claim was stored, so its flag is brought up to date by hand
    // for the answer.
    order->claimed = true;
    Json data = OrderJson(*order);
    // An order whose remark is not in the table is still answered, with zeros for both rewards.
    const Gift* gift = FindGift(order->remark);
    data["coins"] = gift ? gift->coins : 0;
    data["unlimitedLifeSeconds"] = gift ? gift->unlimitedLifeSeconds : 0;
    return Done(std::move(data));
}

}  // namespace

// Each bracketed group takes one path segment of any characters; the handler then reads it as a
// number and refuses what is not one. The Get handlers only read from the store, and each Post
// handler writes to it.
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
        {Post, "/app/order/([^/]+)/claim", ClaimOrder},
    };
}

}  // namespace server
