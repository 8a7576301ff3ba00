#include "teams/TeamFeed.h"

#include <nlohmann/json.hpp>

#include "TeamsTest.h"

namespace teams::test {
namespace {

using nlohmann::json;

std::string Page(const json& rows) {
    return json{{"msg", "success"}, {"code", 200}, {"data", {{"list", rows}}}}.dump();
}
json Chat(int id, int user, const std::string& time, const std::string& text = "hi") {
    return {{"id", id}, {"teamId", 1}, {"userId", user}, {"time", time}, {"descn", text}};
}
json Lives(int id, int user, const std::string& time, int helps) {
    return {{"id", id}, {"teamId", 1}, {"userId", user}, {"time", time}, {"helpCount", helps}};
}
json Gift(int id, int user, const std::string& created, const std::string& remark) {
    return {{"id", id}, {"teamId", 1}, {"userId", user}, {"createTime", created},
            {"remark", remark}, {"amount", 1}};
}

struct FeedTest : TeamsTest {
    UserConfig profile;
    TeamFeed feed;
    FeedTest() {
        profile.userInfo.id = 7;
        profile.userInfo.teamId = 1;
        profile.userInfo.joinTeamTime = "2026-03-10 08:00:00";
    }
    std::optional<FeedChange> Cycle(const json& chats, const json& lives, const json& gifts) {
        EXPECT_TRUE(feed.TakeOrderList(Page(gifts)));
        EXPECT_FALSE(feed.Merge(profile)) << "no merge before the three lists are in";
        EXPECT_TRUE(feed.TakeChatList(Page(chats)));
        EXPECT_FALSE(feed.Merge(profile));
        EXPECT_TRUE(feed.TakeLivesList(Page(lives)));
        return feed.Merge(profile);
    }
};

TEST_F(FeedTest, ChatsRequestsAndGiftsMergeInTimeOrderOnceAllThreeListsAreIn) {
    auto change = Cycle(
        json::array({Chat(1, 8, "2026-03-10 09:00:05"), Chat(2, 7, "2026-03-10 11:00:00")}),
        json::array({Lives(10, 8, "2026-03-10 10:30:00", 1), Lives(11, 7, "2026-03-10 09:00:05", 0),
                     Lives(12, 9, "2026-03-10 09:10:00", 5)}),
        json::array({Gift(20, 9, "2026-03-10 09:30:00", "super_pack"),
                     Gift(21, 9, "2026-03-10 07:59:59", "glory_pass"),
                     Gift(22, 9, "2026-03-10 10:00:00", "unknown")}));
    ASSERT_TRUE(change);
    // Equal times keep the order in which the lists were collected (gifts, chats, lives).
    // Gift 21 came before the player joined; request 12 already has its 5 helps; gift 22 is
    // of no known kind: none of them gets a line.
    const std::vector<FeedLine> expected{{FeedKind::Chat, 1},
                                         {FeedKind::Lives, 11},
                                         {FeedKind::Order, 20},
                                         {FeedKind::Lives, 10},
                                         {FeedKind::Chat, 2}};
    EXPECT_EQ(change->added, expected);
    EXPECT_TRUE(change->broughtNew);
    // Waiting for the player: request 10 (a team-mate's, 1 help) and gift 20; the own request,
    // the full one, the gift before joining and the chats do not count.
    EXPECT_EQ(change->unread, 2);
    EXPECT_FALSE(feed.orderById.contains(21));

    // The next cycle: nothing new, request 10 has a help more, chat 1 dropped out of the list.
    profile.helpList = std::vector<int>{10};
    change = Cycle(json::array({Chat(2, 7, "2026-03-10 11:00:00")}),
                   json::array({Lives(10, 8, "2026-03-10 10:30:00", 2),
                                Lives(11, 7, "2026-03-10 09:00:05", 0)}),
                   json::array({Gift(20, 9, "2026-03-10 09:30:00", "super_pack")}));
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->added.empty());
    EXPECT_FALSE(change->broughtNew);
    EXPECT_EQ(change->refreshedLives, (std::vector<int>{11, 10})) << "in time order";
    EXPECT_EQ(feed.latestLives[10].helpCount, 2);
    EXPECT_EQ(change->goneChats, std::vector<int>{1});
    EXPECT_EQ(change->goneLives, std::vector<int>{}) << "request 12 had no line to remove";
    EXPECT_FALSE(feed.livesById.contains(12));
    EXPECT_EQ(change->unread, 1) << "helped: only the gift waits";
    profile.orderList = std::vector<int>{20};
    EXPECT_EQ(feed.UnreadCount(profile), 0);
}

TEST_F(FeedTest, TimesAreReadAsTimesAndAMalformedOneIsLeftOutWithALogLine) {
    EXPECT_EQ(ParseFeedTime("1970-01-02 00:00:01"), 86401);
    for (const char* bad : {"", "2026-3-10 9:00:00", "2026-03-10T09:00:00", "2026-02-30 10:00:00",
                            "2026-03-10 24:00:00", "yesterday at noon!!"})
        EXPECT_FALSE(ParseFeedTime(bad)) << bad;

    // "2026-03-10 9:00:00" would sort after "...10:00:00" character by character; it is not
    // a time, so it goes, and the others keep their order.
    auto change = Cycle(json::array({Chat(1, 8, "2026-03-10 10:00:00"),
                                     Chat(2, 8, "2026-03-10 9:00:00"),
                                     Chat(3, 8, "2026-03-10 09:30:00")}),
                        json::array(), json::array());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->added, (std::vector<FeedLine>{{FeedKind::Chat, 3}, {FeedKind::Chat, 1}}));
    EXPECT_EQ(Count("item 2 has no readable time"), 1);
}

TEST_F(FeedTest, AGiftShowsOnlyAfterTheJoinAndAnOwnSendMeetsItsPolledCopyOnce) {
    profile.userInfo.joinTeamTime.clear();
    auto change = Cycle(json::array(), json::array(),
                        json::array({Gift(20, 9, "2026-03-10 09:30:00", "star_pack")}));
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->added.empty()) << "without a join time no gift shows";
    EXPECT_EQ(change->unread, 0);

    MyTeam::ChatInfo mine;
    mine.id = 5;
    mine.userId = 7;
    EXPECT_TRUE(feed.AddOwnChat(mine));
    change = Cycle(json::array({Chat(5, 7, "2026-03-10 12:00:00")}), json::array(), json::array());
    EXPECT_TRUE(change->added.empty()) << "the sent chat already has its line";
    EXPECT_FALSE(feed.AddOwnChat(mine));
    // A poll that brought the request first: its send's answer makes no second line.
    change = Cycle(json::array(), json::array({Lives(30, 7, "2026-03-10 12:00:01", 0)}),
                   json::array());
    EXPECT_EQ(change->added, (std::vector<FeedLine>{{FeedKind::Lives, 30}}));
    MyTeam::LivesInfo asked;
    asked.id = 30;
    EXPECT_FALSE(feed.AddOwnLives(asked));
    EXPECT_EQ(change->goneChats, std::vector<int>{5}) << "out of the chat list: its line goes";
}

TEST_F(FeedTest, NoMergeOnceThePlayerIsOutOfTheTeamAndAFailedListOnlyDelaysIt) {
    EXPECT_FALSE(feed.TakeChatList("error"));
    EXPECT_TRUE(feed.TakeLivesList(Page(json::array({Lives(1, 8, "2026-03-10 10:00:00", 0)}))));
    EXPECT_TRUE(feed.TakeOrderList(Page(json::array())));
    EXPECT_FALSE(feed.Merge(profile)) << "the chat list failed: the cycle waits";
    EXPECT_TRUE(feed.TakeChatList(Page(json::array())));
    // The next cycle's lists come in again; the request collected twice gets one line.
    EXPECT_TRUE(feed.TakeLivesList(Page(json::array({Lives(1, 8, "2026-03-10 10:00:00", 0)}))));
    auto change = feed.Merge(profile);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->added, (std::vector<FeedLine>{{FeedKind::Lives, 1}}));

    feed.removed = true;
    feed.TakeChatList(Page(json::array()));
    feed.TakeLivesList(Page(json::array()));
    feed.TakeOrderList(Page(json::array()));
    EXPECT_FALSE(feed.Merge(profile));
}

}  // namespace
}  // namespace teams::test
