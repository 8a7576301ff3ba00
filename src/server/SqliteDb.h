#pragma once
// An open SQLite database file. Exec runs fixed SQL only (the schema, transactions); anything
// that carries a value goes through Prepare and bound parameters. One thread at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteDb {
public:
    enum class Mode { ReadWrite, ReadOnly };
    // Null, with `error` set, when the file cannot be opened as a database. A read-only
    // connection cannot change the file even by mistake.
    static std::unique_ptr<SqliteDb> Open(const std::string& path, std::string* error,
                                          Mode mode = Mode::ReadWrite);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void Exec(const char* sql);
    // Statements are kept once prepared and handed out again; a statement still in use
    // (a query run inside another of the same text) gets a fresh copy.
    SqliteStatement Prepare(std::string_view sql);
    int64_t LastInsertId() const;
    // Copies what the write-ahead log holds into the database file without waiting for
    // readers or the writer; false when SQLite reports a fault.
    bool Checkpoint();
    int Changes() const;  // rows the last statement changed

private:
    explicit SqliteDb(sqlite3* db) : db_(db) {}

    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    sqlite3* db_;
    std::unordered_map<std::string, Kept> kept_;
};

}  // namespace server
