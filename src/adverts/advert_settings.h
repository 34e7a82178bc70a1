#pragma once
// The advertising account and the cross-promotion links, from the configuration (keys
// "advert_*", "promo_link_1" … "promo_link_5", "support_email"); the front end fills them in
// before the start-up scene is built.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/statics.h"

namespace bv::game {

struct AdvertSettings {
  static constexpr size_t kPromoLinks = 5;

  // The unit ids of the banner, the interstitial and the rewarded advert, and the application's
  // id at the advertising service.
  static inline std::string BannerUnit, InterstitialUnit, RewardedUnit, AppId;
  // Devices that are sent test adverts (32 hexadecimal digits each).
  static inline std::vector<std::string> TestDevices;
  // The store pages of the maker's other games, one per cross-promotion tile.
  static inline std::array<std::string, kPromoLinks> PromoLinks;
  static inline std::string SupportEmail;

  // What a value must look like; an empty text when it does. A link is https with no spaces,
  // quotes or angle brackets; an address is user@host of letters, digits and . _ % + -; the
  // test devices are comma-separated ids of 32 hexadecimal digits.
  static std::string check_link(std::string_view url);
  static std::string check_email(std::string_view address);
  static std::string check_test_devices(std::string_view list);
  static std::vector<std::string> split_test_devices(std::string_view list);

  static void reset() {
    BannerUnit.clear();
    InterstitialUnit.clear();
    RewardedUnit.clear();
    AppId.clear();
    TestDevices.clear();
    PromoLinks = {};
    SupportEmail.clear();
  }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
