/*
 * Keeps the backend's players, teams, feeds and tokens in SQLite: a store wraps one connection,
 * and its methods bind their arguments to a statement, run it and turn the rows into plain
 * structs. Open creates or upgrades the tables, while OpenReader attaches to a file that is
 * already prepared. The writing methods start no transaction of their own, and several change two
 * tables that must agree, so the caller brackets them with Begin and Commit, or Rollback. Team
 * member counts and scores, help counts and the number of users are running totals, raised and
 * lowered beside the rows they sum up; a write that goes round these methods leaves them wrong.
 * Zero stands for no team and for no user.
 */
#include "server/BackendStore.h"

#include <algorithm>
#include <exception>
#include <random>
#include <tuple>

#include "engine/Log.h"
#include "server/Secrets.h"
#include "server/StoreQueries.h"

namespace server {

namespace {

// The first version's tables, as databases of that version hold them. A new database is
// made in that form and then moved on like any old one, so every move is run each time.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    google_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    level INTEGER NOT NULL DEFAULT 0,
    is_golden_pass INTEGER NOT NULL DEFAULT 0,
    team_id INTEGER NOT NULL DEFAULT 0,
    is_leader INTEGER NOT NULL DEFAULT 0,
    join_team_time TEXT NOT NULL DEFAULT '',
    helps INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX users_team ON users(team_id);
CREATE INDEX users_level ON users(level);
CREATE TABLE tokens (
    token TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    expires_at INTEGER NOT NULL
);
CREATE INDEX tokens_user ON tokens(user_id);
CREATE TABLE teams (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    image TEXT NOT NULL DEFAULT '',
    team_type TEXT NOT NULL,
    required_level INTEGER NOT NULL DEFAULT 0,
    activity TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    created_time TEXT NOT NULL
);
CREATE TABLE chats (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    time TEXT NOT NULL,
    descn TEXT NOT NULL
);
CREATE INDEX chats_team ON chats(team_id, time);
CREATE TABLE lives (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    time TEXT NOT NULL,
    help_count INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX lives_team ON lives(team_id, time);
CREATE TABLE helps (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    lives_id INTEGER NOT NULL REFERENCES lives(id) ON DELETE CASCADE,
    help_user_id INTEGER NOT NULL,
    create_time TEXT NOT NULL,
    UNIQUE (lives_id, help_user_id)
);
CREATE TABLE orders (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    remark TEXT NOT NULL,
    amount INTEGER NOT NULL,
    order_type TEXT NOT NULL,
    create_time TEXT NOT NULL
);
CREATE INDEX orders_team ON orders(team_id, create_time);
)sql";

// Version 2: device secrets, tokens kept as digests, the life-request cooldown, gift claims,
// and the counts and indexes the rankings, the race and the random teams read.
constexpr const char* kToVersion2 = R"sql(
ALTER TABLE users ADD COLUMN secret_digest BLOB;
ALTER TABLE users ADD COLUMN claimed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE users ADD COLUMN lives_asked_at INTEGER NOT NULL DEFAULT 0;
CREATE INDEX users_rank ON users(level DESC);
CREATE INDEX lives_user ON lives(user_id);
UPDATE users SET lives_asked_at = COALESCE(
    (SELECT MAX(CAST(strftime('%s', l.time) AS INTEGER)) FROM lives l WHERE l.user_id = users.id),
    0);

ALTER TABLE teams ADD COLUMN members INTEGER NOT NULL DEFAULT 0;
ALTER TABLE teams ADD COLUMN score INTEGER NOT NULL DEFAULT 0;
UPDATE teams SET
    members = (SELECT COUNT(*) FROM users u WHERE u.team_id = teams.id),
    score = (SELECT COALESCE(SUM(u.level), 0) FROM users u WHERE u.team_id = teams.id);
CREATE INDEX teams_score ON teams(score DESC);
CREATE INDEX teams_with_room ON teams(id) WHERE members < 50;

CREATE TABLE order_claims (
    order_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    claim_time TEXT NOT NULL,
    PRIMARY KEY (order_id, user_id)
) WITHOUT ROWID;

CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO counters (name, value) SELECT 'users', COUNT(*) FROM users;

CREATE TABLE token_digests (
    digest BLOB PRIMARY KEY,
    user_id INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
) WITHOUT ROWID;
)sql";

// After the tokens have been copied as digests.
constexpr const char* kToVersion2End = R"sql(
DROP TABLE tokens;
ALTER TABLE token_digests RENAME TO tokens;
CREATE INDEX tokens_user ON tokens(user_id);
CREATE INDEX tokens_expiry ON tokens(expires_at);
PRAGMA user_version = 2;
)sql";

// Runs in three steps inside the caller's transaction: make the new columns and tables, copy the
// tokens, then swap the token tables. The copy has to be done in C++ because the digest is
// computed by Digest and not by SQL. The version number is written by the last script, so a move
// that fails halfway and is rolled back still counts as the old version.
void MoveToVersion2(SqliteDb& db) {
    db.Exec(kToVersion2);
    // Tokens handed out before keep working: the table keeps their digests instead.
    auto read = db.Prepare("SELECT token, user_id, expires_at FROM tokens");
    // The loop must run to its end before the old table is dropped, as SQLite refuses to drop a
    // table that a statement is still reading.
    while (read.Step()) {
        db.Prepare(
              "INSERT OR IGNORE INTO token_digests (digest, user_id, expires_at) "
              "VALUES (?1, ?2, ?3)")
            .BindBlob(1, Digest(read.Text(0)))
            .Bind(2, read.Int64(1))
            .Bind(3, read.Int64(2))
            .Run();
    }
    // The new table could not be called tokens while the old one existed, hence the rename here.
    // The index tokens_user also reuses an old name, which is free only once the old table has
    // gone and taken its index along.
    db.Exec(kToVersion2End);
}

// Reads by position, so every user select must give these thirteen columns in this order. A column
// added or moved in StoreQueries needs the same change here, or values land silently in the wrong
// fields.
UserRow ReadUser(const SqliteStatement& s) {
    UserRow u;
    u.id = s.Int(0);
    u.googleId = s.Text(1);
    u.name = s.Text(2);
    u.country = s.Text(3);
    u.level = s.Int(4);
    u.isGoldenPass = s.Int(5);
    u.teamId = s.Int(6);
    u.isLeader = s.Int(7);
    u.joinTeamTime = s.Text(8);
    u.helps = s.Int(9);
    u.teamName = s.Text(10);
    u.teamImage = s.Text(11);
    u.livesAskedAt = s.Int64(12);
    return u;
}

// Takes a statement whose parameters are already bound and runs it to its end; no rows give an
// empty vector.
std::vector<UserRow> ReadUsers(SqliteStatement& s) {
    std::vector<UserRow> rows;
    while (s.Step())
        rows.push_back(ReadUser(s));
    return rows;
}

// Also bound to column order: the ten columns must come as kTeamColumns and the other team queries
// list them.
TeamRow ReadTeam(const SqliteStatement& s) {
    TeamRow t;
    t.id = s.Int(0);
    t.activity = s.Text(1);
    t.country = s.Text(2);
    t.image = s.Text(3);
    t.requiredLevel = s.Int(4);
    t.teamDescribe = s.Text(5);
    t.teamName = s.Text(6);
    t.teamType = s.Text(7);
    t.capacity = s.Int(8);
    t.score = s.Int(9);
    return t;
}

std::vector<TeamRow> ReadTeams(SqliteStatement& s) {
    std::vector<TeamRow> rows;
    while (s.Step())
        rows.push_back(ReadTeam(s));
    return rows;
}

// The first six columns of every feed select.
void ReadItem(const SqliteStatement& s, ItemRow& item) {
    // Chat, life request and order rows share this start, and each reader goes on from column 6.
    // The time must stay fourth and the id first, since NewestFirstPage sorts by those positions.
    item.id = s.Int(0);
    item.teamId = s.Int(1);
    item.userId = s.Int(2);
    item.time = s.Text(3);
    item.userName = s.Text(4);
    item.isGoldenPass = s.Int(5);
}

// The LEFT JOIN with COALESCE keeps a message whose author has no users row, with an empty name
// and no golden pass. The alias t is what NewestFirstPage sorts by, and the space at the end is
// needed because a WHERE is appended directly.
constexpr const char* kChatSelect =
    "SELECT c.id, c.team_id, c.user_id, c.time AS t, COALESCE(u.name, ''), "
    "COALESCE(u.is_golden_pass, 0), c.descn FROM chats c LEFT JOIN users u ON u.id = c.user_id ";

ChatRow ReadChat(const SqliteStatement& s) {
    ChatRow c;
    ReadItem(s, c);
    c.descn = s.Text(6);
    return c;
}

constexpr const char* kLivesSelect =
    "SELECT l.id, l.team_id, l.user_id, l.time AS t, COALESCE(u.name, ''), "
    "COALESCE(u.is_golden_pass, 0), l.help_count FROM lives l "
    "LEFT JOIN users u ON u.id = l.user_id ";

LivesRow ReadLives(const SqliteStatement& s) {
    LivesRow l;
    ReadItem(s, l);
    l.helpCount = s.Int(6);
    return l;
}

// ?9 is the player whose claims are read.
constexpr const char* kOrderSelect =
    "SELECT o.id, o.team_id, o.user_id, o.create_time AS t, COALESCE(u.name, ''), "
    "COALESCE(u.is_golden_pass, 0), o.remark, o.amount, o.order_type, COALESCE(tm.name, ''), "
    "EXISTS (SELECT 1 FROM order_claims k WHERE k.order_id = o.id AND k.user_id = ?9) "
    "FROM orders o LEFT JOIN users u ON u.id = o.user_id LEFT JOIN teams tm ON tm.id = o.team_id ";

// Column 10 is the EXISTS test, 1 when the player bound to ?9 has claimed this order and 0
// otherwise, so the same order can read differently for two players.
OrderRow ReadOrder(const SqliteStatement& s) {
    OrderRow o;
    ReadItem(s, o);
    o.remark = s.Text(6);
    o.amount = s.Int(7);
    o.orderType = s.Text(8);
    o.teamName = s.Text(9);
    o.claimed = s.Int(10) != 0;
    return o;
}

// The newest rows of one team's feed kind, handed back oldest first (ties by id), the order
// in which the game lays out its feed.
std::string NewestFirstPage(const char* select, const char* alias) {
    // Two sorts are needed: the inner one picks the page counting from the newest, the outer one
    // turns it round. With rows 1 to 5 in time order, limit 2 and offset 0, the inner select takes
    // 5 and 4 and the outer returns 4, 5; offset 2 returns 2, 3. Times are compared as text, so
    // they must be written in a form whose text order is time order.
    return std::string("SELECT * FROM (") + select + "WHERE " + alias +
           ".team_id = ?1 ORDER BY t DESC, " + alias + ".id DESC LIMIT ?2 OFFSET ?3) ORDER BY 4, 1";
}

// LIKE treats % and _ as wildcards; a keyword matches them as the characters they are.
std::string ContainsPattern(const std::string& keyword) {
    // The backslash is escaped as well because the queries name it as their ESCAPE character. The
    // keyword 5%_a becomes %5\%\_a%, which finds names holding exactly 5%_a.
    std::string pattern = "%";
    for (char c : keyword) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// One generator per thread, seeded on its first use there: drawing changes the generator's state,
// so sharing one between workers would need a lock.
std::mt19937_64& Random() {
    thread_local std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

}  // namespace

// Returns null after a log line on every failure, so the caller has only one case to handle. The
// outcome depends on the stored version: 0 with no tables is a new file, 0 with tables is refused,
// an older version is moved up, the current one is used as it is, and a higher one is refused
// because its tables may have changed in ways these queries do not know.
std::unique_ptr<BackendStore> BackendStore::Open(const std::string& path) {
    std::string error;
    auto db = SqliteDb::Open(path, &error);
    if (!db) {
        engine::LogError("backend: " + path + ": cannot open the database: " + error);
        return nullptr;
    }
    try {
        int found = 0;
        {
            // The inner scope ends this statement, which has been stepped to its row but not past
            // it, before the transaction below begins.
            auto version = db->Prepare("PRAGMA user_version");
            version.Step();
            found = version.Int(0);
        }
        // SQLite reports version 0 for any database that never set one, so 0 alone does not prove
        // the file is new; it must also hold no tables.
        if (found == 0) {
            auto tables = db->Prepare("SELECT COUNT(*) FROM sqlite_master");
            tables.Step();
            if (tables.Int(0) != 0) {
                engine::LogError("backend: " + path +
                                 ": the file holds tables of another program, not this backend");
                return nullptr;
            }
        } else if (found > kSchemaVersion) {
            engine::LogError("backend: " + path + ": database version " + std::to_string(found) +
                             " is not one this server knows (it knows up to " +
                             std::to_string(kSchemaVersion) + ")");
            return nullptr;
        }
        if (found < kSchemaVersion) {
            // SQLite's schema changes and its user_version are part of the transaction, so either
            // the whole move is kept or the file stays as it was found. A new file runs both
            // scripts, while one at version 1 skips the first, whose CREATE TABLE statements would
            // fail on tables that exist.
            db->Exec("BEGIN IMMEDIATE");
            try {
                if (found == 0) db->Exec(kSchemaV1);
                if (found >= 1)
                    engine::LogInfo("backend: " + path + ": moving the database from version " +
                                    std::to_string(found) + " to " +
                                    std::to_string(kSchemaVersion));
                MoveToVersion2(*db);
                db->Exec("COMMIT");
            } catch (...) {
                db->Exec("ROLLBACK");
                // Passed on to the outer handler, which logs it and returns null.
                throw;
            }
        }
    } catch (const std::exception& e) {
        engine::LogError("backend: " + path + ": cannot use the database: " + e.what());
        return nullptr;
    }
    return std::unique_ptr<BackendStore>(new BackendStore(std::move(db)));
}

// Neither checks the version nor creates tables, so Open must have succeeded on the same path
// first.
std::unique_ptr<BackendStore> BackendStore::OpenReader(const std::string& path) {
    std::string error;
    auto db = SqliteDb::Open(path, &error, SqliteDb::Mode::ReadOnly);
    if (!db) {
        engine::LogError("backend: " + path + ": cannot open the database to read: " + error);
        return nullptr;
    }
    return std::unique_ptr<BackendStore>(new BackendStore(std::move(db)));
}

// With automatic checkpoints off, a commit on this connection no longer pauses to copy the log
// into the database. The log then grows until someone calls Checkpoint, so the two belong
// together.
void BackendStore::LeaveCheckpoints() {
    db_->Exec("PRAGMA wal_autocheckpoint = 0");
    // The log file is cut back to this size after a checkpoint has emptied it.
    db_->Exec("PRAGMA journal_size_limit = 67108864");
}

// A failure is only logged: committed changes stay in the log, and a later checkpoint can still
// move them.
void BackendStore::Checkpoint() {
    if (!db_->Checkpoint()) engine::LogWarning("backend: a checkpoint of the database failed");
}

// IMMEDIATE takes the write lock at once. A plain BEGIN would take it at the first write, where a
// transaction that has already read may be refused because another writer came between.
void BackendStore::Begin() {
    db_->Exec("BEGIN IMMEDIATE");
}
// Takes no write lock; from the first read until the transaction ends, its queries see one state
// of the database, so a page and its total agree.
void BackendStore::BeginRead() {
    db_->Exec("BEGIN");
}
void BackendStore::Commit() {
    db_->Exec("COMMIT");
}
void BackendStore::Rollback() {
    db_->Exec("ROLLBACK");
}

// Meant for SELECT COUNT statements with a single ?1. These return a row even when nothing
// matches, which is why the result of Step is not looked at.
int BackendStore::Count(const char* sql, int id) {
    auto s = db_->Prepare(sql);
    s.Bind(1, id);
    s.Step();
    return s.Int(0);
}

std::optional<AccountRow> BackendStore::Account(const std::string& googleId) {
    auto s = db_->Prepare(sql::kAccountByDevice);
    s.Bind(1, googleId);
    if (!s.Step()) return std::nullopt;
    return AccountRow{s.Int(0), s.Text(1), s.Int(2) != 0};
}

// The google_id column is UNIQUE, so a second user for the same device fails at the insert; look
// with Account first. The users counter must rise in the same transaction, as CountUsers reads it
// instead of counting rows.
int BackendStore::CreateUser(const std::string& googleId, const std::string& secretDigest) {
    // The game names its player "User001" until the team page names it.
    db_->Prepare("INSERT INTO users (google_id, name, secret_digest) VALUES (?1, 'User001', ?2)")
        .Bind(1, googleId)
        .BindBlob(2, secretDigest)
        .Run();
    const int id = static_cast<int>(db_->LastInsertId());
    db_->Prepare("UPDATE counters SET value = value + 1 WHERE name = 'users'").Run();
    return id;
}

void BackendStore::SetSecret(int userId, const std::string& secretDigest, bool claimed) {
    db_->Prepare("UPDATE users SET secret_digest = ?2, claimed = ?3 WHERE id = ?1")
        .Bind(1, userId)
        .BindBlob(2, secretDigest)
        .Bind(3, claimed ? 1 : 0)
        .Run();
}

// The condition on claimed makes a repeated call change no row.
void BackendStore::MarkClaimed(int userId) {
    db_->Prepare("UPDATE users SET claimed = 1 WHERE id = ?1 AND claimed = 0")
        .Bind(1, userId)
        .Run();
}

// Expects the digest, never the token itself. The new row goes in last so that the statement run
// on the user's tokens just before it cannot shorten the new one too.
void BackendStore::AddToken(int userId, const std::string& tokenDigest, int64_t expiresAt,
                            int64_t othersUntil, int64_t now) {
    db_->Prepare(sql::kTokensExpired).Bind(1, now).Run();
    db_->Prepare(sql::kTokensShorten).Bind(1, userId).Bind(2, othersUntil).Run();
    db_->Prepare("INSERT INTO tokens (digest, user_id, expires_at) VALUES (?1, ?2, ?3)")
        .BindBlob(1, tokenDigest)
        .Bind(2, userId)
        .Bind(3, expiresAt)
        .Run();
}

void BackendStore::DropTokens(int userId) {
    db_->Prepare("DELETE FROM tokens WHERE user_id = ?1").Bind(1, userId).Run();
}

// Zero is free to mean that no user was found, since AUTOINCREMENT ids start at 1.
int BackendStore::UserForToken(const std::string& tokenDigest, int64_t now) {
    auto s = db_->Prepare(sql::kTokenUser);
    s.BindBlob(1, tokenDigest).Bind(2, now);
    return s.Step() ? s.Int(0) : 0;
}

std::optional<UserRow> BackendStore::User(int id) {
    auto s = db_->Prepare(sql::kUserById);
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadUser(s);
}

void BackendStore::SetProfile(int id, const std::string& name, const std::string& country,
                              int goldenPass) {
    db_->Prepare("UPDATE users SET name = ?2, country = ?3, is_golden_pass = ?4 WHERE id = ?1")
        .BindAll(id, name, country, goldenPass)
        .Run();
}

// Takes differences, not totals, and they may be negative. Team 0 means no team, which lets
// callers pass a player's old or new team without testing it.
void BackendStore::AddToTeam(int teamId, int members, int score) {
    if (teamId == 0) return;
    db_->Prepare("UPDATE teams SET members = members + ?2, score = score + ?3 WHERE id = ?1")
        .BindAll(teamId, members, score)
        .Run();
}

// The old level has to be read before the update, because the team's score moves by the
// difference: going from 40 to 43 adds 3, and going back takes 3 away. An unknown id changes
// nothing.
void BackendStore::SetLevel(int id, int level) {
    auto user = User(id);
    if (!user) return;
    db_->Prepare("UPDATE users SET level = ?2 WHERE id = ?1").BindAll(id, level).Run();
    AddToTeam(user->teamId, 0, level - user->level);
}

void BackendStore::AddHelps(int id, int count) {
    db_->Prepare("UPDATE users SET helps = helps + ?2 WHERE id = ?1").BindAll(id, count).Run();
}

// Stored with the user and not with the request, so the time outlives a request that is deleted.
void BackendStore::SetLivesAskedAt(int id, int64_t when) {
    db_->Prepare("UPDATE users SET lives_asked_at = ?2 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, when)
        .Run();
}

// Joins, leaves and moves a player; team 0 means leaving. The row read first supplies the old team
// and the level: a level 40 player going from team 7 to team 9 takes 1 member and 40 points from
// team 7 and gives both to team 9.
void BackendStore::SetMembership(int userId, int teamId, int isLeader,
                                 const std::string& joinTime) {
    auto user = User(userId);
    if (!user) return;
    // Helps count for the team they were given in, so a new membership starts from none.
    db_->Prepare(
           "UPDATE users SET team_id = ?2, is_leader = ?3, join_team_time = ?4, helps = 0 "
           "WHERE id = ?1")
        .BindAll(userId, teamId, isLeader, joinTime)
        .Run();
    // Within the same team the two changes below would cancel out. The leader flag, join time and
    // helps have still been written by now.
    if (user->teamId == teamId) return;
    AddToTeam(user->teamId, -1, -user->level);
    AddToTeam(teamId, 1, user->level);
}

// Sets only the flag, where SetMembership would also restart the join time and the helps. It does
// not take the flag from an earlier leader.
void BackendStore::SetLeader(int userId) {
    db_->Prepare("UPDATE users SET is_leader = 1 WHERE id = ?1").Bind(1, userId).Run();
}

std::vector<UserRow> BackendStore::Players(int offset, int limit) {
    auto s = db_->Prepare(sql::kPlayerRanking);
    // The limit is ?1 and the offset ?2, the reverse of this method's own parameters.
    s.BindAll(limit, offset);
    return ReadUsers(s);
}

int BackendStore::CountUsers() {
    auto s = db_->Prepare("SELECT value FROM counters WHERE name = 'users'");
    return s.Step() ? s.Int(0) : 0;
}

// Each side is asked for a full limit of rows, since all the nearest may lie on one side. For
// level 50 and limit 3, with 50 (id 9), 52 (id 4) and 57 (id 8) from one query and 49 (id 2), 48
// (id 6) and 40 (id 1) from the other, the result is ids 9, 2, 4. Ids 4 and 6 are both 2 away, and
// the lower id wins.
std::vector<UserRow> BackendStore::NearestPlayers(int userId, int level, int limit) {
    // (distance, id, level): the nearest from each side, then the nearest of both.
    std::vector<std::tuple<int, int, int>> near;
    for (const char* query : {sql::kLevelsFrom, sql::kLevelsBelow}) {
        auto s = db_->Prepare(query);
        s.BindAll(level, userId, limit);
        while (s.Step())
            near.emplace_back(std::abs(s.Int(1) - level), s.Int(0), s.Int(1));
    }
    std::sort(near.begin(), near.end());
    if (static_cast<int>(near.size()) > limit) near.resize(static_cast<size_t>(limit));
    std::vector<UserRow> rows;
    // Full rows are loaded only now, for the few that were kept, and they stay in order of
    // distance.
    for (const auto& [distance, id, lvl] : near)
        if (auto user = User(id)) rows.push_back(*user);
    return rows;
}

std::optional<TeamRow> BackendStore::Team(int id) {
    auto s = db_->Prepare(std::string(sql::kTeamColumns) + "WHERE t.id = ?1");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadTeam(s);
}

// Members and score start at their default of 0, so the founder has to be brought in through
// SetMembership, which counts them.
int BackendStore::InsertTeam(const TeamRow& t, const std::string& now) {
    db_->Prepare(
           "INSERT INTO teams (name, description, image, team_type, required_level, activity, "
           "country, created_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .BindAll(t.teamName, t.teamDescribe, t.image, t.teamType, t.requiredLevel, t.activity,
                 t.country, now)
        .Run();
    return static_cast<int>(db_->LastInsertId());
}

// The name, members and score are not written: a changed teamName or score in the struct is
// ignored.
void BackendStore::UpdateTeam(const TeamRow& t) {
    db_->Prepare(
           "UPDATE teams SET description = ?2, image = ?3, team_type = ?4, required_level = ?5, "
           "activity = ?6, country = ?7 WHERE id = ?1")
        .BindAll(t.id, t.teamDescribe, t.image, t.teamType, t.requiredLevel, t.activity, t.country)
        .Run();
}

// Users are not touched, so remaining members must be moved out with SetMembership by the caller.
void BackendStore::DeleteTeam(int id) {
    db_->Prepare("DELETE FROM chats WHERE team_id = ?1").Bind(1, id).Run();
    db_->Prepare("DELETE FROM lives WHERE team_id = ?1").Bind(1, id).Run();
    // Must come before the orders are deleted, because the claims carry no team and are found
    // through their orders.
    db_->Prepare(
           "DELETE FROM order_claims WHERE order_id IN (SELECT id FROM orders WHERE team_id = ?1)")
        .Bind(1, id)
        .Run();
    db_->Prepare("DELETE FROM orders WHERE team_id = ?1").Bind(1, id).Run();
    db_->Prepare("DELETE FROM teams WHERE id = ?1").Bind(1, id).Run();
}

// An empty keyword gives the ranking of all teams; otherwise the keyword may stand anywhere in the
// name.
std::vector<TeamRow> BackendStore::Teams(const std::string& keyword, int offset, int limit) {
    if (keyword.empty()) {
        auto s = db_->Prepare(sql::kTeamRanking);
        s.BindAll(limit, offset);
        return ReadTeams(s);
    }
    auto s = db_->Prepare(sql::kTeamSearch);
    s.BindAll(ContainsPattern(keyword), limit, offset);
    return ReadTeams(s);
}

int BackendStore::CountTeams(const std::string& keyword) {
    auto s = keyword.empty()
                 ? db_->Prepare("SELECT COUNT(*) FROM teams")
                 : db_->Prepare("SELECT COUNT(*) FROM teams WHERE name LIKE ?1 ESCAPE '\\'");
    // The statement for an empty keyword has no parameter, and SQLite reports an error on binding
    // one that does not exist.
    if (!keyword.empty()) s.Bind(1, ContainsPattern(keyword));
    s.Step();
    return s.Int(0);
}

// Starts at a random id and wraps round, which avoids sorting the whole table at random. With ids
// up to 10, a draw whose remainder is 7 starts at 8; if teams 2, 3, 5, 9 and 10 have room and the
// limit is 5, the first query finds 9 and 10 and the second is asked for the other 3.
std::vector<TeamRow> BackendStore::RandomTeamsWithRoom(int limit) {
    int maxId = 0;
    {
        auto s = db_->Prepare("SELECT COALESCE(MAX(id), 0) FROM teams");
        s.Step();
        maxId = s.Int(0);
    }
    // Without teams there is nothing to pick, and the remainder by zero below would be undefined.
    if (maxId == 0) return {};
    const int start = 1 + static_cast<int>(Random()() % static_cast<uint64_t>(maxId));
    std::vector<int> ids;
    for (const char* query : {sql::kTeamsWithRoomFrom, sql::kTeamsWithRoomBefore}) {
        auto s = db_->Prepare(query);
        s.BindAll(start, limit - static_cast<int>(ids.size()));
        while (s.Step())
            ids.push_back(s.Int(0));
    }
    // The ids come in runs of neighbours, so they are mixed before the rows are loaded.
    std::shuffle(ids.begin(), ids.end(), Random());
    std::vector<TeamRow> rows;
    for (int id : ids)
        if (auto team = Team(id)) rows.push_back(*team);
    return rows;
}

std::vector<UserRow> BackendStore::Members(int teamId, int offset, int limit) {
    auto s = db_->Prepare(sql::kTeamMembers);
    s.BindAll(teamId, limit, offset);
    return ReadUsers(s);
}

int BackendStore::CountMembers(int teamId) {
    return Count("SELECT COUNT(*) FROM users WHERE team_id = ?1", teamId);
}

// Join times are compared as text, with the lower id first on a tie; 0 means the team has no
// members.
int BackendStore::EarliestMember(int teamId) {
    auto s =
        db_->Prepare("SELECT id FROM users WHERE team_id = ?1 ORDER BY join_team_time, id LIMIT 1");
    s.Bind(1, teamId);
    return s.Step() ? s.Int(0) : 0;
}

ChatRow BackendStore::InsertChat(int teamId, int userId, const std::string& now,
                                 const std::string& text) {
    db_->Prepare("INSERT INTO chats (team_id, user_id, time, descn) VALUES (?1, ?2, ?3, ?4)")
        .BindAll(teamId, userId, now, text)
        .Run();
    // Read back through the join so that the answer carries the author's name and pass just as the
    // feed would.
    auto s = db_->Prepare(std::string(kChatSelect) + "WHERE c.id = ?1");
    s.Bind(1, db_->LastInsertId());
    s.Step();
    return ReadChat(s);
}

std::vector<ChatRow> BackendStore::Chats(int teamId, int offset, int limit) {
    auto s = db_->Prepare(NewestFirstPage(kChatSelect, "c"));
    s.BindAll(teamId, limit, offset);
    std::vector<ChatRow> rows;
    while (s.Step())
        rows.push_back(ReadChat(s));
    return rows;
}

int BackendStore::CountChats(int teamId) {
    return Count("SELECT COUNT(*) FROM chats WHERE team_id = ?1", teamId);
}

LivesRow BackendStore::InsertLives(int teamId, int userId, const std::string& now) {
    db_->Prepare("INSERT INTO lives (team_id, user_id, time) VALUES (?1, ?2, ?3)")
        .BindAll(teamId, userId, now)
        .Run();
    // The row was inserted just before on this connection, so the optional holds a value.
    return *Lives(static_cast<int>(db_->LastInsertId()));
}

std::optional<LivesRow> BackendStore::Lives(int id) {
    auto s = db_->Prepare(std::string(kLivesSelect) + "WHERE l.id = ?1");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadLives(s);
}

std::vector<LivesRow> BackendStore::LivesList(int teamId, int offset, int limit) {
    auto s = db_->Prepare(NewestFirstPage(kLivesSelect, "l"));
    s.BindAll(teamId, limit, offset);
    std::vector<LivesRow> rows;
    while (s.Step())
        rows.push_back(ReadLives(s));
    return rows;
}

int BackendStore::CountLives(int teamId) {
    return Count("SELECT COUNT(*) FROM lives WHERE team_id = ?1", teamId);
}

// The helps given for the request are left to ON DELETE CASCADE, which SQLite applies only on
// connections with foreign keys turned on.
void BackendStore::DeleteLives(int id) {
    db_->Prepare("DELETE FROM lives WHERE id = ?1").Bind(1, id).Run();
}

void BackendStore::DeleteLivesOf(int userId, int teamId) {
    db_->Prepare("DELETE FROM lives WHERE user_id = ?1 AND team_id = ?2")
        .BindAll(userId, teamId)
        .Run();
}

bool BackendStore::HasHelped(int livesId, int helpUserId) {
    auto s = db_->Prepare("SELECT 1 FROM helps WHERE lives_id = ?1 AND help_user_id = ?2");
    s.BindAll(livesId, helpUserId);
    return s.Step();
}

// A second help from the same player breaks the UNIQUE pair at the insert, before help_count is
// raised, so ask HasHelped first. The count is stored on the request so that the feed need not
// count helps for each row.
HelpRow BackendStore::InsertHelp(int livesId, int helpUserId, const std::string& now) {
    db_->Prepare("INSERT INTO helps (lives_id, help_user_id, create_time) VALUES (?1, ?2, ?3)")
        .BindAll(livesId, helpUserId, now)
        .Run();
    const int64_t id = db_->LastInsertId();
    db_->Prepare("UPDATE lives SET help_count = help_count + 1 WHERE id = ?1")
        .Bind(1, livesId)
        .Run();
    auto s = db_->Prepare(
        "SELECT h.id, h.lives_id, h.help_user_id, h.create_time, COALESCE(u.name, '') "
        "FROM helps h LEFT JOIN users u ON u.id = h.help_user_id WHERE h.id = ?1");
    s.Bind(1, id);
    s.Step();
    return {s.Int(0), s.Int(1), s.Int(2), s.Text(3), s.Text(4)};
}

std::vector<HelpRow> BackendStore::Helps(int livesId) {
    auto s = db_->Prepare(
        "SELECT h.id, h.lives_id, h.help_user_id, h.create_time, COALESCE(u.name, '') "
        "FROM helps h LEFT JOIN users u ON u.id = h.help_user_id WHERE h.lives_id = ?1 "
        "ORDER BY h.id");
    s.Bind(1, livesId);
    std::vector<HelpRow> rows;
    while (s.Step())
        rows.push_back({s.Int(0), s.Int(1), s.Int(2), s.Text(3), s.Text(4)});
    return rows;
}

OrderRow BackendStore::InsertOrder(int teamId, int userId, const std::string& now,
                                   const std::string& remark, int amount,
                                   const std::string& orderType) {
    db_->Prepare(
           "INSERT INTO orders (team_id, user_id, remark, amount, order_type, create_time) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .BindAll(teamId, userId, remark, amount, orderType, now)
        .Run();
    return *Order(static_cast<int>(db_->LastInsertId()), userId);
}

std::optional<OrderRow> BackendStore::Order(int id, int viewer) {
    auto s = db_->Prepare(std::string(kOrderSelect) + "WHERE o.id = ?1");
    // The viewer sits at ?9 to stay clear of ?1 to ?3, which NewestFirstPage uses around the same
    // select.
    s.Bind(1, id).Bind(9, viewer);
    if (!s.Step()) return std::nullopt;
    return ReadOrder(s);
}

std::vector<OrderRow> BackendStore::Orders(int teamId, int offset, int limit, int viewer) {
    auto s = db_->Prepare(NewestFirstPage(kOrderSelect, "o"));
    s.BindAll(teamId, limit, offset);
    s.Bind(9, viewer);
    std::vector<OrderRow> rows;
    while (s.Step())
        rows.push_back(ReadOrder(s));
    return rows;
}

int BackendStore::CountOrders(int teamId) {
    return Count("SELECT COUNT(*) FROM orders WHERE team_id = ?1", teamId);
}

// The primary key on order and user decides in a single statement: the first claim inserts a row
// and returns true, a repeat is ignored, changes 0 rows and returns false. Hand out the gift only
// on true. That the order exists is not checked here.
bool BackendStore::InsertClaim(int orderId, int userId, const std::string& now) {
    db_->Prepare(
           "INSERT OR IGNORE INTO order_claims (order_id, user_id, claim_time) "
           "VALUES (?1, ?2, ?3)")
        .BindAll(orderId, userId, now)
        .Run();
    // Reports on the latest write of this connection, so no other statement may come between the
    // insert and this.
    return db_->Changes() > 0;
}

}  // namespace server
