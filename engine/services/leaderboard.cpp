/*
 * Keeps the process-wide leaderboard service; get fills an empty slot with a LocalLeaderboard, so
 * its reference is valid even after set(nullptr).
 */
#include "engine/services/leaderboard.h"

namespace bv {
namespace {
std::unique_ptr<LeaderboardService>& slot() {
  static std::unique_ptr<LeaderboardService> s;
  return s;
}
}  // namespace

LeaderboardService& LeaderboardService::get() {
  if (!slot()) slot() = std::make_unique<LocalLeaderboard>();
  return *slot();
}

void LeaderboardService::set(std::unique_ptr<LeaderboardService> service) {
  slot() = std::move(service);
}

}  // namespace bv
