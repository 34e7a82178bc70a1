// Posts to an origin served in this process: the same requests and replies as over the network,
// answered on a thread of their own, complete at a later poll().
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/http/http_client.h"
#include "engine/http/tests/local_server.h"

namespace bv {
namespace {

using testing::poll_until_done;

// The in-process service is exercised through HttpClient's public calls: install a handler for
// this origin, post, poll until the request is done, then read its fields. The tests pin down what
// a handler receives, how refusals and exceptions become error text, when poll blocks, and which
// URLs still go to libcurl. Each test builds its own client, so no handler carries over.
constexpr const char* kOrigin = "local://machine";

TEST(LocalServiceTest, APostReachesTheHandlerWithItsTargetAndFormAndItsReplyComesBack) {
  HttpClient client;
  client.serve_locally(kOrigin, [](const std::string& target, const std::string& body) {
    return HttpClient::LocalReply{200, target + "|" + body};
  });
  auto request = client.post_form(std::string(kOrigin) + "/script.php?x=1", {{"a b", "c&d"}});
  // Holds even if the handler has already returned, since only a poll marks the request done.
  EXPECT_FALSE(request->done());
  EXPECT_EQ(client.in_flight(), 1u);
  ASSERT_TRUE(poll_until_done(client, *request));
  EXPECT_EQ(request->error, "");
  EXPECT_EQ(request->status, 200);
  EXPECT_EQ(request->text, "/script.php?x=1|a%20b=c%26d");
  EXPECT_EQ(client.in_flight(), 0u);
}

TEST(LocalServiceTest, RefusalsAndFailuresAreErrorsAsOverTheNetwork) {
  HttpClient client;
  client.serve_locally(kOrigin, [](const std::string& target, const std::string&) {
    if (target == "/throws") throw std::runtime_error("database gone");
    return HttpClient::LocalReply{403, "ERROR,bad signature"};
  });
  auto refused = client.post_form(std::string(kOrigin) + "/refused", {});
  auto failed = client.post_form(std::string(kOrigin) + "/throws", {});
  ASSERT_TRUE(poll_until_done(client, *refused));
  // The polls above may have completed this one too; the loop then ends at once.
  ASSERT_TRUE(poll_until_done(client, *failed));
  EXPECT_EQ(refused->error, "HTTP 403");
  EXPECT_EQ(refused->text, "") << "a refusal never passes for a reply";
  EXPECT_EQ(failed->error, "database gone");
}

TEST(LocalServiceTest, ASlowHandlerNeverHoldsUpAPollUnlessAskedTo) {
  HttpClient client;
  std::atomic<bool> release{false};
  client.serve_locally(kOrigin, [&release](const std::string&, const std::string&) {
    while (!release) std::this_thread::yield();
    return HttpClient::LocalReply{200, "OK"};
  });
  auto request = client.post_form(std::string(kOrigin) + "/slow", {});
  client.poll();  // returns at once: the handler still runs
  EXPECT_FALSE(request->done());
  client.set_wait_for_local(true);
  // The release must come from another thread, as the poll below blocks this one inside get()
  // until the handler returns.
  std::thread releaser([&release] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
  });
  // A single poll has to be enough here, unlike the loop in poll_until_done.
  client.poll();  // waits for the reply, as the headless console does
  releaser.join();
  EXPECT_TRUE(request->done());
  EXPECT_EQ(request->text, "OK");
}

TEST(LocalServiceTest, OtherUrlsStillGoOverTheNetworkAndAnEndedServiceAnswersNoMore) {
  HttpClient client;
  client.serve_locally(kOrigin, [](const std::string&, const std::string&) {
    return HttpClient::LocalReply{200, "OK"};
  });
  auto network = client.post_form("http://127.0.0.1:1/x", {});  // nothing listens there
  ASSERT_TRUE(poll_until_done(client, *network));
  EXPECT_NE(network->error, "");
  // Every URL starts with an empty origin, so it is the null handler that switches the local route
  // off.
  client.serve_locally({}, {});
  auto after = client.post_form(std::string(kOrigin) + "/x", {});
  ASSERT_TRUE(poll_until_done(client, *after));
  EXPECT_NE(after->error, "") << "local:// is no address libcurl speaks";
}

}  // namespace
}  // namespace bv
