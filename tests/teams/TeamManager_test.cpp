/*
 * Runs the team client against a real backend on the loopback address and checks its requests,
 * login, input limits and handling of the token. Call turns the client's callbacks into a wait
 * that runs frames until one fires, while Other plays a second device over plain blocking HTTP. A
 * request needs a token, so one made too early waits for the login and fails with it. Two outcomes
 * are kept apart throughout: a refusal by the backend's rules arrives as an answer with its own
 * code, and a failure means that no usable answer came.
 */
#include "teams/TeamManager.h"

#include <httplib.h>

#include <functional>
#include <optional>
#include <string>

#include "TeamsTest.h"

namespace teams::test {
namespace {

using nlohmann::json;
using namespace MyTeam;

struct ClientTest : TeamsTest {
    // The backend runs before the test body starts, so a test can use Client() and the backend's
    // port from its first line.
    void SetUp() override { StartBackend(); }

    // A request through the client, waited for: its answer, or empty when it failed.
    std::optional<Answer> Call(
        const std::function<void(TeamManager::Success, TeamManager::Failure)>& send) {
        // Either callback ends the wait, but only success fills the answer, so a failed request
        // returns empty at once instead of running into the time limit.
        bool done = false;
        std::optional<Answer> answer;
        send([&](const std::string& text) { answer = ReadAnswer(text, "test"), done = true; },
             [&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; })) << "no answer";
        return answer;
    }
    // For client methods that take no failure callback. The compiler picks the overload by the
    // number of parameters of the lambda passed in. The inner failure callback is dropped, so a
    // failed request shows here as "no answer" after the full wait.
    std::optional<Answer> Call(const std::function<void(TeamManager::Success)>& send) {
        return Call([&](TeamManager::Success s, TeamManager::Failure) { send(std::move(s)); });
    }

    // Another device, speaking the protocol directly.
    struct Other {
        std::unique_ptr<httplib::Client> http;
        std::string token;
        int id = 0;
        // A null body is sent as empty text, since dumping it would send the word null. Without a
        // response the result is null JSON, whose code then equals no number the tests expect.
        json Post(const std::string& path, const json& body) {
            auto r =
                http->Post(std::string(server::BackendServer::kBasePath) + path, {{"token", token}},
                           body.is_null() ? "" : body.dump(), "application/json");
            return r ? json::parse(r->body) : json();
        }
        json Get(const std::string& path) {
            auto r =
                http->Get(std::string(server::BackendServer::kBasePath) + path, {{"token", token}});
            return r ? json::parse(r->body) : json();
        }
    };
    // The order matters: the login gives the token, and the request for the id carries that token
    // in its header.
    Other LogInOther(const std::string& googleId) {
        Other o;
        o.http = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
        o.token = o.Post("/app/google/login", {{"googleId", googleId}})["data"]["token"];
        o.id = o.Get("/app/user/info/me")["data"]["id"];
        return o;
    }
};

TEST_F(ClientTest, EveryRequestReachesTheBackendAndItsAnswerReadsAsTheRecords) {
    TeamManager& c = Client();
    int sent = 0, ended = 0;
    // The first hook counts every request it is told of, the second only those that ended well.
    // Equal totals at the end of the test therefore mean that none failed, and also that the
    // rules' refusals along the way count as ended well.
    TeamManager::RequestHooks.sent = [&](const std::string&) { ++sent; };
    TeamManager::RequestHooks.ended = [&](const std::string&, bool ok) { ended += ok; };

    // A GET and a POST asked before any login both wait for its token.
    std::optional<Answer> me, renamed;
    c.GetUserInfo([&](const std::string& t) { me = ReadAnswer(t, "me"); }, {});
    MyTeam::UpdateUserInfo rename;
    rename.name = "Ann";
    c.UpdateUserInfo(rename, [&](const std::string& t) { renamed = ReadAnswer(t, "update"); });
    EXPECT_TRUE(c.loginInFlight);
    ASSERT_TRUE(RunUntil([&] { return me && renamed; }));
    EXPECT_EQ(Count("no valid login token"), 0) << "nothing went out without a token";
    auto user = ReadRecord<UserInfo>(me->data, "me");
    ASSERT_TRUE(user);
    // The backend account is the one made under this device's id.
    EXPECT_EQ(user->googleId, TeamManager::GetDeviceId());
    EXPECT_EQ(ReadRecord<UserInfo>(renamed->data, "update")->name, "Ann");
    const int myId = user->id;

    EXPECT_EQ(
        ReadRecord<UserInfo>(Call([&](auto s, auto f) { c.GetUserById(myId, s, f); })->data, "id")
            ->id,
        myId);

    // A level below the backend's is the rules saying no, not a failure.
    c.UpdateLevel(40);
    // Level 40 has to be stored before 30 is asked for; if both were under way together, 30 might
    // arrive first and be accepted.
    ASSERT_TRUE(RunUntil([&] { return c.Outstanding() == 0; }));
    std::optional<Answer> refusedLevel;
    // The callback receives the refusal as an answer, so the test can read its code, 409.
    c.UpdateLevel(30, [&](const Answer& a) { refusedLevel = a; });
    ASSERT_TRUE(RunUntil([&] { return refusedLevel.has_value(); }));
    EXPECT_EQ(refusedLevel->code, 409);

    // A team.
    TeamData team;
    team.teamName = "Owls";
    team.image = "teamlogo_pattern_sun02";
    team.teamType = "Open";
    auto created = Call([&](auto s, auto f) { c.CreateTeamRequest(team, s, f); });
    const int teamId = created->data.at("id");
    auto info = ReadRecord<TeamData>(
        Call([&](auto s, auto f) { c.GetTeamInfo(teamId, s, f); })->data, "team");
    // Right after founding, the leader is the one member, and the score equals the level 40 sent
    // above.
    EXPECT_EQ(info->capacity, 1);
    EXPECT_EQ(info->score, 40);
    // An unknown team is an answer with null data, not a failure, so Call still returns a value
    // here.
    EXPECT_TRUE(Call([&](auto s, auto f) { c.GetTeamInfo(0, s, f); })->data.is_null());
    MyTeam::UpdateTeamInfo edit;
    edit.image = "logo2";
    // The line break has to survive the way to the backend and back; the search below reads it
    // again.
    edit.teamDescribe = "Night\nflyers";
    edit.teamType = "Open";
    ASSERT_TRUE(Call([&](auto s, auto f) { c.UpdateTeamInfo(teamId, edit, s, f); }));
    // The keyword is in lower case and the team is named Owls, so the search ignores case.
    auto found = ReadRows<TeamData>(
        Call([&](auto s) { c.GetTeamListRequest(s, 50, "owls"); })->data, "search");
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().teamDescribe, "Night\nflyers");
    // Sent raw, the & and = would start another query parameter and the keyword would be cut short
    // at "a b".
    EXPECT_TRUE(ReadRows<TeamData>(
                    Call([&](auto s) { c.GetTeamListRequest(s, 50, "a b&c=d%"); })->data, "s")
                    ->empty())
        << "the keyword is URL-encoded";
    EXPECT_EQ(
        ReadRows<TeamData>(Call([&](auto s) { c.GetLessFiftyRequest(s); })->data, "less")->size(),
        1u);

    // A team-mate.
    Other bo = LogInOther("match3__bo");
    // The second player joins without the client, so the member list must bring a row that this
    // device did not cause.
    ASSERT_EQ(bo.Post("/app/user/team/save", {{"teamId", teamId}})["code"], 200);
    JoinTeamInfo join;
    join.teamId = teamId;
    EXPECT_EQ(Call([&](auto s, auto f) { c.UserJoinTeam(join, s, f); })->msg, "success")
        << "joining one's own team changes nothing";
    auto members =
        ReadRows<UserInfo>(Call([&](auto s) { c.GetTeamUserList(teamId, s); })->data, "members");
    ASSERT_EQ(members->size(), 2u);

    // The feed.
    ChatInfo chat;
    chat.teamId = teamId;
    chat.userId = myId;
    chat.descn = "hello";
    EXPECT_GT(Call([&](auto s) { c.SaveChatInfo(chat, s); })->data.at("id").get<int>(), 0);
    auto chats = ReadRows<ChatInfo>(Call([&](auto s) { c.GetTeamChatList(teamId, s); })->data, "c");
    ASSERT_EQ(chats->size(), 1u);
    // The chat was sent with ids and text only; the name is filled in by the backend, from the
    // rename at the start.
    EXPECT_EQ(chats->front().userName, "Ann");

    LivesInfo ask;
    ask.teamId = teamId;
    ask.userId = myId;
    auto mine = ReadRecord<LivesInfo>(
        Call([&](auto s, auto f) { c.SaveLivesInfo(ask, s, f); })->data, "lives");
    ASSERT_TRUE(mine && mine->id > 0);
    bool askFailed = false;
    std::optional<Answer> tooSoon;
    // Waits for the refusal or the failure, so an answer sent down the wrong path shows as a
    // failed check and not as a time-out. The success callback is left empty.
    c.SaveLivesInfo(
        ask, {}, [&] { askFailed = true; }, [&](const Answer& a) { tooSoon = a; });
    ASSERT_TRUE(RunUntil([&] { return tooSoon || askFailed; }));
    EXPECT_FALSE(askFailed) << "a second request within 4 hours is the rules, not the network";
    EXPECT_EQ(tooSoon->code, 429);

    // The other player's own request gives this client something to help with.
    const int boLives =
        bo.Post("/app/lives/save", {{"teamId", teamId}, {"userId", bo.id}})["data"]["id"];
    auto help = Call([&](auto s, auto f) { c.SetLivesHelp(boLives, s, f); });
    EXPECT_EQ(help->code, 200);
    EXPECT_EQ(ReadRecord<HelpInfo>(help->data, "help")->livesId, boLives);
    // Unlike the early request for lives, this refusal comes through the success callback, so the
    // caller has to read the code before giving any reward.
    EXPECT_EQ(Call([&](auto s, auto f) { c.SetLivesHelp(boLives, s, f); })->code, 500)
        << "a second help is refused in the answer";
    ASSERT_TRUE(Call([&](auto s) { c.UpdateUserHelps(1, s); }));
    EXPECT_EQ(ReadRows<LivesInfo>(Call([&](auto s) { c.GetTeamLivesList(teamId, s); })->data, "l")
                  ->size(),
              2u);
    // Now the other way round: the second player helps this client's request, and the row read
    // next must name that player as the helper.
    ASSERT_EQ(bo.Post("/app/lives/" + std::to_string(mine->id) + "/help", nullptr)["code"], 200);
    auto helps =
        ReadRows<HelpInfo>(Call([&](auto s) { c.GetLivesHelps(mine->id, s); })->data, "helps");
    ASSERT_EQ(helps->size(), 1u);
    EXPECT_EQ(helps->front().helpUserId, bo.id);
    // Deleted only after its helps were read, as they are looked up by this request's id.
    ASSERT_TRUE(Call([&](auto s) { c.DeleteLives(mine->id, s); }));

    // A shared gift, claimed once, granted only on code 200.
    ASSERT_EQ(
        bo.Post("/app/order/save",
                json::parse(BodyText(OrderCreateData{0, 1, "GIFT_BAG", "super_pack", ""})))["code"],
        200);
    ASSERT_TRUE(Call([&](auto s, auto f) { c.CreateOrderInfo("star_pack", s, f); }));
    auto orders =
        ReadRows<OrderInfo>(Call([&](auto s) { c.GetTeamOrderList(teamId, s); })->data, "orders");
    ASSERT_EQ(orders->size(), 2u);
    // Two gifts are in the list in no assumed order; the one wanted is the other player's
    // super_pack, not the star_pack just created here.
    const int giftId =
        orders->front().remark == "super_pack" ? orders->front().id : orders->back().id;
    std::optional<OrderClaim> granted;
    std::optional<Answer> refusedClaim;
    bool claimFailed = false;
    // Both claims go out without waiting for the first answer, as with a double tap. One must be
    // granted and the other refused with code 500, and neither may end as a failure.
    for (int i = 0; i < 2; ++i)
        c.ClaimOrder(
            giftId, [&](const OrderClaim& o) { granted = o; },
            [&](const Answer& a) { refusedClaim = a; }, [&] { claimFailed = true; });
    ASSERT_TRUE(RunUntil([&] { return granted && refusedClaim; }));
    EXPECT_FALSE(claimFailed);
    EXPECT_EQ(granted->unlimitedLifeSeconds, 3600);
    EXPECT_EQ(granted->claimed, 1);
    EXPECT_EQ(refusedClaim->code, 500);

    // Rankings and the race.
    auto ranking = Call([&](auto s) { c.GetUserListRequest(100, s); });
    EXPECT_EQ(ranking->msg, "success");
    auto players = ReadRows<PlayerInfo>(ranking->data, "ranking");
    ASSERT_EQ(players->size(), 2u);
    EXPECT_EQ(players->front().teamName, "Owls");
    auto byIds = ReadRows<UserInfo>(Call([&](auto s, auto f) {
                                        c.GetUsersByIds({bo.id, myId}, s, f);
                                    })->data,
                                    "ids");
    ASSERT_EQ(byIds->size(), 2u);
    // The rows come in the order in which the ids were asked for.
    EXPECT_EQ(byIds->front().id, bo.id);
    auto race = Call([&](auto s, auto f) { c.GetBalloonRaceList(s, f); });
    EXPECT_EQ(race->msg, "success");
    // The race has four rows although the ranking above holds just two players.
    EXPECT_EQ(ReadRows<PlayerInfo>(race->data, "race")->size(), 4u);

    // The leader's doors.
    ASSERT_EQ(Call([&](auto s, auto f) { c.KickOut(bo.id, s, f); })->code, 200);
    ASSERT_TRUE(Call([&](auto s) { c.LeaveTeam(s); }));
    c.UpdateGoldenPass(1);
    // The local profile changes at once, before the backend has answered. The wait below lets the
    // request finish, so that the last read proves that the backend has it too.
    EXPECT_EQ(UserConfigStore::Instance().GetUserInfo().isGoldenPass, 1);
    ASSERT_TRUE(RunUntil([&] { return c.Outstanding() == 0; }));
    EXPECT_EQ(ReadRecord<UserInfo>(Call([&](auto s, auto f) { c.GetUserInfo(s, f); })->data, "me")
                  ->isGoldenPass,
              1);
    EXPECT_EQ(sent, ended) << "every request that went out ended";
}

TEST_F(ClientTest, TheInputLimitsAreTheBackendsOwn) {
    TeamManager& c = Client();
    // True only for an answer with code 200; a refusal and a failure both give false. Going
    // through _Get and _Post sends the over-long texts to the backend, whose limits are the ones
    // measured here.
    auto ok = [&](const std::string& path, const std::string& body, bool get = false) {
        std::optional<Answer> a = Call([&](auto s, auto f) {
            if (get)
                c._Get(path, s, f);
            else
                c._Post(path, body, s, f);
        });
        return a && a->code == 200;
    };
    // Plain one-byte letters, so the length is the same whether it is counted in bytes or in
    // characters.
    auto text = [](int n) { return std::string(static_cast<size_t>(n), 'x'); };
    auto rename = [&](int n) {
        MyTeam::UpdateUserInfo u;
        u.name = text(n);
        return ok("/app/user/update", BodyText(u));
    };
    // Each limit is tried at its value and one above it, so a constant that is off by one in
    // either direction fails one of the two checks.
    EXPECT_TRUE(rename(InputLimits::kPlayerName));
    EXPECT_FALSE(rename(InputLimits::kPlayerName + 1));

    auto found = [&](int nameLength) {
        TeamData t;
        t.teamName = text(nameLength);
        t.teamType = "Open";
        return ok("/app/team/save", BodyText(t));
    };
    // The two refused names come first, so the player has no team until the accepted one, which
    // the description and chat checks below then use.
    EXPECT_FALSE(found(InputLimits::kTeamNameMin - 1));
    EXPECT_FALSE(found(InputLimits::kTeamName + 1));
    ASSERT_TRUE(found(InputLimits::kTeamName));
    // Read after the team was founded, since an earlier record would not carry its id.
    auto me = ReadRecord<UserInfo>(Call([&](auto s, auto f) { c.GetUserInfo(s, f); })->data, "me");
    auto describe = [&](int n) {
        MyTeam::UpdateTeamInfo u;
        u.teamDescribe = text(n);
        u.teamType = "Open";
        return ok("/app/team/update/" + std::to_string(me->teamId), BodyText(u));
    };
    EXPECT_TRUE(describe(InputLimits::kTeamDescription));
    EXPECT_FALSE(describe(InputLimits::kTeamDescription + 1));
    auto search = [&](int n) {
        return ok("/app/team/list?pageNo=0&limit=50&keyWord=" + text(n), "", true);
    };
    EXPECT_TRUE(search(InputLimits::kSearchKeyword));
    EXPECT_FALSE(search(InputLimits::kSearchKeyword + 1));
    auto chat = [&](int n) {
        ChatInfo m;
        m.teamId = me->teamId;
        m.userId = me->id;
        m.descn = text(n);
        return ok("/app/chat/save", BodyText(m));
    };
    EXPECT_TRUE(chat(InputLimits::kChatMessage));
    EXPECT_FALSE(chat(InputLimits::kChatMessage + 1));
}

TEST_F(ClientTest, TheDeviceKeepsItsSecretAndNeverLogsItOrTheToken) {
    TeamManager& c = Client();
    c.ContinueNet();
    c.ContinueNet();
    EXPECT_EQ(engine->http.InFlight(), 1) << "a login while one runs does nothing";
    ASSERT_TRUE(RunUntil([&] { return !c.token.empty(); }));
    UserConfig& profile = UserConfigStore::Instance().GetConfig();
    // A copy, because the profile it comes from is dropped by the reset further down.
    const std::string secret = profile.secret;
    const std::string token = c.token;
    EXPECT_EQ(secret.size(), 64u);
    // The token lives in the client alone and the profile's field stays empty, while the secret is
    // kept there for later logins.
    EXPECT_EQ(profile.token, "");
    EXPECT_EQ(profile.tokenDate, core::Date::Now());

    // The profile was written at once: a new run logs in with the kept secret.
    core::ResetSingletonsForTests();
    EXPECT_EQ(UserConfigStore::Instance().GetConfig().secret, secret);
    c.ContinueNet();
    EXPECT_TRUE(c.token.empty()) << "a new login empties the token until it answers";
    ASSERT_TRUE(RunUntil([&] { return !c.token.empty(); }));
    EXPECT_EQ(UserConfigStore::Instance().GetConfig().secret, secret) << "no new one was given";
    // Looks for the secret and for the tokens of both logins, each of which had its chance to be
    // logged by now.
    EXPECT_FALSE(AnyLogHolds(secret));
    EXPECT_FALSE(AnyLogHolds(token));
    EXPECT_FALSE(AnyLogHolds(c.token));

    // A device that lost its secret for an account in use is refused, and says so.
    UserConfigStore::Instance().GetConfig().secret.clear();
    c.ContinueNet();
    bool failed = false;
    // Asked while the login is still running, so it waits for it and fails when the backend turns
    // the login down.
    c.GetUserInfo({}, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    EXPECT_EQ(Count("backend login failed: the backend refused this device's secret"), 1);
    // The flag has to drop after a refusal too; left set, it would keep later requests waiting for
    // a login that is over.
    EXPECT_FALSE(c.loginInFlight);
}

TEST_F(ClientTest, AFailedLoginFailsTheRequestsWaitingForItAndTheNextOneTriesAgain) {
    // Kept so that the address can be put back for the second half of the test.
    const std::string live = TeamManager::DefaultBaseUrl;
    {
        // Port 0 lets the system choose a free port. The server stops at the end of this block,
        // which leaves an address where nothing listens and the login fails quickly.
        server::BackendServer gone(server::BackendOptions{":memory:"});
        ASSERT_TRUE(gone.Start(0));
        TeamManager::DefaultBaseUrl =
            "http://127.0.0.1:" + std::to_string(gone.Port()) + server::BackendServer::kBasePath;
    }
    int toasts = 0;
    TeamManager::NetworkFailedToast = [&] { ++toasts; };
    TeamManager& c = Client();
    bool getFailed = false, postFailed = false, got = false;
    // Neither request can go out before the login, so one failed login has to end both.
    c.GetUserInfo([&](const std::string&) { got = true; },
                  TeamManager::ToastOnFailure([&] { getFailed = true; }));
    c.CreateOrderInfo("star_pack", {}, TeamManager::ToastOnFailure([&] { postFailed = true; }));
    ASSERT_TRUE(RunUntil([&] { return getFailed && postFailed; }));
    // ToastOnFailure shows the toast and also calls the wrapped callback, once for each request:
    // two toasts, although the log holds one failed login.
    EXPECT_EQ(toasts, 2);
    EXPECT_FALSE(got);
    EXPECT_FALSE(c.loginInFlight) << "the login is over";
    // Nothing may stay queued, or a later login would send requests whose callers were already
    // told that they failed.
    EXPECT_EQ(c.Outstanding(), 0);
    EXPECT_EQ(Count("backend login failed"), 1);

    TeamManager::DefaultBaseUrl = live;
    // The same client now reaches the live backend, so the address is read again for the new
    // attempt and not kept from the first.
    c.GetUserInfo([&](const std::string&) { got = true; }, {});
    EXPECT_TRUE(RunUntil([&] { return got; })) << "the next request logs in again";
}

TEST_F(ClientTest, ATokenTheBackendDroppedLogsInAgainAndTheRequestGoesOnce) {
    TeamManager& c = Client();
    c.ContinueNet();
    ASSERT_TRUE(RunUntil([&] { return !c.token.empty(); }));
    // Replaces the token with one the backend did not give out. The client must notice the
    // rejection, log in again and repeat the request, while the caller sees one ordinary answer.
    c.token = std::string(64, '0');
    auto me = Call([&](auto s, auto f) { c.GetUserInfo(s, f); });
    ASSERT_TRUE(me);
    EXPECT_GT(me->data.value("id", 0), 0);
    EXPECT_NE(c.token, std::string(64, '0'));
    // One login from ContinueNet and one to renew the token.
    EXPECT_EQ(Count("logged in to the backend"), 2);
}

TEST_F(ClientTest, TheTokenGoesOnlyToTheLoopbackOrOverHttps) {
    struct Case {
        const char* address;
        bool allowed;
    };
    // Over plain http the host itself must be loopback: any 127 address, localhost in any case, or
    // the IPv6 form. A host name that merely begins with the loopback digits is refused, and so is
    // one where they stand before an @, since the real host follows it. Other schemes, or none,
    // are refused even for loopback.
    const Case cases[] = {
        {"http://127.0.0.1:8080/social_app", true},
        {"http://127.4.5.6/social_app", true},
        {"HTTP://LocalHost:8080/social_app", true},
        {"http://[::1]:8080/social_app", true},
        {"https://backend.example.com/social_app", true},
        {"http://backend.example.com:8080/social_app", false},
        {"http://192.168.1.20:8080/social_app", false},
        {"http://127.0.0.1.example.com/social_app", false},
        {"http://127.0.0.1@backend.example.com/social_app", false},
        {"ftp://127.0.0.1/social_app", false},
        {"127.0.0.1:8080/social_app", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamManager::MaySendCredentials(c.address), c.allowed) << c.address;

    // Set before the request, so that the login it starts meets the forbidden address.
    TeamManager::DefaultBaseUrl = "http://192.0.2.1:8080/social_app";
    bool failed = false;
    Client().GetUserInfo({}, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    // The log line names scheme, host and port and appears once, while the caller gets its
    // ordinary failure callback.
    EXPECT_EQ(Count("refused to send the device's login in clear to http://192.0.2.1:8080"), 1);
    EXPECT_EQ(engine->http.InFlight(), 0) << "nothing was sent";
}

}  // namespace
}  // namespace teams::test
