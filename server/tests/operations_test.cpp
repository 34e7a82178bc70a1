// What an operator relies on, against the real server: SIGHUP reloads and leaves it serving,
// systemd hears of its readiness, the journal gets one prioritised line per message and never a
// secret, and a backup copies the database while it serves.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "server/hmac_secret.h"
#include "server/routes.h"
#include "server/sqlite.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace std::chrono_literals;

// Runs the server as a process of its own and watches it from outside: through its replies, its
// log files, its notification socket, its exit code and /proc. The reload tests share one pattern:
// change the files first, send SIGHUP, then poll until the new state shows, since a signal gives
// no reply. Files live in the fixture's directory, and the access log named in the config is the
// one the tests read back. Whatever a server should inherit, such as environment or limits, is set
// before it starts.
class OperationsTest : public ServerTest {
 protected:
  // Rewrites the whole file. The message goes into the JSON unescaped, so it must hold no quote or
  // backslash.
  void write_config(const std::string& message) {
    std::ofstream(config_) << R"({"message_text": ")" << message << R"(", "access_log": ")"
                           << access_log_.string() << R"("})";
  }
  // The pot reply's message, once it is `expected` (a reload takes effect within a moment).
  std::string message_becomes(const std::string& expected) {
    std::string message;
    // Asks up to 100 times, 20 ms apart, so a reload has about two seconds. The last message seen
    // is returned even on a timeout, which lets the caller's EXPECT_EQ show it.
    for (int i = 0; i < 100 && message != expected; ++i) {
      auto fields = split(body(client().get_max_pots(0)), ',');
      // The message is the last of seven comma-separated fields, so one with a comma in it would
      // never match. The stake of 0 leaves the pots as they are.
      message = fields.size() == 7 ? fields[6] : "";
      if (message != expected) std::this_thread::sleep_for(20ms);
    }
    return message;
  }
  std::filesystem::path config_ = dir_.path() / "server.json";
  std::filesystem::path access_log_ = dir_.path() / "access.log";
};

TEST_F(OperationsTest, SighupReopensTheAccessLogReadsTheMessageAgainAndLeavesTheServerServing) {
  write_config("Before");
  start({"--config=" + config_.string()});
  EXPECT_EQ(message_becomes("Before"), "Before");
  // The server's open descriptor follows the renamed file, so its lines go on into access.log.1
  // until SIGHUP makes it open the old name afresh. The rename therefore has to come before the
  // signal.
  std::filesystem::rename(access_log_, dir_.path() / "access.log.1");  // as logrotate does
  write_config("After");
  server().signal(SIGHUP);
  EXPECT_EQ(message_becomes("After"), "After");
  EXPECT_THAT(body(client().post_score("NEWSCORE", "ann", 5, "dev")), "done");
  EXPECT_EQ(stop(), 0) << "SIGHUP does not end it";

  const std::string rotated = file_text(dir_.path() / "access.log.1");
  const std::string reopened = file_text(access_log_);
  EXPECT_THAT(rotated,
              HasSubstr(" 127.0.0.1 POST /game_images/Brightvault/PHP/PotAccess2.php 200 "));
  // The 4 after the status is the size of the reply "done".
  EXPECT_THAT(reopened, HasSubstr(" POST /game_images/Brightvault/PHP/postScore2.php 200 4 "));
  std::regex line(
      R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.1 (GET|POST) /\S* \d{3} \d+ [\d.]+)");
  for (const auto& text : {rotated, reopened}) {
    // Drops the final newline first, as it would otherwise leave an empty last entry that fails
    // the pattern.
    for (const auto& entry : split(text.substr(0, text.size() - 1), '\n')) {
      EXPECT_TRUE(std::regex_match(entry, line)) << entry;
    }
  }
}

// The SHA-256 fingerprint of a PEM certificate, or of the one the server presents.
std::string fingerprint(const std::string& source) {
  // The source is a shell command that prints a PEM certificate, perhaps among other text; its
  // errors are discarded. If it prints none, the result is empty.
  const std::string command = source + " 2>/dev/null | openssl x509 -noout -fingerprint -sha256";
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    ::pclose(pipe);
  }
  return text;
}

TEST_F(OperationsTest, SighupLoadsARenewedCertificateAndKeepsTheOldOneWhenTheNewIsBroken) {
  auto settings = tls_settings();
  start(settings);
  const auto cert = dir_.path() / "cert.pem", key = dir_.path() / "key.pem";
  const std::string served =
      "openssl s_client -connect 127.0.0.1:" + std::to_string(server().port()) + " </dev/null";
  const std::string first = fingerprint("cat " + cert.string());
  // Without this check two failed commands would both give an empty text and compare as equal.
  ASSERT_THAT(first, HasSubstr("Fingerprint"));
  EXPECT_EQ(fingerprint(served), first);

  tls_settings();  // a renewed certificate, in the same files
  const std::string renewed = fingerprint("cat " + cert.string());
  // Were both certificates the same, the loop below would end at once and prove no reload.
  ASSERT_NE(renewed, first);
  server().signal(SIGHUP);
  std::string now;
  // Each try makes a new connection, because the certificate is presented in the handshake.
  for (int i = 0; i < 50 && (now = fingerprint(served)) != renewed; ++i)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(now, renewed);

  // Only the key is spoiled; cert.pem still holds the renewed certificate, so the pair no longer
  // loads.
  std::ofstream(key) << "not a key\n";
  server().signal(SIGHUP);
  // The expected outcome is no change, which cannot be polled for, so the reload gets a fixed
  // time.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(fingerprint(served), renewed) << "a broken renewal keeps the files in use";
  EXPECT_EQ(stop(), 0);
}

// systemd's notification socket: one datagram per state.
class NotifySocket {
 public:
  explicit NotifySocket(const std::filesystem::path& path) : path_(path.string()) {
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field, so the zeroed address keeps its terminating
    // null; a longer path would be cut.
    path_.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A state that never comes makes next() return "(nothing)" after five seconds instead of
    // hanging the test.
    timeval timeout{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }
  ~NotifySocket() { ::close(fd_); }
  std::string next() {
    char buffer[256];
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "(nothing)";
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

TEST_F(OperationsTest, SystemdHearsOfReadinessReloadsAndTheStop) {
  // Bound before the server starts, so that its first datagram has somewhere to go.
  NotifySocket notify(dir_.path() / "notify");
  testing::ScopedEnv socket("NOTIFY_SOCKET", notify.path().c_str());
  start({});
  EXPECT_EQ(notify.next(), "READY=1");
  server().signal(SIGHUP);
  EXPECT_EQ(notify.next(), "RELOADING=1");
  EXPECT_EQ(notify.next(), "READY=1");
  EXPECT_THAT(body(client().get_max_pots(0)), StartsWith("OK,"));
  EXPECT_EQ(stop(), 0);
  // The datagram waits in the socket's queue, so it can be read after the process has ended.
  EXPECT_EQ(notify.next(), "STOPPING=1");
}

// Under systemd (JOURNAL_STREAM set) each line carries its priority; the secrets made at the
// first start, the devices' keys and the md5 secrets never appear in the log, the output or the
// access log, whatever happens.
TEST_F(OperationsTest, TheJournalGetsOnePrioritisedLinePerMessageAndNeverASecret) {
  testing::ScopedEnv journal("JOURNAL_STREAM", "8:12345");
  const auto log = dir_.path() / "server.log";
  std::string output;
  {
    // No secrets are passed in, so the server makes its own and keeps them in files beside the
    // database. The client below signs with those, since it could not be accepted with the
    // fixture's.
    testkit::ServerProcess server(db(), {"access_log=" + access_log_.string()}, log.string());
    testkit::Secrets made;
    made.hmac = file_text(hmac_secret_file(db())).substr(0, 64);
    made.master = file_text(device_master_key_file(db())).substr(0, 64);
    testkit::GameClient game(server.port(), Protocol::Hmac, made);
    EXPECT_THAT(body(game.get_max_pots(100)), StartsWith("OK,"));
    EXPECT_EQ(body(game.post_score("NEWSCORE", "ann", 5, "player-device")), "done");
    EXPECT_EQ(game.post(kPotPath, {{"CMD", "x"}})->status, 400);
    server.signal(SIGHUP);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server.stop(), 0);
    output = server.output() + file_text(log) + file_text(access_log_);
    // The 16-character prefix catches a secret that was logged only in part.
    for (const std::string& secret :
         {made.hmac, made.master, made.device_key("player-device"), made.hmac.substr(0, 16)}) {
      EXPECT_THAT(output, Not(HasSubstr(secret)));
    }
  }
  const std::string text = file_text(log);
  EXPECT_THAT(text, HasSubstr("<6>brightvault-server: made hmac_secret, kept in "));
  EXPECT_THAT(text, HasSubstr("<4>brightvault-server: warning: no tls_cert and tls_key given"));
  for (const auto& entry : split(text.substr(0, text.size() - 1), '\n')) {
    // The priorities are syslog's: 3 is an error, 4 a warning and 6 information.
    EXPECT_TRUE(std::regex_match(entry, std::regex("<[346]>brightvault-server: .+"))) << entry;
  }
}

// Started with the usual soft limit of 1,024 descriptors, the server raises it to the hard limit.
TEST_F(OperationsTest, TheOpenFileLimitIsRaisedAtStart) {
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  if (before.rlim_max <= 1024) GTEST_SKIP() << "the hard limit leaves nothing to raise";
  rlimit lowered = before;
  // Only the soft limit goes down. Lowering the hard one could not be undone without privileges,
  // and the server would have nothing to raise to.
  lowered.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  start({});  // inherits the lowered limit
  ::setrlimit(RLIMIT_NOFILE, &before);
  std::ifstream limits("/proc/" + std::to_string(server().pid()) + "/limits");
  std::string line;
  // Stops with the wanted row in line. Its name contains spaces, so it is cut off before the soft
  // and hard columns are read.
  while (std::getline(limits, line) && line.rfind("Max open files", 0) != 0) {
  }
  std::istringstream fields(line.substr(std::string("Max open files").size()));
  std::string soft, hard;
  fields >> soft >> hard;
  EXPECT_EQ(soft, hard) << line;
  EXPECT_NE(soft, "1024") << line;
}

TEST_F(OperationsTest, ABackupCopiesTheDatabaseWhileItServes) {
  start({});
  ASSERT_EQ(body(client().post_score("NEWSCORE", "ann", 5, "dev")), "done");
  const auto copy = dir_.path() / "copy.db";
  auto backup = testkit::run_server_command({"--set", "db=" + db(), "backup", copy.string()});
  EXPECT_EQ(backup.exit_code, 0) << backup.output;
  EXPECT_THAT(body(client().post_score("NEWSCORE", "bob", 6, "dev")), "done") << "still serving";
  // Only ann's score is in the copy; bob's came after the backup had finished.
  EXPECT_EQ(Connection(copy).query_int("SELECT count(*) FROM scores"), 1);

  auto again = testkit::run_server_command({"--set", "db=" + db(), "backup", copy.string()});
  EXPECT_EQ(again.exit_code, 2);
  EXPECT_THAT(again.output, HasSubstr(copy.string() + " exists already"));
  auto postgres = testkit::run_server_command({"--set", "db=postgresql://bv@127.0.0.1/bv", "--set",
                                               "hmac_secret=" + testkit::Secrets().hmac, "--set",
                                               "device_master_key=" + testkit::Secrets().master,
                                               "backup", copy.string() + "2"});
  EXPECT_EQ(postgres.exit_code, 2);
  EXPECT_THAT(postgres.output, HasSubstr("pg_dump"));
  // The refusal comes before any file is made at the target path.
  EXPECT_FALSE(std::filesystem::exists(copy.string() + "2"));
}

}  // namespace
}  // namespace bv::server
