/*
 * Sends requests to the backend under a login token and routes each outcome to callbacks. An
 * operation hands its path and body to Queue, which passes them to Send when a token is held, and
 * otherwise parks them in waiting_ and starts a login if none runs. TokenAction stores the new
 * token and sends what is parked; LoginFailed fails it. Answers end in Finish, except a first 401,
 * which goes back through Queue.
 */
#include "teams/TeamManager.h"

#include <cctype>
#include <cstdio>

#include "core/Date.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/TeamsLink.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "platform/PlatformSdks.h"
#include "teams/UserConfigStore.h"

namespace teams {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host of "scheme://host[:port]/...", without brackets for an IPv6 address.
std::string HostOf(const std::string& address, size_t hostBegin) {
    const size_t end = std::min(address.find_first_of("/?#", hostBegin), address.size());
    std::string authority = address.substr(hostBegin, end - hostBegin);
    if (const size_t at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    // A bracketed address holds colons itself, so it is cut at ']' and not at ':': "[::1]:8080"
    // gives "::1".
    if (!authority.empty() && authority[0] == '[')
        return authority.substr(1, authority.find(']') - 1);
    return Lower(authority.substr(0, authority.find(':')));
}

// Expects HostOf's form: no port, no brackets, and names in lower case.
bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, digits and dots only.
    return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos;
}

// Works byte by byte, so "a&b" becomes "a%26b" and a multi-byte character becomes several escapes.
std::string UrlEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The address without its query, for log lines.
std::string PathOnly(const std::string& path) {
    return path.substr(0, path.find('?'));
}

}  // namespace

std::string TeamManager::GetDeviceId() {
    return core::GameGlobals::DeviceIdPrefix + "_" + platform::PlatformSdks::Device().DeviceId();
}

bool TeamManager::MaySendCredentials(const std::string& address) {
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return false;
    const std::string scheme = Lower(address.substr(0, schemeEnd));
    if (scheme == "https") return true;
    return scheme == "http" && IsLoopback(HostOf(address, schemeEnd + 3));
}

TeamManager::Failure TeamManager::ToastOnFailure(Failure then) {
    // The toast hook is looked up when the failure happens, not when the callback is made, so
    // Install may set it later. Either function may be empty.
    return [then = std::move(then)] {
        if (NetworkFailedToast) NetworkFailedToast();
        if (then) then();
    };
}

// Login.

void TeamManager::ContinueNet() {
    core::GameLog::Log("ContinueNet: logging in to the backend");
    GetTokenRequest();
}

void TeamManager::Init() {
    GetTokenRequest();
}

void TeamManager::GetTokenRequest() {
    // One login at a time: a request that arrives meanwhile is already parked in waiting_ and
    // shares the running login's outcome.
    if (loginInFlight) return;
    UserConfig& profile = UserConfigStore::Instance().GetConfig();
    loginInFlight = true;
    // Cleared before the login goes out, so that requests made meanwhile wait in Queue and do not
    // use the old token.
    token.clear();
    // The id is chosen once and kept in the profile, because the stored secret belongs to it.
    if (profile.userInfo.googleId.empty()) profile.userInfo.googleId = GetDeviceId();

    const std::string base = BaseUrl();
    // LoginFailed resets loginInFlight, set above, and fails the waiting requests, so their
    // callbacks can run before this function returns.
    if (base.empty()) return LoginFailed("no backend address is set");
    if (!MaySendCredentials(base))
        return LoginFailed("refused to send the device's login in clear to " + base +
                           ": the backend must be on the loopback or behind https");

    MyTeam::Identity identity;
    identity.googleId = profile.userInfo.googleId;
    identity.secret = profile.secret;
    engine::HttpRequest request;
    request.method = "POST";
    request.url = base + kLoginPath;
    request.body = BodyText(identity);
    engine::Engine::Current().http.Send(
        std::move(request), [this](const engine::HttpResponse& r) { TokenAction(r); }, this);
}

void TeamManager::TokenAction(const engine::HttpResponse& response) {
    if (response.status == 403)
        return LoginFailed(
            "the backend refused this device's secret (it is missing or wrong): only a new "
            "device id starts again");
    if (!response.Ok())
        return LoginFailed(response.error.empty() ? "HTTP " + std::to_string(response.status)
                                                  : response.error);
    auto answer = ReadAnswer(response.body, kLoginPath);
    if (!answer) return LoginFailed("the answer cannot be read");
    auto data = ReadRecord<TokenData>(answer->data, kLoginPath);
    // Queue takes an empty token for "not logged in", so one in the answer counts as a failed
    // login.
    if (!data || data->token.empty()) return LoginFailed("the answer holds no token");

    UserConfigStore& store = UserConfigStore::Instance();
    UserConfig& profile = store.GetConfig();
    // A new secret is the only one the backend takes from now on: keep it at once.
    if (!data->secret.empty()) profile.secret = data->secret;
    profile.tokenDate = core::Date::Now();
    store.Save();
    token = data->token;
    loginInFlight = false;
    core::GameLog::Log("logged in to the backend");

    // The token is set before this point because Send reads it. The list is moved out because Send
    // can finish a request on the spot, and its callback may queue another while the loop runs.
    std::vector<Request> ready = std::move(waiting_);
    waiting_.clear();
    for (Request& r : ready)
        Send(std::move(r));
}

void TeamManager::LoginFailed(const std::string& why) {
    core::GameLog::Error("backend login failed: " + why);
    // The login is over: the next request or map entry tries again.
    loginInFlight = false;
    token.clear();
    // The state is reset and the list detached before any callback runs: a failure callback that
    // asks again then starts a fresh login and lands in the new waiting_, not in the list being
    // walked.
    std::vector<Request> failed = std::move(waiting_);
    waiting_.clear();
    for (Request& r : failed) {
        --outstanding_;
        if (RequestHooks.ended) RequestHooks.ended(r.path, false);
        if (r.failure) r.failure();
    }
}

// Requests.

void TeamManager::_Get(const std::string& path, Success success, Failure failure) {
    Queue({"GET", path, {}, std::move(success), std::move(failure)});
}

void TeamManager::_Post(const std::string& path, std::string body, Success success,
                        Failure failure) {
    Queue({"POST", path, std::move(body), std::move(success), std::move(failure)});
}

void TeamManager::Queue(Request request) {
    // Counts waiting and sent requests alike; Finish, LoginFailed or the 401 branch in Send takes
    // the count off again.
    ++outstanding_;
    // A resend is not announced again, so the hooks see one sent and one ended for it.
    if (RequestHooks.sent && !request.retried) RequestHooks.sent(request.path);
    if (!token.empty()) return Send(std::move(request));
    // Parked before the login starts: GetTokenRequest can fail at once, and LoginFailed reaches
    // only what is already in waiting_.
    waiting_.push_back(std::move(request));
    if (!loginInFlight) GetTokenRequest();
}

void TeamManager::Send(Request request) {
    const std::string base = BaseUrl();
    // Checked again because the public base addresses may have changed since the login.
    if (!MaySendCredentials(base)) {
        core::GameLog::Error("refused to send the backend's token in clear to " + base +
                             ": the backend must be on the loopback or behind https");
        engine::HttpResponse none;
        none.error = "refused: plain HTTP to another host";
        return Finish(request, none);
    }
    engine::HttpRequest http;
    http.method = request.method;
    http.url = base + request.path;
    http.body = request.body;
    http.headers["token"] = token;
    if (request.method == "GET") http.headers["Content-Type"] = "application/json";
    // The token may change while the answer is under way, so the callback keeps the one this
    // request carried.
    const std::string sentWith = token;
    engine::Engine::Current().http.Send(
        std::move(http),
        [this, r = std::move(request), sentWith](const engine::HttpResponse& response) mutable {
            // A token the backend no longer knows (expired, or outlived by a newer login):
            // log in again and send the request once more.
            if (response.status == 401 && !r.retried) {
                // Limits the resend to one: a second 401 goes to Finish as a plain failure.
                r.retried = true;
                // Two requests sent with token A may both get 401. The first clears A and starts a
                // login; when the second arrives, the token is empty or already B, so it stays
                // untouched and the new login is not thrown away.
                if (token == sentWith) token.clear();
                // Queue counts the request again, so 1 goes to 0 and back to 1.
                --outstanding_;
                Queue(std::move(r));
                return;
            }
            Finish(r, response);
        },
        this);
}

void TeamManager::Finish(Request& request, const engine::HttpResponse& response) {
    // Taken off first, so hooks and callbacks see the count without this request.
    --outstanding_;
    // Must come before the Ok check, or a 409 or 429 would be reported as a network failure. A
    // ruleStatus of 0 means the request has no such status. The hook gets true, since the backend
    // did answer.
    if (request.ruleStatus != 0 && response.status == request.ruleStatus) {
        if (RequestHooks.ended) RequestHooks.ended(request.path, true);
        auto answer = ReadAnswer(response.body, PathOnly(request.path));
        core::GameLog::Log(PathOnly(request.path) + ": refused by the rules: " +
                           (answer ? answer->msg : std::string("(no answer text)")));
        if (request.refused && answer) request.refused(*answer);
        return;
    }
    if (!response.Ok()) {
        std::string why =
            response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        core::GameLog::Error(request.method + " " + PathOnly(request.path) + " failed: " + why +
                             "\n" + response.body);
        if (RequestHooks.ended) RequestHooks.ended(request.path, false);
        if (request.failure) request.failure();
        return;
    }
    if (RequestHooks.ended) RequestHooks.ended(request.path, true);
    if (request.success) request.success(response.body);
}

void TeamManager::GetUserInfo(Success success, Failure failure) {
    _Get("/app/user/info/me", std::move(success), std::move(failure));
}

void TeamManager::GetUserById(int id, Success success, Failure failure) {
    _Get("/app/user/info/" + std::to_string(id), std::move(success), std::move(failure));
}

void TeamManager::GetTeamInfo(int teamId, Success success, Failure failure) {
    _Get("/app/team/info/" + std::to_string(teamId), std::move(success), std::move(failure));
}

void TeamManager::GetTeamUserList(int teamId, Success success, Failure failure) {
    _Get("/app/user/teams/list?teamId=" + std::to_string(teamId) + "&pageNo=1&limit=50",
         std::move(success), std::move(failure));
}

// No failure callback is passed: an error shows only in the log and through RequestHooks.ended.
void TeamManager::GetTeamChatList(int teamId, Success success) {
    _Get("/app/chat/list/team/" + std::to_string(teamId) + "?pageNo=1&limit=30", std::move(success),
         {});
}

void TeamManager::GetTeamLivesList(int teamId, Success success) {
    _Get("/app/lives/list?pageNo=1&limit=30&teamId=" + std::to_string(teamId), std::move(success),
         {});
}

void TeamManager::GetTeamOrderList(int teamId, Success success) {
    _Get("/app/order/list/teams/" + std::to_string(teamId) + "?pageNo=1&limit=30",
         std::move(success), {});
}

void TeamManager::GetLivesHelps(int livesId, Success success) {
    _Get("/app/lives/" + std::to_string(livesId) + "/helps", std::move(success), {});
}

void TeamManager::GetUserListRequest(int limit, Success success) {
    _Get("/app/user/list?pageNo=1&limit=" + std::to_string(limit), std::move(success), {});
}

void TeamManager::GetTeamListRequest(Success success, int limit, const std::string& keyWord,
                                     Failure failure) {
    // The key word is free text, and a raw '&' in it would end the parameter.
    _Get(
        "/app/team/list?pageNo=0&limit=" + std::to_string(limit) + "&keyWord=" + UrlEncode(keyWord),
        std::move(success), std::move(failure));
}

void TeamManager::GetLessFiftyRequest(Success success, Failure failure) {
    _Get("/app/team/random/less/fifty", std::move(success), std::move(failure));
}

void TeamManager::GetUsersByIds(const std::vector<int>& userIds, Success success, Failure failure) {
    // Ids are joined by an encoded comma: {3, 7} gives "3%2C7", and an empty list leaves userIds
    // blank.
    std::string ids;
    for (size_t i = 0; i < userIds.size(); ++i)
        ids += (i ? "%2C" : "") + std::to_string(userIds[i]);
    _Get("/app/user/list/by_ids?userIds=" + ids, std::move(success), std::move(failure));
}

void TeamManager::GetBalloonRaceList(Success success, Failure failure) {
    _Post("/app/activity/list?activityType=BALLOON_RACE", {}, std::move(success),
          std::move(failure));
}

void TeamManager::UpdateUserInfo(const MyTeam::UpdateUserInfo& body, Success success) {
    _Post("/app/user/update", BodyText(body), std::move(success), {});
}

void TeamManager::UpdateLevel(int level, Refused refused) {
    // _Post cannot carry a rule status, so the request is built here. Success and failure stay
    // empty: errors other than 409 reach only the log and the hooks.
    Request r{"POST", "/app/user/update/level", BodyText(MyTeam::UpdateLevel{level}), {}, {}};
    r.ruleStatus = 409;
    r.refused = std::move(refused);
    Queue(std::move(r));
}

void TeamManager::UpdateUserHelps(int helps, Success success) {
    _Post("/app/user/update/helps", BodyText(MyTeam::UserHelpsForm{helps}), std::move(success), {});
}

void TeamManager::CreateTeamRequest(const MyTeam::TeamData& team, Success success,
                                    Failure failure) {
    _Post("/app/team/save", BodyText(team), std::move(success), std::move(failure));
}

void TeamManager::UpdateTeamInfo(int teamId, const MyTeam::UpdateTeamInfo& body, Success success,
                                 Failure failure) {
    _Post("/app/team/update/" + std::to_string(teamId), BodyText(body), std::move(success),
          std::move(failure));
}

void TeamManager::UserJoinTeam(const MyTeam::JoinTeamInfo& body, Success success, Failure failure) {
    _Post("/app/user/team/save", BodyText(body), std::move(success), std::move(failure));
}

void TeamManager::LeaveTeam(Success success, Failure failure) {
    _Post("/app/user/team/leave", {}, std::move(success), std::move(failure));
}

void TeamManager::KickOut(int userId, Success success, Failure failure) {
    _Post("/app/team/kick_out", BodyText(MyTeam::KickOutUser{userId}), std::move(success),
          std::move(failure));
}

void TeamManager::SaveChatInfo(const MyTeam::ChatInfo& chat, Success success, Failure failure) {
    _Post("/app/chat/save", BodyText(chat), std::move(success), std::move(failure));
}

void TeamManager::SaveLivesInfo(const MyTeam::LivesInfo& lives, Success success, Failure failure,
                                Refused refused) {
    Request r{"POST", "/app/lives/save", BodyText(lives), std::move(success), std::move(failure)};
    // Finish takes a 429 to refused and other errors to failure, so the caller can tell them
    // apart.
    r.ruleStatus = 429;
    r.refused = std::move(refused);
    Queue(std::move(r));
}

void TeamManager::SetLivesHelp(int livesId, Success success, Failure failure) {
    _Post("/app/lives/" + std::to_string(livesId) + "/help", {}, std::move(success),
          std::move(failure));
}

void TeamManager::DeleteLives(int livesId, Success success) {
    _Post("/app/lives/delete/" + std::to_string(livesId), {}, std::move(success), {});
}

void TeamManager::CreateOrderInfo(const MyTeam::OrderCreateData& order, Success success,
                                  Failure failure) {
    _Post("/app/order/save", BodyText(order), std::move(success), std::move(failure));
}

void TeamManager::CreateOrderInfo(const std::string& remark, Success success, Failure failure) {
    MyTeam::OrderCreateData order;
    order.amount = 1;
    order.orderType = "GIFT_BAG";
    order.remark = remark;
    CreateOrderInfo(order, std::move(success), std::move(failure));
}

void TeamManager::ClaimOrder(int orderId, std::function<void(const MyTeam::OrderClaim&)> granted,
                             Refused refused, Failure failure) {
    const std::string path = "/app/order/" + std::to_string(orderId) + "/claim";
    // failure is copied, not moved, because it is needed twice: inside the success callback for
    // unreadable answers, and by _Post for HTTP and connection errors.
    _Post(
        path, {},
        [path, granted = std::move(granted), refused = std::move(refused),
         failure](const std::string& text) {
            auto answer = ReadAnswer(text, path);
            if (!answer) {
                if (failure) failure();
                return;
            }
            // This refusal comes in a successful HTTP answer, with its code in the envelope, so
            // ruleStatus does not apply and RequestHooks.ended has already reported true. A
            // missing code is read as 0 and also lands here.
            if (answer->code != 200) {
                core::GameLog::Log(path + ": refused by the team's rules: " + answer->msg);
                if (refused) refused(*answer);
                return;
            }
            auto claim = ReadRecord<MyTeam::OrderClaim>(answer->data, path);
            if (!claim) {
                if (failure) failure();
                return;
            }
            if (granted) granted(*claim);
        },
        failure);
}

void TeamManager::UpdateGoldenPass(int flag) {
    UserConfigStore& store = UserConfigStore::Instance();
    MyTeam::UserInfo& user = store.GetUserInfo();
    // user refers into the store, so this changes the profile that Save writes. The flag stays set
    // locally even when the request later fails.
    user.isGoldenPass = flag;
    store.Save();
    MyTeam::UpdateUserInfo body;
    // The body carries every field, so a name or country left out here would be sent as empty
    // text.
    body.name = user.name;
    body.country = user.country;
    body.isGoldenPass = flag;
    UpdateUserInfo(body);
}

// The lambdas look up Instance() at each call and capture nothing, so they do not depend on the
// instance that exists when Install runs.
void Install() {
    TeamManager::NetworkFailedToast = [] {
        core::UiTools::ShowToast(TeamManager::kNetworkFailedToast);
    };
    core::TeamsLink::ContinueNet = [] { TeamManager::Instance().ContinueNet(); };
    core::TeamsLink::UserGoogleId = [] {
        return UserConfigStore::Instance().GetUserInfo().googleId;
    };
    core::TeamsLink::UserTeamId = [] { return UserConfigStore::Instance().GetUserInfo().teamId; };
    core::TeamsLink::CountUnusedHelps = [] {
        return UserConfigStore::Instance().CountUnusedHelps();
    };
    core::TeamsLink::UpdateLevel = [](int level) { TeamManager::Instance().UpdateLevel(level); };
    core::TeamsLink::UpdateGoldenPass = [](int flag) { TeamManager::Instance().UpdateGoldenPass(flag); };
    core::TeamsLink::CreateGiftOrder = [](const std::string& remark) {
        TeamManager::Instance().CreateOrderInfo(remark);
    };
}

}  // namespace teams
