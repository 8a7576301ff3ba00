/*
 * Collects three list answers, sorts their items by server time and merges what is new into maps
 * keyed by id. Each Take call parses one answer into pollItems_, and its caller sets that list's
 * flag; Merge works once all three flags are set, then clears them and the items for the next
 * cycle. Own chats and requests go into the same maps, so a later poll finds them known. Chats and
 * life requests missing from a cycle are dropped, while known gifts stay.
 */
#include "teams/TeamFeed.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "core/GameLog.h"
#include "teams/UserConfigStore.h"

namespace teams {

namespace {

// Found by the remark's exact text. The label spells out the amount in the same row (3600 s is
// "1h"), so the two must change together.
constexpr std::array<GiftLook, 4> kGifts{{
    {"glory_pass", "team/chat/GloryPassOrderItem", 50, 0, "+50"},
    {"super_pack", "team/chat/pack_order_item1", 0, 3600, "1h"},
    {"glory_pack", "team/chat/pack_order_item2", 0, 1800, "30m"},
    {"star_pack", "team/chat/pack_order_item3", 0, 900, "15m"},
}};

bool Digits(const std::string& s, size_t from, size_t n) {
    for (size_t i = from; i < from + n; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

int Number(const std::string& s, size_t from, size_t n) {
    return std::stoi(s.substr(from, n));
}

}  // namespace

std::optional<int64_t> ParseFeedTime(const std::string& t) {
    // yyyy-MM-dd HH:mm:ss
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' ||
        t[16] != ':')
        return std::nullopt;
    // Digits are checked before Number runs, since std::stoi accepts a sign or leading blanks and
    // throws when it finds no number.
    if (!Digits(t, 0, 4) || !Digits(t, 5, 2) || !Digits(t, 8, 2) || !Digits(t, 11, 2) ||
        !Digits(t, 14, 2) || !Digits(t, 17, 2))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day day{year{Number(t, 0, 4)}, month{unsigned(Number(t, 5, 2))},
                             std::chrono::day{unsigned(Number(t, 8, 2))}};
    const int h = Number(t, 11, 2), m = Number(t, 14, 2), s = Number(t, 17, 2);
    // ok() turns down days the calendar lacks, such as 30 February.
    if (!day.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    // Whole days since 1970 times 86400 plus the time of day, with no time zone applied:
    // "1970-01-02 00:01:05" gives 86400 + 65 = 86465.
    return sys_days{day}.time_since_epoch().count() * 86400LL + h * 3600 + m * 60 + s;
}

template <class R>
bool TeamFeed::Take(const std::string& text, FeedKind kind, const char* what) {
    // Both reads can fail before any item is added, so a false result leaves pollItems_ as it was.
    auto answer = ReadAnswer(text, what);
    if (!answer) return false;
    auto rows = ReadRows<R>(answer->data, what);
    if (!rows) return false;
    for (R& row : *rows) {
        // A gift's time is its createTime, copied over so that the shared code below and
        // GiftAfterJoin read one field.
        if constexpr (std::is_same_v<R, MyTeam::OrderInfo>) row.time = row.createTime;
        auto at = ParseFeedTime(row.time);
        if (!at) {
            core::GameLog::Warning(std::string(what) + ": item " + std::to_string(row.id) +
                                   " has no readable time (\"" + row.time + "\"): left out");
            continue;
        }
        pollItems_.push_back({kind, *at, Record{std::move(row)}});
    }
    return true;
}

bool TeamFeed::TakeChatList(const std::string& answer) {
    if (!Take<MyTeam::ChatInfo>(answer, FeedKind::Chat, "team chat list")) return false;
    return chatsIn_ = true;
}

bool TeamFeed::TakeLivesList(const std::string& answer) {
    if (!Take<MyTeam::LivesInfo>(answer, FeedKind::Lives, "team lives list")) return false;
    return livesIn_ = true;
}

bool TeamFeed::TakeOrderList(const std::string& answer) {
    if (!Take<MyTeam::OrderInfo>(answer, FeedKind::Order, "team gift list")) return false;
    return ordersIn_ = true;
}

bool TeamFeed::GiftAfterJoin(const MyTeam::OrderInfo& order, const UserConfig& profile) {
    const std::string& joined = profile.userInfo.joinTeamTime;
    if (joined.empty()) return false;
    auto join = ParseFeedTime(joined);
    auto at = ParseFeedTime(order.time);
    if (!join || !at) return false;
    // Strictly later: a gift made in the same second as the join does not count.
    return *join < *at;
}

bool TeamFeed::InLatestPoll(FeedKind kind, int id) const {
    return std::any_of(pollItems_.begin(), pollItems_.end(), [&](const PollItem& p) {
        if (p.kind != kind) return false;
        return std::visit([&](const auto& r) { return r.id == id; }, p.record);
    });
}

std::optional<FeedChange> TeamFeed::Merge(const UserConfig& profile) {
    // Returning here leaves flags and items alone, so lists already in wait for the missing ones.
    if (!CycleComplete() || removed) return std::nullopt;
    chatsIn_ = livesIn_ = ordersIn_ = false;
    // The stable sort keeps items of the same second in the order they arrived.
    std::stable_sort(pollItems_.begin(), pollItems_.end(),
                     [](const PollItem& a, const PollItem& b) { return a.at < b.at; });

    FeedChange change;
    const int me = profile.userInfo.id;
    for (const PollItem& item : pollItems_) {
        // In these cases continue goes to the next item and skips broughtNew, while break reaches
        // it, so a poll of known records does not scroll the feed.
        switch (item.kind) {
        case FeedKind::Order: {
            const auto& order = std::get<MyTeam::OrderInfo>(item.record);
            if (orderById.contains(order.id)) continue;
            // A gift turned down here is not stored, so later polls test it again.
            if (!GiftAfterJoin(order, profile)) continue;
            orderById[order.id] = order;
            const bool line = GiftOf(order.remark) != nullptr;
            orderHasLine[order.id] = line;
            if (line) change.added.push_back({FeedKind::Order, order.id});
            break;
        }
        case FeedKind::Lives: {
            const auto& lives = std::get<MyTeam::LivesInfo>(item.record);
            if (livesById.contains(lives.id)) {
                // The first record stays; its line shows the new help count.
                if (livesHasLine[lives.id]) change.refreshedLives.push_back(lives.id);
                latestLives[lives.id] = lives;
                continue;
            }
            livesById[lives.id] = lives;
            latestLives[lives.id] = lives;
            // A team-mate's request first seen with 5 helps is stored without a line; the player's
            // own gets one at any count.
            const bool line = lives.userId == me || lives.helpCount < kHelpsPerRequest;
            livesHasLine[lives.id] = line;
            if (line) change.added.push_back({FeedKind::Lives, lives.id});
            break;
        }
        case FeedKind::Chat: {
            const auto& chat = std::get<MyTeam::ChatInfo>(item.record);
            if (chatById.contains(chat.id)) continue;
            chatById[chat.id] = chat;
            change.added.push_back({FeedKind::Chat, chat.id});
            break;
        }
        }
        change.broughtNew = true;
    }

    for (auto it = chatById.begin(); it != chatById.end();) {
        if (InLatestPoll(FeedKind::Chat, it->first)) {
            ++it;
            continue;
        }
        core::GameLog::Log("team feed: chat " + std::to_string(it->first) + " is gone");
        change.goneChats.push_back(it->first);
        it = chatById.erase(it);
    }
    for (auto it = livesById.begin(); it != livesById.end();) {
        if (InLatestPoll(FeedKind::Lives, it->first)) {
            ++it;
            continue;
        }
        core::GameLog::Log("team feed: life request " + std::to_string(it->first) + " is gone");
        if (livesHasLine[it->first]) change.goneLives.push_back(it->first);
        // Both side maps go first, because erasing from livesById destroys the key that it->first
        // reads.
        livesHasLine.erase(it->first);
        latestLives.erase(it->first);
        it = livesById.erase(it);
    }
    pollItems_.clear();
    // Counted after the removals, so requests that are gone no longer add to the badge.
    change.unread = UnreadCount(profile);
    return change;
}

bool TeamFeed::AddOwnChat(const MyTeam::ChatInfo& chat) {
    if (chatById.contains(chat.id)) return false;
    chatById[chat.id] = chat;
    return true;
}

bool TeamFeed::AddOwnLives(const MyTeam::LivesInfo& lives) {
    if (livesById.contains(lives.id)) return false;
    livesById[lives.id] = lives;
    latestLives[lives.id] = lives;
    // The player's own request has a line whatever its help count, as in Merge; with this entry
    // the next poll that lists it refreshes that line.
    livesHasLine[lives.id] = true;
    return true;
}

int TeamFeed::UnreadCount(const UserConfig& profile) const {
    const int me = profile.userInfo.id;
    auto holds = [](const std::optional<std::vector<int>>& list, int id) {
        return list && std::find(list->begin(), list->end(), id) != list->end();
    };
    int n = 0;
    for (const auto& [id, lives] : livesById)
        n += lives.userId != me && !holds(profile.helpList, id) &&
             lives.helpCount < kHelpsPerRequest;
    // A gift of no known kind has no line, so nothing the player could claim: it never counts.
    for (const auto& [id, order] : orderById)
        n += orderHasLine.count(id) && orderHasLine.at(id) && !holds(profile.orderList, id) && order.claimed == 0 && GiftAfterJoin(order, profile);
    return n;
}

// The pointer leads into a constant table and stays valid; null means no known kind, and Merge
// then makes no line.
const GiftLook* GiftOf(const std::string& remark) {
    for (const GiftLook& g : kGifts)
        if (remark == g.remark) return &g;
    return nullptr;
}

}  // namespace teams
