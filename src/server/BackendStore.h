#pragma once
// The backend's SQLite storage: players with their device secrets and login tokens, teams
// with their member counts and scores, and the team feed (chats, life requests with their
// helps, shared gifts and who claimed them). Plain reads and writes; the rules of who may do
// what live in the routes.
//
// One store is one connection, used by one thread at a time. The server keeps one that
// writes, inside BEGIN IMMEDIATE transactions taken one at a time, and one read-only store
// per worker, whose transactions read a snapshot while the writer goes on (write-ahead log).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/SqliteDb.h"
#include "server/StoreRows.h"

namespace server {

class BackendStore {
public:
    static constexpr int kSchemaVersion = 2;
    static constexpr int kMaxMembers = 50;  // also in the index of teams with room

    // Opens or creates the database and brings an older one to this version; null, after a
    // log line naming the file and the fault, when it cannot be used.
    static std::unique_ptr<BackendStore> Open(const std::string& path);
    // A read-only connection to a database that Open has prepared.
    static std::unique_ptr<BackendStore> OpenReader(const std::string& path);

    // Leaves checkpoints of the write-ahead log to Checkpoint, so that no commit waits for
    // the disk's flush that a checkpoint ends with.
    void LeaveCheckpoints();
    void Checkpoint();

    void Begin();      // a write transaction (BEGIN IMMEDIATE)
    void BeginRead();  // a read snapshot
    void Commit();
    void Rollback();

    // Accounts and tokens. Secrets and tokens arrive as their digests (Secrets.h).
    std::optional<AccountRow> Account(const std::string& googleId);
    int CreateUser(const std::string& googleId, const std::string& secretDigest);
    void SetSecret(int userId, const std::string& secretDigest, bool claimed);
    void MarkClaimed(int userId);
    // Drops the tokens past their time, cuts the player's others down to `othersUntil` and
    // adds the new one.
    void AddToken(int userId, const std::string& tokenDigest, int64_t expiresAt,
                  int64_t othersUntil, int64_t now);
    void DropTokens(int userId);
    int UserForToken(const std::string& tokenDigest, int64_t now);  // 0 when unknown or expired

    std::optional<UserRow> User(int id);
    void SetProfile(int id, const std::string& name, const std::string& country, int goldenPass);
    void SetLevel(int id, int level);  // the team's score follows
    void AddHelps(int id, int count);
    void SetLivesAskedAt(int id, int64_t when);
    // Joins, leaves and kicks all come down to this; the teams' counts and scores follow.
    void SetMembership(int userId, int teamId, int isLeader, const std::string& joinTime);
    void SetLeader(int userId);
    std::vector<UserRow> Players(int offset, int limit);  // by level, highest first
    int CountUsers();
    // Up to `limit` players nearest to `level`, `userId` left out, among those who reported
    // a level; equally near ones by id.
    std::vector<UserRow> NearestPlayers(int userId, int level, int limit);

    // Teams.
    std::optional<TeamRow> Team(int id);
    int InsertTeam(const TeamRow& team, const std::string& now);
    void UpdateTeam(const TeamRow& team);
    void DeleteTeam(int id);  // with its feed
    // Teams whose name holds `keyword` (every team when empty), by score, highest first.
    std::vector<TeamRow> Teams(const std::string& keyword, int offset, int limit);
    int CountTeams(const std::string& keyword);
    // Up to `limit` teams with room, from a random place in the id order, in random order.
    std::vector<TeamRow> RandomTeamsWithRoom(int limit);
    // By helps given, then level.
    std::vector<UserRow> Members(int teamId, int offset, int limit);
    int CountMembers(int teamId);
    int EarliestMember(int teamId);  // 0 when none

    // The feed. Lists give the newest `limit` after `offset`, oldest first.
    ChatRow InsertChat(int teamId, int userId, const std::string& now, const std::string& text);
    std::vector<ChatRow> Chats(int teamId, int offset, int limit);
    int CountChats(int teamId);
    LivesRow InsertLives(int teamId, int userId, const std::string& now);
    std::optional<LivesRow> Lives(int id);
    std::vector<LivesRow> LivesList(int teamId, int offset, int limit);
    int CountLives(int teamId);
    void DeleteLives(int id);  // with its helps
    void DeleteLivesOf(int userId, int teamId);
    bool HasHelped(int livesId, int helpUserId);
    HelpRow InsertHelp(int livesId, int helpUserId, const std::string& now);
    std::vector<HelpRow> Helps(int livesId);
    OrderRow InsertOrder(int teamId, int userId, const std::string& now, const std::string& remark,
                         int amount, const std::string& orderType);
    // `viewer`'s claim is read into OrderRow::claimed.
    std::optional<OrderRow> Order(int id, int viewer);
    std::vector<OrderRow> Orders(int teamId, int offset, int limit, int viewer);
    int CountOrders(int teamId);
    // False when the player has claimed the gift already.
    bool InsertClaim(int orderId, int userId, const std::string& now);

private:
    explicit BackendStore(std::unique_ptr<SqliteDb> db) : db_(std::move(db)) {}
    int Count(const char* sql, int id);
    void AddToTeam(int teamId, int members, int score);

    std::unique_ptr<SqliteDb> db_;
};

}  // namespace server
