/*
 * Brings the game up and drives Gen from then on. start claims the single instance, opens the
 * secured store and sets a delay; the first update past that delay initialises Gen and requests
 * the game scene, and later ones only service Gen. A duplicate object fails the claim, and the
 * instance checks keep its update and late_update idle.
 */
#include "src/core/first.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/services/leaderboard.h"
#include "engine/settings/settings_store.h"
#include "src/core/cycle_flags.h"
#include "src/core/d.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

constexpr const char* kFirstRunGiftKey = "FirstRunGift";

using persist::SecuredPlayerPrefs;

void check_operating_system() {
  const std::string stored = SecuredPlayerPrefs::GetString("OSVER", "");
  const std::string current = Platform::get().os_string();
  // A first run has nothing stored, so it counts as a change and sets RestoreValues too.
  First::RestoreValues = stored != current;
  D::logx("OSVER = {0} Restore {1}", current, First::RestoreValues);
  if (stored.empty() && First::FirstRunGiftRecorded()) {
    D::warn(
        "First: this device has played before but its saved game is gone; the meters "
        "restore their signed plain copies");
  }
  if (!First::RestoreValues) return;  // already stored: no save at every launch
  SecuredPlayerPrefs::SetString("OSVER", current);
  SecuredPlayerPrefs::Save();
}

void sign_in() {
  auto& service = LeaderboardService::get();
  // WelcomeText is filled in only when the service answers; a failed sign-in or a placeholder name
  // gives the general greeting.
  service.authenticate([&service](bool ok) {
    const std::string name = service.user_name();
    First::WelcomeText =
        (ok && name != service.placeholder_name()) ? "Welcome " + name : "Welcome Player";
  });
}

}  // namespace

void First::SetKey() {
  SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
}

bool First::FirstRunGiftRecorded() {
  return SettingsStore::get().has_key(kFirstRunGiftKey);
}

void First::RecordFirstRunGift() {
  // Only the presence of the key is tested, so the value 1 has no meaning of its own.
  SettingsStore::get().set_int(kFirstRunGiftKey, 1);
}

void First::start() {
  if (!claim_singleton(instance, this)) return;
  Time::set_target_frame_rate(60);
  // The key must be set before check_operating_system, which reads and writes the secured store.
  SetKey();
  // "hh" is the 12-hour clock.
  D::logx("Game Started at {0} at {1}", local_time_text("%d/%m/%Y"), local_time_text("%I:%M:%S"));
  ProductName = ProductNameP;
  auto& settings = SettingsStore::get();
  settings.set_int("DefaultView", 1);
  settings.set_int("ServerNag", 1);
  check_operating_system();
  nexttimel = Time::time() + 1.5;
  game_object().dont_destroy_on_load();
  sign_in();
}

void First::update() {
  // Strictly later than the delay, with slack for the sum of fixed steps.
  if (instance != this || Time::time() <= nexttimel + 1e-6) return;
  if (!done) {
    done = true;
    // Init comes before the first Service call, which follows in this same frame.
    Gen::Init();
    change_scene(kGameSceneName, SceneLoad::in_background);
  }
  Gen::Service();
}

void First::late_update() {
  // There is no delay here, so LateService already runs during the 1.5 seconds before Gen::Init.
  if (instance == this) Gen::LateService();
}

void First::on_destroy() {
  release_singleton(instance, this);
}

void First::on_application_pause(bool paused) {
  D::logx("OnAppicationPause {0}", paused);
  // Returning to the foreground is only logged; going to the background ends the game unless an
  // advert covers it.
  if (paused && !CycleFlags::FSAdvertShowing) Platform::get().request_quit();
}

void First::on_application_quit() {
  D::logx("OnApplicationQuit");
  // The store saves once more when the application ends.
  SecuredPlayerPrefs::Save();
}

void First::reset() {
  instance = nullptr;
  ProductName.clear();
  WelcomeText.clear();
  RestoreValues = false;
}

}  // namespace bv::game
