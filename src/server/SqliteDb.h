#pragma once
// An open SQLite database file. Exec runs fixed SQL only (the schema, transactions); anything
// that carries a value goes through Prepare and bound parameters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/SqliteStatement.h"

struct sqlite3;

namespace server {

class SqliteDb {
public:
    // Null, with `error` set, when the file cannot be opened as a database.
    static std::unique_ptr<SqliteDb> Open(const std::string& path, std::string* error);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void Exec(const char* sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    int64_t LastInsertId() const;

private:
    explicit SqliteDb(sqlite3* db) : db_(db) {}

    sqlite3* db_;
};

}  // namespace server
