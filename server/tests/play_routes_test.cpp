// The browser game's files at /play/ and the plain standings page, on the real server.
#include "server/play_routes.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>

#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Lays out a small game folder with files to serve and, among them, things that must not be
// served, then asks a real server for each by path. write() makes the parent folders as needed,
// and SetUp() builds the tree before a test starts its server, which gets the folder only if the
// test passes play_dir. The standings test passes none, so that page does not depend on the
// folder.
void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class PlayRoutesTest : public ServerTest {
 protected:
  void SetUp() override {
    play_ = dir_.path() / "play";
    write(play_ / "index.html", "<p>the page</p>");
    write(play_ / "brightvault.wasm", "wasm bytes");
    write(play_ / "brightvault.js", "js");
    write(play_ / "deps" / "notes.txt", "notes");
    write(play_ / ".hidden", "hidden");
    write(dir_.path() / "secret.txt", "outside");
    // Both links lead out of the folder, one straight to a file and one through a directory, so a
    // check of the path's text alone would not stop them.
    std::filesystem::create_symlink(dir_.path() / "secret.txt", play_ / "link.txt");
    std::filesystem::create_directory_symlink(dir_.path(), play_ / "up");
    ::mkfifo((play_ / "fifo").c_str(), 0600);
  }
  httplib::Result get(const std::string& path) {
    httplib::Client plain("127.0.0.1", server().port());
    return plain.Get(path);
  }
  std::filesystem::path play_;
};

TEST_F(PlayRoutesTest, ServesTheFolderRegularFilesWithTheirTypesAndNothingElse) {
  start({"play_dir=" + play_.string()});
  struct Case {
    std::string path;
    int status;
    std::string type;
    std::string body;
  };
  // The 404 cases cover climbing out with dots, plain or percent-encoded, both symbolic links, a
  // hidden file, a directory, an empty path segment and a missing file. The fifo matters because
  // opening one to read blocks until a writer comes, which would hang the request.
  const Case cases[] = {
      {"/play/", 200, "text/html; charset=utf-8", "<p>the page</p>"},
      {"/play/index.html", 200, "text/html; charset=utf-8", "<p>the page</p>"},
      {"/play/brightvault.wasm", 200, "application/wasm", "wasm bytes"},
      {"/play/brightvault.js", 200, "text/javascript; charset=utf-8", "js"},
      {"/play/deps/notes.txt", 200, "text/plain; charset=utf-8", "notes"},
      {"/play/../secret.txt", 404, "", ""},
      {"/play/%2e%2e/secret.txt", 404, "", ""},
      {"/play/deps/../../secret.txt", 404, "", ""},
      {"/play/up/secret.txt", 404, "", ""},
      {"/play/link.txt", 404, "", ""},
      {"/play/.hidden", 404, "", ""},
      {"/play/fifo", 404, "", ""},
      {"/play/deps", 404, "", ""},
      {"/play/missing.js", 404, "", ""},
      {"/play//index.html", 404, "", ""},
  };
  for (const auto& c : cases) {
    auto reply = get(c.path);
    ASSERT_TRUE(reply) << c.path;
    EXPECT_EQ(reply->status, c.status) << c.path;
    // For a refused path only the status counts, so its type and body stay empty in the table.
    if (c.status != 200) continue;
    EXPECT_EQ(reply->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_EQ(reply->body, c.body) << c.path;
  }
  httplib::Client plain("127.0.0.1", server().port());
  EXPECT_EQ(plain.Post("/play/index.html", "", "text/plain")->status, 404) << "only GETs";
}

TEST_F(PlayRoutesTest, NoGameServedWithoutAPlayFolder) {
  start();
  EXPECT_EQ(get("/play/")->status, 404);
  EXPECT_EQ(get("/play/index.html")->status, 404);
}

TEST_F(PlayRoutesTest, AFolderThatIsNotOneStopsTheStart) {
  // The setting names a regular file that exists, so it is the kind of the path that is refused,
  // not its absence.
  auto run = testkit::run_server_command(
      {"--set", "play_dir=" + (dir_.path() / "secret.txt").string(), "--print-config"});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_THAT(run.output, HasSubstr("play_dir"));
}

TEST_F(PlayRoutesTest, TheStandingsPageShowsThePotsAndTheScoresEscaped) {
  start();
  // The name holds both markup and an ampersand. It must come back with each special character
  // escaped, and the raw tag must not appear anywhere on the page.
  ASSERT_EQ(body(client().post_score("NEWSCORE", "<b>Ann&Co</b>", 4321, "dev")), "done");
  auto reply = get(kStandingsPath);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_THAT(reply->body, HasSubstr("&lt;b&gt;Ann&amp;Co&lt;/b&gt;"));
  EXPECT_THAT(reply->body, Not(HasSubstr("<b>Ann")));
  EXPECT_THAT(reply->body, HasSubstr("4321"));
  EXPECT_THAT(reply->body, HasSubstr("<td>Pot 1</td>"));
  EXPECT_THAT(reply->body, Not(HasSubstr("<script")));
}

}  // namespace
}  // namespace bv::server
