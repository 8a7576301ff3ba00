// bench_server_load: the backend under load on the loopback, and under SIGKILL.
//
//   bench_server_load [--players N] [--teams N] [--clients N] [--seconds S] [--workers N]
//       Seeds a database of N players (300000) and N teams (10000) in one transaction, serves
//       it in-process and runs N clients (50) for S seconds (10), each on a kept-alive
//       connection with a mixed load: logins, reads of players, teams, rankings, feeds and
//       race opponents, and writes of chats, levels and life requests. Reports requests per
//       second, latency percentiles, and the requests that failed or whose writes are not in
//       the database afterwards as they were acknowledged.
//
//   bench_server_load --crash [--server PATH] [--rounds N] [--writers N]
//       Runs match3-server as a child, writes chats and levels with N writers (8) and keeps
//       every acknowledged write, kills the server with SIGKILL at a random moment, starts it
//       again on the same file and checks that every acknowledged write is there; N rounds (3).
//
// Exits non-zero when a request failed or an acknowledged write is missing.

#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "server/BackendServer.h"
#include "server/BackendStore.h"
#include "server/Secrets.h"

#ifndef MATCH3_SERVER_BIN
// The build can define a full path instead. A bare name is looked up in the working directory, not
// in PATH, because RunCrash tests it with exists() and StartServer runs it with execl.
#define MATCH3_SERVER_BIN "match3-server"
#endif

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
constexpr const char* kBase = "/social_app";

// RunLoad reads players, teams, clients, seconds and workers; RunCrash reads serverBin, rounds and
// writers. main checks the sizes before either of them runs.
struct Options {
    int players = 300000;
    int teams = 10000;
    int clients = 50;
    double seconds = 10;
    int workers = 16;
    bool crash = false;
    std::string serverBin = MATCH3_SERVER_BIN;
    int rounds = 3;
    int writers = 8;
};

// Returns 2 so that callers can pass it straight on as the exit code. That keeps a run that could
// not be made apart from one that found failed or lost writes, which exits with 1.
int Fail(const std::string& why) {
    std::fprintf(stderr, "bench_server_load: %s\n", why.c_str());
    return 2;
}

// For statements without parameters or rows. An error ends the whole process, so callers need no
// check.
void Sql(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", message ? message : "?");
        std::exit(2);
    }
}

// ---------------------------------------------------------------------------------------
// Seeding

std::string SeedSecret(int player) {
    // Derived from the index alone: Seed stores its digest and RunClient sends the text at login,
    // with nothing passed between them.
    return "bench-secret-" + std::to_string(player);
}

// Player i (from 0): teams 1 to a fifth of the teams are full (50 members), the rest share
// the next half of the players; a sixth of the players are in no team.
int SeedTeamOf(int player, const Options& o) {
    // With the defaults, 2000 full teams take players 0 to 99999, the next 150000 are spread over
    // the other 8000 teams (18 or 19 each), and the last 50000 get 0, which means no team.
    const int fullTeams = o.teams / 5;
    const int inFull = fullTeams * 50;
    const int inOthers = std::min(o.players - inFull, o.players / 2);
    if (player < inFull) return player / 50 + 1;
    if (player < inFull + inOthers)
        return fullTeams + 1 + (player - inFull) % (o.teams - fullTeams);
    // Team ids start at 1, so 0 is free to mean no team; Seed tests for it before touching its
    // per-team totals.
    return 0;
}

// The generator is seeded from the player number, so the level depends neither on the order of
// calls nor on the run. About one player in 20 is at level 0, the others at 1 to 3399, which
// leaves room for a step up below the 3400 cap used by the load.
int SeedLevel(int player) {
    std::mt19937 gen(static_cast<unsigned>(player) * 2654435761u);
    return gen() % 20 == 0 ? 0 : 1 + static_cast<int>(gen() % 3399);
}

// Fills the file with plain SQL instead of going through the store. It must therefore write the
// derived values itself: the team totals and the user counter. Returns false when the file cannot
// be opened or a row is refused.
bool Seed(const std::string& path, const Options& o) {
    {
        // The inner scope destroys the store before the plain connection below opens the same
        // file.
        auto store = server::BackendStore::Open(path);  // the schema
        if (!store) return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    // Skips waiting for the disk, which is acceptable as the file is deleted after the run. It has
    // to come before BEGIN, since SQLite refuses to change this setting inside a transaction, and
    // it applies to this connection only, not to the server's.
    Sql(db, "PRAGMA synchronous = OFF");
    Sql(db, "BEGIN");
    // Indexed by team id, hence the extra element; entry 0 stays unused. The totals are gathered
    // while the users are inserted and written with the team rows afterwards.
    std::vector<int64_t> members(static_cast<size_t>(o.teams) + 1), score(members.size());
    std::vector<bool> hasLeader(members.size());
    sqlite3_stmt* user = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO users (id, google_id, name, level, team_id, is_leader, "
                       "join_team_time, secret_digest, claimed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                       "'2026-01-05 10:00:00', ?7, 1)",
                       -1, &user, nullptr);
    for (int i = 0; i < o.players; ++i) {
        const int team = SeedTeamOf(i, o);
        const int level = SeedLevel(i);
        const std::string googleId = "bench-" + std::to_string(i);
        const std::string name = "Player" + std::to_string(i);
        const std::string digest = server::Digest(SeedSecret(i));
        // The first player met for a team becomes its leader, so a team with members has exactly
        // one.
        const bool leader = team != 0 && !hasLeader[static_cast<size_t>(team)];
        if (team != 0) {
            hasLeader[static_cast<size_t>(team)] = true;
            ++members[static_cast<size_t>(team)];
            // The score is the sum of the members' levels, the same sum CheckWrites recomputes
            // after the load.
            score[static_cast<size_t>(team)] += level;
        }
        // Ids count from 1, so player 0 is stored with id 1. The clients do not rely on this: they
        // read their id from the server.
        sqlite3_bind_int(user, 1, i + 1);
        // SQLITE_TRANSIENT makes SQLite take its own copy. The strings die at the end of each
        // turn, while bindings outlive sqlite3_reset.
        sqlite3_bind_text(user, 2, googleId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(user, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(user, 4, level);
        sqlite3_bind_int(user, 5, team);
        sqlite3_bind_int(user, 6, leader ? 1 : 0);
        sqlite3_bind_blob(user, 7, digest.data(), static_cast<int>(digest.size()),
                          SQLITE_TRANSIENT);
        // Fail returns 2, so the comparison gives false: the message is printed and Seed reports
        // failure in one statement.
        if (sqlite3_step(user) != SQLITE_DONE) return Fail(sqlite3_errmsg(db)) == 0;
        // Readies the statement for the next row. The old bindings stay, but all seven are bound
        // again on each turn.
        sqlite3_reset(user);
    }
    sqlite3_finalize(user);
    sqlite3_stmt* team = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO teams (id, name, description, image, team_type, "
                       "required_level, created_time, members, score) VALUES (?1, ?2, "
                       "'We play every day', 'teamlogo_pattern_sun02', ?3, 0, "
                       "'2026-01-05 10:00:00', ?4, ?5)",
                       -1, &team, nullptr);
    // Runs after the user loop because members and score are complete only then.
    for (int t = 1; t <= o.teams; ++t) {
        const std::string name = "Team " + std::to_string(t);
        sqlite3_bind_int(team, 1, t);
        sqlite3_bind_text(team, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        // Every tenth team is closed: 10, 20, 30 and so on. String literals live as long as the
        // program, so SQLITE_STATIC spares the copy.
        sqlite3_bind_text(team, 3, t % 10 == 0 ? "Close" : "Open", -1, SQLITE_STATIC);
        sqlite3_bind_int64(team, 4, members[static_cast<size_t>(t)]);
        sqlite3_bind_int64(team, 5, score[static_cast<size_t>(t)]);
        if (sqlite3_step(team) != SQLITE_DONE) return Fail(sqlite3_errmsg(db)) == 0;
        sqlite3_reset(team);
    }
    sqlite3_finalize(team);
    // Brings the stored user count in line with the rows inserted above.
    const std::string count =
        "UPDATE counters SET value = " + std::to_string(o.players) + " WHERE name = 'users'";
    Sql(db, count.c_str());
    Sql(db, "COMMIT");
    // Collects statistics on the finished tables, so that SQLite plans the server's queries for
    // their real sizes.
    Sql(db, "ANALYZE");
    sqlite3_close(db);
    return true;
}

// ---------------------------------------------------------------------------------------
// The load

enum Op {
    // The values index kOpNames, kOpWeights and the per-request arrays in ClientResult, so a new
    // entry needs its name and weight at the same position in both tables.
    kLogin,
    kMe,
    kTeamInfo,
    kMembers,
    kChats,
    kLivesList,
    kGifts,
    kPlayerRanking,
    kTeamRanking,
    kTeamSearch,
    kRandomTeams,
    kRace,
    kChatSave,
    kLevelUp,
    kAskLives,
    // Must stay last: it is the size of those arrays.
    kOpCount
};
constexpr const char* kOpNames[kOpCount] = {
    "login",        "me",        "team info",      "members",      "chat list",
    "lives list",   "gift list", "player ranking", "team ranking", "team search",
    "random teams", "race",      "chat save",      "level up",     "ask lives"};
// Out of 1000.
constexpr int kOpWeights[kOpCount] = {40, 90, 80, 70, 120, 60, 50, 60, 60, 20, 40, 50, 150, 80, 30};

// A seeded player as one client plays it. An empty token means no login has succeeded yet, and id
// 0 means the server's id and level have not been read.
struct Identity {
    int player = 0;  // seeded index
    int id = 0;      // server id
    std::string token;
    // Starts from the server's own answer after the first login and then follows the answers to
    // level updates; CheckWrites expects exactly this value in the database.
    int level = 0;  // as acknowledged
    // Set by the first accepted life request. From then on RunClient expects a 429, and
    // CheckWrites expects one row.
    bool askedLives = false;
    int livesId = 0;
};

// What the server returned for a saved chat. The text is taken from the answer, not from the
// request, so the check compares the database with what was acknowledged.
struct ChatAck {
    int id;
    int userId;
    std::string text;
};

// Each client thread fills its own, and RunLoad reads them after joining the threads, so no lock
// is needed.
struct ClientResult {
    std::vector<uint32_t> micros;  // one per request
    std::vector<uint32_t> opMicros[kOpCount];
    int64_t failed = 0;
    int64_t refusedByRule = 0;  // a second life request: 429, as the rules say
    int64_t counts[kOpCount] = {};
    std::vector<ChatAck> chats;
    std::vector<Identity> identities;
    // At most five texts per client; failed counts every failure.
    std::vector<std::string> faults;
};

// A request succeeded only if an answer came, its status is 200 and its body is a JSON object
// whose msg is "success". body is written in that case alone, so after a failure the caller's
// object still holds what it held before.
bool Success(const httplib::Result& r, json* body = nullptr) {
    if (!r || r->status != 200) return false;
    // With exceptions off, a malformed body gives a discarded value, which is not an object and
    // fails the next test.
    json parsed = json::parse(r->body, nullptr, false);
    if (!parsed.is_object() || parsed.value("msg", "") != "success") return false;
    if (body) *body = std::move(parsed);
    return true;
}

// Sends one request at a time until the deadline, so the number of clients is also the highest
// number of requests in flight.
void RunClient(int index, int port, const Options& o, Clock::time_point end, ClientResult& out) {
    httplib::Client cli("127.0.0.1", port);
    cli.set_keep_alive(true);
    // Any value of the variable turns this on, even an empty one. It stops TCP from holding back
    // small writes to merge them, which can change the measured latency.
    if (std::getenv("BENCH_NODELAY")) cli.set_tcp_nodelay(true);
    cli.set_connection_timeout(5);
    cli.set_read_timeout(10);
    // A fixed seed per client gives each index the same series of random numbers on every run.
    std::mt19937 gen(static_cast<unsigned>(index) + 17);
    // The client plays the members of one team that has room, one at a time.
    const int fullTeams = o.teams / 5;
    // With the defaults client 0 plays team 2001 and client 49 team 2050. CheckWrites needs each
    // player to be played by one client only, which holds while there are no more clients than
    // teams that are not full; beyond that the index wraps and two clients share a team.
    const int team = fullTeams + 1 + index % std::max(1, o.teams - fullTeams);
    for (int p = 0; p < o.players; ++p)
        if (SeedTeamOf(p, o) == team) out.identities.push_back({p});
    // A team without seeded players leaves nobody to play, and the result stays empty.
    if (out.identities.empty()) return;
    // Draws an index in proportion to its weight, and the index is the Op itself. The weights add
    // up to 1000, so 150 for a chat save means 15 in 100 draws; the three kinds of write together
    // make 26.
    std::discrete_distribution<int> pick(std::begin(kOpWeights), std::end(kOpWeights));
    const std::string teamText = std::to_string(team);
    // Numbers the chats, so that no two texts of one client are equal: "c3-0 ...", "c3-1 ...".
    int serial = 0;

    // Counts every failure but keeps the text of the first five. A result without an answer has no
    // status or body, so the transport error is named instead.
    auto fault = [&](Op op, const httplib::Result& r) {
        ++out.failed;
        if (out.faults.size() < 5)
            out.faults.push_back(std::string(kOpNames[op]) + ": " +
                                 (r ? std::to_string(r->status) + " " + r->body.substr(0, 120)
                                    : httplib::to_string(r.error())));
    };
    auto headers = [](const std::string& token) {
        return httplib::Headers{{"Content-Type", "application/json"}, {"token", token}};
    };
    // Times the login itself; the first time it also fetches the player's id and level. That
    // second request enters neither the latencies nor the counts, though its failure is counted.
    auto login = [&](Identity& who) {
        const json body = {{"googleId", "bench-" + std::to_string(who.player)},
                           {"secret", SeedSecret(who.player)}};
        const auto t0 = Clock::now();
        auto r =
            cli.Post(std::string(kBase) + "/app/google/login", body.dump(), "application/json");
        out.micros.push_back(static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count()));
        out.opMicros[kLogin].push_back(out.micros.back());
        ++out.counts[kLogin];
        json answer;
        // The old token stays in place. If there was none, the next turn that draws this player
        // tries to log in again.
        if (!Success(r, &answer)) return fault(kLogin, r);
        who.token = answer["data"].value("token", "");
        // Only on the first login. Later ones keep the level tracked from the acknowledged
        // updates, so a lost update is not hidden by reading the level again.
        if (who.id == 0) {
            auto me = cli.Get(std::string(kBase) + "/app/user/info/me", headers(who.token));
            json m;
            if (!Success(me, &m)) return fault(kMe, me);
            who.id = m["data"].value("id", 0);
            who.level = m["data"].value("level", 0);
        }
    };

    // The deadline is tested between requests, so one already under way is finished and counted.
    while (Clock::now() < end) {
        Identity& who = out.identities[gen() % out.identities.size()];
        Op op = static_cast<Op>(pick(gen));
        // The other requests need a token, so a player's first turn is a login whatever was drawn.
        // This puts the real share of logins above its weight, above all early in the run.
        if (who.token.empty()) op = kLogin;
        if (op == kLogin) {
            login(who);
            continue;
        }
        std::string path;
        std::string body;
        bool post = false;
        switch (op) {
            case kMe:
                path = "/app/user/info/me";
                break;
            case kTeamInfo:
                path = "/app/team/info/" + teamText;
                break;
            case kMembers:
                path = "/app/user/teams/list?teamId=" + teamText + "&pageNo=1&limit=50";
                break;
            case kChats:
                path = "/app/chat/list/team/" + teamText + "?pageNo=1&limit=30";
                break;
            case kLivesList:
                path = "/app/lives/list?pageNo=1&limit=30&teamId=" + teamText;
                break;
            case kGifts:
                path = "/app/order/list/teams/" + teamText + "?pageNo=1&limit=30";
                break;
            case kPlayerRanking:
                path = "/app/user/list?pageNo=1&limit=100";
                break;
            case kTeamRanking:
                path = "/app/team/list?pageNo=0&limit=50&keyWord=";
                break;
            case kTeamSearch:
                // Searches for "Team 1" to "Team 99", with the space encoded for the URL. The
                // ranking above uses the same address with an empty keyword.
                path = "/app/team/list?pageNo=0&limit=50&keyWord=Team%20" +
                       std::to_string(1 + gen() % 99);
                break;
            case kRandomTeams:
                path = "/app/team/random/less/fifty";
                break;
            case kRace:
                // A POST with an empty body; the activity is named in the query.
                path = "/app/activity/list?activityType=BALLOON_RACE";
                post = true;
                break;
            case kChatSave: {
                path = "/app/chat/save";
                post = true;
                const std::string text = "c" + std::to_string(index) + "-" +
                                         std::to_string(serial++) + " ready for the next level?";
                body = json{{"id", 0},        {"teamId", team},    {"userId", who.id}, {"time", ""},
                            {"userName", ""}, {"isGoldenPass", 0}, {"descn", text}}
                           .dump();
                break;
            }
            case kLevelUp:
                path = "/app/user/update/level";
                post = true;
                // One above the acknowledged level, kept within 1 to 3400: level 0 asks for 1, and
                // a player at 3400 asks for 3400 again.
                body = json{{"level", std::min(3400, std::max(1, who.level + 1))}}.dump();
                break;
            case kAskLives:
                path = "/app/lives/save";
                post = true;
                body = json{{"id", 0},     {"teamId", team}, {"userId", who.id},
                            {"time", ""},  {"userName", ""}, {"isGoldenPass", 0},
                            {"isUsed", 0}, {"helpCount", 0}}
                           .dump();
                break;
            default:
                break;
        }
        // The path and body are built before the clock starts, so the time covers the HTTP call
        // alone.
        const auto t0 = Clock::now();
        auto r = post ? cli.Post(kBase + path, headers(who.token), body, "application/json")
                      : cli.Get(kBase + path, headers(who.token));
        out.micros.push_back(static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count()));
        out.opMicros[op].push_back(out.micros.back());
        ++out.counts[op];
        // Handled before the general check, which would count the expected 429 as a failure. Any
        // other answer is a fault here, even a success, because it would mean that the limit did
        // not hold.
        if (op == kAskLives && who.askedLives) {
            // Once every four hours: the second is refused, and that is right.
            if (r && r->status == 429) {
                ++out.refusedByRule;
            } else {
                fault(op, r);
            }
            continue;
        }
        json answer;
        if (!Success(r, &answer)) {
            fault(op, r);
            continue;
        }
        if (op == kChatSave) {
            const json& d = answer["data"];
            out.chats.push_back({d.value("id", 0), who.id, d.value("descn", "")});
        } else if (op == kLevelUp) {
            // If the answer names no level, the last acknowledged one is kept.
            who.level = answer["data"].value("level", who.level);
        } else if (op == kAskLives) {
            who.askedLives = true;
            who.livesId = answer["data"].value("id", 0);
        } else if (op == kRace && answer["data"].size() != 4) {
            fault(op, r);
        }
    }
}

// Every acknowledged write as the database holds it; the count of those that differ.
int64_t CheckWrites(const std::string& path, const std::vector<ClientResult>& results,
                    std::vector<std::string>& faults) {
    // RunLoad stops the server before this call, so the file no longer changes while it is read.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    int64_t bad = 0;
    // Counts every difference. The list already holds the clients' faults, so it may have no room
    // left for these texts, but the count stays complete.
    auto note = [&](const std::string& what) {
        ++bad;
        if (faults.size() < 10) faults.push_back(what);
    };
    sqlite3_stmt* chat = nullptr;
    sqlite3_prepare_v2(db, "SELECT user_id, descn FROM chats WHERE id = ?1", -1, &chat, nullptr);
    sqlite3_stmt* user = nullptr;
    sqlite3_prepare_v2(db, "SELECT level, lives_asked_at FROM users WHERE id = ?1", -1, &user,
                       nullptr);
    sqlite3_stmt* lives = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM lives WHERE user_id = ?1", -1, &lives, nullptr);
    for (const ClientResult& r : results) {
        for (const ChatAck& c : r.chats) {
            sqlite3_bind_int(chat, 1, c.id);
            const bool found = sqlite3_step(chat) == SQLITE_ROW;
            // The columns are read only when a row was found; the order of the tests matters.
            if (!found || sqlite3_column_int(chat, 0) != c.userId ||
                c.text != reinterpret_cast<const char*>(sqlite3_column_text(chat, 1)))
                note("chat " + std::to_string(c.id) + " is not as acknowledged");
            // The statement must be reset before the next id can be bound to it.
            sqlite3_reset(chat);
        }
        for (const Identity& who : r.identities) {
            // This player never completed a first login, so there is no acknowledged state to
            // compare.
            if (who.id == 0) continue;
            sqlite3_bind_int(user, 1, who.id);
            sqlite3_step(user);
            // Exact in both directions: a lower level is a lost write, and a higher one is an
            // update stored without a successful answer.
            if (sqlite3_column_int(user, 0) != who.level)
                note("player " + std::to_string(who.id) + " is at level " +
                     std::to_string(sqlite3_column_int(user, 0)) + ", acknowledged " +
                     std::to_string(who.level));
            sqlite3_reset(user);
            sqlite3_bind_int(lives, 1, who.id);
            sqlite3_step(lives);
            // The count also shows whether a refused second request left a row behind.
            if (sqlite3_column_int(lives, 0) != (who.askedLives ? 1 : 0))
                note("player " + std::to_string(who.id) + " has " +
                     std::to_string(sqlite3_column_int(lives, 0)) + " life requests");
            sqlite3_reset(lives);
        }
    }
    // The counts the rankings read agree with the members they count.
    sqlite3_stmt* teams = nullptr;
    // SUM over no rows is NULL, and a comparison with NULL is never true. COALESCE turns it into
    // 0, so a team without members but with a score is still found.
    sqlite3_prepare_v2(db,
                       "SELECT COUNT(*) FROM teams t WHERE t.members <> (SELECT COUNT(*) FROM "
                       "users u WHERE u.team_id = t.id) OR t.score <> (SELECT COALESCE(SUM(level), "
                       "0) FROM users u WHERE u.team_id = t.id)",
                       -1, &teams, nullptr);
    // COUNT without grouping yields exactly one row. However many teams disagree, they add one to
    // the result, with their number in the text.
    sqlite3_step(teams);
    if (const int n = sqlite3_column_int(teams, 0); n > 0)
        note(std::to_string(n) + " teams whose member count or score disagrees with the members");
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    for (sqlite3_stmt* s : {chat, user, lives, teams})
        sqlite3_finalize(s);
    sqlite3_close(db);
    return bad;
}

// Seeds the file, serves it, runs the clients, stops the server and then checks the file, in that
// order. Returns 0 only when no request failed and the database agrees with the answers.
int RunLoad(const Options& o) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("match3-bench-" + std::to_string(getpid()));
    // The process id in the name keeps two runs at the same time apart.
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "load.db").string();
    // Lets only errors through. The message is a string_view without a guaranteed terminator, so
    // its length is passed along.
    engine::SetLogSink([](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s\n", int(m.size()), m.data());
    });

    std::printf("seeding %d players and %d teams ...\n", o.players, o.teams);
    // Seeding can take a while; without the flush a buffered stdout would show this line only
    // later.
    std::fflush(stdout);
    const auto seedStart = Clock::now();
    if (!Seed(path, o)) return Fail("cannot seed " + path);
    const double seedSeconds = std::chrono::duration<double>(Clock::now() - seedStart).count();
    std::printf("seeded in %.2f s\n", seedSeconds);

    server::BackendOptions options;
    options.dbPath = path;
    options.workers = o.workers;
    server::BackendServer backend(options);
    if (!backend.Start(0)) return Fail("the server does not start");

    // Sized once, before any thread starts: each thread holds a reference to its element, and a
    // later resize would leave it dangling.
    std::vector<ClientResult> results(static_cast<size_t>(o.clients));
    std::vector<std::thread> clients;
    const auto start = Clock::now();
    // One deadline for all clients, however late a thread gets going.
    const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(o.seconds));
    for (int i = 0; i < o.clients; ++i)
        clients.emplace_back(RunClient, i, backend.Port(), std::cref(o), end,
                             std::ref(results[static_cast<size_t>(i)]));
    for (auto& t : clients)
        t.join();
    // Taken after the last client is done, so the rate is divided by the time really spent,
    // including requests that ran past the deadline.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    backend.Stop();

    // The samples of all clients are pooled, because percentiles of separate clients cannot be
    // averaged into one of the whole.
    std::vector<uint32_t> all, byOp[kOpCount];
    int64_t failed = 0, refused = 0, counts[kOpCount] = {};
    std::vector<std::string> faults;
    for (const ClientResult& r : results) {
        all.insert(all.end(), r.micros.begin(), r.micros.end());
        failed += r.failed;
        refused += r.refusedByRule;
        for (int k = 0; k < kOpCount; ++k) {
            counts[k] += r.counts[k];
            byOp[k].insert(byOp[k].end(), r.opMicros[k].begin(), r.opMicros[k].end());
        }
        faults.insert(faults.end(), r.faults.begin(), r.faults.end());
    }
    // Runs before the report is printed, since it adds its own texts to faults.
    const int64_t inconsistent = CheckWrites(path, results, faults);
    std::sort(all.begin(), all.end());
    // Needs the sorted samples: of 1000 requests, p 0.99 reads index 990. The samples are
    // microseconds, and the result is in milliseconds.
    auto pct = [&](double p) {
        return all.empty()
                   ? 0.0
                   : all[std::min(all.size() - 1, static_cast<size_t>(p * all.size()))] / 1000.0;
    };
    // Every timed request counts here, failed and refused ones too.
    const double rps = all.size() / elapsed;
    std::printf("\n%d clients, %.1f s, %zu requests: %.0f requests/s\n", o.clients, elapsed,
                all.size(), rps);
    std::printf("latency ms: p50 %.2f  p90 %.2f  p99 %.2f  p99.9 %.2f  max %.2f\n", pct(0.5),
                pct(0.9), pct(0.99), pct(0.999), all.empty() ? 0.0 : all.back() / 1000.0);
    std::printf(
        "failed requests %lld, inconsistent writes %lld, second life requests refused "
        "(429) %lld\n",
        static_cast<long long>(failed), static_cast<long long>(inconsistent),
        static_cast<long long>(refused));
    std::printf("  %-15s %8s %8s %8s\n", "request", "count", "p50 ms", "p99 ms");
    for (int k = 0; k < kOpCount; ++k) {
        auto& v = byOp[k];
        std::sort(v.begin(), v.end());
        auto at = [&](double p) {
            return v.empty()
                       ? 0.0
                       : v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))] / 1000.0;
        };
        std::printf("  %-15s %8lld %8.2f %8.2f\n", kOpNames[k], static_cast<long long>(counts[k]),
                    at(0.5), at(0.99));
    }
    for (const std::string& f : faults)
        std::printf("  fault: %s\n", f.c_str());
    // The speed targets are only reported. A slow run still exits with 0, as the code returned
    // below depends on failed requests and inconsistent writes alone.
    std::printf(
        "targets (3000 requests/s, p99 under 50 ms, no failed or inconsistent write): %s\n",
        rps >= 3000 && pct(0.99) < 50 && failed == 0 && inconsistent == 0 ? "met" : "NOT met");
    std::filesystem::remove_all(dir);
    return failed == 0 && inconsistent == 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// SIGKILL and restart

int FreePort() {
    // sin_port stays 0 in the zeroed address, so bind lets the system choose a port and
    // getsockname reads it back. The socket is closed again so that the server can bind the port
    // itself.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// Returns the child's pid once the server answers, or -1 when it exits early or stays silent. In
// both failing cases the child has been reaped. On success the caller has to kill it and wait for
// it.
pid_t StartServer(const std::string& bin, const std::string& db, int port) {
    // The child inherits a copy of anything still buffered, and its freopen would write that out a
    // second time.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string portText = std::to_string(port);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // The argument list is variadic, so its end must be a null of pointer type, hence the
        // cast.
        execl(bin.c_str(), bin.c_str(), "--port", portText.c_str(), "--db", db.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit leaves without running the exit handlers and buffers
        // copied from the parent.
        _exit(127);
    }
    httplib::Client probe("127.0.0.1", port);
    probe.set_connection_timeout(0, 100000);
    // Up to 200 tries with 25 ms between them: about 5 s of waiting, plus up to 0.1 s for each
    // connection attempt.
    for (int i = 0; i < 200; ++i) {
        // Any HTTP answer will do, whatever its status: it shows that the server is listening.
        if (probe.Get(std::string(kBase) + "/app/team/info/0")) return pid;
        int status = 0;
        // Looks without blocking whether the child has already ended, for example with 127, so
        // that a failed start is reported at once.
        if (waitpid(pid, &status, WNOHANG) == pid) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// The record of one writer thread, filled by that thread and read after it is joined. team stays 0
// if the login or the creation of the team failed.
struct Writer {
    std::string device;
    std::string secret;
    int team = 0;
    int level = 0;                     // highest acknowledged
    std::map<int, std::string> chats;  // acknowledged, by id
};

// Every round uses the same database file, so later rounds start from data that has already been
// through a kill. A write counts as acknowledged only after its answer was read.
int RunCrash(const Options& o) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("match3-crash-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "crash.db").string();
    if (!std::filesystem::exists(o.serverBin)) return Fail("no server program " + o.serverBin);
    // Seeded differently on each run, so the kills fall at other moments each time.
    std::mt19937 gen(std::random_device{}());
    // Running totals; the two Before values hold them as they stood at the end of the previous
    // round, for the line printed per round.
    int64_t acked = 0, lost = 0, lostBefore = 0, ackedBefore = 0;
    std::vector<std::string> faults;
    for (int round = 0; round < o.rounds; ++round) {
        const int port = FreePort();
        const pid_t pid = StartServer(o.serverBin, db, port);
        if (pid < 0) return Fail("match3-server does not start on " + db);
        // Sized before the threads start, as each thread keeps a reference to its element.
        std::vector<Writer> writers(static_cast<size_t>(o.writers));
        std::atomic<bool> ready{false};
        std::vector<std::thread> threads;
        for (int w = 0; w < o.writers; ++w) {
            // w is copied because the loop goes on changing it; the rest is shared by reference
            // and outlives the threads, which are joined within the round.
            threads.emplace_back([&, w] {
                Writer& me = writers[static_cast<size_t>(w)];
                // The round is part of the name, so each round creates new players and teams in
                // the file the rounds share.
                me.device = "crash-" + std::to_string(round) + "-" + std::to_string(w);
                httplib::Client cli("127.0.0.1", port);
                cli.set_keep_alive(true);
                cli.set_read_timeout(5);
                auto r = cli.Post(std::string(kBase) + "/app/google/login",
                                  json{{"googleId", me.device}}.dump(), "application/json");
                json a;
                if (!Success(r, &a)) return;
                // This first login sends no secret; the one in the answer is kept to log in again
                // after the restart.
                me.secret = a["data"].value("secret", "");
                const httplib::Headers h{{"token", a["data"].value("token", "")}};
                json team = {{"teamName", "Crash " + me.device},
                             {"teamType", "Open"},
                             {"teamDescribe", ""},
                             {"image", ""},
                             {"requiredLevel", 0}};
                r = cli.Post(std::string(kBase) + "/app/team/save", h, team.dump(),
                             "application/json");
                if (!Success(r, &a)) return;
                me.team = a["data"].value("id", 0);
                r = cli.Get(std::string(kBase) + "/app/user/info/me", h);
                if (!Success(r, &a)) return;
                const int userId = a["data"].value("id", 0);
                ready = true;
                // Runs until a request fails, which the kill brings about. A write cut off at that
                // moment is not recorded, so it may be in the database or not without counting as
                // lost.
                for (int n = 1;; ++n) {
                    const std::string text = me.device + " message " + std::to_string(n);
                    r = cli.Post(
                        std::string(kBase) + "/app/chat/save", h,
                        json{{"teamId", me.team}, {"userId", userId}, {"descn", text}}.dump(),
                        "application/json");
                    if (!Success(r, &a)) return;  // the server is gone
                    // Stored only after the success check; that is what makes the entry an
                    // acknowledged write.
                    me.chats[a["data"].value("id", 0)] = text;
                    r = cli.Post(std::string(kBase) + "/app/user/update/level", h,
                                 json{{"level", std::min(n, 3400)}}.dump(), "application/json");
                    if (!Success(r, &a)) return;
                    me.level = std::min(n, 3400);
                }
            });
        }
        // One writer that is set up is enough to go on. The others may still be logging in when
        // the server is killed.
        while (!ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Between 300 and 1499 ms of writing before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + gen() % 1200));
        // SIGKILL cannot be caught, so the server gets no chance to finish or flush anything.
        kill(pid, SIGKILL);
        // Waits until the old process is really gone before another one opens the same file.
        waitpid(pid, nullptr, 0);
        for (auto& t : threads)
            t.join();

        // A newly chosen port, so the restart does not depend on the old one being free again.
        const int port2 = FreePort();
        const pid_t again = StartServer(o.serverBin, db, port2);
        if (again < 0) return Fail("match3-server does not start again after SIGKILL");
        httplib::Client cli("127.0.0.1", port2);
        for (const Writer& w : writers) {
            // Every chat counts, but the level counts once however often it was raised: 40 chats
            // and level 40 make 41.
            acked += static_cast<int64_t>(w.chats.size()) + (w.level > 0);
            if (w.team == 0) continue;
            auto r = cli.Post(std::string(kBase) + "/app/google/login",
                              json{{"googleId", w.device}, {"secret", w.secret}}.dump(),
                              "application/json");
            json a;
            // A refused login counts as one loss, and the writer's level and chats are then not
            // looked at.
            if (!Success(r, &a)) {
                ++lost;
                faults.push_back(w.device + ": its login with its secret is refused");
                continue;
            }
            const httplib::Headers h{{"token", a["data"].value("token", "")}};
            r = cli.Get(std::string(kBase) + "/app/user/info/me", h);
            // Only a lower level is a loss. A higher one can be the last update, stored just
            // before the kill without its answer arriving.
            if (!Success(r, &a) || a["data"].value("level", 0) < w.level) {
                ++lost;
                faults.push_back(w.device + ": level " + std::to_string(w.level) + " lost");
            }
            std::map<int, std::string> stored;
            // Reads pages of 100 until one is empty. A failed request also ends the loop, and
            // acknowledged chats not read by then count as lost.
            for (int page = 1;; ++page) {
                r = cli.Get(std::string(kBase) + "/app/chat/list/team/" + std::to_string(w.team) +
                                "?limit=100&pageNo=" + std::to_string(page),
                            h);
                if (!Success(r, &a) || a["data"]["list"].empty()) break;
                for (const json& c : a["data"]["list"])
                    stored[c.value("id", 0)] = c.value("descn", "");
            }
            // Looks up the acknowledged chats among the stored ones, not the reverse, so an extra
            // chat stored without an answer is no fault.
            for (const auto& [id, text] : w.chats) {
                auto it = stored.find(id);
                if (it == stored.end() || it->second != text) {
                    ++lost;
                    if (faults.size() < 10)
                        faults.push_back(w.device + ": chat " + std::to_string(id) + " lost");
                }
            }
        }
        // This server has done its part and is asked to stop by itself; the wait makes sure it has
        // left the file before the next round.
        kill(again, SIGTERM);
        waitpid(again, nullptr, 0);
        std::printf(
            "round %d: %lld writes acknowledged before SIGKILL, %lld of them missing "
            "after the restart\n",
            round + 1, static_cast<long long>(acked - ackedBefore),
            static_cast<long long>(lost - lostBefore));
        ackedBefore = acked;
        lostBefore = lost;
    }
    std::printf("%d rounds of SIGKILL and restart: %lld acknowledged writes, %lld lost\n", o.rounds,
                static_cast<long long>(acked), static_cast<long long>(lost));
    for (const std::string& f : faults)
        std::printf("  fault: %s\n", f.c_str());
    std::filesystem::remove_all(dir);
    // A run in which nothing was acknowledged has shown nothing, so it does not pass either.
    return lost == 0 && acked > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option: after "--clients 20" it goes on behind the 20.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Fail("missing value after " + arg);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--players")
            o.players = std::stoi(value());
        else if (arg == "--teams")
            o.teams = std::stoi(value());
        else if (arg == "--clients")
            o.clients = std::stoi(value());
        else if (arg == "--seconds")
            o.seconds = std::stod(value());
        else if (arg == "--workers")
            o.workers = std::stoi(value());
        else if (arg == "--crash")
            o.crash = true;
        else if (arg == "--server")
            o.serverBin = value();
        else if (arg == "--rounds")
            o.rounds = std::stoi(value());
        else if (arg == "--writers")
            o.writers = std::stoi(value());
        else
            return Fail("unknown option " + arg + " (see the top of bench/server_load.cpp)");
    }
    // Ten teams give SeedTeamOf at least two full teams and eight others, so its modulo has a
    // divisor above zero.
    if (o.teams < 10 || o.players < o.teams * 2 || o.clients < 1)
        return Fail("needs at least 10 teams and two players a team");
    // A write to a connection the other side has closed then returns an error instead of ending
    // the process, which matters most when the server is killed under its writers. The child
    // server inherits this setting through execl.
    signal(SIGPIPE, SIG_IGN);
    return o.crash ? RunCrash(o) : RunLoad(o);
}
