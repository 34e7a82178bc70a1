/*
 * Drives the advert manager through the local advertising service in simulated time, and checks
 * its flags, its log and the credit it pays. Most cases call start_adverts, step past the
 * one-second load, then play an advert and step past its two seconds. Times are padded by a
 * fraction of a second so that a check does not fall on the very frame of a change. Payments are
 * read from the meter, and from the store reloaded from disc where saving matters.
 */
#include "src/adverts/adverts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/ui_button.h"
#include "src/adverts/house_advert.h"
#include "src/adverts/tests/adverts_fixture.h"
#include "src/cabinet/credit.h"

namespace bv::game {
namespace {

class AdvertsTest : public AdvertsFixture {
 protected:
  // The credit meter of a scene, on `credit`.
  static void credit_meter(int32_t credit) {
    // Stored before the meter is made, so that the meter comes up on this amount.
    store("Credit", credit);
    auto& object = World::create("Credit");
    object.add_component<Credit>().SpriteDisplay = &object.add_component<Label>();
  }
  static bool house_advert_showing() { return World::find_component<HouseAdvert>() != nullptr; }
  // The button must be active as well as present, since the advert holds it back until its time
  // has run.
  static bool close_offered() {
    GameObject* close = World::find(HouseAdvert::kCloseButton);
    return close && close->active_in_hierarchy();
  }
};

TEST_F(AdvertsTest, ActivationCreatesAndLoadsTheThreeKindsInOrder) {
  testing::LogCapture log;
  start_adverts();
  const char* expected[] = {"Loading AD_AdmobB", "Loading AD_AdmobI", "Loading AD_AdmobR",
                            "Adverts Enabled = True", "Create AdMob Banner"};
  size_t at = 0;
  for (const auto& line : log.lines()) {
    // Moves on only when the next expected text turns up, so other lines may lie between, but a
    // text out of order leaves the count short of five.
    if (at < std::size(expected) && line.find(expected[at]) != std::string::npos) ++at;
  }
  EXPECT_EQ(at, std::size(expected)) << "in this order";
  EXPECT_EQ(Adverts::AdvertsEnabled, Adverts::AD_AdmobB | Adverts::AD_AdmobI | Adverts::AD_AdmobR);
  EXPECT_EQ(Adverts::AdvertsShowing, Adverts::AD_AdmobB);
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), 0) << "still loading";
  // 1.1 s is 66 frames at 60 a second, six more than the load takes.
  seconds(kLoadSeconds + 0.1);
  EXPECT_EQ(Adverts::AnyInterstitialsLoaded(), Adverts::AD_AdmobI);
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), Adverts::AD_AdmobR);
  EXPECT_TRUE(log.contains("AD_AdmobI Loaded"));
  EXPECT_EQ(Adverts::GetProviderIdx(Adverts::AD_AdmobI), 1);
  // An unknown kind gives 0, which is also a valid row, so only the log line tells the two apart.
  EXPECT_EQ(Adverts::GetProviderIdx(16), 0);
  EXPECT_TRUE(log.contains("GetProviderIdx can't find Ad type 16"));
}

TEST_F(AdvertsTest, PlayingTheRewardedAdvertBeforeItHasLoadedLogsAndPaysNothing) {
  credit_meter(100);
  start_adverts();
  testing::LogCapture log;
  EXPECT_FALSE(Adverts::PlayAdvert(true));
  EXPECT_TRUE(log.contains("PlayAdvert: AD_AdmobR not loaded"));
  // These 3 s also cover the end of the load, so the check shows that a refused request is not
  // kept and played later.
  seconds(kShowSeconds + 1);
  EXPECT_FALSE(house_advert_showing());
  EXPECT_EQ(Credit::ValueGet(), 100);
}

TEST_F(AdvertsTest, ARewardedAdvertPaysTenOnceWatchedAndIsReplacedWhenClosed) {
  credit_meter(100);
  start_adverts();
  seconds(kLoadSeconds + 0.1);
  ASSERT_TRUE(Adverts::PlayAdvert(true));
  step();
  EXPECT_TRUE(house_advert_showing());
  EXPECT_FALSE(close_offered()) << "the advert runs its time first";
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), 0) << "a shown advert cannot be shown again";
  seconds(kShowSeconds + 0.1);
  EXPECT_EQ(Credit::ValueGet(), 110);
  // Reloading drops anything unsaved, so 110 here means that the reward was saved when it was
  // paid, before the advert is closed.
  EXPECT_EQ(after_crash("Credit"), 110);
  EXPECT_TRUE(Adverts::PayPrize);
  ASSERT_TRUE(close_offered());
  World::find(HouseAdvert::kCloseButton)->get_component<bv::UIButton>()->click();
  step();
  EXPECT_FALSE(house_advert_showing());
  // The advert was up for over 2 s, twice the load time, so an empty slot here shows that the
  // replacement starts loading at the close and not at the showing.
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), 0) << "until the new one has loaded";
  seconds(kLoadSeconds - 0.2);
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), 0);
  // 0.8 s and then 0.3 s make 1.1 s since the close, just past the one-second load.
  seconds(0.3);
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), Adverts::AD_AdmobR);
  EXPECT_EQ(Credit::ValueGet(), 110) << "no second payment";
}

// Raises the service's event by hand, twice with an amount of 5: each report pays the fixed 10, so
// the credit is 20 and not 10.
TEST_F(AdvertsTest, TwoRewardsReportedForOneAdvertPayTwenty) {
  credit_meter(0);
  start_adverts();
  seconds(kLoadSeconds + 0.1);
  ASSERT_TRUE(Adverts::PlayAdvert(true));
  Adverts::rewarded->events.earned_reward(5, "coins");
  Adverts::rewarded->events.earned_reward(5, "coins");
  EXPECT_EQ(Credit::ValueGet(), 20) << "the reported amount does not change the payment";
}

// No credit meter is made, so pay_credit adds the 10 to the stored 40 itself. The scene changes
// while the advert is up, which also shows that its reward callback survives the load.
TEST_F(AdvertsTest, ARewardWithNoCreditMeterOnShowIsStoredAllTheSame) {
  store("Credit", 40);
  start_adverts();
  seconds(kLoadSeconds + 0.1);
  ASSERT_TRUE(Adverts::PlayAdvert(true));
  World::load_scene_async("AdvertScene");
  step(3);
  EXPECT_TRUE(house_advert_showing()) << "the advert outlives a scene load";
  seconds(kShowSeconds);
  EXPECT_EQ(after_crash("Credit"), 50);
}

TEST_F(AdvertsTest, FailedLoadsLeaveNothingToShowForTheRun) {
  // Replaces the fixture's service before start_adverts, because the adverts are created from
  // whichever service is installed at activation.
  install_service(true);
  testing::LogCapture log;
  start_adverts();
  // Five load times pass, so a retry would have had time to show itself.
  seconds(kLoadSeconds * 5);
  EXPECT_TRUE(log.contains("AD_AdmobI Failed to Loaded No fill for unit-interstitial"));
  EXPECT_TRUE(log.contains("AD_AdmobB Failed to Loaded"));
  EXPECT_EQ(Adverts::AnyInterstitialsLoaded(), 0);
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), 0);
  EXPECT_FALSE(Adverts::PlayAdvert(true));
  EXPECT_FALSE(Adverts::PlayAdvert(false));
}

// The local service with its banner watched: what the advert manager asked of the banner view.
class WatchedBannerService : public LocalAdvertising {
 public:
  // Kept by the test and passed by reference, so it can still be read after the service has been
  // handed over.
  struct Banner {
    int loads = 0;
    bool shown = false;
  };
  // The same load and show times as the fixture's own service.
  explicit WatchedBannerService(Banner& banner)
      : LocalAdvertising(Config{false, 1, 2}), banner_(banner) {}
  std::unique_ptr<AdUnit> create(AdFormat format, const std::string& unit_id) override {
    auto unit = LocalAdvertising::create(format, unit_id);
    // Only the banner is wrapped; the other two kinds work as in the local service.
    if (format != AdFormat::Banner) return unit;
    return std::make_unique<WatchedBanner>(std::move(unit), banner_);
  }

 private:
  // Passes load and is_loaded on to the real unit, but show and hide are only noted here and do
  // not reach it.
  class WatchedBanner : public AdUnit {
   public:
    WatchedBanner(std::unique_ptr<AdUnit> unit, Banner& banner)
        : unit_(std::move(unit)), banner_(banner) {}
    void load() override {
      ++banner_.loads;
      // Set when the load is asked for, not when it ends, so the test can expect a shown banner
      // straight after start_adverts.
      banner_.shown = true;  // a banner shows once loaded
      unit_->load();
    }
    bool is_loaded() const override { return unit_->is_loaded(); }
    void show() override { banner_.shown = true; }
    void hide() override { banner_.shown = false; }

   private:
    std::unique_ptr<AdUnit> unit_;
    Banner& banner_;
  };
  Banner& banner_;
};

TEST_F(AdvertsTest, BannersPauseOnlyOnceActivatedAndAPauseHidesTheBannerShowing) {
  WatchedBannerService::Banner banner;
  AdvertisingService::set(std::make_unique<WatchedBannerService>(banner));
  // Before activation a pause must leave the flag alone and an unpause must not create a banner.
  Adverts::PauseBanners(true);
  EXPECT_FALSE(Adverts::PauseBannerAds);
  Adverts::PauseBanners(false);
  EXPECT_EQ(Adverts::AdvertsShowing, 0);
  EXPECT_EQ(banner.loads, 0) << "nothing before the adverts are activated";
  start_adverts();
  ASSERT_TRUE(banner.shown);
  ASSERT_EQ(Adverts::AdvertsShowing, Adverts::AD_AdmobB);
  Adverts::PauseBanners(true);
  EXPECT_TRUE(Adverts::PauseBannerAds);
  EXPECT_FALSE(banner.shown) << "the banner that was up is hidden";
  EXPECT_EQ(Adverts::AdvertsShowing, 0);
  // Compared with the count after the unpause, so the test does not depend on how many loads
  // activation itself made.
  const int loads = banner.loads;
  Adverts::PauseBanners(false);
  EXPECT_TRUE(banner.shown);
  EXPECT_EQ(banner.loads, loads) << "shown again, not loaded anew";
  EXPECT_EQ(Adverts::AdvertsShowing, Adverts::AD_AdmobB);
  EXPECT_FALSE(Adverts::NeverCreatedABanner);
}

TEST_F(AdvertsTest, WithoutAnAdvertisingServiceNothingEverShows) {
  AdvertisingService::set(nullptr);
  start_adverts();
  seconds(kLoadSeconds * 3);
  // The flag says that activation has run, not that a service exists: it is true here with none
  // installed.
  EXPECT_TRUE(Adverts::advertsactive);
  EXPECT_EQ(Adverts::AnyRewardedAdvertsLoaded(), 0);
  EXPECT_FALSE(Adverts::PlayAdvert(true));
}

TEST_F(AdvertsTest, TheTestDevicesAreHandedToTheService) {
  start_adverts();
  // The device list can be read back only from LocalAdvertising, hence the cast from the service
  // interface.
  auto* service = dynamic_cast<LocalAdvertising*>(AdvertisingService::get());
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->test_devices(), AdvertSettings::TestDevices);
}

}  // namespace
}  // namespace bv::game
