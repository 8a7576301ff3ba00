// The rules the game's screens keep are the server's too: a player cannot get round them by
// sending the requests themself.

#include <string>
#include <vector>

#include "BackendTest.h"

namespace server::test {
namespace {

// Gives each test a team of three, leader, ann and bob, who all joined at the same reading of the
// clock. The helpers send one request each and leave judging the answer to the test, except Buy,
// which expects success.
struct RulesTest : BackendTest {
    Player leader, ann, bob;
    int team = 0;

    // The base SetUp runs first because the logins need its backend. A failed ASSERT here keeps
    // the test body from running, so no test works with half a team.
    void SetUp() override {
        BackendTest::SetUp();
        leader = Login("leader");
        ann = Login("ann");
        bob = Login("bob");
        team = CreateTeam(leader, "Rule Keepers");
        ASSERT_EQ(Join(ann, team).Msg(), "success");
        ASSERT_EQ(Join(bob, team).Msg(), "success");
    }

    // The team is a parameter, not the fixture's `team`, so that a player can ask again from a
    // team they moved to.
    Answer AskLives(const Player& p, int teamId) {
        return Post("/app/lives/save", LivesBody(teamId, p.id), p);
    }
    // One page of up to 30 gifts, seen as `p` sees them: the `claimed` member differs from reader
    // to reader.
    Answer Gifts(const Player& p) {
        return Get("/app/order/list/teams/" + std::to_string(team) + "?pageNo=1&limit=30", p);
    }
    Answer Claim(const Player& p, int orderId) {
        return Post("/app/order/" + std::to_string(orderId) + "/claim", nullptr, p);
    }
    // Gives the new order's id, or 0 when the purchase was refused. It uses EXPECT because a fatal
    // ASSERT can't be used in a function that returns a value.
    int Buy(const Player& p, const std::string& remark) {
        const Answer a = Post("/app/order/save", GiftBody(remark), p);
        EXPECT_EQ(a.status, 200) << a.body.dump();
        return a.status == 200 ? a.Data().value("id", 0) : 0;
    }
    // Asks the server anew on each call, so a count read before a change must be read again after
    // it.
    json TeamInfo() { return Get("/app/team/info/" + std::to_string(team), leader).Data(); }
};

TEST_F(RulesTest, APlayerAsksForLivesAtMostEveryFourHours) {
    // Kept because the clock moves on below, while the four hours run from this first request.
    const int64_t asked = now;
    ASSERT_EQ(AskLives(ann, team).status, 200);
    // 14399 seconds after the request, one short of the 14400 that four hours take.
    now += 4 * 3600 - 1;
    const Answer early = AskLives(ann, team);
    EXPECT_EQ(early.status, 429);
    EXPECT_EQ(early.Code(), 429);
    EXPECT_NE(early.Msg().find("every 4 hours"), std::string::npos) << early.Msg();
    EXPECT_EQ(AskLives(bob, team).status, 200) << "each player has a clock of their own";

    // A new team does not start the clock again.
    ASSERT_EQ(Post("/app/user/team/leave", nullptr, ann).status, 200);
    const int other = CreateTeam(ann, "Second Home");
    EXPECT_EQ(AskLives(ann, other).status, 429);

    // Set from `asked`, not added to `now`, so this is exactly four hours after the accepted
    // request: the limit itself is allowed. The refused tries in between have not pushed it back.
    now = asked + 4 * 3600;
    EXPECT_EQ(AskLives(ann, other).status, 200);
    const json lives =
        Get("/app/lives/list?pageNo=1&limit=30&teamId=" + std::to_string(other), ann).List();
    // Ann asked twice in this team, once refused and once accepted; a stored refusal would make it
    // two rows.
    EXPECT_EQ(lives.size(), 1u) << "a refused request leaves nothing behind";
}

TEST_F(RulesTest, AGiftIsClaimedOncePerMemberWhoJoinedBeforeItWasBought) {
    // Puts the purchases a minute after the fixture's joins, so that all three members clearly
    // joined earlier.
    now += 60;
    const int star = Buy(bob, "star_pack");
    const int pass = Buy(bob, "glory_pass");

    const Answer claimed = Claim(ann, star);
    ASSERT_EQ(claimed.status, 200);
    EXPECT_EQ(claimed.Code(), 200);
    EXPECT_EQ(claimed.Data()["id"], star);
    EXPECT_EQ(claimed.Data()["claimed"], 1);
    // The reward depends on the gift: star_pack brings 900 seconds of unlimited lives and no
    // coins, while glory_pass below brings 50 coins.
    EXPECT_EQ(claimed.Data()["unlimitedLifeSeconds"], 900);
    EXPECT_EQ(claimed.Data()["coins"], 0);
    EXPECT_EQ(Claim(ann, pass).Data()["coins"], 50);

    const Answer twice = Claim(ann, star);
    EXPECT_EQ(twice.status, 200);
    // This refusal travels in the body's code while the HTTP status stays 200, so a check of the
    // status alone would take it for a success.
    EXPECT_EQ(twice.Code(), 500) << "a second claim";
    EXPECT_EQ(Claim(bob, star).Code(), 200) << "the buyer's own gift is claimed like any other";

    // The feed tells each member what they have claimed, so a new device knows too.
    const json annRows = Gifts(ann).List();
    // Ann has claimed both gifts by now, so no row may show 0.
    for (const json& row : annRows)
        EXPECT_EQ(row["claimed"], 1) << row.dump();
    const json leaderRows = Gifts(leader).List();
    ASSERT_EQ(leaderRows.size(), 2u);
    // The same two gifts, read by someone who has claimed neither.
    EXPECT_EQ(leaderRows[0]["claimed"], 0);

    // A member who joined after the purchase, a player of another team, a gift that is not.
    now += 60;
    const Player late = Login("late");
    ASSERT_EQ(Join(late, team).Msg(), "success");
    // Late is a member now but joined 60 seconds after the purchase. Refusals within the team use
    // code 500 in the body, while the outsider below is turned away by the HTTP status 403.
    EXPECT_EQ(Claim(late, star).Code(), 500);
    const Player outsider = Login("outsider");
    CreateTeam(outsider, "Elsewhere");
    EXPECT_EQ(Claim(outsider, star).status, 403);
    EXPECT_EQ(Claim(leader, 9999).Code(), 500);
    // An id that is not a number is a malformed request and gets 400, unlike 9999 above, which is
    // well formed but names no gift.
    EXPECT_EQ(Post("/app/order/abc/claim", nullptr, leader).status, 400);
    // The leader can still claim: neither the claims of others nor their own failed tries used up
    // their share.
    EXPECT_EQ(Claim(leader, star).Code(), 200);
}

TEST_F(RulesTest, AnOrderCarriesTheAmountItsGiftHas) {
    // The gift's amount is 1, so these are the values on both sides of it, a large one and a
    // negative one.
    for (int amount : {0, 2, 100, -1}) {
        json body = GiftBody("super_pack");
        body["amount"] = amount;
        const Answer a = Post("/app/order/save", body, ann);
        EXPECT_EQ(a.status, 400) << amount;
        EXPECT_NE(a.Msg().find("'amount'"), std::string::npos) << a.Msg();
    }
    // None of the four refused orders reached the team's feed.
    EXPECT_EQ(Gifts(ann).List().size(), 0u);
    Buy(ann, "super_pack");
    EXPECT_EQ(Gifts(ann).List()[0]["amount"], 1);
}

TEST_F(RulesTest, AReportedLevelOnlyRisesAndTheTeamScoreFollowsTheLevels) {
    SetLevel(ann, 100);
    SetLevel(bob, 40);
    // One below the reported 100 is a conflict, while 100 again is accepted below, so a client may
    // repeat a report whose answer it lost.
    const Answer lower = Post("/app/user/update/level", {{"level", 99}}, ann);
    EXPECT_EQ(lower.status, 409);
    EXPECT_EQ(lower.Code(), 409);
    EXPECT_NE(lower.Msg().find("only rises"), std::string::npos);
    EXPECT_EQ(Post("/app/user/update/level", {{"level", 100}}, ann).status, 200) << "the same";
    EXPECT_EQ(Get("/app/user/info/me", ann).Data()["level"], 100);

    json info = TeamInfo();
    // `capacity` is the number of members here, not the room the team has.
    EXPECT_EQ(info["capacity"], 3);
    // 100 from ann and 40 from bob; the leader has reported no level and adds nothing.
    EXPECT_EQ(info["score"], 140);
    SetLevel(ann, 130);
    // The score moves with the report itself: 130 + 40 = 170.
    EXPECT_EQ(TeamInfo()["score"], 170);
    ASSERT_EQ(Post("/app/team/kick_out", {{"kickOutUserId", bob.id}}, leader).status, 200);
    info = TeamInfo();
    EXPECT_EQ(info["capacity"], 2);
    // Bob takes his 40 with him, 170 - 40 = 130, and brings it back when he joins again, since the
    // level belongs to the player and not to the membership.
    EXPECT_EQ(info["score"], 130);
    ASSERT_EQ(Join(bob, team).Msg(), "success");
    EXPECT_EQ(TeamInfo()["score"], 170);
    // The ranking reads the same counts.
    const json ranking = Get("/app/team/list?pageNo=0&limit=50&keyWord=", ann).List();
    // An empty keyword filters nothing out, and the fixture's team is the only one.
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0]["score"], 170);
    EXPECT_EQ(ranking[0]["capacity"], 3);
}

TEST_F(RulesTest, NamesAndTextsRefuseControlFormatAndBidiCharacters) {
    struct Case {
        std::string path;
        const char* member;
        std::string text;
        bool taken;
    };
    // 30 characters but 60 bytes, so a limit counted in bytes would refuse it.
    const std::string thirtyAccents = [] {
        std::string s;
        for (int i = 0; i < 30; ++i)
            s += "\u00e9";
        return s;
    }();
    // The order matters: the cases run one after another on the same accounts, and the last
    // accepted name must stay thirtyAccents for the check at the end. The joiner U+200D is refused
    // in a name but taken in a chat message, where it binds family emoji together.
    const std::vector<Case> cases = {
        {"/app/user/update", "name", "Zo\u00eb", true},
        {"/app/user/update", "name", "\u674e\u5c0f\u9f99", true},
        {"/app/user/update", "name", "Ann \U0001F36D", true},
        {"/app/user/update", "name", std::string(30, 'a'), true},
        {"/app/user/update", "name", std::string(31, 'a'), false},
        {"/app/user/update", "name", thirtyAccents, true},       // 30 characters of 2 bytes each
        {"/app/user/update", "name", "Ann\u202Eevil", false},    // right-to-left override
        {"/app/user/update", "name", "\u200EAnn", false},        // left-to-right mark
        {"/app/user/update", "name", "\u200FAnn", false},        // right-to-left mark
        {"/app/user/update", "name", "A\u2066n\u2069n", false},  // isolates
        {"/app/user/update", "name", "A\u200Bnn", false},        // zero-width space
        {"/app/user/update", "name", "\uFEFFAnn", false},        // byte-order mark
        {"/app/user/update", "name", "An\u00ADn", false},        // soft hyphen
        {"/app/user/update", "name", "An\u0085n", false},        // a C1 control
        {"/app/user/update", "name", "A\u2028nn", false},        // line separator
        {"/app/user/update", "name", "An\u200Dn", false},        // a joiner, in a name
        {"/app/user/update", "name", "\u3000\u3000", false},     // ideographic spaces: blank
        {"/app/team/save", "teamName", "Night\u202DOwls", false},
        {"/app/team/save", "teamName", "Night Owls", true},
        {"/app/team/update/" + std::to_string(team), "teamDescribe", "two\nlines", true},
        {"/app/team/update/" + std::to_string(team), "teamDescribe", "abc\u202E", false},
        {"/app/team/update/" + std::to_string(team), "teamDescribe", std::string(201, 'd'), false},
        {"/app/chat/save", "descn", "family \U0001F468\u200D\U0001F469\u200D\U0001F467", true},
        {"/app/chat/save", "descn", "see \u2067this\u2069", false},
        {"/app/chat/save", "descn", std::string(500, 'c'), true},
        {"/app/chat/save", "descn", std::string(501, 'c'), false},
    };
    // The leader already has a team, so the team/save cases need a player without one.
    const Player founder = Login("founder");
    for (const Case& c : cases) {
        json body;
        const Player* who = &leader;
        if (c.path == "/app/user/update") {
            body = {{"name", c.text}, {"country", ""}, {"isGoldenPass", 0}};
        } else if (c.path == "/app/team/save") {
            body = TeamBody(c.text);
            who = &founder;
        } else if (c.path.rfind("/app/team/update/", 0) == 0) {
            // The path ends in the team's id, so it is matched by its start. Only the description
            // is under test here; the name is just a valid filler.
            body = TeamBody("ignored");
            body["teamDescribe"] = c.text;
        } else {
            body = ChatBody(team, leader.id, c.text);
        }
        const Answer a = Post(c.path, body, *who);
        // The message prints the text and the server's reason, since many cases differ only in a
        // character that can't be seen.
        EXPECT_EQ(a.status, c.taken ? 200 : 400) << c.path << " '" << c.text << "': " << a.Msg();
        // A refusal for length speaks of "characters" and is let through here. The wording for
        // forbidden characters has only the singular, so it does not match this search and is
        // checked in full.
        if (!c.taken && a.Msg().find(" characters") == std::string::npos) {
            EXPECT_NE(a.Msg().find("control character or a format character"), std::string::npos)
                << a.Msg();
        }
        if (c.taken && who == &founder) {
            // Leaving puts the founder back without a team, so that another accepted team/save
            // case could follow.
            ASSERT_EQ(Post("/app/user/team/leave", nullptr, founder).status, 200);
        }
    }
    // The refused names that came after this one have changed nothing.
    EXPECT_EQ(Get("/app/user/info/me", leader).Data()["name"], thirtyAccents);
}

// The keyword is judged after its %-escapes are decoded, so the cases spell out raw bytes that a
// JSON body or a C++ literal would make harder to see.
TEST_F(RulesTest, QueryTextsAreStrictUtf8) {
    struct Case {
        const char* keyword;  // as sent, %-escaped
        int status;
    };
    // C0 AF carries the bits of 0x2F, which UTF-8 allows only as one byte; taking it would give
    // '/' a second spelling. ED A0 80 and ED BF BF decode to U+D800 and U+DFFF, the two ends of
    // the surrogates, and F4 90 80 80 to U+110000, the first value past the range.
    const std::vector<Case> cases = {
        {"Rule", 200},
        {"R%C3%BCle", 200},                        // ü
        {"%F0%9F%8D%AD", 200},                     // an emoji, four bytes
        {"%C0%AF", 400},                           // an overlong '/'
        {"%E0%80%AF", 400},                        // the same in three bytes
        {"%F0%80%80%AF", 400},                     // and in four
        {"%ED%A0%80", 400},                        // a surrogate
        {"%ED%BF%BF", 400},                        // the last surrogate
        {"%F4%90%80%80", 400},                     // above U+10FFFF
        {"%F8%88%80%80%80", 400},                  // a five-byte form
        {"%FF", 400},                              // never in UTF-8
        {"%C3", 400},                              // cut short
        {"%80abc", 400},                           // a continuation byte first
        {"%E2%80%AE", 400},                        // right-to-left override
        {"%zz", 400},                              // a broken escape
        {"abcdefghijklmnopqrstuvwxyz1234", 200},   // 30 characters
        {"abcdefghijklmnopqrstuvwxyz12345", 400},  // 31
    };
    for (const Case& c : cases) {
        const Answer a =
            Get(std::string("/app/team/list?pageNo=0&limit=50&keyWord=") + c.keyword, ann);
        // Only the status is compared: an accepted keyword need not find a team, and "Rüle"
        // matches none.
        EXPECT_EQ(a.status, c.status) << c.keyword << ": " << a.Msg();
    }
    // Lower-case "rule" finds "Rule Keepers", so the search ignores case.
    EXPECT_EQ(Get("/app/team/list?pageNo=0&limit=50&keyWord=rule", ann).List().size(), 1u);
    // Bodies too: bytes that are not UTF-8, and an escape of half a surrogate pair.
    EXPECT_EQ(PostText("/app/user/update", "{\"name\":\"A\xC0\xAF\"}", ann.token).status, 400);
    // The doubled backslash sends the six ASCII characters of a JSON escape, so the body's bytes
    // are valid UTF-8 and only unescaping shows the lone surrogate. The request above fails on its
    // raw bytes instead.
    EXPECT_EQ(PostText("/app/user/update", "{\"name\":\"A\\ud800\"}", ann.token).status, 400);
}

}  // namespace
}  // namespace server::test
