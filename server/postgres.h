#pragma once
// A thin RAII layer over libpq: one connection with its prepared statements, binary results.
// Integers go to the server as decimal text and bytes as binary, so a name of any bytes is
// stored exactly as posted. Every failure throws DatabaseError with the server's message; a
// serialisation failure or a deadlock is marked retryable.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/db_error.h"

struct pg_conn;
struct pg_result;

namespace bv::server {

class PgResult {
 public:
  explicit PgResult(pg_result* result) : result_(result) {}
  ~PgResult();
  PgResult(PgResult&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;

  int rows() const;
  std::int64_t int_at(int row, int column) const;  // a smallint, integer or bigint column
  std::string bytes_at(int row, int column) const;

 private:
  pg_result* result_;
};

struct PgParam {
  std::string value;
  bool binary = false;

  static PgParam integer(std::int64_t value) { return {std::to_string(value), false}; }
  static PgParam bytes(std::string_view value) { return {std::string(value), true}; }
  // Arrays, for statements that take a whole batch of rows at once (unnest).
  static PgParam integers(const std::vector<std::int64_t>& values);
  static PgParam byte_strings(const std::vector<std::string>& values);
};

struct PgStatement {
  std::string name;
  std::string sql;
};

// One statement of a pipeline: a prepared statement by name, or SQL text without parameters.
struct PgCall {
  std::string statement;
  std::vector<PgParam> params;
  bool prepared = true;

  static PgCall text(std::string sql) { return {std::move(sql), {}, false}; }
};

// One connection. Not shared between threads at the same time.
class PgConnection {
 public:
  // Connects and prepares `statements`. The password comes from PGPASSWORD or ~/.pgpass.
  PgConnection(std::string uri, std::vector<PgStatement> statements = {});
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Runs a prepared statement.
  PgResult run(const std::string& name, const std::vector<PgParam>& params = {});
  // Runs one statement given as text.
  PgResult query(const std::string& sql, const std::vector<PgParam>& params = {});
  // Runs SQL text of any number of statements, without parameters or rows.
  void exec(const std::string& sql);
  // Sends every call in one round trip (libpq's pipeline mode) and returns their results in
  // order. After a failure the database skips the rest; the first failure is thrown.
  std::vector<PgResult> pipeline(const std::vector<PgCall>& calls);

  // True once the connection to the server is lost (a restart, a network fault).
  bool broken() const;
  // Connects again and prepares the statements again; throws while the server cannot be reached.
  void reconnect();

 private:
  void connect();
  PgResult checked(pg_result* result, std::string_view what);

  std::string uri_;
  std::vector<PgStatement> statements_;
  pg_conn* db_ = nullptr;
};

// True when a PostgreSQL URI carries a password, which belongs in PGPASSWORD or ~/.pgpass.
bool uri_has_password(const std::string& uri);
// Why libpq cannot read a URI or keyword string (its message names the keyword), or empty.
std::string conninfo_problem(const std::string& uri);

}  // namespace bv::server
