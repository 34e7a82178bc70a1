/*
 * Declares the advert-related configuration keys and copies their values into the game.
 * advert_setting_specs() gives the keys with their defaults and checks; apply_advert_settings()
 * later reads the same keys, fills the static fields of AdvertSettings, sets the free credit's
 * date and installs a LocalAdvertising service. The key names are repeated as strings in both
 * functions, so a renamed key has to change in both.
 */
#include "app/launch/advert_entry.h"

#include <memory>
#include <string>

#include "engine/services/advertising.h"
#include "src/adverts/advert_settings.h"
#include "src/adverts/daily_free_credit.h"
#include "src/adverts/local_advertising.h"

namespace bv::app {
namespace {

using game::AdvertSettings;

// Adapts a check on text to a validator on JSON values. get_ref throws when the value isn't a
// string, so this belongs on string keys only. The lambda copies the function pointer, so it can
// outlive this call.
config::Validator text_check(std::string (*check)(std::string_view)) {
  return [check](const nlohmann::json& v) { return check(v.get_ref<const std::string&>()); };
}

// Turns a zero-based index into a one-based key: 0 gives promo_link_1. Both the specs and the code
// that applies them build the name here, which keeps them in step.
std::string promo_key(size_t n) {
  return "promo_link_" + std::to_string(n + 1);
}

}  // namespace

std::vector<config::Spec> advert_setting_specs() {
  using namespace config;
  std::vector<Spec> specs = {
      string_key("advert_banner_unit", "house-banner", "the banner advert's unit id"),
      string_key("advert_interstitial_unit", "house-interstitial",
                 "the interstitial advert's unit id"),
      string_key("advert_rewarded_unit", "house-rewarded", "the rewarded advert's unit id"),
      string_key("advert_app_id", "house-adverts", "the application's id at the advert service"),
      string_key("advert_test_devices",
                 "6F1C2B3A4D5E6F708192A3B4C5D6E7F8,0A1B2C3D4E5F60718293A4B5C6D7E8F9",
                 "devices that get test adverts: ids of 32 hex digits, comma-separated")
          .check(text_check(AdvertSettings::check_test_devices)),
      bool_key("advert_fail_loads", false,
               "the local advert service fails every load (to play the fallbacks)"),
      real_key("advert_load_seconds", 1.5, "seconds the local advert service takes to load one")
          .check(real_range(0, 600)),
      real_key("advert_show_seconds", 5, "seconds a house advert runs before it can be closed")
          .check(real_range(0, 600)),
      string_key("support_email", "support@brightvault.example",
                 "the address the cross-promotion scene's contact button writes to")
          .check(text_check(AdvertSettings::check_email)),
      string_key("clock_date", "",
                 "the calendar date the daily free credit reads, YYYY-MM-DD; empty for today")
          .check(text_check(game::FreeCreditStart::check_date)),
  };
  // One key per link slot, so raising kPromoLinks adds keys here and reads them below without
  // further edits.
  for (size_t n = 0; n < AdvertSettings::kPromoLinks; ++n) {
    specs.push_back(string_key(promo_key(n),
                               "https://brightvault.example/more-games/" + std::to_string(n + 1),
                               "the store page of cross-promotion tile " + std::to_string(n + 1))
                        .check(text_check(AdvertSettings::check_link)));
  }
  return specs;
}

void apply_advert_settings(const config::Settings& settings) {
  AdvertSettings::BannerUnit = settings.get_string("advert_banner_unit");
  AdvertSettings::InterstitialUnit = settings.get_string("advert_interstitial_unit");
  AdvertSettings::RewardedUnit = settings.get_string("advert_rewarded_unit");
  AdvertSettings::AppId = settings.get_string("advert_app_id");
  // The setting is one comma-separated string; it is split here, so the game gets the separate
  // ids.
  AdvertSettings::TestDevices =
      AdvertSettings::split_test_devices(settings.get_string("advert_test_devices"));
  for (size_t n = 0; n < AdvertSettings::kPromoLinks; ++n)
    AdvertSettings::PromoLinks[n] = settings.get_string(promo_key(n));
  AdvertSettings::SupportEmail = settings.get_string("support_email");
  game::FreeCreditStart::set_date(settings.get_string("clock_date"));
  // Config is filled by position: whether loads fail, then the load seconds, then the show
  // seconds. The last two are both reals, so swapping them would still compile. The service gets
  // its values at construction, so a later change to the settings needs another call to this
  // function.
  AdvertisingService::set(std::make_unique<game::LocalAdvertising>(game::LocalAdvertising::Config{
      settings.get_bool("advert_fail_loads"), settings.get_real("advert_load_seconds"),
      settings.get_real("advert_show_seconds")}));
}

}  // namespace bv::app
