/*
 * Tests that run the server on real database files: what outlives a restart, which files it
 * refuses, how a version 1 file is moved on, which index each listed query uses, and what is
 * answered while another connection holds the write lock. The fixture keeps a running server, its
 * log and a directory for files; the tests mostly act through HTTP helpers and judge the answers.
 * Where a test looks into the database file itself it stops the server first, except for the lock
 * test, which needs both at once. The last test checks the time helpers alone and needs no server.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BackendTest.h"
#include "server/BackendStore.h"
#include "server/ServerTime.h"
#include "server/StoreQueries.h"

namespace server::test {
namespace {

using StoreTest = BackendTest;

// Runs a whole script on its own connection: sqlite3_exec takes several statements separated by
// semicolons, so kVersion1 goes through in one call. sqlite3_open creates the file when there is
// none. The function returns void because the ASSERT macros leave it by a plain return. The
// connection is closed before the server under test opens the same file.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Covers each kind of record with one request: the account and its team in the profile, the chat
// in the team's list, and the token by the fact that these requests are accepted at all.
TEST_F(StoreTest, PlayersTeamsAndTokensOutliveARestart) {
    const Player a = Login("dev-a");
    const int team = CreateTeam(a, "Keepers");
    ASSERT_EQ(Post("/app/chat/save", ChatBody(team, a.id, "still here"), a).status, 200);
    StopServer();
    StartServer();
    // The token in `a` was handed out by the server that has since stopped. It is accepted only if
    // tokens live in the file and not in the server's memory.
    const json me = Get("/app/user/info/me", a).Data();
    EXPECT_EQ(me["id"], a.id);
    EXPECT_EQ(me["teamId"], team);
    EXPECT_EQ(Get("/app/chat/list/team/" + std::to_string(team), a).List()[0]["descn"],
              "still here");
    // The same device must find its old account; a new row would give another id.
    EXPECT_EQ(Login("dev-a").id, a.id);
}

TEST_F(StoreTest, AFileThatIsNotThisBackendsDatabaseIsRefused) {
    StopServer();
    struct Case {
        const char* what;
        const char* sql;  // run on a new database file; null: a text file
        const char* fault;
    };
    // Three ways for a file to be wrong: not SQLite at all, SQLite with a foreign table and no
    // version set (user_version is then 0), and a version above the 2 that this backend moves its
    // databases to. Each has a fault text of its own, so a log line left by an earlier case cannot
    // satisfy a later one.
    const std::vector<Case> cases = {
        {"text", nullptr, "cannot open the database"},
        {"another program's", "CREATE TABLE notes (text TEXT)", "another program"},
        {"a later version", "PRAGMA user_version = 7", "database version 7"},
    };
    for (const Case& c : cases) {
        // The case's name is also its file name, so every case starts from a file that no other
        // case has touched.
        const std::string path = (dir / (std::string(c.what) + ".db")).string();
        if (c.sql) {
            RunSql(path, c.sql);
        } else {
            // 18 characters of table text and 600 of filler make 618 bytes that do not begin with
            // SQLite's header. The stream is a temporary, closed at the end of the statement, so
            // the text is on disk before the server opens it.
            std::ofstream(path) << "user,level\nann,12\n" << std::string(600, 'x');
        }
        BackendOptions options;
        options.dbPath = path;
        BackendServer backend(options);
        EXPECT_FALSE(backend.Start()) << c.what;
        EXPECT_FALSE(backend.Running());
        // The log has to name the file as well as the fault, so that an operator can tell which
        // database was refused.
        EXPECT_TRUE(log.Has(path + ": ")) << c.what;
        EXPECT_TRUE(log.Has(c.fault)) << c.what;
    }
}

// The second server gets a database file of its own, which leaves the port as the only thing the
// two share and the only cause for the refusal.
TEST_F(StoreTest, APortInUseIsRefused) {
    BackendOptions options;
    options.dbPath = (dir / "second.db").string();
    BackendServer second(options);
    EXPECT_FALSE(second.Start(backend->Port()));
    EXPECT_TRUE(log.Has("cannot listen"));
    // The failed start must not disturb the server that holds the port. Team 0 does not exist, but
    // that still answers 200, so the status shows only that the first server is serving.
    EXPECT_EQ(Get("/app/team/info/0", Login("dev-a")).status, 200);
}

// A database as the first version of this backend left it: two players in a team, a life
// request of an hour ago, a login token in clear.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, google_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '',
    level INTEGER NOT NULL DEFAULT 0, is_golden_pass INTEGER NOT NULL DEFAULT 0,
    team_id INTEGER NOT NULL DEFAULT 0, is_leader INTEGER NOT NULL DEFAULT 0,
    join_team_time TEXT NOT NULL DEFAULT '', helps INTEGER NOT NULL DEFAULT 0);
CREATE INDEX users_team ON users(team_id);
CREATE INDEX users_level ON users(level);
CREATE TABLE tokens (token TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),
    expires_at INTEGER NOT NULL);
CREATE INDEX tokens_user ON tokens(user_id);
CREATE TABLE teams (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '', image TEXT NOT NULL DEFAULT '', team_type TEXT NOT NULL,
    required_level INTEGER NOT NULL DEFAULT 0, activity TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '', created_time TEXT NOT NULL);
CREATE TABLE chats (id INTEGER PRIMARY KEY AUTOINCREMENT, team_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL, time TEXT NOT NULL, descn TEXT NOT NULL);
CREATE INDEX chats_team ON chats(team_id, time);
CREATE TABLE lives (id INTEGER PRIMARY KEY AUTOINCREMENT, team_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL, time TEXT NOT NULL, help_count INTEGER NOT NULL DEFAULT 0);
CREATE INDEX lives_team ON lives(team_id, time);
CREATE TABLE helps (id INTEGER PRIMARY KEY AUTOINCREMENT,
    lives_id INTEGER NOT NULL REFERENCES lives(id) ON DELETE CASCADE,
    help_user_id INTEGER NOT NULL, create_time TEXT NOT NULL, UNIQUE (lives_id, help_user_id));
CREATE TABLE orders (id INTEGER PRIMARY KEY AUTOINCREMENT, team_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL, remark TEXT NOT NULL, amount INTEGER NOT NULL,
    order_type TEXT NOT NULL, create_time TEXT NOT NULL);
CREATE INDEX orders_team ON orders(team_id, create_time);
INSERT INTO teams (id, name, team_type, created_time) VALUES (1, 'Old Guard', 'Open', '2026-01-01 10:00:00');
INSERT INTO users (id, google_id, name, level, team_id, is_leader, join_team_time)
    VALUES (1, 'old-device', 'Olga', 120, 1, 1, '2026-01-01 10:00:00'),
           (2, 'old-friend', 'Fred', 80, 1, 0, '2026-01-02 10:00:00'),
           (3, 'old-loner', 'Lone', 0, 0, 0, '');
INSERT INTO tokens VALUES ('old-token-in-clear', 1, 1772445600 + 86400);
INSERT INTO lives (team_id, user_id, time) VALUES (1, 1, '2026-03-02 09:00:00');
PRAGMA user_version = 1;
)sql";

TEST_F(StoreTest, ADatabaseOfTheFirstVersionIsMovedOnWithEverythingInIt) {
    StopServer();
    // The fixture's server has already made a current database at this path. Unless it is removed,
    // the script's CREATE TABLE statements would meet existing tables and fail.
    std::filesystem::remove(DbPath());
    RunSql(DbPath(), kVersion1);
    StartServer();
    EXPECT_TRUE(log.Has("moving the database from version 1 to 2"));

    // The token handed out before still works; only its digest is kept now.
    const Answer me = Get("/app/user/info/me", "old-token-in-clear");
    // The script lets this token expire at 1772445600 + 86400, a day after 2026-03-02 10:00:00,
    // which is the time the fixture's clock shows, so it is still valid here.
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(me.Data()["name"], "Olga");
    const json team = Get("/app/team/info/1", "old-token-in-clear").Data();
    // The old teams table has no column for members or score, so both must come from the users:
    // Olga and Fred make 2, and their levels 120 + 80 make 200.
    EXPECT_EQ(team["capacity"], 2);
    EXPECT_EQ(team["score"], 200);
    // Olga leads the player ranking with 120, before Fred's 80 and Lone's 0.
    EXPECT_EQ(Get("/app/user/list?pageNo=1&limit=100", "old-token-in-clear").List()[0]["id"], 1);
    // The life request of an hour ago still counts.
    EXPECT_EQ(Post("/app/lives/save", LivesBody(1, 1), "old-token-in-clear").status, 429);

    // An account of the old version gets its secret at its next login, then needs it.
    const Player olga = Login("old-device");
    EXPECT_EQ(olga.id, 1);
    EXPECT_EQ(olga.secret.size(), 64u);
    // The login just above gave the account its secret, so the device's name alone no longer opens
    // it.
    EXPECT_EQ(Post("/app/google/login", {{"googleId", "old-device"}}, "").status, 403);
    EXPECT_EQ(Login("old-device").id, 1);
    // New players are counted on from the old ones.
    const Player fresh = Login("new-device");
    // Three players from the script and the new one make 4. The page is limited to one row, so
    // totalCount has to count all players and not the rows sent.
    EXPECT_EQ(Get("/app/user/list?pageNo=1&limit=1", fresh).Data()["totalCount"], 4);

    StopServer();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
    sqlite3_step(s);
    EXPECT_EQ(sqlite3_column_int(s, 0), BackendStore::kSchemaVersion);
    sqlite3_finalize(s);
    sqlite3_close(db);
    // Searches the raw file and not a table, because SQLite may leave the bytes of deleted or
    // overwritten rows in free space, where a query would not show them.
    for (const std::string& value : {std::string("old-token-in-clear")}) {
        std::ifstream file(DbPath(), std::ios::binary);
        // Read through iterators in binary mode, so the zero bytes of a database file neither end
        // the string nor get changed.
        const std::string bytes((std::istreambuf_iterator<char>(file)), {});
        EXPECT_EQ(bytes.find(value), std::string::npos) << "the old token is left in the file";
    }
}

// Asks SQLite for the plan of the server's own query texts on a database the server itself made,
// so a change to a query or to the schema that loses an index fails here.
TEST_F(StoreTest, TheRankingsTheRaceTheRandomTeamsAndTheTokensRunOnIndexes) {
    struct Case {
        const char* name;
        const char* sql;
        const char* index;  // the plan names it
    };
    // Not every expected text is an index name: "PRIMARY KEY" is how a plan words a lookup by key,
    // and "google_id" is the column being looked up.
    const std::vector<Case> cases = {
        {"player ranking", sql::kPlayerRanking, "users_rank"},
        {"race, from the level up", sql::kLevelsFrom, "users_level"},
        {"race, below the level", sql::kLevelsBelow, "users_rank"},
        {"team ranking", sql::kTeamRanking, "teams_score"},
        {"team search", sql::kTeamSearch, "teams_score"},
        {"teams with room, from a place", sql::kTeamsWithRoomFrom, "teams_with_room"},
        {"teams with room, before it", sql::kTeamsWithRoomBefore, "teams_with_room"},
        {"members", sql::kTeamMembers, "users_team"},
        {"a token", sql::kTokenUser, "PRIMARY KEY"},
        {"tokens past their time", sql::kTokensExpired, "tokens_expiry"},
        {"a player's other tokens", sql::kTokensShorten, "tokens_user"},
        {"a device's account", sql::kAccountByDevice, "google_id"},
        {"a player", sql::kUserById, "PRIMARY KEY"},
    };
    // Tables filled enough that SQLite's statistics would tell a scan apart, as in production.
    for (int i = 0; i < 30; ++i)
        SetLevel(Login("dev-" + std::to_string(i)), 10 + i);
    StopServer();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    for (const Case& c : cases) {
        sqlite3_stmt* s = nullptr;
        // The prefix makes SQLite describe the query instead of running it, so the query's
        // parameters can stay unbound.
        ASSERT_EQ(sqlite3_prepare_v2(db, (std::string("EXPLAIN QUERY PLAN ") + c.sql).c_str(), -1,
                                     &s, nullptr),
                  SQLITE_OK)
            << c.name << ": " << sqlite3_errmsg(db);
        std::string plan;
        // Column 3 of each plan row is its readable detail, such as "SEARCH users USING INDEX
        // users_level (level>?)". The lines are joined so that the checks below can search the
        // plan as one text.
        while (sqlite3_step(s) == SQLITE_ROW)
            plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 3))) + "\n";
        sqlite3_finalize(s);
        EXPECT_NE(plan.find(c.index), std::string::npos) << c.name << ":\n" << plan;
        // No table read whole; a team's members are at most 50 rows to sort.
        for (size_t at = plan.find("SCAN "); at != std::string::npos;
             at = plan.find("SCAN ", at + 1))
            EXPECT_NE(plan.substr(at, plan.find('\n', at) - at).find(" USING "), std::string::npos)
                << c.name << ":\n"
                << plan;
        // This compares addresses, not texts, which works because the table was filled from the
        // same constant. "TEMP B-TREE" in a plan means that SQLite sorts rows itself instead of
        // reading them in an index's order.
        if (c.sql != sql::kTeamMembers) {
            EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << c.name << ":\n" << plan;
        }
    }
    sqlite3_close(db);
}

TEST_F(StoreTest, ReadsAreServedWhileTheWriteLockIsHeld) {
    // Login, level and team are all writes, so they are done before the lock is taken.
    const Player a = Login("dev-a");
    SetLevel(a, 70);
    const int team = CreateTeam(a, "Readers");
    // Another writer holds the database's write lock, as a long write would.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave nothing for the requests to run into.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const std::string& path :
         {std::string("/app/user/info/me"), std::string("/app/user/list?pageNo=1&limit=100"),
          "/app/team/info/" + std::to_string(team), std::string("/app/team/random/less/fifty")})
        EXPECT_EQ(Get(path, a).status, 200) << path;
    // A POST by its method, yet it must be answered under the lock like the reads above.
    EXPECT_EQ(Post("/app/activity/list?activityType=BALLOON_RACE", nullptr, a).status, 200);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The lock is free again after the rollback, so this write follows it.
    SetLevel(a, 71);
}

// The week key is the ISO year times 100 plus the week, and a week belongs to the year that holds
// its Thursday. Monday 2024-12-30 has its Thursday on 2025-01-02, hence 202501; Sunday 2021-01-03
// closes the week of Thursday 2020-12-31, hence 202053.
TEST(ServerTimeTest, TimesAreFixedWidthTextsAndWeeksFollowIso) {
    struct Case {
        int64_t unix;
        const char* text;
        int week;
    };
    const Case cases[] = {
        {1772445600, "2026-03-02 10:00:00", 202610},
        {1609675200, "2021-01-03 12:00:00", 202053},  // a Sunday still in 2020's last week
        {1798761599, "2026-12-31 23:59:59", 202653},
        {1799020800, "2027-01-04 00:00:00", 202701},
        {1735516800, "2024-12-30 00:00:00", 202501},  // a Monday already in 2025's first week
        {951868799, "2000-02-29 23:59:59", 200009},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeText(c.unix), c.text);
        EXPECT_EQ(IsoWeekKey(c.unix), c.week) << c.text;
    }
}

}  // namespace
}  // namespace server::test
