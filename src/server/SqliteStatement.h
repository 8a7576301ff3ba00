#pragma once
// One prepared SQLite statement. Every value of a query is bound as a parameter, so no text a
// request carries ever becomes part of the SQL. Faults throw std::runtime_error with SQLite's
// message; the request that met one is rolled back and answered as a server error.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    // A statement kept by its connection for reuse: destroying this handle resets it and
    // gives it back (clears `*inUse`).
    SqliteStatement(sqlite3* db, sqlite3_stmt* kept, bool* inUse);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    // Parameters count from 1, as in SQLite.
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, const char* text) {
        return Bind(index, std::string_view(text));
    }
    SqliteStatement& Bind(int index, const std::string& text) {
        return Bind(index, std::string_view(text));
    }
    // Binds the arguments to parameters 1, 2, ... in order.
    template <class... Args>
    SqliteStatement& BindAll(const Args&... args) {
        int index = 0;
        (Bind(++index, args), ...);
        return *this;
    }

    // True while a row is ready; false once the statement is done.
    bool Step();
    // Steps to the end, for statements that return no rows.
    void Run();

    SqliteStatement& BindBlob(int index, std::string_view bytes);

    // Columns count from 0. A NULL reads as 0 or empty text.
    int64_t Int64(int column) const;
    int Int(int column) const;
    std::string Text(int column) const;  // also the bytes of a blob
    bool IsNull(int column) const;

private:
    void Check(int rc, std::string_view what) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool* inUse_ = nullptr;
};

}  // namespace server
