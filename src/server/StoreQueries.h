#pragma once
// The SQL of the store's busiest and largest queries, by name. The store runs them, and a test
// asks SQLite for each one's plan: every one must run on an index, never a scan of a whole
// table or a sort of one.

namespace server::sql {

// The columns every player select reads (BackendStore.cpp's ReadUser).
#define MATCH3_USER_COLUMNS                                                                 \
    "SELECT u.id, u.google_id, u.name, u.country, u.level, u.is_golden_pass, u.team_id, "   \
    "u.is_leader, u.join_team_time, u.helps, COALESCE(t.name, ''), COALESCE(t.image, ''), " \
    "u.lives_asked_at FROM users u LEFT JOIN teams t ON t.id = u.team_id "

#define MATCH3_TEAM_COLUMNS                                                                  \
    "SELECT t.id, t.activity, t.country, t.image, t.required_level, t.description, t.name, " \
    "t.team_type, t.members, t.score FROM teams t "

inline constexpr const char* kUserColumns = MATCH3_USER_COLUMNS;
inline constexpr const char* kTeamColumns = MATCH3_TEAM_COLUMNS;

inline constexpr const char* kUserById = MATCH3_USER_COLUMNS "WHERE u.id = ?1";
// The player ranking: highest level first, then who came first.
inline constexpr const char* kPlayerRanking =
    MATCH3_USER_COLUMNS "ORDER BY u.level DESC, u.id ASC LIMIT ?1 OFFSET ?2";
// The race's nearest players, from the caller's level up and from below it.
inline constexpr const char* kLevelsFrom =
    "SELECT id, level FROM users WHERE level >= ?1 AND id <> ?2 ORDER BY level ASC, id ASC "
    "LIMIT ?3";
inline constexpr const char* kLevelsBelow =
    "SELECT id, level FROM users WHERE level < ?1 AND level > 0 AND id <> ?2 "
    "ORDER BY level DESC, id ASC LIMIT ?3";
// The team ranking, and the search, which reads the ranking until it has its page.
inline constexpr const char* kTeamRanking =
    MATCH3_TEAM_COLUMNS "ORDER BY t.score DESC, t.id ASC LIMIT ?1 OFFSET ?2";
inline constexpr const char* kTeamSearch = MATCH3_TEAM_COLUMNS
    "WHERE t.name LIKE ?1 ESCAPE '\\' ORDER BY t.score DESC, t.id ASC LIMIT ?2 OFFSET ?3";
// Teams with room from a place in the id order, then from the start.
inline constexpr const char* kTeamsWithRoomFrom =
    "SELECT id FROM teams WHERE members < 50 AND id >= ?1 ORDER BY id LIMIT ?2";
inline constexpr const char* kTeamsWithRoomBefore =
    "SELECT id FROM teams WHERE members < 50 AND id < ?1 ORDER BY id LIMIT ?2";
inline constexpr const char* kTeamMembers = MATCH3_USER_COLUMNS
    "WHERE u.team_id = ?1 ORDER BY u.helps DESC, u.level DESC, u.id ASC LIMIT ?2 OFFSET ?3";
// Tokens: the one a request carries, those past their time, the player's others.
inline constexpr const char* kTokenUser =
    "SELECT user_id FROM tokens WHERE digest = ?1 AND expires_at > ?2";
inline constexpr const char* kTokensExpired = "DELETE FROM tokens WHERE expires_at <= ?1";
inline constexpr const char* kTokensShorten =
    "UPDATE tokens SET expires_at = MIN(expires_at, ?2) WHERE user_id = ?1";
inline constexpr const char* kAccountByDevice =
    "SELECT id, secret_digest, claimed FROM users WHERE google_id = ?1";

#undef MATCH3_USER_COLUMNS
#undef MATCH3_TEAM_COLUMNS

}  // namespace server::sql
