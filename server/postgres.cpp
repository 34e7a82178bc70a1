/*
 * Wraps libpq calls so that each query's raw result passes through `checked`, which takes
 * ownership of it and turns a failure into a DatabaseError with a kind. Parameters become pointer
 * arrays for the length of one send, and results of prepared, parameterised and pipelined
 * statements come back in binary for `int_at` and `bytes_at` to decode. `connect` serves both
 * construction and `reconnect`, since prepared statements live in the server session and are lost
 * with it. The two functions at the end inspect a connection string without connecting.
 */
#include "server/postgres.h"

#include <endian.h>
#include <libpq-fe.h>

#include <cstring>
#include <optional>

namespace bv::server {
namespace {

// With a null result there is no SQLSTATE, so the connection's status alone decides between
// Unavailable and Failed. On a live connection 40P01 gives Conflict, 57P01 Unavailable and 23505
// Failed.
DatabaseError::Kind kind_of(const PGresult* result, const PGconn* db) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  std::string code = state ? state : "";
  // 40001 serialization_failure, 40P01 deadlock_detected: rolled back, safe to run again.
  if (code == "40001" || code == "40P01") return DatabaseError::Kind::Conflict;
  // Class 08 is a connection exception, 57P a server shutting down, starting or crashed.
  bool gone =
      PQstatus(db) != CONNECTION_OK || code.rfind("08", 0) == 0 || code.rfind("57P", 0) == 0;
  return gone ? DatabaseError::Kind::Unavailable : DatabaseError::Kind::Failed;
}

std::string trimmed(const char* message) {
  std::string text = message ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Replaces libpq's default processor, which prints notices to stderr.
void ignore_notice(void*, const char*) {}

// Borrows the parameters' bytes rather than copying them: the vector passed in must outlive this
// object and stay unchanged until libpq has been called.
struct ParamArrays {
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;

  explicit ParamArrays(const std::vector<PgParam>& params) {
    for (const auto& param : params) {
      values.push_back(param.value.data());
      // libpq uses the length for binary values, which may hold zero bytes; a text value is read
      // up to its terminating zero, which `data()` supplies.
      lengths.push_back(static_cast<int>(param.value.size()));
      formats.push_back(param.binary ? 1 : 0);
    }
  }
  int count() const { return static_cast<int>(values.size()); }
};

constexpr int kBinaryResults = 1;

}  // namespace

PgParam PgParam::integers(const std::vector<std::int64_t>& values) {
  std::string text = "{";
  for (std::int64_t value : values) text += std::to_string(value) + ",";
  // Drops the last comma: 1 and 2 build "{1,2," and end as "{1,2}". The size test keeps the
  // opening brace when there are no values, giving "{}".
  if (text.size() > 1) text.pop_back();
  return {text + "}", false};
}

// A bytea[] in the array's text form: each element quoted, in bytea's hex form.
PgParam PgParam::byte_strings(const std::vector<std::string>& values) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "{";
  for (const std::string& value : values) {
    // Appends a quote, two backslashes and an x. The array parser takes one backslash away,
    // leaving the \x that starts bytea's hex form.
    text += "\"\\\\x";
    // The byte must be unsigned, or one above 0x7F could index before the table. 0x4A gives the
    // digits 4 and a.
    for (unsigned char c : value) text += {kHex[c >> 4], kHex[c & 15]};
    text += "\",";
  }
  if (text.size() > 1) text.pop_back();
  return {text + "}", false};
}

// A moved-from result holds null, which PQclear accepts.
PgResult::~PgResult() {
  PQclear(result_);
}

int PgResult::rows() const {
  return PQntuples(result_);
}

// Binary integers arrive in network byte order, and their length tells the column's width. Casting
// to the signed type of the same width before widening keeps the sign: the two bytes FF FF give
// -1, not 65535. A NULL has length 0 and so throws.
std::int64_t PgResult::int_at(int row, int column) const {
  const char* data = PQgetvalue(result_, row, column);
  switch (PQgetlength(result_, row, column)) {
    case 2: {
      std::uint16_t value;
      std::memcpy(&value, data, 2);
      return static_cast<std::int16_t>(be16toh(value));
    }
    case 4: {
      std::uint32_t value;
      std::memcpy(&value, data, 4);
      return static_cast<std::int32_t>(be32toh(value));
    }
    case 8: {
      std::uint64_t value;
      std::memcpy(&value, data, 8);
      return static_cast<std::int64_t>(be64toh(value));
    }
    default:
      throw DatabaseError("column " + std::to_string(column) + " is not an integer");
  }
}

// The explicit length keeps zero bytes inside the value. A NULL comes back as an empty string.
std::string PgResult::bytes_at(int row, int column) const {
  return std::string(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
}

PgConnection::PgConnection(std::string uri, std::vector<PgStatement> statements)
    : uri_(std::move(uri)), statements_(std::move(statements)) {
  try {
    connect();
  } catch (...) {
    // A constructor that throws runs no destructor: the failed connection is ours to close.
    PQfinish(db_);
    db_ = nullptr;
    throw;
  }
}

PgConnection::~PgConnection() {
  PQfinish(db_);
}

// Closes the old connection first; on the first call that is null, which PQfinish accepts. If
// connecting fails, `db_` keeps the failed handle, so `broken` stays true and a later `reconnect`
// can try again.
void PgConnection::connect() {
  PQfinish(db_);
  db_ = PQconnectdb(uri_.c_str());
  if (PQstatus(db_) != CONNECTION_OK) {
    // libpq's message names the host, port and user, never the password.
    throw DatabaseError("cannot connect to PostgreSQL: " + trimmed(PQerrorMessage(db_)),
                        DatabaseError::Kind::Unavailable);
  }
  PQsetNoticeProcessor(db_, ignore_notice, nullptr);
  for (const auto& statement : statements_) {
    // No parameter types are given, so the server infers them from the SQL.
    checked(PQprepare(db_, statement.name.c_str(), statement.sql.c_str(), 0, nullptr),
            "prepare " + statement.name);
  }
}

PgResult PgConnection::checked(pg_result* result, std::string_view what) {
  // Owned before any test, so the result is freed on the throwing path too, after its message and
  // SQLSTATE have been read.
  PgResult owned(result);
  ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    std::string message =
        result ? trimmed(PQresultErrorMessage(result)) : trimmed(PQerrorMessage(db_));
    throw DatabaseError(std::string(what) + ": " + message, kind_of(result, db_));
  }
  return owned;
}

// Queues all calls, marks their end with a sync, then reads the results in the same order. A
// statement's failure is held back until all results are read, so the connection can leave
// pipeline mode first.
std::vector<PgResult> PgConnection::pipeline(const std::vector<PgCall>& calls) {
  auto lost = [this](std::string_view what) {
    return DatabaseError(std::string(what) + ": " + trimmed(PQerrorMessage(db_)),
                         kind_of(nullptr, db_));
  };
  if (PQenterPipelineMode(db_) != 1) throw lost("pipeline");
  for (const PgCall& call : calls) {
    ParamArrays arrays(call.params);
    // A text call goes through PQsendQueryParams even without parameters, because pipeline mode
    // needs the extended protocol; its text must therefore be a single statement.
    int sent = call.prepared ? PQsendQueryPrepared(db_, call.statement.c_str(), arrays.count(),
                                                   arrays.values.data(), arrays.lengths.data(),
                                                   arrays.formats.data(), kBinaryResults)
                             : PQsendQueryParams(db_, call.statement.c_str(), 0, nullptr, nullptr,
                                                 nullptr, nullptr, kBinaryResults);
    if (sent != 1) throw lost("send " + call.statement);
  }
  // Flushes the queue and sets the point where the server stops skipping after an error.
  if (PQpipelineSync(db_) != 1) throw lost("pipeline sync");
  std::vector<PgResult> results;
  std::optional<DatabaseError> failure;
  for (const PgCall& call : calls) {
    pg_result* result = PQgetResult(db_);
    if (!result) throw lost(call.statement);                   // the connection is gone
    while (pg_result* more = PQgetResult(db_)) PQclear(more);  // up to the call's end
    try {
      results.push_back(checked(result, call.statement));
    } catch (const DatabaseError& error) {
      // Skipped calls also come back as errors, so keeping the first preserves the real cause: if
      // the second of four calls fails, the third and fourth don't replace its message.
      if (!failure) failure = error;  // what follows was skipped
    }
  }
  // The sync has a result of its own, which must be read before libpq agrees to leave pipeline
  // mode.
  PgResult sync(PQgetResult(db_));
  PQexitPipelineMode(db_);
  if (failure) throw *failure;
  return results;
}

PgResult PgConnection::run(const std::string& name, const std::vector<PgParam>& params) {
  ParamArrays arrays(params);
  return checked(PQexecPrepared(db_, name.c_str(), arrays.count(), arrays.values.data(),
                                arrays.lengths.data(), arrays.formats.data(), kBinaryResults),
                 name);
}

// Parameters rule out several statements in one text; `exec` is the one that takes those.
PgResult PgConnection::query(const std::string& sql, const std::vector<PgParam>& params) {
  ParamArrays arrays(params);
  return checked(PQexecParams(db_, sql.c_str(), arrays.count(), nullptr, arrays.values.data(),
                              arrays.lengths.data(), arrays.formats.data(), kBinaryResults),
                 "query");
}

// PQexec uses the simple protocol, which accepts several statements separated by semicolons. The
// temporary result is freed at once.
void PgConnection::exec(const std::string& sql) {
  checked(PQexec(db_, sql.c_str()), "exec");
}

// Reads libpq's local state without asking the server, so a lost connection shows here after an
// operation on it has failed.
bool PgConnection::broken() const {
  return PQstatus(db_) != CONNECTION_OK;
}

void PgConnection::reconnect() {
  connect();
}

// PQconninfoParse fills in just what the string itself sets, so a password from the environment
// doesn't count, nor does an empty one.
bool uri_has_password(const std::string& uri) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
  PQfreemem(error);
  if (!options) return false;  // unparseable: the connection reports it
  bool found = false;
  for (PQconninfoOption* option = options; option->keyword; ++option) {
    if (std::strcmp(option->keyword, "password") == 0 && option->val && *option->val) found = true;
  }
  PQconninfoFree(options);
  return found;
}

std::string conninfo_problem(const std::string& uri) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
  // Copies the message before it is freed below. libpq may leave the message null when parsing
  // fails, hence the fallback text.
  std::string problem = options ? "" : error ? error : "not a connection string";
  PQfreemem(error);
  PQconninfoFree(options);
  while (!problem.empty() && problem.back() == '\n') problem.pop_back();
  return problem;
}

}  // namespace bv::server
