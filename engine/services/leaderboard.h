#pragma once
// The platform's leaderboard service: sign-in, the player's name, score tables and its own
// views. This machine has no such service, so the process-wide instance is a local stand-in
// behind the same interface: nobody is signed in, it answers at once and holds no scores.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bv {

struct LeaderboardScore {
  std::string user_id;
  int64_t value = 0;
};

class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;
  // Calls `done(success)` when the service has answered (possibly on a later frame).
  virtual void authenticate(std::function<void(bool)> done) = 0;
  virtual std::string user_name() const = 0;
  // The name the service reports when no real player is signed in.
  virtual std::string placeholder_name() const = 0;
  // The scores of ranks `first` … `last` (from 1) of a leaderboard, best first.
  virtual void load_scores(const std::string& board, int first, int last,
                           std::function<void(std::vector<LeaderboardScore>)> done) = 0;
  // The user names of `user_ids`, in their order.
  virtual void load_profiles(const std::vector<std::string>& user_ids,
                             std::function<void(std::vector<std::string>)> done) = 0;
  virtual void report_score(const std::string& board, int64_t value,
                            std::function<void(bool)> done) = 0;
  virtual void show_leaderboard() = 0;
  virtual void show_achievements() = 0;

  static LeaderboardService& get();
  static void set(std::unique_ptr<LeaderboardService> service);
};

class LocalLeaderboard : public LeaderboardService {
 public:
  void authenticate(std::function<void(bool)> done) override { done(false); }
  std::string user_name() const override { return placeholder_name(); }
  std::string placeholder_name() const override { return "Unknown"; }
  void load_scores(const std::string&, int, int,
                   std::function<void(std::vector<LeaderboardScore>)> done) override {
    done({});
  }
  void load_profiles(const std::vector<std::string>&,
                     std::function<void(std::vector<std::string>)> done) override {
    done({});
  }
  void report_score(const std::string&, int64_t, std::function<void(bool)> done) override {
    done(false);
  }
  void show_leaderboard() override {}
  void show_achievements() override {}
};

}  // namespace bv
