#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "BackendTest.h"
#include "server/ServerTime.h"

namespace server::test {
namespace {

using StoreTest = BackendTest;

void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(StoreTest, PlayersTeamsAndTokensOutliveARestart) {
    const Player a = Login("dev-a");
    const int team = CreateTeam(a, "Keepers");
    ASSERT_EQ(Post("/app/chat/save", ChatBody(team, a.id, "still here"), a).status, 200);
    StopServer();
    StartServer();
    const json me = Get("/app/user/info/me", a).Data();
    EXPECT_EQ(me["id"], a.id);
    EXPECT_EQ(me["teamId"], team);
    EXPECT_EQ(Get("/app/chat/list/team/" + std::to_string(team), a).List()[0]["descn"],
              "still here");
    EXPECT_EQ(Login("dev-a").id, a.id);
}

TEST_F(StoreTest, AFileThatIsNotThisBackendsDatabaseIsRefused) {
    StopServer();
    struct Case {
        const char* what;
        const char* sql;  // run on a new database file; null: a text file
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"text", nullptr, "cannot open the database"},
        {"another program's", "CREATE TABLE notes (text TEXT)", "another program"},
        {"a later version", "PRAGMA user_version = 7", "database version 7"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / (std::string(c.what) + ".db")).string();
        if (c.sql) {
            RunSql(path, c.sql);
        } else {
            std::ofstream(path) << "user,level\nann,12\n" << std::string(600, 'x');
        }
        BackendOptions options;
        options.dbPath = path;
        BackendServer backend(options);
        EXPECT_FALSE(backend.Start()) << c.what;
        EXPECT_FALSE(backend.Running());
        EXPECT_TRUE(log.Has(path + ": ")) << c.what;
        EXPECT_TRUE(log.Has(c.fault)) << c.what;
    }
}

TEST_F(StoreTest, APortInUseIsRefused) {
    BackendOptions options;
    options.dbPath = (dir / "second.db").string();
    BackendServer second(options);
    EXPECT_FALSE(second.Start(backend->Port()));
    EXPECT_TRUE(log.Has("cannot listen"));
    EXPECT_EQ(Get("/app/team/info/0", Login("dev-a")).status, 200);
}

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
