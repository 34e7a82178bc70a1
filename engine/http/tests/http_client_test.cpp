/*
 * Drives HttpClient against a LocalServer on the loopback address and checks what a finished
 * request holds: its text, its status and its error. The server answers on its own threads, while
 * the test thread moves the client along by calling poll() through poll_until_done; a posted
 * request is not done until it has been polled. The fixture registers its routes and starts the
 * server before a test body runs, and the handlers are shaped to bring out one behaviour of the
 * client each.
 */
#include "engine/http/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http/tests/local_server.h"

namespace bv {
namespace {

using testing::poll_until_done;

// Replies with the posted fields decoded, one "name=value" line each, in the order sent.
void echo_fields(const httplib::Request& req, httplib::Response& res) {
  // A post with any other content type is answered 415, so the test fails on its status as well as
  // on its text.
  if (req.get_header_value("Content-Type") != "application/x-www-form-urlencoded") {
    res.status = 415;
    return;
  }
  std::string lines;
  std::istringstream body(req.body);
  // The body is split at '&' before anything is decoded, so an escaped "%26" inside a value stays
  // in its pair. The `true` passed to decode_url turns '+' back into a space.
  for (std::string pair; std::getline(body, pair, '&');) {
    auto eq = pair.find('=');
    lines += httplib::detail::decode_url(pair.substr(0, eq), true) + "=" +
             httplib::detail::decode_url(pair.substr(eq + 1), true) + "\n";
  }
  res.set_content(lines, "text/plain");
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& r = server_.routes();
    r.Post("/echo", echo_fields);
    // The body looks like a success on purpose: the client must go by the status and drop the
    // text.
    r.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("OK,but the script broke", "text/plain");
    });
    // Holds the reply back for up to 300 x 10 ms = 3 s, but gives up early once the server is
    // stopping, so that the fixture's teardown does not wait.
    r.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 300 && !server_.stopping(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      res.set_content("late", "text/plain");
    });
    // The client's own port identifies the connection: two posts that see the same port came over
    // the same one.
    r.Post("/port", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::to_string(req.remote_port), "text/plain");
    });
    // One byte over the limit, the smallest reply that has to be refused.
    r.Post("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(HttpClient::kMaxReplyBytes + 1, 'x'), "text/plain");
    });
    // Comes after the routes, because the server's thread reads them once it is listening.
    server_.start();
  }

  // Members are destroyed in reverse order, so the client is gone before the server stops and
  // joins its thread.
  testing::LocalServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, FieldsArriveEscapedAndInOrderAndTheReplyComesBack) {
  // The values hold the characters that mean something in a form body ('&', '=', '+', '%', space),
  // UTF-8 bytes and an empty value. The score's leading zeros show that values travel as text.
  FormFields fields = {{"name", "Ann & Bob"}, {"score", "00012345"},
                       {"cmd", "a=b+c d"},    {"uniquedevice", "caf\xC3\xA9 \xE2\x82\xAC"},
                       {"empty", ""},         {"with space", "%41?#/"}};
  auto req = client_.post_form(server_.url("/echo"), fields);
  EXPECT_FALSE(req->done());
  ASSERT_TRUE(poll_until_done(client_, *req));
  EXPECT_EQ(req->error, "");
  EXPECT_EQ(req->status, 200);
  std::string expected;
  for (const auto& [name, value] : fields) expected += name + "=" + value + "\n";
  EXPECT_EQ(req->text, expected);
  // A finished request no longer counts as in flight, even though the test still holds it.
  EXPECT_EQ(client_.in_flight(), 0u);
}

TEST_F(HttpClientTest, ServerErrorIsAnErrorWithNoText) {
  auto req = client_.post_form(server_.url("/fail"), {{"limit", "100"}});
  ASSERT_TRUE(poll_until_done(client_, *req));
  EXPECT_EQ(req->error, "HTTP 500");
  EXPECT_EQ(req->status, 500);
  EXPECT_EQ(req->text, "");
}

TEST_F(HttpClientTest, MissingScriptIsAnError) {
  // No such route is registered, so the server itself answers 404. The empty field list is
  // accepted too.
  auto req = client_.post_form(server_.url("/nothing-here"), {});
  ASSERT_TRUE(poll_until_done(client_, *req));
  EXPECT_EQ(req->error, "HTTP 404");
}

TEST_F(HttpClientTest, TimeoutIsAnError) {
  client_.set_timeout(std::chrono::milliseconds(200));
  auto req = client_.post_form(server_.url("/slow"), {});
  // The times are nested: the client's 200 ms runs out well within the 2 s of polling, which is
  // shorter than the handler's 3 s, so a late reply cannot be what ends the request.
  ASSERT_TRUE(poll_until_done(client_, *req, std::chrono::seconds(2)));
  EXPECT_NE(req->error.find("timed out"), std::string::npos) << req->error;
  EXPECT_EQ(req->text, "");
}

TEST_F(HttpClientTest, OversizedReplyIsCutOffWithAnError) {
  auto req = client_.post_form(server_.url("/big"), {});
  ASSERT_TRUE(poll_until_done(client_, *req));
  EXPECT_NE(req->error.find("larger than"), std::string::npos) << req->error;
  EXPECT_EQ(req->text, "");
}

TEST_F(HttpClientTest, RequestsInFlightTogetherEachGetTheirOwnReply) {
  std::vector<std::shared_ptr<HttpRequest>> reqs;
  for (int i = 0; i < 5; ++i) {
    reqs.push_back(client_.post_form(server_.url("/echo"), {{"n", std::to_string(i)}}));
  }
  auto slow = client_.post_form(server_.url("/slow"), {});
  // Five echoes and the slow post, counted before the first poll: a request is in flight from
  // post_form on.
  EXPECT_EQ(client_.in_flight(), 6u);
  for (int i = 0; i < 5; ++i) {
    // poll() serves the whole client, so waiting for one request also advances the others; a later
    // pass may find its request already done.
    ASSERT_TRUE(poll_until_done(client_, *reqs[i]));
    EXPECT_EQ(reqs[i]->text, "n=" + std::to_string(i) + "\n");
  }
  EXPECT_FALSE(slow->done());
}

TEST_F(HttpClientTest, ConnectionIsReusedForTheNextPost) {
  auto first = client_.post_form(server_.url("/port"), {});
  ASSERT_TRUE(poll_until_done(client_, *first));
  auto second = client_.post_form(server_.url("/port"), {});
  ASSERT_TRUE(poll_until_done(client_, *second));
  // Without this check two failed requests, both with empty text, would compare equal and pass for
  // a reused connection.
  EXPECT_FALSE(first->text.empty());
  EXPECT_EQ(second->text, first->text);
}

TEST_F(HttpClientTest, ShutdownCompletesRequestsInFlight) {
  // Declared outside the block, so that the request outlives its client and can be inspected
  // afterwards.
  std::shared_ptr<HttpRequest> req;
  {
    HttpClient short_lived;
    req = short_lived.post_form(server_.url("/slow"), {});
    // A single poll gets the transfer going; the client is then destroyed while the reply is still
    // being held back.
    short_lived.poll();
  }
  EXPECT_TRUE(req->done());
  EXPECT_NE(req->error, "");
}

// Binds to port 0, for which the kernel picks a free port, reads the choice back with getsockname
// and closes the socket. Nothing listens there afterwards, so a connection is refused.
int unused_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

TEST(HttpClient, TransportFailuresAreErrorTexts) {
  HttpClient client;
  const std::string refused = "http://127.0.0.1:" + std::to_string(unused_port()) + "/x";
  // A refused connection, two schemes other than HTTP and a malformed URL. Each still yields a
  // request that finishes through poll(), with status 0 because no HTTP reply arrived.
  for (const std::string& url : {refused, std::string("ftp://127.0.0.1/x"),
                                 std::string("file:///etc/passwd"), std::string("not a url")}) {
    auto req = client.post_form(url, {{"a", "1"}});
    ASSERT_TRUE(poll_until_done(client, *req)) << url;
    EXPECT_NE(req->error, "") << url;
    EXPECT_EQ(req->text, "") << url;
    EXPECT_EQ(req->status, 0) << url;
  }
}

}  // namespace
}  // namespace bv
