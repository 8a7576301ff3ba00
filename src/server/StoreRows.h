#pragma once
// The backend's records as the store reads and writes them. Their JSON forms, with the field
// names and order the game reads, are in WireRecords.h.

#include <cstdint>
#include <string>

namespace server {

struct UserRow {
    int id = 0;
    std::string googleId;  // the account key: only ever sent back to its own player
    std::string name;
    std::string country;
    int level = 0;
    int isGoldenPass = 0;
    int teamId = 0;
    int isLeader = 0;
    std::string joinTeamTime;
    int helps = 0;
    std::string teamName;  // of teamId, empty without a team
    std::string teamImage;
    int64_t livesAskedAt = 0;  // Unix seconds of the last life request, 0 for none
};

// What a login checks: the account of a device id.
struct AccountRow {
    int id = 0;
    std::string secretDigest;  // empty for an account made before device secrets
    bool claimed = false;      // its secret came back, or it wrote something
};

struct TeamRow {
    int id = 0;
    std::string activity;
    int capacity = 0;  // members, counted
    std::string country;
    std::string image;
    int requiredLevel = 0;
    int score = 0;  // the members' levels added up
    std::string teamDescribe;
    std::string teamName;
    std::string teamType;  // "Open" or "Close"
};

// What every feed item shares; userName and isGoldenPass are the author's current ones.
struct ItemRow {
    int id = 0;
    int teamId = 0;
    int userId = 0;
    std::string time;
    std::string userName;
    int isGoldenPass = 0;
};

struct ChatRow : ItemRow {
    std::string descn;
};

struct LivesRow : ItemRow {
    int helpCount = 0;
};

struct OrderRow : ItemRow {
    std::string remark;
    int amount = 0;
    std::string orderType;
    std::string teamName;
    bool claimed = false;  // by the player who asks
};

struct HelpRow {
    int id = 0;
    int livesId = 0;
    int helpUserId = 0;
    std::string createTime;
    std::string userName;
};

}  // namespace server
