/*
 * Tests of the team rules through the server's HTTP routes: founding, joining, the limit of 50
 * members, editing, kicking, handing over the lead, and search. Each test logs in its own players,
 * acts as one of them, and then reads the result back through another route, so what is checked is
 * the stored state and not just the answer to the action. Refusals carry an HTTP error status,
 * except for joining, which answers 200 and puts code 500 in the body. A team's capacity is the
 * number of members it has now, and its score the sum of their levels.
 */
#include <string>
#include <vector>

#include "BackendTest.h"

namespace server::test {
namespace {

using TeamsTest = BackendTest;

TEST_F(TeamsTest, FoundingATeamMakesTheFounderItsLeader) {
    const Player a = Login("dev-a");
    SetLevel(a, 80);
    // The spaces around the name are there to be trimmed: it is read back below as "Blue Sky".
    const Answer created = Post("/app/team/save", TeamBody("  Blue Sky  ", "Open", 50), a);
    ASSERT_EQ(created.status, 200);
    const int team = created.Data()["id"];
    EXPECT_GT(team, 0);

    const json info = Get("/app/team/info/" + std::to_string(team), a).Data();
    EXPECT_EQ(info["teamName"], "Blue Sky");
    EXPECT_EQ(info["teamDescribe"], "We play every day");
    EXPECT_EQ(info["capacity"], 1);
    // The founder is the only member, so the score is their level of 80.
    EXPECT_EQ(info["score"], 80);
    EXPECT_EQ(info["requiredLevel"], 50);
    EXPECT_EQ(info["teamType"], "Open");

    const json me = Get("/app/user/info/me", a).Data();
    EXPECT_EQ(me["teamId"], team);
    EXPECT_EQ(me["isLeader"], 1);
    EXPECT_EQ(me["joinTeamTime"], "2026-03-02 10:00:00");

    // The founder is already in a team, so this is a conflict (409) although the body is valid.
    EXPECT_EQ(Post("/app/team/save", TeamBody("Second"), a).status, 409);
    // One fault in each body: a name of two characters, an unknown team type, a required level
    // that falls between the steps of 50 used elsewhere, and a negative one. dev-b has no team and
    // gets none, so the 400 can come only from the body and never from the conflict above.
    for (const json& bad : {TeamBody("ab"), TeamBody("Name", "Secret"),
                            TeamBody("Name", "Open", 75), TeamBody("Name", "Open", -50)})
        EXPECT_EQ(Post("/app/team/save", bad, Login("dev-b")).status, 400) << bad.dump();
}

// An id that names no team is not an error: the answer is a success with null data, which the game
// reads as a team that is gone. Only an id that is not a number is refused.
TEST_F(TeamsTest, ATeamThatDoesNotExistAnswersWithEmptyData) {
    const Player a = Login("dev-a");
    for (const char* id : {"0", "12345"}) {
        const Answer a0 = Get(std::string("/app/team/info/") + id, a);
        EXPECT_EQ(a0.status, 200);
        EXPECT_EQ(a0.Msg(), "success");
        EXPECT_TRUE(a0.Data().is_null()) << id;
    }
    EXPECT_EQ(Get("/app/team/info/abc", a).status, 400);
}

TEST_F(TeamsTest, JoiningFollowsTheTeamsRules) {
    const Player leader = Login("leader");
    SetLevel(leader, 200);
    // Required level 100 is what the level cases below are measured against: a reported 99 counts
    // as 99 + 1 = 100 and may join, a reported 98 counts as 99 and may not.
    const int open = CreateTeam(leader, "Open Door", "Open", 100);
    const int closed = CreateTeam(Login("closer"), "Closed Door", "Close");
    const Player other = Login("other");
    const int otherTeam = CreateTeam(other, "Elsewhere");

    struct Case {
        const char* what;
        int level;
        bool inOtherTeam;
        int teamId;
        bool joins;
    };
    // The game reports the level it has just won, one below the one it plays.
    const std::vector<Case> cases = {
        {"closed team", 500, false, closed, false},  {"level two below", 98, false, open, false},
        {"level one below", 99, false, open, true},  {"level met", 100, false, open, true},
        {"in another team", 500, true, open, false}, {"no such team", 500, false, 999, false},
    };
    int n = 0;
    // Every case gets a new player, so a join that worked in one case cannot put the next player
    // in a team. Level 500 in the other cases rules out the level as the reason for a refusal.
    for (const Case& c : cases) {
        const Player p = Login("joiner-" + std::to_string(n++));
        SetLevel(p, c.level);
        if (c.inOtherTeam) {
            ASSERT_EQ(Join(p, otherTeam).Msg(), "success");
        }
        const Answer a = Join(p, c.teamId);
        EXPECT_EQ(a.status, 200) << c.what;
        if (c.joins) {
            EXPECT_EQ(a.Msg(), "success") << c.what;
            EXPECT_EQ(a.Data()["teamId"], c.teamId);
            EXPECT_EQ(a.Data()["isLeader"], 0);
            EXPECT_EQ(a.Data()["joinTeamTime"], "2026-03-02 10:00:00");
        } else {
            // The HTTP status is 200 for a refused join too, so the refusal shows only in the
            // body's code and message.
            EXPECT_EQ(a.Code(), 500) << c.what;
            EXPECT_NE(a.Msg(), "success") << c.what;
            // Holds for the player from another team as well, whose record goes on naming that
            // other team.
            EXPECT_NE(Get("/app/user/info/me", p).Data()["teamId"], c.teamId) << c.what;
        }
    }
    EXPECT_EQ(Join(leader, open).Msg(), "success") << "joining one's own team changes nothing";
    // The leader and the two joiners from the level cases make 3; the leader's second join is not
    // counted.
    EXPECT_EQ(Get("/app/team/info/" + std::to_string(open), leader).Data()["capacity"], 3);
}

TEST_F(TeamsTest, AFullTeamTakesNoFiftyFirstMember) {
    const Player leader = Login("leader");
    const int team = CreateTeam(leader, "Crowded");
    // The leader is the first member, so 49 joins fill the team to 50 and "late" would be the
    // 51st.
    for (int i = 1; i < 50; ++i)
        ASSERT_EQ(Join(Login("m" + std::to_string(i)), team).Msg(), "success");
    const Answer late = Join(Login("late"), team);
    EXPECT_EQ(late.Code(), 500);
    EXPECT_EQ(Get("/app/team/info/" + std::to_string(team), leader).Data()["capacity"], 50);

    const Answer members =
        Get("/app/user/teams/list?teamId=" + std::to_string(team) + "&pageNo=1&limit=50", leader);
    // All 50 members fit on one page of the list, so the limit of the page does not hide any.
    EXPECT_EQ(members.List().size(), 50u);
    // The join list offers only teams with room.
    const int roomy = CreateTeam(Login("roomy"), "Roomy");
    const Answer random = Get("/app/team/random/less/fifty", leader);
    // Two teams exist by now, and the full one must be missing from the offer.
    ASSERT_EQ(random.Data().size(), 1u);
    EXPECT_EQ(random.Data()[0]["id"], roomy);
}

TEST_F(TeamsTest, OnlyTheLeaderEditsAndKicks) {
    const Player leader = Login("leader");
    const Player member = Login("member");
    const Player outsider = Login("outsider");
    const int team = CreateTeam(leader, "Kings");
    ASSERT_EQ(Join(member, team).Msg(), "success");
    const std::string update = "/app/team/update/" + std::to_string(team);
    const json edit = {{"activity", ""},
                       {"country", ""},
                       {"image", "teamlogo_pattern_rocket01"},
                       {"requiredLevel", 150},
                       {"teamDescribe", "Edited"},
                       {"teamType", "Close"}};

    // The refusals come first and the successful edit last, so that the check between them can
    // show that none of the refused calls changed the team.
    EXPECT_EQ(Post(update, edit, member).status, 403);
    EXPECT_EQ(Post(update, edit, outsider).status, 403);
    EXPECT_EQ(Post("/app/team/update/999", edit, leader).status, 404);
    // The caller's role decides first: a member who names the leader gets 403. For the leader the
    // target decides: 404 for someone outside the team, 400 for themselves.
    EXPECT_EQ(Post("/app/team/kick_out", {{"kickOutUserId", leader.id}}, member).status, 403);
    EXPECT_EQ(Post("/app/team/kick_out", {{"kickOutUserId", outsider.id}}, leader).status, 404);
    EXPECT_EQ(Post("/app/team/kick_out", {{"kickOutUserId", leader.id}}, leader).status, 400);
    EXPECT_EQ(Get("/app/team/info/" + std::to_string(team), leader).Data()["teamType"], "Open");

    ASSERT_EQ(Post(update, edit, leader).status, 200);
    const json info = Get("/app/team/info/" + std::to_string(team), outsider).Data();
    // The edit carries no name, so the name given at the founding has to stay.
    EXPECT_EQ(info["teamName"], "Kings");
    EXPECT_EQ(info["teamDescribe"], "Edited");
    EXPECT_EQ(info["image"], "teamlogo_pattern_rocket01");
    EXPECT_EQ(info["requiredLevel"], 150);
    EXPECT_EQ(info["teamType"], "Close");

    ASSERT_EQ(Post("/app/team/kick_out", {{"kickOutUserId", member.id}}, leader).status, 200);
    // The kicked player's next poll of their record shows no team.
    EXPECT_EQ(Get("/app/user/info/me", member).Data()["teamId"], 0);
    EXPECT_EQ(Get("/app/team/info/" + std::to_string(team), leader).Data()["capacity"], 1);
}

TEST_F(TeamsTest, ALeaderLeavingHandsTheTeamOnAndTheLastOneOutClosesIt) {
    const Player leader = Login("leader");
    const Player first = Login("first");
    const Player second = Login("second");
    const int team = CreateTeam(leader, "Relay");
    ASSERT_EQ(Join(first, team).Msg(), "success");
    // Moves the clock on, so that the two members have different join times and the one who joined
    // first is clearly the next in line.
    now += 60;
    ASSERT_EQ(Join(second, team).Msg(), "success");
    // Leaves a chat behind in the team, which the end of the test looks for.
    ASSERT_EQ(Post("/app/chat/save", ChatBody(team, second.id, "bye"), second).status, 200);

    ASSERT_EQ(Post("/app/user/team/leave", nullptr, leader).status, 200);
    const json me = Get("/app/user/info/me", leader).Data();
    EXPECT_EQ(me["teamId"], 0);
    EXPECT_EQ(me["isLeader"], 0);
    EXPECT_EQ(Get("/app/user/info/me", first).Data()["isLeader"], 1);
    EXPECT_EQ(Get("/app/user/info/me", second).Data()["isLeader"], 0);
    // Leaving without a team is accepted too, so a repeated request does no harm.
    EXPECT_EQ(Post("/app/user/team/leave", nullptr, leader).status, 200) << "already out";

    ASSERT_EQ(Post("/app/user/team/leave", nullptr, first).status, 200);
    // The lead has now passed on twice, leader to first and first to second; when second leaves as
    // well, nobody is left and the team goes.
    EXPECT_EQ(Get("/app/user/info/me", second).Data()["isLeader"], 1);
    ASSERT_EQ(Post("/app/user/team/leave", nullptr, second).status, 200);
    // The game's feed reads an empty team answer as a team that is gone.
    EXPECT_TRUE(Get("/app/team/info/" + std::to_string(team), second).Data().is_null());
    const int again = CreateTeam(second, "Relay Two");
    EXPECT_NE(again, team);
    // The chat "bye" belonged to the closed team and must not turn up in the new one.
    EXPECT_EQ(Get("/app/chat/list/team/" + std::to_string(again), second).List().size(), 0u);
}

TEST_F(TeamsTest, SearchMatchesTheKeywordsCharactersLiterally) {
    const char* names[] = {"100% Fun", "100 Fun", "A_B", "AxB", "O'Brien's"};
    std::vector<Player> leaders;
    for (int i = 0; i < 5; ++i) {
        leaders.push_back(Login("leader-" + std::to_string(i)));
        // Levels 10 to 50 give each one-member team a different score, so the order of the results
        // is fixed: the last name in the list ranks highest.
        SetLevel(leaders.back(), 10 * (i + 1));
        CreateTeam(leaders.back(), names[i]);
    }
    const Player p = Login("searcher");
    // Returns the names in the order the server sent them, so the comparisons below check the
    // ranking as well as the matches. The keyword is encoded because characters such as % and
    // quotes would otherwise not reach the server as typed.
    const auto search = [&](const std::string& keyword) {
        std::vector<std::string> found;
        const Answer a = Get("/app/team/list?pageNo=0&limit=50&keyWord=" +
                                 httplib::detail::encode_query_param(keyword),
                             p);
        EXPECT_EQ(a.status, 200) << keyword;
        for (const json& t : a.List())
            found.push_back(t["teamName"]);
        return found;
    };
    using V = std::vector<std::string>;
    // % and _ are wildcards in SQL's LIKE. Taken as wildcards, % would find all five teams and _
    // would too; taken literally, each finds the one name that holds it, and AxB stays out.
    EXPECT_EQ(search("%"), V{"100% Fun"});
    EXPECT_EQ(search("_"), V{"A_B"});
    // Upper and lower case do not matter, and "100 Fun" with score 20 comes before "100% Fun" with
    // 10. The extra parentheses keep the macro from splitting its arguments at the comma inside
    // the braces.
    EXPECT_EQ(search("fun"), (V{"100 Fun", "100% Fun"}));
    EXPECT_EQ(search("'"), V{"O'Brien's"});
    // The quotes are part of the text searched for, and no name contains it. That the empty search
    // below still lists all five teams shows that the table is untouched.
    EXPECT_EQ(search("x' OR '1'='1"), V{});
    EXPECT_EQ(search("'; DROP TABLE teams; --"), V{});
    // No keyword: the team ranking, highest score first.
    EXPECT_EQ(search(""), (V{"O'Brien's", "AxB", "A_B", "100 Fun", "100% Fun"}));
    // A keyword of 31 characters is refused, not cut short.
    EXPECT_EQ(Get("/app/team/list?pageNo=0&limit=50&keyWord=" + std::string(31, 'a'), p).status,
              400);
}

}  // namespace
}  // namespace server::test
