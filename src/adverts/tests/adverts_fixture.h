#pragma once
// A fresh world for the adverts: the game's statics reset, a keyed secured store and the
// settings on a temporary folder, the scenes and prefabs registered, the advert account filled
// in and the local advertising service installed (loads take 1 s, house adverts run 2 s).
#include <memory>
#include <string>

#include "engine/services/advertising.h"
#include "src/adverts/advert_settings.h"
#include "src/adverts/adverts.h"
#include "src/adverts/local_advertising.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {

class AdvertsFixture : public GameSceneFixture {
 protected:
  static constexpr double kLoadSeconds = 1, kShowSeconds = 2;
  static constexpr int kFramesPerSecond = 60;

  void SetUp() override {
    GameSceneFixture::SetUp();
    AdvertSettings::BannerUnit = "unit-banner";
    AdvertSettings::InterstitialUnit = "unit-interstitial";
    AdvertSettings::RewardedUnit = "unit-rewarded";
    AdvertSettings::TestDevices = {"6F1C2B3A4D5E6F708192A3B4C5D6E7F8"};
    AdvertSettings::PromoLinks = {"https://a.example/1", "https://a.example/2",
                                  "https://a.example/3", "https://a.example/4",
                                  "https://a.example/5"};
    AdvertSettings::SupportEmail = "help@a.example";
    install_service(false);
  }
  void TearDown() override {
    GameSceneFixture::TearDown();
    AdvertisingService::set(nullptr);
  }

  static void install_service(bool fail_loads) {
    AdvertisingService::set(std::make_unique<LocalAdvertising>(
        LocalAdvertising::Config{fail_loads, kLoadSeconds, kShowSeconds}));
  }
  // The advert manager as the start-up scene makes it, started on the next frame.
  static void start_adverts() {
    World::create("Adverts").add_component<Adverts>();
    World::flush();
    step();
  }
  static void seconds(double s) { step(static_cast<int>(s * kFramesPerSecond + 0.5)); }
  static void store(const char* key, int32_t value) {
    persist::SecuredPlayerPrefs::SetInt(key, value);
    persist::SecuredPlayerPrefs::Save();
  }
  static int32_t stored(const char* key) { return persist::SecuredPlayerPrefs::GetInt(key, 0); }
  // What a restart would read: the store reloaded from disc, dropping anything unsaved.
  static int32_t after_crash(const char* key) {
    persist::SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
    return stored(key);
  }
};

}  // namespace bv::game
