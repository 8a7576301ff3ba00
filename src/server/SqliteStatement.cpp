/*
 * Wraps a SQLite statement that is either owned or borrowed from its connection; inUse_ tells
 * which, being null for an owned one. Values are bound first, then Step moves row by row, and the
 * column reads apply to the row Step has just reached. The result codes of prepare, bind and step
 * go through Check, which turns a failure into an exception.
 */
#include "server/SqliteStatement.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>

namespace server {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr),
          "prepare");
}

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* kept, bool* inUse)
    : db_(db), stmt_(kept), inUse_(inUse) {
    *inUse_ = true;
}

// A borrowed statement is also stripped of its values, since a reset alone would keep the bindings
// for the next user. An owned one is finalized.
SqliteStatement::~SqliteStatement() {
    if (inUse_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), inUse_(other.inUse_) {
    // With both null, the moved-from object's destructor only calls sqlite3_finalize on null,
    // which does nothing, so the statement is given back once.
    other.stmt_ = nullptr;
    other.inUse_ = nullptr;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go before Step.
    Check(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT), "bind");
    return *this;
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    Check(
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Check(rc, "step");
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

int64_t SqliteStatement::Int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

int SqliteStatement::Int(int column) const {
    // A value beyond int only comes from a database edited by hand; clamp rather than wrap.
    const int64_t v = Int64(column);
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_type(stmt_, column) == SQLITE_BLOB
                           ? static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column))
                           : sqlite3_column_text(stmt_, column);
    if (!text) return {};
    // The size is asked for after the pointer, because sqlite3_column_text may convert the value
    // and change its size.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

void SqliteStatement::Check(int rc, std::string_view what) const {
    if (rc == SQLITE_OK) return;
    throw std::runtime_error("sqlite " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

}  // namespace server
