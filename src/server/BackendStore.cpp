#include "server/BackendStore.h"

#include <exception>

#include "engine/Log.h"

namespace server {

namespace {

constexpr int kSchemaVersion = 1;

// AUTOINCREMENT keeps ids from coming back after a delete: the game remembers the ids of the
// requests it helped and the gifts it claimed, and a reused id would read as done already.
constexpr const char* kSchema = R"sql(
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

constexpr const char* kUserSelect =
    "SELECT u.id, u.google_id, u.name, u.country, u.level, u.is_golden_pass, u.team_id, "
    "u.is_leader, u.join_team_time, u.helps, COALESCE(t.name, ''), COALESCE(t.image, '') "
    "FROM users u LEFT JOIN teams t ON t.id = u.team_id ";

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
    return u;
}

std::vector<UserRow> ReadUsers(SqliteStatement& s) {
    std::vector<UserRow> rows;
    while (s.Step())
        rows.push_back(ReadUser(s));
    return rows;
}

constexpr const char* kTeamSelect =
    "SELECT t.id, t.activity, t.country, t.image, t.required_level, t.description, t.name, "
    "t.team_type, "
    "(SELECT COUNT(*) FROM users m WHERE m.team_id = t.id) AS members, "
    "(SELECT COALESCE(SUM(m.level), 0) FROM users m WHERE m.team_id = t.id) AS score "
    "FROM teams t ";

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
    item.id = s.Int(0);
    item.teamId = s.Int(1);
    item.userId = s.Int(2);
    item.time = s.Text(3);
    item.userName = s.Text(4);
    item.isGoldenPass = s.Int(5);
}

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

constexpr const char* kOrderSelect =
    "SELECT o.id, o.team_id, o.user_id, o.create_time AS t, COALESCE(u.name, ''), "
    "COALESCE(u.is_golden_pass, 0), o.remark, o.amount, o.order_type, COALESCE(tm.name, '') "
    "FROM orders o LEFT JOIN users u ON u.id = o.user_id LEFT JOIN teams tm ON tm.id = o.team_id ";

OrderRow ReadOrder(const SqliteStatement& s) {
    OrderRow o;
    ReadItem(s, o);
    o.remark = s.Text(6);
    o.amount = s.Int(7);
    o.orderType = s.Text(8);
    o.teamName = s.Text(9);
    return o;
}

// The newest rows of one team's feed kind, handed back oldest first (ties by id), the order
// in which the game lays out its feed.
std::string NewestFirstPage(const char* select, const char* alias) {
    return std::string("SELECT * FROM (") + select + "WHERE " + alias +
           ".team_id = ?1 ORDER BY t DESC, " + alias + ".id DESC LIMIT ?2 OFFSET ?3) ORDER BY 4, 1";
}

// LIKE treats % and _ as wildcards; a keyword matches them as the characters they are.
std::string ContainsPattern(const std::string& keyword) {
    std::string pattern = "%";
    for (char c : keyword) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

}  // namespace

std::unique_ptr<BackendStore> BackendStore::Open(const std::string& path) {
    std::string error;
    auto db = SqliteDb::Open(path, &error);
    if (!db) {
        engine::LogError("backend: " + path + ": cannot open the database: " + error);
        return nullptr;
    }
    try {
        auto version = db->Prepare("PRAGMA user_version");
        version.Step();
        const int found = version.Int(0);
        if (found == 0) {
            auto tables = db->Prepare("SELECT COUNT(*) FROM sqlite_master");
            tables.Step();
            if (tables.Int(0) != 0) {
                engine::LogError("backend: " + path +
                                 ": the file holds tables of another program, not this backend");
                return nullptr;
            }
            db->Exec("BEGIN");
            db->Exec(kSchema);
            db->Exec("PRAGMA user_version = 1");
            db->Exec("COMMIT");
        } else if (found != kSchemaVersion) {
            engine::LogError("backend: " + path + ": database version " + std::to_string(found) +
                             " is not one this server knows (it knows " +
                             std::to_string(kSchemaVersion) + ")");
            return nullptr;
        }
    } catch (const std::exception& e) {
        engine::LogError("backend: " + path + ": cannot use the database: " + e.what());
        return nullptr;
    }
    return std::unique_ptr<BackendStore>(new BackendStore(std::move(db)));
}

void BackendStore::Begin() {
    db_->Exec("BEGIN IMMEDIATE");
}
void BackendStore::Commit() {
    db_->Exec("COMMIT");
}
void BackendStore::Rollback() {
    db_->Exec("ROLLBACK");
}

int BackendStore::Count(const char* sql, int id) {
    auto s = db_->Prepare(sql);
    s.Bind(1, id);
    s.Step();
    return s.Int(0);
}

int BackendStore::FindOrCreateUser(const std::string& googleId) {
    auto find = db_->Prepare("SELECT id FROM users WHERE google_id = ?1");
    find.Bind(1, googleId);
    if (find.Step()) return find.Int(0);
    // The game names its player "User001" until the team page names it.
    db_->Prepare("INSERT INTO users (google_id, name) VALUES (?1, 'User001')")
        .Bind(1, googleId)
        .Run();
    return static_cast<int>(db_->LastInsertId());
}

void BackendStore::ReplaceTokens(int userId, const std::string& token, int64_t expiresAt,
                                 int64_t now) {
    db_->Prepare("DELETE FROM tokens WHERE user_id = ?1 OR expires_at <= ?2")
        .BindAll(userId, now)
        .Run();
    db_->Prepare("INSERT INTO tokens (token, user_id, expires_at) VALUES (?1, ?2, ?3)")
        .BindAll(token, userId, expiresAt)
        .Run();
}

int BackendStore::UserForToken(const std::string& token, int64_t now) {
    auto s = db_->Prepare("SELECT user_id FROM tokens WHERE token = ?1 AND expires_at > ?2");
    s.BindAll(token, now);
    return s.Step() ? s.Int(0) : 0;
}

std::optional<UserRow> BackendStore::User(int id) {
    auto s = db_->Prepare(std::string(kUserSelect) + "WHERE u.id = ?1");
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

void BackendStore::SetLevel(int id, int level) {
    db_->Prepare("UPDATE users SET level = ?2 WHERE id = ?1").BindAll(id, level).Run();
}

void BackendStore::AddHelps(int id, int count) {
    db_->Prepare("UPDATE users SET helps = helps + ?2 WHERE id = ?1").BindAll(id, count).Run();
}

void BackendStore::SetMembership(int userId, int teamId, int isLeader,
                                 const std::string& joinTime) {
    // Helps count for the team they were given in, so a new membership starts from none.
    db_->Prepare(
           "UPDATE users SET team_id = ?2, is_leader = ?3, join_team_time = ?4, helps = 0 "
           "WHERE id = ?1")
        .BindAll(userId, teamId, isLeader, joinTime)
        .Run();
}

void BackendStore::SetLeader(int userId) {
    db_->Prepare("UPDATE users SET is_leader = 1 WHERE id = ?1").Bind(1, userId).Run();
}

std::vector<UserRow> BackendStore::Players(int offset, int limit) {
    auto s = db_->Prepare(std::string(kUserSelect) +
                          "ORDER BY u.level DESC, u.id ASC LIMIT ?1 OFFSET ?2");
    s.BindAll(limit, offset);
    return ReadUsers(s);
}

int BackendStore::CountUsers() {
    auto s = db_->Prepare("SELECT COUNT(*) FROM users");
    s.Step();
    return s.Int(0);
}

std::vector<UserRow> BackendStore::NearestPlayers(int userId, int level, int limit) {
    auto s = db_->Prepare(std::string(kUserSelect) +
                          "WHERE u.id <> ?1 AND u.level > 0 "
                          "ORDER BY abs(u.level - ?2), u.id LIMIT ?3");
    s.BindAll(userId, level, limit);
    return ReadUsers(s);
}

std::optional<TeamRow> BackendStore::Team(int id) {
    auto s = db_->Prepare(std::string(kTeamSelect) + "WHERE t.id = ?1");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadTeam(s);
}

int BackendStore::InsertTeam(const TeamRow& t, const std::string& now) {
    db_->Prepare(
           "INSERT INTO teams (name, description, image, team_type, required_level, activity, "
           "country, created_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .BindAll(t.teamName, t.teamDescribe, t.image, t.teamType, t.requiredLevel, t.activity,
                 t.country, now)
        .Run();
    return static_cast<int>(db_->LastInsertId());
}

void BackendStore::UpdateTeam(const TeamRow& t) {
    db_->Prepare(
           "UPDATE teams SET description = ?2, image = ?3, team_type = ?4, required_level = ?5, "
           "activity = ?6, country = ?7 WHERE id = ?1")
        .BindAll(t.id, t.teamDescribe, t.image, t.teamType, t.requiredLevel, t.activity, t.country)
        .Run();
}

void BackendStore::DeleteTeam(int id) {
    db_->Prepare("DELETE FROM chats WHERE team_id = ?1").Bind(1, id).Run();
    db_->Prepare("DELETE FROM lives WHERE team_id = ?1").Bind(1, id).Run();
    db_->Prepare("DELETE FROM orders WHERE team_id = ?1").Bind(1, id).Run();
    db_->Prepare("DELETE FROM teams WHERE id = ?1").Bind(1, id).Run();
}

std::vector<TeamRow> BackendStore::Teams(const std::string& keyword, int offset, int limit) {
    auto s = db_->Prepare(std::string(kTeamSelect) +
                          "WHERE ?1 = '' OR t.name LIKE ?2 ESCAPE '\\' "
                          "ORDER BY score DESC, t.id ASC LIMIT ?3 OFFSET ?4");
    s.BindAll(keyword, ContainsPattern(keyword), limit, offset);
    return ReadTeams(s);
}

int BackendStore::CountTeams(const std::string& keyword) {
    auto s = db_->Prepare("SELECT COUNT(*) FROM teams WHERE ?1 = '' OR name LIKE ?2 ESCAPE '\\'");
    s.BindAll(keyword, ContainsPattern(keyword));
    s.Step();
    return s.Int(0);
}

std::vector<TeamRow> BackendStore::RandomTeamsWithRoom(int maxMembers, int limit) {
    auto s = db_->Prepare("SELECT * FROM (" + std::string(kTeamSelect) +
                          ") WHERE members < ?1 ORDER BY random() LIMIT ?2");
    s.BindAll(maxMembers, limit);
    return ReadTeams(s);
}

std::vector<UserRow> BackendStore::Members(int teamId, int offset, int limit) {
    auto s = db_->Prepare(std::string(kUserSelect) +
                          "WHERE u.team_id = ?1 ORDER BY u.helps DESC, u.level DESC, u.id ASC "
                          "LIMIT ?2 OFFSET ?3");
    s.BindAll(teamId, limit, offset);
    return ReadUsers(s);
}

int BackendStore::CountMembers(int teamId) {
    return Count("SELECT COUNT(*) FROM users WHERE team_id = ?1", teamId);
}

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
    auto s = db_->Prepare(std::string(kOrderSelect) + "WHERE o.id = ?1");
    s.Bind(1, db_->LastInsertId());
    s.Step();
    return ReadOrder(s);
}

std::vector<OrderRow> BackendStore::Orders(int teamId, int offset, int limit) {
    auto s = db_->Prepare(NewestFirstPage(kOrderSelect, "o"));
    s.BindAll(teamId, limit, offset);
    std::vector<OrderRow> rows;
    while (s.Step())
        rows.push_back(ReadOrder(s));
    return rows;
}

int BackendStore::CountOrders(int teamId) {
    return Count("SELECT COUNT(*) FROM orders WHERE team_id = ?1", teamId);
}

}  // namespace server
