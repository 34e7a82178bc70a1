#include "server/tests/server_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace bv::server {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string backend_param_name(const ::testing::TestParamInfo<testkit::Backend>& info) {
  return testkit::backend_name(info.param);
}

void ServerTest::start(std::vector<std::string> sets) {
  protocol_ = std::find(sets.begin(), sets.end(), "protocol=md5") != sets.end() ? Protocol::Md5
                                                                                : Protocol::Hmac;
  // Questions and registrations are not counted unless a test's own settings say so.
  sets_ = {"pot_ask_stake=0", "device_registrations_per_hour=0"};
  sets_.insert(sets_.end(), sets.begin(), sets.end());
  auto secrets = testkit::Secrets().settings();
  sets_.insert(sets_.end(), secrets.begin(), secrets.end());
  restart();
}

void ServerTest::restart() {
  client_.reset();
  server_.reset();
  server_.emplace(db(), sets_);
  client_.emplace(server_->port(), protocol_);
}

int ServerTest::stop() {
  client_.reset();
  return server_->stop();
}

const std::string& ServerTest::db() {
  if (!db_) db_ = testkit::fresh_database(backend_, dir_.path());
  return *db_;
}

std::unique_ptr<ReadStore> ServerTest::stored() {
  return open_database(db(), 1).reads;
}

std::vector<std::string> ServerTest::tls_settings() {
  auto cert = dir_.path() / "cert.pem";
  auto key = dir_.path() / "key.pem";
  std::string make_cert =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -keyout " +
      key.string() + " -out " + cert.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(make_cert.c_str()), 0);
  return {"tls_cert=" + cert.string(), "tls_key=" + key.string()};
}

std::string ServerTest::body(const httplib::Result& result) {
  return result ? result->body : "<no reply: " + httplib::to_string(result.error()) + ">";
}

}  // namespace bv::server
