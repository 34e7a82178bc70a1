// Clients that try to wear the server down: bodies without end, trickled requests, connections
// held open. The server bounds them all and goes on serving everyone else.
#include <gmock/gmock.h>

#include <thread>

#include "server/routes.h"
#include "server/testkit/raw_connection.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using namespace std::chrono_literals;
using testkit::RawConnection;

// Each header in `headers` must bring its own line end; the blank line added here ends the head,
// so whatever is sent next counts as body.
std::string post_head(const std::string& path, const std::string& headers) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// A client with a short patience: a reply within a second or none.
httplib::Result impatient_max_pots(int port) {
  // A new client for each call means a new connection, so the call also shows that the server
  // still accepts and serves newcomers.
  testkit::GameClient client(port);
  client.set_timeout(1s);
  return client.get_max_pots(0);
}

TEST_F(ServerTest, EveryBodyIsCutAtTheLimitWhileItIsRead) {
  start({"max_body_bytes=4096"});
  // One request is served before the measurement, so the memory it needs is not counted as growth.
  ASSERT_TRUE(client().table());
  // The peak does not fall again when memory is freed, so even a body buffered briefly shows in
  // the difference.
  long before_kb = server().peak_rss_kb();
  const std::string chunk(64 * 1024, 'x');
  // Chunk sizes are hexadecimal: 10000 is 65536, the 64 KiB of `chunk`. The zero-sized chunk that
  // would end the body is not sent.
  const std::string framed_chunk = "10000\r\n" + chunk + "\r\n";
  const struct {
    std::string what, head;
    bool chunked;
  } cases[] = {
      {"chunked text to the pot script",
       post_head(kPotPath, "Content-Type: text/plain\r\nTransfer-Encoding: chunked\r\n"), true},
      {"chunked without a type to an unknown path",
       post_head("/nowhere", "Transfer-Encoding: chunked\r\n"), true},
      {"chunked multipart to the score post",
       post_head(kPostScorePath,
                 "Content-Type: multipart/form-data; boundary=b\r\nTransfer-Encoding: chunked\r\n"),
       true},
      {"a declared length far over the limit",
       post_head(kTablePath, "Content-Length: 67108864\r\n"), false},
  };
  for (const auto& c : cases) {
    RawConnection connection(server().port());
    connection.send(c.head);
    std::size_t sent = 0;
    // Ends when a send fails, which means the server has closed the connection, or after 64 MiB of
    // payload. Reaching the full amount is the failure tested for below.
    while (sent < (64u << 20) && connection.send(c.chunked ? framed_chunk : chunk)) {
      sent += chunk.size();
    }
    EXPECT_LT(sent, 64u << 20) << c.what << ": the server read the whole 64 MiB";
    // A reset may swallow the error reply, so the test asks just that no success arrives, not for
    // a particular status.
    EXPECT_THAT(connection.receive(1s), ::testing::Not(::testing::HasSubstr(" 200 "))) << c.what;
  }
  // 16 MiB in kB, a quarter of what a single case offers.
  EXPECT_LT(server().peak_rss_kb() - before_kb, 16 * 1024) << "peak memory grew";
  EXPECT_THAT(body(client().get_max_pots(0)), ::testing::StartsWith("OK,"));
}

TEST_F(ServerTest, TricklingClientsAreClosedAndOthersAreServedMeanwhile) {
  // The 64 trickling connections are twice the 32 threads, so a server that tied up a thread for
  // each would have none left for the requests below.
  start({"request_timeout=1", "idle_timeout=1", "threads=32"});
  RawConnection idle(server().port());
  // The head is 57 bytes plus the path. At one byte every 100 ms it takes over 5.7 s, far beyond
  // the one-second timeout, and the announced body does not follow.
  const std::string request = post_head(kPotPath, "Content-Length: 1000\r\n");
  std::vector<std::unique_ptr<RawConnection>> trickling;
  for (int i = 0; i < 64; ++i)
    trickling.push_back(std::make_unique<RawConnection>(server().port()));
  std::atomic<bool> done{false};
  std::thread trickle([&] {
    // One byte a connection every 100 ms, for longer than the request timeout.
    for (std::size_t at = 0; at < request.size() && !done; ++at) {
      // The result is ignored: a connection the server has closed simply fails to send while the
      // rest go on.
      for (auto& connection : trickling) connection->send(request.substr(at, 1));
      std::this_thread::sleep_for(100ms);
    }
  });
  // The first requests go out while the trickling connections are still within their timeout, when
  // they could do the most harm to others.
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(200ms);
    auto reply = impatient_max_pots(server().port());
    ASSERT_TRUE(reply) << "request " << i << ": " << httplib::to_string(reply.error());
    EXPECT_THAT(reply->body, ::testing::StartsWith("OK,"));
  }
  int closed = 0;
  for (auto& connection : trickling) closed += connection->closed_within(2s);
  // Set before the join, so the thread stops at its next byte and does not trickle out the rest of
  // the head.
  done = true;
  trickle.join();
  EXPECT_EQ(closed, 64) << "every trickling client is closed at its request timeout";
  EXPECT_TRUE(idle.closed_within(1s)) << "a connection that sends nothing is closed when idle";
}

TEST_F(ServerTest, ATrickledTlsHandshakeIsDroppedAtTheRequestTimeout) {
  auto settings = tls_settings();
  settings.push_back("request_timeout=1");
  start(settings);
  RawConnection handshake(server().port());
  // The start of a ClientHello record, a byte at a time.
  const std::string hello("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
  bool closed = false;
  // Eleven bytes with waits of up to 300 ms take about 3.3 s, well past the one-second timeout.
  // The wait for a close doubles as the pause between bytes.
  for (std::size_t i = 0; i < hello.size() && !closed; ++i) {
    closed = !handshake.send(hello.substr(i, 1)) || handshake.closed_within(300ms);
  }
  EXPECT_TRUE(closed || handshake.closed_within(1s));
}

TEST_F(ServerTest, ConnectionsBeyondTheCapsShedTheOneLongestWithoutProgressNeverTheNewOne) {
  // Both timeouts are ten seconds, far longer than the test needs, so a connection closed here was
  // shed for the cap and not timed out.
  start({"max_connections_per_address=4", "header_timeout=10", "request_timeout=10"});
  // Four connections that each sent a line of a request and then nothing; the first is the one
  // silent longest.
  std::vector<std::unique_ptr<RawConnection>> stalled;
  for (int i = 0; i < 4; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(server().port()));
    stalled.back()->send("POST / HTTP/1.1\r\n");
    // The gaps give the four distinct times of last progress, and with them a definite order.
    std::this_thread::sleep_for(50ms);
  }
  stalled[0]->send("Host: 127.0.0.1\r\n");  // progress: now the second is the slowest
  // Lets the server read that line before the next connection arrives; otherwise the first could
  // still count as the slowest.
  std::this_thread::sleep_for(100ms);
  // Comes from the same address as the four, so it exceeds the cap and one of them must go.
  auto served = impatient_max_pots(server().port());
  ASSERT_TRUE(served) << httplib::to_string(served.error());
  EXPECT_THAT(served->body, ::testing::StartsWith("OK,"));
  EXPECT_TRUE(stalled[1]->closed_within(1s));
  EXPECT_FALSE(stalled[0]->closed_within(100ms));
  EXPECT_FALSE(stalled[3]->closed_within(100ms));
}

TEST_F(ServerTest, HeadersMustArriveWithinTheirOwnDeadline) {
  // The request timeout is ten times the header timeout, so a close within the three seconds
  // checked below can be put down to the header deadline.
  start({"header_timeout=1", "request_timeout=10"});
  RawConnection trickling(server().port());
  const std::string head = post_head(kPotPath, "Content-Length: 5\r\n");
  const auto started = std::chrono::steady_clock::now();
  bool closed = false;
  for (char c : head) {
    trickling.send(std::string(1, c));
    // The assignment is intended: it keeps the result for the check after the loop. At 150 ms a
    // byte, one second is over after about seven bytes, long before the head is complete.
    if ((closed = trickling.closed_within(150ms))) break;
  }
  EXPECT_TRUE(closed || trickling.closed_within(1s)) << "a byte every 150 ms keeps no one open";
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

}  // namespace
}  // namespace bv::server
