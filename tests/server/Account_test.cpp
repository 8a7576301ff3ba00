/*
 * Drives the login, profile, ranking and look-up routes of a running server over HTTP and checks
 * the status, code and body of its answers. Each test gets its own fixture with its own server,
 * database and clock, so the names and row counts start anew. Players come from Login, which keeps
 * the device's secret in the fixture's secrets map and sends it with that device's next login.
 * Time moves just where a test adds to now, so token ages are exact to the second.
 */
#include <string>
#include <utility>
#include <vector>

#include "BackendTest.h"

namespace server::test {
namespace {

using AccountTest = BackendTest;

// The first login is posted by hand because its expire, message and token length are wanted, and
// Login does not return the answer. The test must then put the secret into the map itself, so that
// the following Login sends it as a returning device would.
TEST_F(AccountTest, LoginKeysThePlayerByDeviceAndTheTokenActsForThatPlayerOnly) {
    const Answer first = Post("/app/google/login", {{"googleId", "android_glory6__dev-a"}}, "");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.Msg(), "success");
    EXPECT_EQ(first.Code(), 200);
    // The default of 0 makes a missing expire fail here as well.
    EXPECT_GT(first.Data().value("expire", 0), 0);
    const std::string oldToken = first.Data().value("token", "");
    EXPECT_GE(oldToken.size(), 32u);
    secrets["android_glory6__dev-a"] = first.Data().value("secret", "");

    const Player a = Login("android_glory6__dev-a");
    const Player b = Login("android_glory6__dev-b");
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a.token, oldToken);

    const Answer me = Get("/app/user/info/me", a);
    EXPECT_EQ(me.Data()["id"], a.id);
    EXPECT_EQ(me.Data()["googleId"], "android_glory6__dev-a");
    EXPECT_EQ(me.Data()["name"], "User001");
    EXPECT_EQ(me.Data()["teamId"], 0);
    EXPECT_EQ(Get("/app/user/info/me", b).Data()["id"], b.id);
    // A new login replaces the device's earlier token, after a few minutes of overlap.
    EXPECT_EQ(Get("/app/user/info/me", oldToken).status, 200);
    // After 300 seconds the overlap is over. The newer token is just as old and still works, so it
    // is the replacement and not the age that ended the first one.
    now += 5 * 60;
    EXPECT_EQ(Get("/app/user/info/me", oldToken).status, 401);
    EXPECT_EQ(Get("/app/user/info/me", a).status, 200);
}

// There is no team, chat or life request in this database, and the one body posted does not fit
// most of these routes. A 401 in place of a 400, 403 or 404 therefore shows that the token is
// checked before the ids and the body. The list is kept by hand: a new route is covered once it is
// added here.
TEST_F(AccountTest, EveryRouteButTheLoginWantsAValidToken) {
    const Player p = Login("android_glory6__dev-a");
    const std::string expired = p.token;
    // The clock moves by exactly 604800 seconds, which tests the edge: in that very second the
    // token has already run out.
    now += 7 * 24 * 3600;  // the token's whole life
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"GET", "/app/user/info/me"},
        {"GET", "/app/user/info/1"},
        {"GET", "/app/team/info/1"},
        {"GET", "/app/user/teams/list?teamId=1&pageNo=1&limit=50"},
        {"GET", "/app/chat/list/team/1?pageNo=1&limit=30"},
        {"GET", "/app/lives/list?pageNo=1&limit=30&teamId=1"},
        {"GET", "/app/order/list/teams/1?pageNo=1&limit=30"},
        {"GET", "/app/lives/1/helps"},
        {"GET", "/app/user/list?pageNo=1&limit=100"},
        {"GET", "/app/team/list?pageNo=0&limit=50&keyWord="},
        {"GET", "/app/team/random/less/fifty"},
        {"GET", "/app/user/list/by_ids?userIds=1"},
        {"POST", "/app/activity/list?activityType=BALLOON_RACE"},
        {"POST", "/app/user/update"},
        {"POST", "/app/user/update/level"},
        {"POST", "/app/user/update/helps"},
        {"POST", "/app/team/save"},
        {"POST", "/app/team/update/1"},
        {"POST", "/app/user/team/save"},
        {"POST", "/app/user/team/leave"},
        {"POST", "/app/team/kick_out"},
        {"POST", "/app/chat/save"},
        {"POST", "/app/lives/save"},
        {"POST", "/app/lives/1/help"},
        {"POST", "/app/lives/delete/1"},
        {"POST", "/app/order/save"},
    };
    for (const auto& [method, path] : routes) {
        // For the empty string Headers leaves the token header out, so the three cases are no
        // header, an unknown value and a value that was once valid.
        for (const std::string& token : {std::string(), std::string("not-a-token"), expired}) {
            const Answer a =
                method == "GET" ? Get(path, token) : PostText(path, "{\"level\":30}", token);
            EXPECT_EQ(a.status, 401) << method << " " << path << " token '" << token << "'";
            EXPECT_EQ(a.Code(), 401) << path;
            // The key must be there and hold null. contains comes first because operator[] on a
            // const json may not be used with a missing key.
            EXPECT_TRUE(a.body.contains("data") && a.body["data"].is_null()) << path;
        }
    }
    // Expiry does not lock the device out: Login sends the stored secret and gets a new token.
    EXPECT_EQ(Get("/app/user/info/me", Login("android_glory6__dev-a")).status, 200);
}

TEST_F(AccountTest, ProfileAndLevelUpdatesReachTheRecordAndTheRanking) {
    const Player a = Login("dev-a");
    const Player b = Login("dev-b");
    const Player c = Login("dev-c");
    ASSERT_EQ(
        Post("/app/user/update", {{"country", ""}, {"name", "  Ann  "}, {"isGoldenPass", 1}}, a)
            .status,
        200);
    // Levels 120, 300 and 120 must give the order b, a, c. Players a and c tie, and a both logged
    // in and reached the level before c.
    SetLevel(a, 120);
    SetLevel(b, 300);
    SetLevel(c, 120);
    const int team = CreateTeam(b, "Night Owls");

    // Data returns a reference into the Answer, here a temporary, so me has to be a copy. rows
    // further down can be a reference because ranking is a named object that outlives it.
    const json me = Get("/app/user/info/me", a).Data();
    EXPECT_EQ(me["name"], "Ann");
    EXPECT_EQ(me["isGoldenPass"], 1);
    EXPECT_EQ(me["level"], 120);

    const Answer ranking = Get("/app/user/list?pageNo=1&limit=100", c);
    ASSERT_EQ(ranking.Msg(), "success");
    const json& rows = ranking.List();
    ASSERT_EQ(rows.size(), 3u);
    // Highest level first; equal levels by who came first.
    EXPECT_EQ(rows[0]["id"], b.id);
    EXPECT_EQ(rows[1]["id"], a.id);
    EXPECT_EQ(rows[2]["id"], c.id);
    EXPECT_EQ(rows[0]["teamId"], team);
    EXPECT_EQ(rows[0]["teamName"], "Night Owls");
    EXPECT_EQ(rows[0]["teamImage"], "teamlogo_pattern_sun02");
    EXPECT_EQ(rows[1]["teamName"], "");
    // Player c asks and is in the list too, so the ranking blanks even the asker's own key, unlike
    // the look-up by ids.
    for (const json& row : rows)
        EXPECT_EQ(row["googleId"], "") << "another player's login key";
    EXPECT_EQ(Get("/app/user/list?pageNo=1&limit=2", c).List().size(), 2u);
}

TEST_F(AccountTest, APlayerReadsOnlyTheirOwnRecordById) {
    const Player a = Login("dev-a");
    const Player b = Login("dev-b");
    const Answer own = Get("/app/user/info/" + std::to_string(a.id), a);
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.Data()["googleId"], "dev-a");
    EXPECT_EQ(Get("/app/user/info/" + std::to_string(b.id), a).status, 403);

    // The race's look-up by ids gives the records without their login keys.
    const Answer byIds = Get("/app/user/list/by_ids?userIds=" + std::to_string(b.id) + "%2C" +
                                 std::to_string(a.id) + "%2C999",
                             a);
    // The ids were asked for as b, a, 999, with %2C for the comma, and the rows keep that order.
    // The unknown 999 is left out without failing the request, so two rows remain.
    ASSERT_EQ(byIds.status, 200);
    ASSERT_EQ(byIds.Data().size(), 2u);
    EXPECT_EQ(byIds.Data()[0]["id"], b.id);
    EXPECT_EQ(byIds.Data()[0]["googleId"], "");
    EXPECT_EQ(byIds.Data()[1]["googleId"], "dev-a");
    // One bad piece refuses the whole list. 99999999999 is a number, but beyond the 2147483647
    // that a 32-bit int holds.
    for (const char* bad : {"", "1%2C%2C2", "x", "-3", "99999999999"})
        EXPECT_EQ(Get(std::string("/app/user/list/by_ids?userIds=") + bad, a).status, 400) << bad;
}

TEST_F(AccountTest, MalformedRequestsAreRefusedWithTheirFaultAndChangeNothing) {
    const Player p = Login("dev-a");
    // Sets a level other than those in the bodies below, so that a refused update that was written
    // all the same would show at the end.
    SetLevel(p, 60);
    struct Case {
        const char* path;
        std::string body;
        const char* fault;
    };
    // Numbers are not converted from other types: "61", 61.5 and true are refused.
    // 18446744073709551615 is 2^64 - 1, which would become -1 if squeezed into a signed type. The
    // doubled backslash before u0000 sends the JSON escape, so the zero character comes into being
    // when the server parses the body.
    const std::vector<Case> cases = {
        {"/app/google/login", "{\"googleId\":", "not JSON"},
        {"/app/google/login", "[\"dev-a\"]", "not a JSON object"},
        {"/app/google/login", "{\"googleId\":\"\"}", "'googleId'"},
        {"/app/google/login", "{\"googleId\":7}", "'googleId' must be a text"},
        {"/app/user/update/level", "{}", "'level'"},
        {"/app/user/update/level", "{\"level\":0}", "'level'"},
        {"/app/user/update/level", "{\"level\":3401}", "'level'"},
        {"/app/user/update/level", "{\"level\":\"61\"}", "'level'"},
        {"/app/user/update/level", "{\"level\":61.5}", "'level'"},
        {"/app/user/update/level", "{\"level\":true}", "'level'"},
        {"/app/user/update/level", "{\"level\":18446744073709551615}", "'level'"},
        {"/app/user/update", "{\"name\":\"   \",\"isGoldenPass\":0}", "'name'"},
        {"/app/user/update", "{\"name\":\"Ann\",\"isGoldenPass\":2}", "'isGoldenPass'"},
        {"/app/user/update", "{\"name\":\"" + std::string(31, 'a') + "\"}", "'name'"},
        {"/app/user/update", "{\"name\":\"An\\u0000n\"}", "control character"},
        {"/app/user/update", "{\"name\":\"Ann\",\"country\":[]}", "'country'"},
        {"/app/user/update/helps", "{\"helps\":100}", "'helps'"},
    };
    for (const Case& c : cases) {
        // The std::string makes this compare the text; two plain char pointers would be compared
        // by address. The other routes need a valid token, or they would answer 401 before their
        // body is looked at.
        const Answer a = PostText(
            c.path, c.body, c.path == std::string("/app/google/login") ? std::string() : p.token);
        EXPECT_EQ(a.status, 400) << c.path << " " << c.body;
        EXPECT_EQ(a.Code(), 400) << c.body;
        EXPECT_NE(a.Msg().find(c.fault), std::string::npos) << c.body << " -> " << a.Msg();
    }
    // 1e2 would be 100, a limit the ranking accepts, yet it is refused for its form.
    for (const char* query : {"limit=0", "limit=101", "limit=abc", "pageNo=-1", "limit=1e2"})
        EXPECT_EQ(Get(std::string("/app/user/list?") + query, p).status, 400) << query;
    // These 71680 blanks are not JSON either, so 413 in place of 400 shows that the size is
    // checked before the parsing.
    EXPECT_EQ(PostText("/app/user/update", std::string(70 * 1024, ' '), p.token).status, 413);

    const json me = Get("/app/user/info/me", p).Data();
    EXPECT_EQ(me["level"], 60);
    EXPECT_EQ(me["name"], "User001");
    EXPECT_TRUE(log.Has("/app/user/update/level"));
}

}  // namespace
}  // namespace server::test
