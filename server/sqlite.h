#pragma once
// A thin RAII layer over SQLite: one connection, prepared statements that are reset and reused.
// Every failure throws `SqliteError` with SQLite's message; callers decide what a failure means.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "server/db_error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bv::server {

class SqliteError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// One prepared statement. Bind, then step until it returns false; reset() readies it for reuse.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  bool step();  // true while a row is ready
  void run();   // steps to the end and resets
  void reset();

  std::int64_t int_at(int column) const;
  std::string text_at(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// One connection. Not shared between threads at the same time.
class Connection {
 public:
  explicit Connection(const std::filesystem::path& path);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void exec(std::string_view sql);
  std::int64_t query_int(std::string_view sql);  // first column of the first row
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace bv::server
