// The operators' pages: /healthz beside the game's scripts, and /metrics on a listener of its
// own that is off unless set.
#include <gmock/gmock.h>

#include "server/monitoring_routes.h"
#include "server/routes.h"
#include "server/testkit/raw_connection.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Drives a real server through a fixed handful of requests, then reads its metrics page and
// compares exact sample lines, so each request in the first test is part of the sums. metrics()
// scrapes through a plain client on the port the server reports for its second listener, which is
// 0 when no such listener was set. The class runs on both databases, so the counts have to come
// out the same on each. A request added before the scrape changes the expected numbers.
class MonitoringTest : public OnBothDatabases {
 protected:
  std::string metrics() {
    httplib::Client scraper("127.0.0.1", server().metrics_port());
    auto reply = scraper.Get(kMetricsPath);
    EXPECT_TRUE(reply && reply->status == 200);
    return body(reply);
  }
};

TEST_P(MonitoringTest, MetricsCountRequestsCommitsAndShowThePots) {
  // Port 0 lets the system pick a free port, which metrics_port() then reports. With a share of
  // 0.01 the stake of 500 below adds 5 to each pot: 1000 becomes 1005 and 100 becomes 105.
  start({"metrics_listen=127.0.0.1:0", "pot_seeds=1000,500,250,100", "pot_share=0.01"});
  ASSERT_GT(server().metrics_port(), 0);
  ASSERT_THAT(body(client().get_max_pots(500)), ::testing::StartsWith("OK,1005,"));
  ASSERT_EQ(body(client().post_score("NEWSCORE", "amy", 10, "dev")), "done");
  auto forged =
      testkit::hmac_form(kPotPath, {{"CMD", "GetMaxPots"}, {"PARI", "5"}, {"uniquedevice", "d"}},
                         "another secret of thirty-two bytes or more");
  ASSERT_EQ(client().post(kPotPath, forged)->status, 403);
  ASSERT_EQ(client().post("/elsewhere", forged)->status, 404);
  testkit::RawConnection garbage(server().port());
  garbage.send("NOT HTTP AT ALL\r\n\r\n");
  ASSERT_THAT(garbage.receive(std::chrono::seconds(1)), ::testing::StartsWith("HTTP/1.1 400"));

  std::string page = metrics();
  // The two register requests come from the two devices that post. With pot 200, pot 403,
  // post_score and other they make the 6 timed requests; the malformed one is counted only as
  // refused. The stake and the score are committed one after the other, hence two batches of one
  // job each: count 2, sum 2.
  for (const char* line : {
           "# TYPE brightvault_requests_total counter\n",
           "brightvault_requests_total{route=\"pot\",status=\"200\"} 1\n",
           "brightvault_requests_total{route=\"pot\",status=\"403\"} 1\n",
           "brightvault_requests_total{route=\"post_score\",status=\"200\"} 1\n",
           "brightvault_requests_total{route=\"other\",status=\"404\"} 1\n",
           "brightvault_requests_total{route=\"register\",status=\"200\"} 2\n",
           "# TYPE brightvault_request_seconds histogram\n",
           "brightvault_request_seconds_count 6\n",
           "brightvault_http_refused_total{reason=\"malformed\"} 1\n",
           "brightvault_http_refused_total{reason=\"shed\"} 0\n",
           "# TYPE process_cpu_seconds_total counter\n",
           "# TYPE process_resident_memory_bytes gauge\n",
           "# TYPE process_open_fds gauge\n",
           "# TYPE brightvault_batch_jobs histogram\n",
           "brightvault_batch_jobs_bucket{le=\"+Inf\"} 2\n",
           "brightvault_batch_jobs_sum 2\n",
           "brightvault_commit_seconds_count 2\n",
           "brightvault_database_up 1\n",
           "brightvault_pot_value{pot=\"0\"} 1005\n",
           "brightvault_pot_value{pot=\"3\"} 105\n",
       }) {
    EXPECT_THAT(page, HasSubstr(line));
  }

  httplib::Client plain("127.0.0.1", server().port());
  auto health = plain.Get(kHealthPath);
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(health->body, "OK");
  EXPECT_EQ(plain.Get(kMetricsPath)->status, 404) << "metrics only on their own listener";
}

TEST_P(MonitoringTest, NoMetricsListenerUnlessSet) {
  start();
  EXPECT_EQ(server().metrics_port(), 0);
}

BV_ON_BOTH_DATABASES(MonitoringTest);

}  // namespace
}  // namespace bv::server
