/*
 * Gives tests databases to work on by running the cluster script through the shell and reading
 * what it leaves in a state folder: the admin URI and the password, one line each. A cluster is
 * either borrowed, as shared() hands it out, or owned, as start() makes it, and only an owned one
 * is stopped by its destructor. The script has to run before a PostgresCluster is constructed,
 * because the constructor reads those files. Each fresh PostgreSQL database is created over a
 * short admin connection, and its URI is derived from the admin one.
 */
#include "server/testkit/test_database.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "server/postgres.h"

namespace bv::server::testkit {
namespace {

// A missing file and an empty first line are treated alike, so a half-written state folder fails
// here and not later at connect time.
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

// The settings go in front of the command as environment assignments: "start" on /tmp/pg with
// durable and cpus "0-3" runs "FSYNC=on CPUS=0-3 SCRIPT start /tmp/pg". Errors still show, as only
// standard output is dropped.
void run_script(const std::string& action, const std::filesystem::path& state, bool durable,
                const std::string& cpus = "") {
  std::string command = std::string(durable ? "FSYNC=on " : "") +
                        (cpus.empty() ? "" : "CPUS=" + cpus + " ") + BV_POSTGRES_CLUSTER + " " +
                        action + " " + state.string() + " >/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

const char* backend_name(Backend backend) {
  return backend == Backend::Postgres ? "Postgres" : "Sqlite";
}

PostgresCluster::PostgresCluster(std::filesystem::path state, bool owned)
    : state_(std::move(state)), admin_uri_(first_line(state_ / "uri")), owned_(owned) {
  setenv("PGPASSWORD", first_line(state_ / "password").c_str(), 1);
}

// Ownership moves along with the state, so the emptied object's destructor does not stop a server
// the new one still uses.
PostgresCluster::PostgresCluster(PostgresCluster&& other) noexcept
    : state_(std::move(other.state_)),
      admin_uri_(std::move(other.admin_uri_)),
      owned_(std::exchange(other.owned_, false)) {}

PostgresCluster::~PostgresCluster() {
  if (!owned_) return;
  try {
    run_script("stop", state_, false);
  } catch (const std::exception&) {
    // Nothing more to do in a destructor; the folder is in /tmp.
  }
}

PostgresCluster& PostgresCluster::shared() {
  const char* state = std::getenv("BV_POSTGRES_STATE");
  // An empty variable counts as unset. The first successful call fixes the folder for the whole
  // process; if the constructor throws, the next call tries again.
  static PostgresCluster cluster(state && *state ? state : BV_POSTGRES_STATE, false);
  return cluster;
}

PostgresCluster PostgresCluster::start(const std::filesystem::path& state, bool durable,
                                       const std::string& cpus) {
  run_script("start", state, durable, cpus);
  return PostgresCluster(state, true);
}

std::string PostgresCluster::fresh_database() {
  static std::atomic<int> counter{0};
  // The pid keeps test processes running side by side apart, the counter calls within one: pid
  // 4711 gets bv_4711_0, then bv_4711_1.
  std::string name = "bv_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  PgConnection(admin_uri_).exec("CREATE DATABASE " + name);
  // Keeps the admin URI up to its last slash and swaps the database name: ".../postgres" becomes
  // ".../bv_4711_0".
  return admin_uri_.substr(0, admin_uri_.rfind('/') + 1) + name;
}

void PostgresCluster::down() {
  run_script("down", state_, false);
}
void PostgresCluster::up() {
  run_script("up", state_, false);
}

std::string fresh_database(Backend backend, const std::filesystem::path& folder) {
  // The same folder gives the same path each time, so a caller that wants a second empty database
  // must pass another folder.
  if (backend == Backend::Sqlite) return (folder / "server.db").string();
  return PostgresCluster::shared().fresh_database();
}

}  // namespace bv::server::testkit
