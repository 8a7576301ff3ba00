// Teams: their records and lists, founding and editing, joining, leaving and kicking.

#include <limits>

#include "server/BackendRoutes.h"
#include "server/RequestReader.h"
#include "server/ServerTime.h"

namespace server {

namespace {

constexpr int kMaxMembers = BackendStore::kMaxMembers;
constexpr int kRandomTeams = 20;
constexpr int kMaxLevel = 3400;
constexpr int kLevelStep = 50;  // the game offers required levels in steps of 50
constexpr int kIdMax = std::numeric_limits<int>::max();
// The name is trimmed before it is measured, so two letters with a space on each side count as 2
// and miss the minimum of 3.
constexpr TextRule kTeamName{3, 30, false, true};
constexpr TextRule kDescribe{0, 200, true};
constexpr TextRule kImage{0, 64};
constexpr TextRule kActivity{0, 64};
constexpr TextRule kCountry{0, 32};
constexpr TextRule kKeyword{0, 30};

// The members of a team editing or founding it may set.
void ReadTeamSettings(RequestReader& in, TeamRow& team) {
    team.activity = in.Text("activity", kActivity);
    team.country = in.Text("country", kCountry);
    team.image = in.Text("image", kImage);
    team.requiredLevel = in.Int("requiredLevel", 0, kMaxLevel);
    // 0 passes, so a team may ask for no level. After a fault Int returns 0 too, and this check
    // adds nothing.
    in.Require(team.requiredLevel % kLevelStep == 0,
               "'requiredLevel' must be a multiple of " + std::to_string(kLevelStep));
    team.teamDescribe = in.Text("teamDescribe", kDescribe);
    // 5 is the length of "Close"; an absent type reads as empty text and fails the check below.
    team.teamType = in.Text("teamType", {0, 5});
    in.Require(team.teamType == "Open" || team.teamType == "Close",
               "'teamType' must be Open or Close");
}

// Takes a player out of their team: their open life requests go, a leader hands the team to
// the member who joined first, and the last one out closes it.
void LeaveTeam(BackendStore& store, const UserRow& user) {
    if (user.teamId == 0) return;
    store.DeleteLivesOf(user.id, user.teamId);
    // Has to come before the count and the choice of a new leader, so that neither includes the
    // leaver. user is the row read earlier and still holds the old team and leader flag.
    store.SetMembership(user.id, 0, 0, "");
    if (store.CountMembers(user.teamId) == 0) {
        store.DeleteTeam(user.teamId);
    } else if (user.isLeader) {
        store.SetLeader(store.EarliestMember(user.teamId));
    }
}

RouteReply TeamInfo(RouteCall& call) {
    RequestReader in(call.request);
    // 0 is let through here, unlike in UpdateTeam, so a question about team 0 is answered from the
    // store and not with a 400.
    const int id = in.PathInt(1, 0, kIdMax);
    if (!in.Ok()) return in.Refusal();
    // The game reads an empty "data" as a team that is gone.
    auto team = call.store.Team(id);
    return Done(team ? TeamJson(*team) : Json(nullptr));
}

RouteReply TeamMembers(RouteCall& call) {
    RequestReader in(call.request);
    const int teamId = in.QueryInt("teamId", 0, kIdMax, std::nullopt);
    const PageArgs page = in.Page(kMaxMembers);
    if (!in.Ok()) return in.Refusal();
    // Team 0 is "no team": its players are no one's members.
    const auto rows =
        teamId == 0 ? std::vector<UserRow>() : call.store.Members(teamId, page.offset, page.limit);
    Json list = Json::array();
    for (const UserRow& u : rows)
        list.push_back(UserJson(u, u.id == call.userId));
    return Done(PageJson(std::move(list), teamId == 0 ? 0 : call.store.CountMembers(teamId),
                         page.limit, std::max(page.pageNo, 1)));
}

RouteReply TeamList(RouteCall& call) {
    RequestReader in(call.request);
    const PageArgs page = in.Page(50);
    const std::string keyword = in.QueryText("keyWord", kKeyword);
    if (!in.Ok()) return in.Refusal();
    const auto rows = call.store.Teams(keyword, page.offset, page.limit);
    return Done(PageJson(JsonArray(rows, TeamJson), call.store.CountTeams(keyword), page.limit,
                         std::max(page.pageNo, 1)));
}

RouteReply TeamsWithRoom(RouteCall& call) {
    return Done(JsonArray(call.store.RandomTeamsWithRoom(kRandomTeams), TeamJson));
}

RouteReply CreateTeam(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    TeamRow team;
    team.teamName = in.Text("teamName", kTeamName);
    ReadTeamSettings(in, team);
    if (!in.Ok()) return in.Refusal();
    const UserRow caller = Caller(call);
    if (caller.teamId != 0) return Refused(409, "the player is in a team already");
    const std::string now = TimeText(call.now);
    // The team is inserted first because the membership needs its id. The founder becomes leader,
    // and the join time is the same moment the insert gets.
    team.id = call.store.InsertTeam(team, now);
    call.store.SetMembership(caller.id, team.id, 1, now);
    // Read back so that the answer carries what the store holds, such as the counted members,
    // rather than the request's fields.
    return Done(TeamJson(*call.store.Team(team.id)));
}

RouteReply UpdateTeam(RouteCall& call) {
    RequestReader in(call.request);
    const int id = in.PathInt(1, 1, kIdMax);
    in.ReadBody();
    TeamRow settings;
    ReadTeamSettings(in, settings);
    if (!in.Ok()) return in.Refusal();
    auto team = call.store.Team(id);
    if (!team) return Refused(404, "no team " + std::to_string(id));
    const UserRow caller = Caller(call);
    // Being a leader isn't enough: it has to be of the team named in the path.
    if (caller.teamId != id || !caller.isLeader)
        return Refused(403, "only the team's leader edits it");
    settings.id = id;
    call.store.UpdateTeam(settings);
    return Done(TeamJson(*call.store.Team(id)));
}

// The level test works on the stored level. With a required level of 100, a caller at 99 gets in,
// since 99 + 1 isn't below 100; one at 98 is declined.
RouteReply JoinTeam(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const int teamId = in.Int("teamId", 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    const UserRow caller = Caller(call);
    // Joining one's own team again succeeds without a write, so a repeated request keeps the first
    // join time and isn't declined for a full or closed team.
    if (caller.teamId == teamId) return Done(UserJson(caller, true));
    auto team = call.store.Team(teamId);
    if (!team) return Declined("no team " + std::to_string(teamId));
    if (caller.teamId != 0) return Declined("the player is in another team");
    if (team->teamType == "Close") return Declined("the team is closed");
    if (team->capacity >= kMaxMembers) return Declined("the team is full");
    // The game reports the level it has just won, one below the level it then plays, and
    // checks that one against the team's.
    if (caller.level + 1 < team->requiredLevel)
        return Declined("the player's level is below the team's");
    // The 0 makes the newcomer a plain member. The row is read again below, because caller still
    // shows no team.
    call.store.SetMembership(caller.id, teamId, 0, TimeText(call.now));
    return Done(UserJson(*call.store.User(caller.id), true));
}

RouteReply Leave(RouteCall& call) {
    // No request body is read: the player and the team come from the caller's own record.
    LeaveTeam(call.store, Caller(call));
    return Done();
}

RouteReply Kick(RouteCall& call) {
    RequestReader in(call.request);
    in.ReadBody();
    const int targetId = in.Int("kickOutUserId", 1, kIdMax);
    if (!in.Ok()) return in.Refusal();
    const UserRow caller = Caller(call);
    if (caller.teamId == 0 || !caller.isLeader) return Refused(403, "only a team's leader kicks");
    // Without this check a leader would pass the membership test below and leave through
    // LeaveTeam, handing the team on or closing it.
    if (targetId == caller.id) return Refused(400, "a leader cannot kick themself");
    auto target = call.store.User(targetId);
    if (!target || target->teamId != caller.teamId)
        return Refused(404, "no member " + std::to_string(targetId) + " in the leader's team");
    LeaveTeam(call.store, *target);
    return Done();
}

}  // namespace

// Pairs each method and path with its handler. The bracketed group takes any text without a slash,
// which PathInt reads as argument 1 and refuses if it isn't a number in range.
std::vector<Route> TeamRoutes() {
    using enum RouteMethod;
    return {
        {Get, "/app/team/info/([^/]+)", TeamInfo},
        {Get, "/app/user/teams/list", TeamMembers},
        {Get, "/app/team/list", TeamList},
        {Get, "/app/team/random/less/fifty", TeamsWithRoom},
        {Post, "/app/team/save", CreateTeam},
        {Post, "/app/team/update/([^/]+)", UpdateTeam},
        {Post, "/app/user/team/save", JoinTeam},
        {Post, "/app/user/team/leave", Leave},
        {Post, "/app/team/kick_out", Kick},
    };
}

}  // namespace server
