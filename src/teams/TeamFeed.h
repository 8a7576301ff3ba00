#pragma once
// The team feed's model: what one poll cycle brought (the chat, life-request and gift lists,
// in any order), merged into what the feed already knows in the order of the server's times,
// and the number of items that wait for the player (the unread badge). The view makes and
// removes lines from what a merge reports; it never rebuilds the feed.
//
// Times are read as times ("yyyy-MM-dd HH:mm:ss"): an item whose time is not one is left out
// of the cycle with a log line, so it can neither jump the order nor hide the others.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "teams/TeamRecords.h"
#include "teams/UserConfig.h"

namespace teams {

enum class FeedKind { Chat = 1, Lives = 2, Order = 3 };

// Seconds since 1970 of a server time text; empty when the text is not such a time.
std::optional<int64_t> ParseFeedTime(const std::string& text);

struct FeedLine {
    FeedKind kind;
    int id = 0;
    bool operator==(const FeedLine&) const = default;
};

// What one merge changed, for the view.
struct FeedChange {
    std::vector<FeedLine> added;       // lines to make, in feed order
    std::vector<int> refreshedLives;   // known requests whose new record refills their line
    std::vector<int> goneChats, goneLives;
    bool broughtNew = false;           // scroll to the bottom
    int unread = 0;
};

class TeamFeed {
public:
    static constexpr int kHelpsPerRequest = 5;

    // The three list answers of a cycle; false, logged, when the answer cannot be read (the
    // cycle then waits for the next one of that list).
    bool TakeChatList(const std::string& answer);
    bool TakeLivesList(const std::string& answer);
    bool TakeOrderList(const std::string& answer);
    bool CycleComplete() const { return chatsIn_ && livesIn_ && ordersIn_; }

    // Once the three lists of a cycle are in (and the player is still in the team): the merge.
    std::optional<FeedChange> Merge(const UserConfig& profile);

    // The player's own chat or request, from its send's answer: true when the feed did not
    // know it yet (make its line); a copy the poll brought first makes none.
    bool AddOwnChat(const MyTeam::ChatInfo& chat);
    bool AddOwnLives(const MyTeam::LivesInfo& lives);

    int UnreadCount(const UserConfig& profile) const;

    bool removed = false;  // the player left the team: no merge after this
    std::map<int, MyTeam::ChatInfo> chatById;
    std::map<int, MyTeam::LivesInfo> livesById;  // as first seen
    std::map<int, MyTeam::LivesInfo> latestLives; // as the last poll listed it
    std::map<int, MyTeam::OrderInfo> orderById;
    // Whether a known life request has a line (a team-mate's request first seen with 5 helps
    // has none), and which gifts have one.
    std::map<int, bool> livesHasLine, orderHasLine;

private:
    using Record = std::variant<MyTeam::ChatInfo, MyTeam::LivesInfo, MyTeam::OrderInfo>;
    struct PollItem {
        FeedKind kind;
        int64_t at = 0;
        Record record;
    };
    template <class R>
    bool Take(const std::string& answer, FeedKind kind, const char* what);
    bool InLatestPoll(FeedKind kind, int id) const;
    static bool GiftAfterJoin(const MyTeam::OrderInfo& order, const UserConfig& profile);

    std::vector<PollItem> pollItems_;
    bool chatsIn_ = false, livesIn_ = false, ordersIn_ = false;
};

// A shared purchase gift by its remark: its feed line and what claiming it gives.
struct GiftLook {
    const char* remark;
    const char* line;       // the feed line's template
    int coins;              // 0 or the coins
    int unlimitedSeconds;   // 0 or the unlimited lives
    const char* label;      // the flying label
};
const GiftLook* GiftOf(const std::string& remark);

}  // namespace teams
