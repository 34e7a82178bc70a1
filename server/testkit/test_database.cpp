#include "server/testkit/test_database.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "server/postgres.h"

namespace bv::server::testkit {
namespace {

std::string first_line(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line) || line.empty()) {
    throw std::runtime_error(
        "PostgreSQL is not running (no " + path.string() +
        "): the tests start it through the ctest fixture PostgresStart"
        " (server/testkit/postgres_cluster.sh start STATE, with BV_POSTGRES_STATE=STATE)");
  }
  return line;
}

// The cluster's URI for dbname postgres, with the password in PGPASSWORD.
std::string admin_uri() {
  const char* state = std::getenv("BV_POSTGRES_STATE");
  if (!state || !*state) state = BV_POSTGRES_STATE;
  std::string uri = first_line(std::filesystem::path(state) / "uri");
  setenv("PGPASSWORD", first_line(std::filesystem::path(state) / "password").c_str(), 1);
  return uri;
}

}  // namespace

const char* backend_name(Backend backend) {
  return backend == Backend::Postgres ? "Postgres" : "Sqlite";
}

std::string fresh_database(Backend backend, const std::filesystem::path& folder) {
  if (backend == Backend::Sqlite) return (folder / "server.db").string();
  static std::atomic<int> counter{0};
  std::string admin = admin_uri();
  std::string name = "bv_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  PgConnection(admin).exec("CREATE DATABASE " + name);
  return admin.substr(0, admin.rfind('/') + 1) + name;
}

}  // namespace bv::server::testkit
