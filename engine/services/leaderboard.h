#pragma once
// The platform's leaderboard service: sign-in, the player's name, score tables and its own
// views. This machine has no such service, so the process-wide instance is a local stand-in
// behind the same interface: nobody is signed in and it answers at once.
#include <functional>
#include <memory>
#include <string>

namespace bv {

class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;
  // Calls `done(success)` when the service has answered (possibly on a later frame).
  virtual void authenticate(std::function<void(bool)> done) = 0;
  virtual std::string user_name() const = 0;
  // The name the service reports when no real player is signed in.
  virtual std::string placeholder_name() const = 0;

  static LeaderboardService& get();
  static void set(std::unique_ptr<LeaderboardService> service);
};

class LocalLeaderboard : public LeaderboardService {
 public:
  void authenticate(std::function<void(bool)> done) override { done(false); }
  std::string user_name() const override { return placeholder_name(); }
  std::string placeholder_name() const override { return "Unknown"; }
};

}  // namespace bv
