#pragma once
// The advertising service of this platform: a local stand-in behind the service's interface.
// It is ready at once, "loads" each advert after `LoadSeconds` of game time (or reports a failed
// load when told to, so the game's fallbacks can be played), and shows a full-screen advert as
// the game's own house advert for `ShowSeconds` with a close button; a rewarded advert reports
// its reward when the advert has run its time. Banners are kept loaded and shown in name only:
// nothing is drawn over the game for them.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/advertising.h"

namespace bv::game {

class LocalAdvertising : public AdvertisingService {
 public:
  struct Config {
    bool FailLoads = false;
    double LoadSeconds = 1.5;
    double ShowSeconds = 5;
  };
  static constexpr const char* kRewardType = "credits";

  explicit LocalAdvertising(Config config) : config_(config) {}

  void initialise(std::function<void()> done) override;
  void set_test_devices(std::vector<std::string> device_ids) override;
  std::unique_ptr<AdUnit> create(AdFormat format, const std::string& unit_id) override;

  const std::vector<std::string>& test_devices() const { return test_devices_; }

 private:
  Config config_;
  std::vector<std::string> test_devices_;
};

}  // namespace bv::game
