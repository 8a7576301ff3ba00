#pragma once
// The backend's SQLite storage: players and their login tokens, teams, and the team feed
// (chats, life requests with their helps, shared gifts). Plain reads and writes; the rules of
// who may do what live in the routes. Not thread-safe: the server runs one request at a time,
// each inside one transaction (Begin, then Commit or Rollback).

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
    // Opens or creates the database; null, after a log line naming the file and the fault,
    // when it cannot be used.
    static std::unique_ptr<BackendStore> Open(const std::string& path);

    void Begin();
    void Commit();
    void Rollback();

    // Players and tokens. A login replaces the player's earlier tokens.
    int FindOrCreateUser(const std::string& googleId);
    void ReplaceTokens(int userId, const std::string& token, int64_t expiresAt, int64_t now);
    int UserForToken(const std::string& token, int64_t now);  // 0 when unknown or expired
    std::optional<UserRow> User(int id);
    void SetProfile(int id, const std::string& name, const std::string& country, int goldenPass);
    void SetLevel(int id, int level);
    void AddHelps(int id, int count);
    // Joins, leaves and kicks all come down to this.
    void SetMembership(int userId, int teamId, int isLeader, const std::string& joinTime);
    void SetLeader(int userId);
    std::vector<UserRow> Players(int offset, int limit);  // by level, highest first
    int CountUsers();
    // Players nearest to `level`, `userId` left out, among those who reported a level.
    std::vector<UserRow> NearestPlayers(int userId, int level, int limit);

    // Teams.
    std::optional<TeamRow> Team(int id);
    int InsertTeam(const TeamRow& team, const std::string& now);
    void UpdateTeam(const TeamRow& team);
    void DeleteTeam(int id);  // with its feed
    // Teams whose name holds `keyword` (every team when empty), by score, highest first.
    std::vector<TeamRow> Teams(const std::string& keyword, int offset, int limit);
    int CountTeams(const std::string& keyword);
    std::vector<TeamRow> RandomTeamsWithRoom(int maxMembers, int limit);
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
    std::vector<OrderRow> Orders(int teamId, int offset, int limit);
    int CountOrders(int teamId);

private:
    explicit BackendStore(std::unique_ptr<SqliteDb> db) : db_(std::move(db)) {}
    int Count(const char* sql, int id);

    std::unique_ptr<SqliteDb> db_;
};

}  // namespace server
