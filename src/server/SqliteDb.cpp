#include "server/SqliteDb.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

std::unique_ptr<SqliteDb> SqliteDb::Open(const std::string& path, std::string* error) {
    sqlite3* handle = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        return nullptr;
    }
    sqlite3_busy_timeout(handle, 2000);
    std::unique_ptr<SqliteDb> db(new SqliteDb(handle));
    try {
        // SQLite opens lazily: a file that is not a database only shows on first use.
        db->Exec("PRAGMA foreign_keys = ON");
        db->Exec("SELECT count(*) FROM sqlite_master");
        // With a write-ahead log a commit survives the program's crash without waiting for
        // the disk; only a power cut can take the last few.
        db->Exec("PRAGMA journal_mode = WAL");
        db->Exec("PRAGMA synchronous = NORMAL");
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return db;
}

SqliteDb::~SqliteDb() {
    sqlite3_close(db_);
}

void SqliteDb::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw std::runtime_error("sqlite: " + text);
}

int64_t SqliteDb::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

}  // namespace server
