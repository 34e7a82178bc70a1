/*
 * Alternates score and pot posts, judges each reply and sorts the outcome into acknowledged,
 * failed or in doubt, and adds up these results over several clients for comparison with what the
 * server stored.
 */
#include "server/testkit/load_client.h"

#include <chrono>
#include <string>

namespace bv::server::testkit {

LoadClient::LoadClient(int port, int id, std::int64_t stake, Protocol protocol)
    : client_(port, protocol), id_(id), stake_(stake) {}

bool LoadClient::step() {
  bool pot = steps_ % 2 == 1;
  // Client 3 at step 4 sends 30'000'002: its id picks a block of ten million scores, the halved
  // step the place in it.
  std::int64_t score = std::int64_t{id_} * 10'000'000 + steps_ / 2;
  ++steps_;
  auto start = std::chrono::steady_clock::now();
  auto reply = pot ? client_.get_max_pots(stake_, "load")
                   : client_.post_score("NEWSCORE", "load", score, "dev-" + std::to_string(id_));
  std::chrono::duration<float, std::micro> took = std::chrono::steady_clock::now() - start;
  latencies_us.push_back(took.count());
  bool ok = reply && reply->status == 200 &&
            (pot ? reply->body.rfind("OK,", 0) == 0 : reply->body == "done");
  if (ok && pot) {
    acknowledged.stake += stake_;
  } else if (ok) {
    acknowledged.scores.push_back(score);
  } else {
    ++errors;
    last_error = std::chrono::steady_clock::now();
    // The server may have counted this stake before its reply was lost, so it is neither
    // acknowledged nor ruled out.
    if (pot) acknowledged.stake_in_doubt += stake_;
  }
  // Even a refusal is a reply and returns true.
  return static_cast<bool>(reply);
}

Acknowledged all_acknowledged(const std::vector<LoadClient>& clients) {
  Acknowledged all;
  for (const auto& client : clients) {
    const Acknowledged& one = client.acknowledged;
    all.scores.insert(all.scores.end(), one.scores.begin(), one.scores.end());
    all.stake += one.stake;
    all.stake_in_doubt += one.stake_in_doubt;
  }
  return all;
}

}  // namespace bv::server::testkit
