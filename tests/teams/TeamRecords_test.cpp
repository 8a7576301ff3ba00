/*
 * Checks how the team records become JSON request bodies and how the backend's answers become
 * records again, with no engine or backend running. Bodies are compared as exact text. Answers
 * pass through ReadAnswer for the envelope, ReadRecord for one object and ReadRows for a list, and
 * input that doesn't fit gives an empty result instead of a half-filled record. The last test
 * covers the order of feed items, which rests on their time texts.
 */
#include "teams/TeamRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace teams::test {
namespace {

using nlohmann::json;
using namespace MyTeam;

// The raw text is compared because nlohmann::json sorts its keys when it parses, which would hide
// a wrong order. Fields left unset are still written, as 0 or "".
TEST(TeamRecordsTest, BodiesCarryEveryFieldInOrderBaseFieldsFirst) {
    ChatInfo chat;
    chat.teamId = 12;
    chat.userId = 34;
    chat.userName = "Ann";
    chat.descn = "hi";
    EXPECT_EQ(BodyText(chat),
              R"({"id":0,"teamId":12,"userId":34,"time":"","userName":"Ann","isGoldenPass":0,)"
              R"("descn":"hi"})");

    OrderCreateData gift;
    gift.amount = 1;
    gift.orderType = "GIFT_BAG";
    gift.remark = "glory_pass";
    EXPECT_EQ(
        BodyText(gift),
        R"({"id":0,"amount":1,"orderType":"GIFT_BAG","remark":"glory_pass","createTime":""})");

    UpdateTeamInfo update;
    update.image = "logo";
    update.requiredLevel = 50;
    update.teamType = "Open";
    EXPECT_EQ(BodyText(update), R"({"activity":"","country":"","image":"logo","requiredLevel":50,)"
                                R"("teamDescribe":"","teamType":"Open"})");

    // For this long record the member count stands in for the full text: a field dropped or added
    // moves it off 17.
    PlayerInfo player;
    player.teamName = "T";
    const json j = json::parse(BodyText(player));
    EXPECT_EQ(j.size(), 17u);
    EXPECT_EQ(j.at("helps"), 0);
    EXPECT_EQ(j.at("teamImage"), "");
}

// How an answer's "data" reads into a record.
struct DataCase {
    const char* name;
    const char* data;
    // When false, ReadRecord must give nothing, and the expected values below are not compared.
    bool readable;
    int id;
    int capacity;
    std::string teamName;
};

TEST(TeamRecordsTest, AnswersReadMemberByMember) {
    // A missing member keeps its default, but one of the wrong kind refuses the whole record, even
    // beside a good teamName. 4294967296 is 2^32, which cut down to 32 bits would be 0 and pass
    // for an unset id.
    const DataCase cases[] = {
        {"every member", R"({"id":7,"capacity":12,"teamName":"Owls","score":40})", true, 7, 12,
         "Owls"},
        {"without capacity: no members", R"({"id":7,"teamName":"Owls"})", true, 7, 0, "Owls"},
        {"members the record lacks are ignored", R"({"id":3,"extra":[1,2],"teamnName":"x"})", true,
         3, 0, ""},
        {"empty object", R"({})", true, 0, 0, ""},
        {"a member of another kind", R"({"id":"7","teamName":"Owls"})", false, 0, 0, ""},
        {"a number too large for an int", R"({"id":4294967296})", false, 0, 0, ""},
        {"null: no such team", R"(null)", false, 0, 0, ""},
        {"a list is no record", R"([{"id":1}])", false, 0, 0, ""},
    };
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto team = ReadRecord<TeamData>(json::parse(c.data), "team");
        ASSERT_EQ(team.has_value(), c.readable);
        if (!team) continue;
        EXPECT_EQ(team->id, c.id);
        EXPECT_EQ(team->capacity, c.capacity);
        EXPECT_EQ(team->teamName, c.teamName);
    }
}

TEST(TeamRecordsTest, RowsComeFromAPageOrAnArrayAndOneBadRowRefusesThem) {
    auto page = ReadRows<ChatInfo>(
        json::parse(R"({"totalCount":2,"list":[{"id":1,"descn":"a"},{"id":2,"descn":"b"}]})"),
        "chat");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->size(), 2u);
    EXPECT_EQ((*page)[1].descn, "b");

    auto helps = ReadRows<HelpInfo>(json::parse(R"([{"id":5,"livesId":9,"isUse":false}])"), "h");
    ASSERT_TRUE(helps);
    EXPECT_EQ(helps->front().livesId, 9);

    // The first row is good, yet the text id in the second leaves no rows at all, not a list of
    // one.
    EXPECT_FALSE(ReadRows<ChatInfo>(json::parse(R"({"list":[{"id":1},{"id":"x"}]})"), "chat"));
    // A page without its "list" is refused too, so it can't be mistaken for an empty list.
    EXPECT_FALSE(ReadRows<ChatInfo>(json::parse(R"({"totalCount":0})"), "chat"));
    EXPECT_FALSE(ReadRows<ChatInfo>(json::parse("null"), "chat"));
}

TEST(TeamRecordsTest, TheEnvelopeReadsOrIsRefused) {
    auto a = ReadAnswer(R"({"msg":"success","code":200,"data":{"id":3}})", "x");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->msg, "success");
    EXPECT_EQ(a->code, 200);
    EXPECT_EQ(a->data.at("id"), 3);
    // Bare error is not JSON at all, while [1] parses but is no object. Both are refused.
    EXPECT_FALSE(ReadAnswer("error", "x"));
    EXPECT_FALSE(ReadAnswer("[1]", "x"));
    // The envelope is read whatever its code says: 500 with null data and no "msg" still gives an
    // answer, so callers look at the code themselves.
    EXPECT_TRUE(ReadAnswer(R"({"code":500,"data":null})", "x")->data.is_null());
}

TEST(TeamRecordsTest, FeedItemsOrderByTheirTimeTextsCharacterByCharacter) {
    auto item = [](const char* time) {
        ItemInfo i;
        i.time = time;
        return i;
    };
    // With leading zeros the character order equals the time order: "09" sorts before "10" at the
    // first digit of the hour.
    EXPECT_LT(item("2026-03-02 09:59:59").CompareTo(item("2026-03-02 10:00:00")), 0);
    EXPECT_EQ(item("2026-03-02 10:00:00").CompareTo(item("2026-03-02 10:00:00")), 0);
    // Texts, not times: an hour without its leading zero sorts by its characters.
    EXPECT_GT(item("2026-03-02 9:00:00").CompareTo(item("2026-03-02 10:00:00")), 0);

    // std::sort goes through the record's operator<, so this ties that operator to the same
    // earliest-first order as CompareTo.
    std::vector<ItemInfo> feed{item("b"), item("c"), item("a")};
    std::sort(feed.begin(), feed.end());
    EXPECT_EQ(feed.front().time, "a");
}

}  // namespace
}  // namespace teams::test
