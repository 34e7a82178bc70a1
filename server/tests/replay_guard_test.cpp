// The replay guard on its own and through the signed posts' check, with no database behind it:
// the database notes posts too, and its key would hide a guard that forgets too soon.
#include "server/replay_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/http/signed_form.h"
#include "server/post_check.h"

namespace bv::server {
namespace {

constexpr std::int64_t kWindow = 60, kStarted = 1'000, kNow = 2'000;

TEST(ReplayGuard, TakesPostTimesInsideTheWindowAndAtItsEdgesOnly) {
  struct Case {
    std::int64_t time;
    ReplayGuard::Verdict verdict;
  };
  using V = ReplayGuard::Verdict;
  ReplayGuard guard(kWindow, kStarted);
  for (auto [time, verdict] :
       {Case{kNow, V::Fresh}, Case{kNow - kWindow, V::Fresh}, Case{kNow - kWindow - 1, V::Stale},
        Case{kNow + kWindow, V::Fresh}, Case{kNow + kWindow + 1, V::Stale}}) {
    EXPECT_EQ(guard.admit(time, 7, kNow), verdict) << time;
  }
  ReplayGuard restarted(kWindow, kNow - 5);
  EXPECT_EQ(restarted.admit(kNow - 6, 7, kNow), V::Stale) << "before the start: maybe seen";
  EXPECT_EQ(restarted.admit(kNow - 5, 7, kNow), V::Fresh);
}

// Posts at every time the window admits, each sent again every second as the clock runs on and
// the pruner forgets what has left the window: refused as replayed for as long as the post's
// time is inside the window, as stale after, and never taken twice.
TEST(ReplayGuard, RemembersEveryPostForAsLongAsItsTimeIsInsideTheWindow) {
  using V = ReplayGuard::Verdict;
  ReplayGuard guard(kWindow, kStarted);
  for (std::int64_t t = kNow - kWindow; t <= kNow + kWindow; ++t) {
    ASSERT_EQ(guard.admit(t, std::uint64_t(t), kNow), V::Fresh) << t;
  }
  for (std::int64_t now = kNow; now <= kNow + 2 * kWindow + 1; ++now) {
    guard.forget_stale(now);
    for (std::int64_t t = kNow - kWindow; t <= kNow + kWindow; ++t) {
      const V expected = t >= now - kWindow ? V::Replayed : V::Stale;
      ASSERT_EQ(guard.admit(t, std::uint64_t(t), now), expected) << "post " << t << " at " << now;
    }
  }
}

TEST(ReplayGuard, ThePrunerForgetsOnlyWhatHasLeftTheWindow) {
  ReplayGuard guard(kWindow, kStarted);
  for (std::int64_t t : {kNow - kWindow, kNow - 1, kNow, kNow + 3}) guard.admit(t, 1, kNow);
  EXPECT_EQ(guard.forget_stale(kNow), 4u);
  EXPECT_EQ(guard.forget_stale(kNow + 1), 3u) << "the post at the old edge has left";
  EXPECT_EQ(guard.forget_stale(kNow + kWindow), 2u);
  EXPECT_EQ(guard.forget_stale(kNow + kWindow + 4), 0u);
}

// The server's own check of a signed post: the same post sent again is refused as replayed
// until its time leaves the window, then as stale.
TEST(ReplayGuard, TheSignedPostsCheckRefusesACopyUntilItsTimeLeavesTheWindow) {
  const std::string path = "/post", secret = "a secret of thirty-two bytes....";
  ReplayGuard guard(kWindow, kStarted);
  std::int64_t now = kNow;
  const PostCheck check = hmac_check(path, fixed_key(secret), guard, [&] { return now; });
  const auto form = signed_form(path, {{"score", "23"}}, secret, kNow, make_nonce());
  const Fields post(form.begin(), form.end());
  ASSERT_FALSE(check(post).refused) << "the first time";
  for (; now <= kNow + kWindow; ++now) {
    guard.forget_stale(now);
    const auto again = check(post).refused;
    ASSERT_TRUE(again) << now;
    ASSERT_EQ(again->body, replayed_reply().body) << now;
  }
  guard.forget_stale(now);
  const auto late = check(post).refused;
  ASSERT_TRUE(late);
  EXPECT_EQ(late->body, "ERROR stale time, server time " + std::to_string(now));
}

}  // namespace
}  // namespace bv::server
