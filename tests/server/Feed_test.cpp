/*
 * Plays the feed of one team against a running server: chat, requests for lives with the helps
 * given to them, and shared gifts. FeedTest logs in four players and builds the team before each
 * test, and its list helpers ask for that team whoever the caller is. What one player posts is
 * mostly read back through another, to show what team mates see. Time stands still until a test
 * adds to now, and the expected times count from the fixture's start.
 */
#include <string>
#include <vector>

#include "BackendTest.h"

namespace server::test {
namespace {

// A team of a leader and two members, and a player outside it.
struct FeedTest : BackendTest {
    // Each holds the token from its login in SetUp. Logging the same device in again replaces that
    // token on the server, and the copy here stops working once the overlap has passed.
    Player leader, ann, bob, outsider;
    int team = 0;

    // The base SetUp has to run first, as it starts the server and the client that Login uses, and
    // team must be set before the two joins read it. The outsider gets a team of their own, so a
    // 403 for them comes from not being in this team rather than from having none.
    void SetUp() override {
        BackendTest::SetUp();
        leader = Login("leader");
        ann = Login("ann");
        bob = Login("bob");
        outsider = Login("outsider");
        team = CreateTeam(leader, "Feeders");
        ASSERT_EQ(Join(ann, team).Msg(), "success");
        ASSERT_EQ(Join(bob, team).Msg(), "success");
        CreateTeam(outsider, "Elsewhere");
    }

    std::string Team() const { return std::to_string(team); }
    // The path carries the fixture's team and not the player's, which lets an outsider or a kicked
    // member ask for a feed that is not theirs.
    Answer Chats(const Player& p) {
        return Get("/app/chat/list/team/" + Team() + "?pageNo=1&limit=30", p);
    }
    Answer LivesList(const Player& p) {
        return Get("/app/lives/list?pageNo=1&limit=30&teamId=" + Team(), p);
    }
    Answer Gifts(const Player& p) {
        return Get("/app/order/list/teams/" + Team() + "?pageNo=1&limit=30", p);
    }
    // Uses EXPECT because ASSERT returns without a value and so needs a void function. A refused
    // request is reported and gives 0.
    int AskLives(const Player& p) {
        const Answer a = Post("/app/lives/save", LivesBody(team, p.id), p);
        EXPECT_EQ(a.status, 200) << a.body.dump();
        return a.status == 200 ? a.Data().value("id", 0) : 0;
    }
    // nullptr becomes a null json, which Post sends as an empty body. A help turned down by the
    // rules of helping still has status 200 and carries 500 in its code, so tests look at Code; a
    // player outside the team gets status 403.
    Answer Help(const Player& p, int livesId) {
        return Post("/app/lives/" + std::to_string(livesId) + "/help", nullptr, p);
    }
};

TEST_F(FeedTest, OnlyMembersReadAndWriteTheFeedAndOnlyAsThemselves) {
    // There has to be a real request first, so that the refusals below are about who asks and not
    // about a missing id.
    const int lives = AskLives(ann);
    for (const Answer& a : {Chats(outsider), LivesList(outsider), Gifts(outsider),
                            Get("/app/lives/" + std::to_string(lives) + "/helps", outsider)})
        EXPECT_EQ(a.status, 403);
    EXPECT_EQ(Post("/app/chat/save", ChatBody(team, outsider.id, "hi"), outsider).status, 403);
    EXPECT_EQ(Post("/app/lives/save", LivesBody(team, outsider.id), outsider).status, 403);
    EXPECT_EQ(Help(outsider, lives).status, 403);
    // A member writing as someone else.
    EXPECT_EQ(Post("/app/chat/save", ChatBody(team, bob.id, "I am Bob"), ann).status, 403);
    EXPECT_EQ(Post("/app/lives/save", LivesBody(team, bob.id), ann).status, 403);
    // Another player's request is not theirs to delete or to read the helps of.
    EXPECT_EQ(Post("/app/lives/delete/" + std::to_string(lives), nullptr, bob).status, 403);
    EXPECT_EQ(Get("/app/lives/" + std::to_string(lives) + "/helps", bob).status, 403);
    // The refused posts left nothing behind: no chat row, and a single life request, Ann's, which
    // also outlived Bob's attempt to delete it.
    EXPECT_EQ(Chats(ann).List().size(), 0u);
    EXPECT_EQ(LivesList(bob).List().size(), 1u);
}

TEST_F(FeedTest, ChatTextIsStoredAndListedAsSent) {
    // Quotes would break an SQL statement pieced together from texts, and % and _ are wildcards in
    // LIKE. The last two check a line break, accents and a character of four UTF-8 bytes.
    const std::vector<std::string> texts = {
        "Robert'); DROP TABLE chats;--",
        "\" OR \"1\"=\"1",
        "100% _done_ \\ ok",
        "two\nlines",
        "Grüße, 你好 🍭",
    };
    for (const std::string& text : texts) {
        const Answer saved = Post("/app/chat/save", ChatBody(team, ann.id, text), ann);
        ASSERT_EQ(saved.status, 200) << text;
        EXPECT_GT(saved.Data()["id"].get<int>(), 0);
        EXPECT_EQ(saved.Data()["descn"], text);
        // Gives each message its own second, so the order by time is the order of texts and
        // rows[i] can be held against texts[i].
        now += 1;
    }
    const json rows = Chats(bob).List();
    ASSERT_EQ(rows.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(rows[i]["descn"], texts[i]);
        EXPECT_EQ(rows[i]["userId"], ann.id);
        // ChatBody sends the userName "x", so the listed name comes from the player's record and
        // not from the body.
        EXPECT_EQ(rows[i]["userName"], "User001");
    }
    for (const char* blank : {"", "   ", "\n"})
        EXPECT_EQ(Post("/app/chat/save", ChatBody(team, ann.id, blank), ann).status, 400);
    EXPECT_EQ(Post("/app/chat/save", ChatBody(team, ann.id, std::string(501, 'a')), ann).status,
              400);
}

TEST_F(FeedTest, ListsHoldTheNewestThirtyOldestFirst) {
    std::vector<int> ids;
    for (int i = 0; i < 35; ++i) {
        // Two messages a second: equal times keep the order they were sent in.
        if (i % 2 == 0) now += 1;
        ids.push_back(Post("/app/chat/save", ChatBody(team, ann.id, "m" + std::to_string(i)), ann)
                          .Data()["id"]);
    }
    const Answer a = Chats(bob);
    // Counts what is stored, not the rows on this page.
    EXPECT_EQ(a.Data()["totalCount"], 35);
    const json& rows = a.List();
    ASSERT_EQ(rows.size(), 30u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The five oldest drop out, so rows[0] is message 5 and rows[29] is message 34. Messages 4
        // and 5 share a second, so the cut runs between two equal times and comes out right only
        // if ties keep the sending order too.
        EXPECT_EQ(rows[i]["id"], ids[i + 5]);
        if (i > 0) {
            // The times are texts of fixed width from year down to second, so comparing the
            // strings compares the times. Equal is allowed because messages come in pairs.
            EXPECT_LE(rows[i - 1]["time"].get<std::string>(), rows[i]["time"]);
        }
    }
    // The clock moves at i = 0, 2, ... 34, which is 18 steps from 10:00:00.
    EXPECT_EQ(rows.back()["time"], "2026-03-02 10:00:18");
}

// What one poll cycle of a member's feed brings: their record, the three lists, in step with
// what the others do between two polls.
TEST_F(FeedTest, APollSeesWhatTeamMatesDidSinceTheLastOne) {
    // Bob joined at 10:00:00. Without this step the gift would carry the same second, and the
    // strict comparison with joinTeamTime below would fail.
    now += 10;
    ASSERT_EQ(Post("/app/chat/save", ChatBody(team, ann.id, "hello"), ann).status, 200);
    const int lives = AskLives(ann);
    // GiftBody names neither buyer nor team. The server works out both from the token, as the
    // checks of userId and teamnName confirm.
    const Answer gift = Post("/app/order/save", GiftBody("super_pack"), leader);
    ASSERT_EQ(gift.status, 200);

    // Bob's poll.
    const json me = Get("/app/user/info/me", bob).Data();
    EXPECT_EQ(me["teamId"], team);
    // List returns a reference into a temporary Answer, so the rows are copied out; a reference
    // would dangle after this statement.
    const json chats = Chats(bob).List();
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0]["descn"], "hello");
    const json asks = LivesList(bob).List();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]["id"], lives);
    EXPECT_EQ(asks[0]["userId"], ann.id);
    EXPECT_EQ(asks[0]["helpCount"], 0);
    const json gifts = Gifts(bob).List();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["remark"], "super_pack");
    EXPECT_EQ(gifts[0]["userId"], leader.id);
    EXPECT_EQ(gifts[0]["type"], "GIFT_BAG");
    EXPECT_EQ(gifts[0]["teamnName"], "Feeders");
    EXPECT_EQ(gifts[0]["createTime"], gifts[0]["time"]);
    // Bought after Bob joined: his feed shows it.
    EXPECT_LT(me["joinTeamTime"].get<std::string>(), gifts[0]["createTime"].get<std::string>());

    // Between two polls: Bob helps, Ann deletes her request, the leader kicks Bob.
    ASSERT_EQ(Help(bob, lives).Code(), 200);
    EXPECT_EQ(LivesList(ann).List()[0]["helpCount"], 1);
    ASSERT_EQ(Post("/app/lives/delete/" + std::to_string(lives), nullptr, ann).status, 200);
    EXPECT_EQ(LivesList(ann).List().size(), 0u);
    ASSERT_EQ(Post("/app/team/kick_out", {{"kickOutUserId", bob.id}}, leader).status, 200);
    // The kick ends the membership but not the login: Bob's token still reads his own record,
    // while the chat now answers 403.
    EXPECT_EQ(Get("/app/user/info/me", bob).Data()["teamId"], 0);
    EXPECT_EQ(Chats(bob).status, 403);
    // Helps count for the team they were given in.
    EXPECT_EQ(Get("/app/user/info/me", bob).Data()["helps"], 0);
}

TEST_F(FeedTest, ALifeRequestTakesFiveHelpsEachOnceFromSomeoneElse) {
    // With the four newcomers there are six helpers: indices 0 to 4 use up the five helps, and
    // helpers[5] is kept for the sixth.
    std::vector<Player> helpers = {leader, bob};
    for (int i = 0; i < 4; ++i) {
        helpers.push_back(Login("helper-" + std::to_string(i)));
        ASSERT_EQ(Join(helpers.back(), team).Msg(), "success");
    }
    const int lives = AskLives(ann);
    const std::string helpsPath = "/app/lives/" + std::to_string(lives) + "/helps";

    EXPECT_EQ(Help(ann, lives).Code(), 500) << "one's own request";
    for (int i = 0; i < 5; ++i) {
        // Gives each help its own time; the list read later is expected in the order of giving,
        // helps[i] from helpers[i].
        now += 5;
        const Answer a = Help(helpers[i], lives);
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.Code(), 200) << "helper " << i;
        EXPECT_EQ(Get("/app/user/info/me", helpers[i]).Data()["helps"], 1);
        EXPECT_EQ(LivesList(ann).List()[0]["helpCount"], i + 1);
        EXPECT_EQ(Get(helpsPath, ann).Data().size(), static_cast<size_t>(i + 1));
    }
    const Answer again = Help(bob, lives);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.Code(), 500) << "a second help by one player";
    // This helper is a member, is not the asker and has not helped yet, so the full count is what
    // refuses them.
    EXPECT_EQ(Help(helpers[5], lives).Code(), 500) << "a sixth help";
    // The counter post that follows an accepted help leaves the count to the server.
    EXPECT_EQ(Post("/app/user/update/helps", {{"helps", 1}}, bob).status, 200);
    // Still 1, from the accepted help. Had the post been added on top, this would be 2.
    EXPECT_EQ(Get("/app/user/info/me", bob).Data()["helps"], 1);

    const json helps = Get(helpsPath, ann).Data();
    ASSERT_EQ(helps.size(), 5u);
    for (size_t i = 0; i < helps.size(); ++i) {
        EXPECT_EQ(helps[i]["livesId"], lives);
        EXPECT_EQ(helps[i]["helpUserId"], helpers[i].id);
        EXPECT_EQ(helps[i]["isUse"], false);
    }
    EXPECT_EQ(LivesList(ann).List()[0]["helpCount"], 5);

    // With five helps the asker deletes the request; it is gone for everyone.
    ASSERT_EQ(Post("/app/lives/delete/" + std::to_string(lives), nullptr, ann).status, 200);
    EXPECT_EQ(LivesList(bob).List().size(), 0u);
    // Helping a deleted request is refused through the code, while deleting it a second time gives
    // status 404.
    EXPECT_EQ(Help(helpers[5], lives).Code(), 500);
    EXPECT_EQ(Post("/app/lives/delete/" + std::to_string(lives), nullptr, ann).status, 404);
    // Ids are never handed out twice: the game remembers the requests it has helped.
    now += 4 * 3600;
    // The earlier request is deleted by now, so numbering by the largest stored id plus one would
    // hand out its id again.
    EXPECT_GT(AskLives(ann), lives);
}

TEST_F(FeedTest, SharedGiftsAreCheckedAndGoToTheBuyersTeam) {
    for (const char* remark : {"glory_pass", "super_pack", "glory_pack", "star_pack"})
        EXPECT_EQ(Post("/app/order/save", GiftBody(remark), ann).status, 200) << remark;
    // Each bad body differs from an accepted one in a single field: remark, orderType or amount.
    json wrongType = GiftBody("star_pack");
    wrongType["orderType"] = "COINS";
    json noAmount = GiftBody("star_pack");
    noAmount["amount"] = 0;
    for (const json& bad : {GiftBody("free_coins"), GiftBody(""), wrongType, noAmount})
        EXPECT_EQ(Post("/app/order/save", bad, ann).status, 400) << bad.dump();
    // The body is a good one, so the 403 comes from the player having no team for the gift to go
    // to.
    EXPECT_EQ(Post("/app/order/save", GiftBody("star_pack"), Login("loner")).status, 403);
    // Ann's four accepted gifts and nothing from the refused posts.
    EXPECT_EQ(Gifts(bob).List().size(), 4u);
}

}  // namespace
}  // namespace server::test
