#pragma once
// The platform's advertising service: initialise it, name the test devices, then create adverts
// by format and unit id. Each advert loads with a new default request, says whether it is
// loaded, shows (and the banner hides), and reports what happens through its events. A shown
// full-screen advert cannot be shown again: the caller destroys it and creates a new one.
// Everything is called and answered on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bv {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What an advert reports; any of them may be left empty.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed_to_load;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leaving_application;
  // Rewarded adverts: the player has earned the reward.
  std::function<void(double amount, const std::string& type)> earned_reward;
};

class AdUnit {
 public:
  virtual ~AdUnit() = default;
  AdEvents events;

  virtual void load() = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  // Banners only; full-screen adverts close themselves.
  virtual void hide() = 0;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;
  // Calls `done` when the service is ready (possibly on a later frame).
  virtual void initialise(std::function<void()> done) = 0;
  // Requests from these devices get test adverts.
  virtual void set_test_devices(std::vector<std::string> device_ids) = 0;
  // A banner is full width at the top of the screen. Destroying the advert ends it.
  virtual std::unique_ptr<AdUnit> create(AdFormat format, const std::string& unit_id) = 0;

  // The process-wide service; there is none until the front end installs one, and a game
  // without one shows no adverts.
  static AdvertisingService* get();
  static void set(std::unique_ptr<AdvertisingService> service);
};

}  // namespace bv
