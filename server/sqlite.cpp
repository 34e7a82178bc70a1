/*
 * Wraps a SQLite connection and its prepared statements in classes that free them, and turns
 * result codes into exceptions. kind_of sorts each failure into out of reach or failed, so that a
 * caller can treat the two differently. A Statement keeps the connection's raw handle, so it must
 * be destroyed before its Connection.
 */
#include "server/sqlite.h"

#include <sqlite3.h>

namespace bv::server {
namespace {

// A file locked by another process past the busy timeout, or one the disc will not give, is a
// database out of reach for now; anything else is a failure of the statement.
DatabaseError::Kind kind_of(int rc) {
  // The low byte is the primary code. Connection turns extended codes on, so a read error arrives
  // as 266, and 266 & 0xff is 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return DatabaseError::Kind::Unavailable;
    default:
      return DatabaseError::Kind::Failed;
  }
}

[[noreturn]] void fail(sqlite3* db, int rc, std::string_view what) {
  throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db), kind_of(rc));
}

void check(sqlite3* db, int rc, std::string_view what) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) fail(db, rc, what);
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  check(db_,
        sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt_, nullptr),
        "prepare");
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
  check(db_, sqlite3_bind_int64(stmt_, index, value), "bind");
  return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
Statement& Statement::bind(int index, std::string_view text) {
  check(db_,
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "bind");
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Built before the reset, while the message still belongs to this failure.
  SqliteError error("step: " + std::string(sqlite3_errmsg(db_)), kind_of(rc));
  sqlite3_reset(stmt_);
  throw error;
}

void Statement::run() {
  while (step()) {
  }
  reset();
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  // Bindings survive sqlite3_reset; cleared, a parameter not bound next time is NULL instead of
  // the old value.
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::int_at(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text_at(int column) const {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // A NULL column reads as an empty text.
  return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
}

Connection::Connection(const std::filesystem::path& path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // A failed open can still leave a handle, and the destructor does not run when the constructor
    // throws.
    sqlite3_close(db_);
    throw SqliteError("cannot open " + path.string() + ": " + message, kind_of(rc));
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 5000);
}

Connection::~Connection() {
  sqlite3_close(db_);
}

void Connection::exec(std::string_view sql) {
  char* error = nullptr;
  // The copy supplies the closing zero that a string_view may lack.
  int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw SqliteError(message, kind_of(rc));
  }
}

std::int64_t Connection::query_int(std::string_view sql) {
  Statement statement(db_, sql);
  // No row gives 0, just like a stored 0.
  return statement.step() ? statement.int_at(0) : 0;
}

}  // namespace bv::server
