#pragma once
// Adverts: the game's one advert manager. Created with the start-up scene and kept across scene
// loads, it initialises the advertising service (engine/services/advertising.h), keeps one
// banner, one interstitial and one rewarded advert loaded, shows an advert on request and pays
// 10 credits each time the service reports that the player has earned the reward. A shown
// full-screen advert is replaced by a new one that loads; a failed load is not retried. All
// state is static: the object itself holds nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/services/advertising.h"
#include "src/core/cycle_flags.h"

namespace bv::game {

class Adverts : public Component {
 public:
  // Advert kinds, as bits of a set.
  static constexpr int32_t AD_AdmobB = 2;  // banner
  static constexpr int32_t AD_AdmobI = 4;  // interstitial (full screen)
  static constexpr int32_t AD_AdmobR = 8;  // rewarded (full screen, pays a reward)
  static constexpr int32_t kRewardCredits = 10;

  struct AdvertProviders {
    bool FullScreen = false;
    std::string ProviderName;
    int32_t ProviderMask = 0;
    // One per platform index; this platform has one, so both carry the configured id.
    std::array<std::string, 2> AdvertIDs;
    std::array<std::string, 2> App_IDs;
  };

  static inline bool advertsactive = false;
  static inline int32_t AdvertsEnabled = 0;
  static inline int32_t AdvertsShowing = 0;
  // FSAdvertShowing (a full-screen advert is up) is CycleFlags', read by the core at a quit.
  static inline bool PauseBannerAds = false;
  static inline bool NeverCreatedABanner = true;
  static inline bool ForceAdverts = false;
  static inline bool PayPrize = false;
  static inline int PlaformIdx = 1;
  static inline std::unique_ptr<AdUnit> banner, interstitial, rewarded;

  // One row per kind, from the configured unit ids.
  static std::array<AdvertProviders, 3> AdProviders();

  static void ActivateAdverts();
  static void PauseBanners(bool pause);
  static int GetProviderIdx(int32_t Admask);
  static int32_t AnyInterstitialsLoaded();
  static int32_t AnyRewardedAdvertsLoaded();
  static bool PlayAdvert(bool rewarded);
  static bool PlayRewardedAdvert() { return PlayAdvert(true); }
  static void PayCredit();

  void start() override;

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static void load_interstitial();
  static void load_rewarded();
};

}  // namespace bv::game
