#include "server/SqliteDb.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

std::unique_ptr<SqliteDb> SqliteDb::Open(const std::string& path, std::string* error, Mode mode) {
    sqlite3* handle = nullptr;
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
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
        // Every connection maps the file, so readers share its pages instead of each
        // keeping copies.
        db->Exec("PRAGMA mmap_size = 268435456");
        if (mode == Mode::ReadWrite) {
            // With a write-ahead log readers never wait for the writer, and a commit survives
            // the program's crash without waiting for the disk; only a power cut can take
            // the last few.
            db->Exec("PRAGMA journal_mode = WAL");
            db->Exec("PRAGMA synchronous = NORMAL");
        }
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return db;
}

SqliteDb::~SqliteDb() {
    for (auto& [sql, kept] : kept_)
        sqlite3_finalize(kept.stmt);
    sqlite3_close(db_);
}

void SqliteDb::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw std::runtime_error("sqlite: " + text);
}

SqliteStatement SqliteDb::Prepare(std::string_view sql) {
    auto it = kept_.find(std::string(sql));
    if (it == kept_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_finalize(stmt);
            throw std::runtime_error("sqlite prepare: " + message);
        }
        it = kept_.emplace(std::string(sql), Kept{stmt, false}).first;
    }
    if (it->second.inUse) return SqliteStatement(db_, sql);
    return SqliteStatement(db_, it->second.stmt, &it->second.inUse);
}

int64_t SqliteDb::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool SqliteDb::Checkpoint() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
           SQLITE_OK;
}

int SqliteDb::Changes() const {
    return sqlite3_changes(db_);
}

}  // namespace server
