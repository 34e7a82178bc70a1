/*
 * Keeps one banner, one interstitial and one rewarded advert, created through the installed
 * AdvertisingService. AdvertsEnabled and AdvertsShowing are masks of the AD_ kinds: the first
 * records which kinds were set up, the second whether the banner is up. ActivateAdverts sets up
 * all three, and a closed full-screen advert replaces itself through its closed event. With no
 * service installed nothing is created, and the queries and PlayAdvert report that nothing is
 * loaded.
 */
#include "src/adverts/adverts.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/adverts/advert_settings.h"
#include "src/adverts/shop_gui.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

std::string kind_name(int32_t kind) {
  switch (kind) {
    case Adverts::AD_AdmobB:
      return "AD_AdmobB";
    case Adverts::AD_AdmobI:
      return "AD_AdmobI";
    default:
      return "AD_AdmobR";
  }
}

std::string unit_id(int32_t kind) {
  // PlaformIdx picks one of two ids per provider; AdProviders fills both with the same unit.
  const auto providers = Adverts::AdProviders();
  return providers[static_cast<size_t>(Adverts::GetProviderIdx(kind))]
      .AdvertIDs[static_cast<size_t>(Adverts::PlaformIdx)];
}

// The banner and the interstitial log their loads; a failed one is not retried, so a full-screen
// advert that failed stays unavailable until one is shown and closed.
void log_loads(AdUnit& advert, int32_t kind) {
  advert.events.failed_to_load = [kind](const std::string& message) {
    D::logx("{0} Failed to Loaded {1}", kind_name(kind), message);
  };
  advert.events.loaded = [kind] { D::logx("{0} Loaded", kind_name(kind)); };
}

void create_banner(AdvertisingService& service) {
  D::logx("Loading AD_AdmobB");
  Adverts::banner = service.create(AdFormat::Banner, unit_id(Adverts::AD_AdmobB));
  log_loads(*Adverts::banner, Adverts::AD_AdmobB);
  Adverts::banner->load();
  // Set as soon as loading is requested, not when it succeeds.
  Adverts::AdvertsEnabled |= Adverts::AD_AdmobB;
}

}  // namespace

// Built anew on each call, so it follows the current AdvertSettings. The first field is true for
// the two full-screen kinds and false for the banner.
std::array<Adverts::AdvertProviders, 3> Adverts::AdProviders() {
  const auto row = [](int32_t mask, const char* name, const std::string& unit) {
    return AdvertProviders{mask != AD_AdmobB,
                           name,
                           mask,
                           {unit, unit},
                           {AdvertSettings::AppId, AdvertSettings::AppId}};
  };
  return {row(AD_AdmobR, "AdmobR", AdvertSettings::RewardedUnit),
          row(AD_AdmobI, "AdmobI", AdvertSettings::InterstitialUnit),
          row(AD_AdmobB, "AdmobB", AdvertSettings::BannerUnit)};
}

void Adverts::start() {
  AdvertsShowing = 0;
  AdvertsEnabled = 0;
  ForceAdverts = false;
  PauseBannerAds = false;
  NeverCreatedABanner = true;
  PlaformIdx = 1;
  ActivateAdverts();
  game_object().dont_destroy_on_load();
  Log::debug(
      "Adverts: this build shows the local house adverts; a release build installs the "
      "platform's advertising service in the front end (AdvertisingService::set)");
}

void Adverts::ActivateAdverts() {
  // Must be set before PauseBanners below, which returns at once while it is false.
  advertsactive = true;
  if (AdvertisingService* service = AdvertisingService::get()) {
    service->initialise([] {});
    service->set_test_devices(AdvertSettings::TestDevices);
    create_banner(*service);
    load_interstitial();
    AdvertsEnabled |= AD_AdmobI;
    load_rewarded();
    AdvertsEnabled |= AD_AdmobR;
  }
  D::logx("Adverts Enabled = {0}", advertsactive);
  PauseBanners(false);
}

void Adverts::load_interstitial() {
  AdvertisingService* service = AdvertisingService::get();
  if (!service) return;
  D::logx("Loading AD_AdmobI");
  // Assigning the new unit directly would destroy the old one only after create had returned.
  interstitial.reset();  // the closed one is destroyed first
  interstitial = service->create(AdFormat::Interstitial, unit_id(AD_AdmobI));
  log_loads(*interstitial, AD_AdmobI);
  // Replaced once the service has finished with the closed one.
  interstitial->events.closed = [] { World::at_end_of_frame(load_interstitial); };
  interstitial->load();
}

void Adverts::load_rewarded() {
  AdvertisingService* service = AdvertisingService::get();
  if (!service) return;
  D::logx("Loading AD_AdmobR");
  rewarded = service->create(AdFormat::Rewarded, unit_id(AD_AdmobR));
  // The credit is paid on this event, not on closing, so an advert closed without earning the
  // reward pays nothing here.
  rewarded->events.earned_reward = [](double amount, const std::string& type) {
    D::logx("AD_AdmobR Rewarded {0} {1}", amount, type);
    PayCredit();
    PayPrize = true;
  };
  // Waits for the end of the frame because load_rewarded replaces the unit whose event is still
  // running.
  rewarded->events.closed = [] { World::at_end_of_frame(load_rewarded); };
  rewarded->load();
}

void Adverts::PauseBanners(bool pause) {
  if (!advertsactive) return;
  // Recorded even when there is no banner to hide or show.
  PauseBannerAds = pause;
  if (pause) {
    if (banner) banner->hide();
    AdvertsShowing &= ~AD_AdmobB;
    return;
  }
  // Resuming needs a banner that was set up. The first resume goes through load, later ones
  // through show, until start or reset sets NeverCreatedABanner again.
  if (!(AdvertsEnabled & AD_AdmobB) || !banner) return;
  if (NeverCreatedABanner) {
    D::logx("Create AdMob Banner");
    banner->load();
    NeverCreatedABanner = false;
  } else {
    banner->show();
  }
  AdvertsShowing |= AD_AdmobB;
}

int Adverts::GetProviderIdx(int32_t Admask) {
  const auto providers = AdProviders();
  for (size_t i = 0; i < providers.size(); ++i) {
    if (providers[i].ProviderMask == Admask) return static_cast<int>(i);
  }
  D::logx("GetProviderIdx can't find Ad type {0}", Admask);
  // An unknown mask falls back to row 0, the rewarded advert, so callers always get a valid index.
  return 0;
}

int32_t Adverts::AnyInterstitialsLoaded() {
  // The conditional covers the whole && chain, so the result is the kind's mask or 0. The pointer
  // is tested before is_loaded is called on it.
  return (AdvertsEnabled & AD_AdmobI) && interstitial && interstitial->is_loaded() ? AD_AdmobI : 0;
}

int32_t Adverts::AnyRewardedAdvertsLoaded() {
  return (AdvertsEnabled & AD_AdmobR) && rewarded && rewarded->is_loaded() ? AD_AdmobR : 0;
}

bool Adverts::PlayAdvert(bool rewarded_advert) {
  if (!advertsactive) return false;
  AdUnit* advert = rewarded_advert ? rewarded.get() : interstitial.get();
  const std::string name = rewarded_advert ? "AD_AdmobR" : "AD_AdmobI";
  // True from PlayAdvert means that show was called, not that the advert was watched or paid.
  if (!advert || !advert->is_loaded()) {
    D::logx("PlayAdvert: {0} not loaded", name);
    return false;
  }
  D::logx("PlayAdvert: Playing {0}", name);
  advert->show();
  return true;
}

void Adverts::PayCredit() {
  ShopGUI::AddCredit(kRewardCredits);
}

// Returns the shared state to its starting values and destroys the three units, along with the
// event handlers set on them.
void Adverts::reset() {
  advertsactive = false;
  AdvertsEnabled = AdvertsShowing = 0;
  PauseBannerAds = ForceAdverts = PayPrize = false;
  NeverCreatedABanner = true;
  PlaformIdx = 1;
  banner.reset();
  interstitial.reset();
  rewarded.reset();
}

}  // namespace bv::game
