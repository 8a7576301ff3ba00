#pragma once
// The one client of the game's backend. It logs the device in (its id and the secret its
// first login gave it), keeps the login's token in memory, and offers one operation per
// request. Every request waits for a token: a login is started when none is held or running,
// and when the login fails the waiting requests fail with it. Answers come back as their text
// to the success callback; a connection or HTTP failure calls the failure callback. The token
// and the secret go only to the loopback or over HTTPS, and never into a log line.
//
// The screens show their loading overlay and the network toast; RequestHooks tell them when
// a request goes out and how it ended.

#include <functional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/Http.h"
#include "teams/TeamRecords.h"

namespace teams {

class TeamManager : public core::SceneSingleton<TeamManager> {
public:
    using Success = std::function<void(const std::string& answer)>;
    using Failure = std::function<void()>;
    // An answer the game's rules refuse (a level below the player's, a life request too soon):
    // no network failure. The answer's envelope.
    using Refused = std::function<void(const Answer& answer)>;

    static constexpr const char* kNetworkFailedToast =
        "Network request failed. Please try again later!";
    static constexpr const char* kLoginPath = "/app/google/login";

    struct Hooks {
        std::function<void(const std::string& path)> sent;
        std::function<void(const std::string& path, bool ok)> ended;
    };
    static inline Hooks RequestHooks;
    // The backend's address, ".../social_app", when baseUrl is not set: the app sets it.
    static inline std::string DefaultBaseUrl;

    std::string baseUrl;  // empty: DefaultBaseUrl
    std::string token;    // of the last successful login; empty while a login runs
    bool loginInFlight = false;

    std::string BaseUrl() const { return baseUrl.empty() ? DefaultBaseUrl : baseUrl; }
    // The prefix, "_" and the platform's identifier of the device.
    static std::string GetDeviceId();
    // True for HTTPS and for plain HTTP to the loopback; anything else would carry the token
    // in clear, and is refused with a log line.
    static bool MaySendCredentials(const std::string& address);
    // A failure callback that first shows the network toast through NetworkFailedToast.
    static inline std::function<void()> NetworkFailedToast;
    static Failure ToastOnFailure(Failure then = {});
    // Requests sent and not yet answered, waiting ones included.
    int Outstanding() const { return outstanding_; }

    // Login.
    void ContinueNet();
    void Init();
    void GetTokenRequest();

    // Requests.
    void GetUserInfo(Success success, Failure failure);
    void GetUserById(int id, Success success, Failure failure);
    void GetTeamInfo(int teamId, Success success, Failure failure);
    void GetTeamUserList(int teamId, Success success, Failure failure = {});
    void GetTeamChatList(int teamId, Success success);
    void GetTeamLivesList(int teamId, Success success);
    void GetTeamOrderList(int teamId, Success success);
    void GetLivesHelps(int livesId, Success success);
    void GetUserListRequest(int limit, Success success);
    void GetTeamListRequest(Success success, int limit, const std::string& keyWord,
                            Failure failure = {});
    void GetLessFiftyRequest(Success success, Failure failure = {});
    void GetUsersByIds(const std::vector<int>& userIds, Success success, Failure failure);
    void GetBalloonRaceList(Success success, Failure failure);
    void UpdateUserInfo(const MyTeam::UpdateUserInfo& body, Success success = {});
    // A level below the one the backend has is refused by the rules: logged, or `refused`.
    void UpdateLevel(int level, Refused refused = {});
    void UpdateUserHelps(int helps, Success success);
    void CreateTeamRequest(const MyTeam::TeamData& team, Success success, Failure failure);
    void UpdateTeamInfo(int teamId, const MyTeam::UpdateTeamInfo& body, Success success,
                        Failure failure);
    void UserJoinTeam(const MyTeam::JoinTeamInfo& body, Success success, Failure failure);
    void LeaveTeam(Success success, Failure failure = {});
    void KickOut(int userId, Success success, Failure failure);
    // A failed send reaches `failure`, so the feed can give the message back.
    void SaveChatInfo(const MyTeam::ChatInfo& chat, Success success, Failure failure = {});
    // Within 4 hours of the player's last request the rules refuse it (429): `refused`.
    void SaveLivesInfo(const MyTeam::LivesInfo& lives, Success success, Failure failure,
                       Refused refused = {});
    void SetLivesHelp(int livesId, Success success, Failure failure);
    void DeleteLives(int livesId, Success success = {});
    void CreateOrderInfo(const MyTeam::OrderCreateData& order, Success success = {},
                         Failure failure = {});
    void CreateOrderInfo(const std::string& remark, Success success = {}, Failure failure = {});
    // Claims a shared gift. `granted` only on code 200, with what the claim gives; a claim the
    // team's rules refuse (code 500) goes to `refused`.
    void ClaimOrder(int orderId, std::function<void(const MyTeam::OrderClaim&)> granted,
                    Refused refused, Failure failure);
    // The profile's season-pass flag, saved, then told to the backend.
    void UpdateGoldenPass(int flag);

    // The raw requests: `path` follows the base address.
    void _Get(const std::string& path, Success success, Failure failure);
    void _Post(const std::string& path, std::string body, Success success, Failure failure);

private:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        Success success;
        Failure failure;
        int ruleStatus = 0;  // an HTTP status that is the rules saying no
        Refused refused;
        bool retried = false;  // sent again once after a stale token
    };

    void Queue(Request request);
    void Send(Request request);
    void Finish(Request& request, const engine::HttpResponse& response);
    void TokenAction(const engine::HttpResponse& response);
    void LoginFailed(const std::string& why);

    std::vector<Request> waiting_;
    int outstanding_ = 0;
};

// Puts the client and the profile behind the core's hooks (login at start-up and map entry,
// the player's ids, unused helps, the won level's report).
void Install();

}  // namespace teams
