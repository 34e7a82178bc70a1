/*
 * Keeps a running stake in the secured store, reports it to the pot script and moves the four
 * displays after the values that come back. Stake enters through STDONE(), and both kinds of
 * request run as routines through the same steps: begin_request(), send(), a wait frame by frame,
 * request_done(). A good reply takes the reported amount off the store; a failed one leaves it for
 * a later request. Replies set MaxDisplayValue, and count_up() walks CurrentDisplayValue towards
 * it.
 */
#include "src/pots/pots.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/http/http_client.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/comms_line.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/device_key.h"
#include "src/core/first.h"
#include "src/core/game_settings.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

constexpr const char* kVTP = "VTP";
constexpr double kIdleStep = 2, kGapTime = 100;

std::string key(const char* name, int pot) {
  return name + std::to_string(pot);
}

bool granted() {
  return Pots::AskPotWin_win && Pots::AskPotWin_whichpot >= 0 &&
         Pots::AskPotWin_whichpot < Pots::kPots;
}

}  // namespace

int32_t Pots::StoredVTP() {
  return SecuredPlayerPrefs::GetInt(kVTP, 0);
}

// The new total is saved before a request goes out. With 300 stored, a stake of 200 reaches 500
// and starts a refresh; if that fails the total stays, so the next stake tries again.
void Pots::STDONE(int32_t vtp) {
  if (DeveloperSwitches::InFastAuto) return;
  const int32_t collected = StoredVTP() + vtp;
  SecuredPlayerPrefs::SetInt(kVTP, collected);
  SecuredPlayerPrefs::Save();
  // One refresh at a time: each reports what was collected when it was sent and takes exactly
  // that off when it succeeds, so no stake is reported twice or dropped.
  if (collected >= kRefreshStake && instance && !instance->refresh_pending_)
    instance->start_routine(instance->GetMaxPots(false));
}

// With 520 stored and 500 on its way this gives 20.
int32_t Pots::unreported() const {
  return std::max(0, StoredVTP() - reporting_);
}

Routine Pots::begin_request() {
  ++in_flight_;
  // The machine's own pots answer at once: no sign that a server is being reached.
  if (auto* wifi = WifiSymbol.get()) wifi->set_active(!GameSettings::local_server());
  if (!hmacSecret.empty()) co_await DeviceKey::Ensure();
}

// Adds to reporting_ what request_done() takes off again, so each send() needs exactly one
// request_done() with the same request, whether the reply was good or not.
std::shared_ptr<HttpRequest> Pots::send(const PotRequest& request) {
  reporting_ += request.pari;
  // Signed with the device's key; without one (its registration failed) the server refuses it.
  std::string key = hmacSecret.empty() ? "" : DeviceKey::Get();
  if (key.empty()) key = hmacSecret;
  const PotSigning signing{secretKey, key, Platform::get().device_id()};
  return HttpClient::get().post_form(PotAccessURL, signed_pot_form(request, signing));
}

void Pots::request_done(const PotRequest& request, const HttpRequest& reply) {
  reporting_ -= request.pari;
  // A refused key is dropped, so the next begin_request() can register the device anew.
  if (reply.status == 403 && !hmacSecret.empty()) DeviceKey::Forget();
  if (--in_flight_ > 0) return;
  if (auto* wifi = WifiSymbol.get()) wifi->set_active(false);
}

Routine Pots::GetMaxPots(bool catchup) {
  if (PotAccessURL.empty()) co_return;
  refresh_pending_ = true;
  // Built once, so Try Again repeats the same amount: if 500 was to be reported and 20 came in
  // while the alert was open, success leaves 20 stored.
  const PotRequest request{"GetMaxPots", unreported(), Platform::get().user_name()};
  while (true) {
    co_await begin_request();
    auto reply = send(request);
    while (!reply->done()) co_await next_frame();
    request_done(request, *reply);
    const auto parsed = reply->error.empty() ? parse_max_pots_reply(reply->text) : std::nullopt;
    if (parsed) {
      MaxDispPots = split_reply(reply->text);
      // What was collected while the request was in flight stays for the next report.
      SecuredPlayerPrefs::SetInt(kVTP, std::max(0, StoredVTP() - request.pari));
      apply_refresh(*parsed, catchup);
      SecuredPlayerPrefs::Save();
      break;
    }
    D::logx("There was an error getting MaxPots: {0} {1}", reply->error, reply->text);
    auto& settings = SettingsStore::get();
    // ServerNag is cleared before the alert opens, so further failures, in this loop or later, end
    // silently until something sets it to 1 again.
    if (settings.get_int("ServerNag", 0) != 1 || !Alert::Instance()) break;
    settings.set_int("ServerNag", 0);
    Alert::AlertUser(kAlertTitle, kAlertText, "Try Again", "Continue");
    while (Alert::Pressed != 1 && Alert::Pressed != 2) co_await next_frame();
    if (Alert::Pressed != 1) break;
  }
  refresh_pending_ = false;
}

// Shown 6000 against a server value of 5005 drops to 5005 at once, with or without catchup. Shown
// 9960 against 10005 jumps only with catchup; otherwise the display stays and count_up() closes
// the gap.
void Pots::apply_refresh(const MaxPotsReply& reply, bool catchup) {
  CommsLine::ShowMessage(reply.message_number, reply.message);
  for (int i = 0; i < kPots; ++i) {
    pot_struct& pot = AllPots[size_t(i)];
    pot.MaxDisplayValue = reply.values[size_t(i)];
    SecuredPlayerPrefs::SetInt(key("MaxDisplayValue", i), pot.MaxDisplayValue);
    const bool changes = catchup ? pot.CurrentDisplayValue != pot.MaxDisplayValue
                                 : pot.CurrentDisplayValue > pot.MaxDisplayValue;
    if (!changes) continue;
    pot.CurrentDisplayValue = pot.MaxDisplayValue;
    if (auto* display = pot.Display.get()) display->SetDisplay(pot.CurrentDisplayValue, false);
    SecuredPlayerPrefs::SetInt(key("CurrentDisplayValue", i), pot.CurrentDisplayValue);
  }
}

// The old grant goes first, so it can't be taken for the answer while the question is under way; a
// failed question leaves it cleared.
void Pots::AskPotWin() {
  AskPotWin_win = false;
  AskPotWin_whichpot = -1;
  if (instance) instance->start_routine(instance->_AskPotWin());
}

Routine Pots::_AskPotWin() {
  if (PotAccessURL.empty()) co_return;
  // Awaited before the stake is worked out, so stake collected during a registration is included.
  co_await begin_request();
  // Our server earns each device its questions by the stake it reports, so under the signed
  // protocol the question reports what is not on its way yet; the original scripts get "PARI" 0
  // and the stored "VTP" waits for the next refresh.
  const int32_t pari = hmacSecret.empty() ? 0 : unreported();
  const PotRequest request{"AskPotWin", pari, SecuredPlayerPrefs::GetString("SaveName", "")};
  auto reply = send(request);
  while (!reply->done()) co_await next_frame();
  request_done(request, *reply);
  // An "OK" alone settles the stake, even if the rest can't be parsed: "OK,Pay,2,1,2,3,4,1" has
  // eight fields, so pari comes off the store but the pots and the grant stay as they are.
  const bool answered = reply->error.empty() && reply_ok(reply->text);
  if (answered && pari > 0) {
    SecuredPlayerPrefs::SetInt(kVTP, std::max(0, StoredVTP() - pari));
    SecuredPlayerPrefs::Save();
  }
  const auto parsed = answered ? parse_pot_win_reply(reply->text) : std::nullopt;
  if (!parsed) co_return;
  for (int i = 0; i < kPots; ++i) {
    AllPots[size_t(i)].MaxDisplayValue = parsed->values[size_t(i)];
    SecuredPlayerPrefs::SetInt(key("MaxDisplayValue", i), parsed->values[size_t(i)]);
  }
  SecuredPlayerPrefs::Save();
  AskPotWin_whichpot = parsed->pot;
  AskPotWin_win = parsed->pot >= 0;
}

void Pots::RestoreGrant(int32_t pot) {
  AskPotWin_win = pot >= 0 && pot < kPots;
  AskPotWin_whichpot = AskPotWin_win ? pot : -1;
}

int32_t Pots::GetPotWon() {
  return AskPotWin_win ? AskPotWin_whichpot : -1;
}

// Only the label goes to the server's value. CurrentDisplayValue, the amount returned, is
// unchanged: with 4990 shown and 5000 on the server this returns 4990. Passing false also ends the
// flashing begun by FlashWiningPot().
int32_t Pots::GetPotWonValue() {
  if (!granted()) return 0;
  pot_struct& pot = AllPots[size_t(AskPotWin_whichpot)];
  if (auto* display = pot.Display.get()) display->SetDisplay(pot.MaxDisplayValue, false);
  return pot.CurrentDisplayValue;
}

void Pots::FlashWiningPot() {
  if (!granted()) return;
  const pot_struct& pot = AllPots[size_t(AskPotWin_whichpot)];
  if (auto* display = pot.Display.get()) display->SetDisplay(pot.CurrentDisplayValue, true);
}

void Pots::start() {
  if (!claim_singleton(instance, this, "Pots ")) return;
  First::SetKey();
  AskPotWin_win = false;
  PotAccessURL = GameSettings::server_script(kPotScriptPath);
  secretKey = GameSettings::pot_secret;
  hmacSecret = GameSettings::server_protocol == "hmac" ? GameSettings::hmac_secret : "";
  for (int i = 0; i < kPots; ++i) {
    pot_struct& pot = AllPots[size_t(i)];
    auto* object = World::find("Dash_Pot" + std::to_string(i));
    pot.Display = object ? object->get_component<PotDisplay>() : nullptr;
    if (auto* local = object ? object->find_child("LocalPot") : nullptr)
      local->set_active(GameSettings::local_server());
    pot.MaxDisplayValue = SecuredPlayerPrefs::GetInt(key("MaxDisplayValue", i), 0);
    pot.CurrentDisplayValue = SecuredPlayerPrefs::GetInt(key("CurrentDisplayValue", i), 0);
    if (auto* display = pot.Display.get()) display->SetDisplay(pot.CurrentDisplayValue, false);
    pot.PotsIncTime = Time::time();
  }
  if (auto* wifi = WifiSymbol.get()) wifi->set_active(false);
  if (PotAccessURL.empty())
    D::logx("Pots: {0}; the pots stay offline", GameSettings::offline_reason());
  start_routine(GetMaxPots(true));
}

void Pots::update() {
  if (instance == this) count_up();
}

void Pots::count_up() {
  for (pot_struct& pot : AllPots) {
    if (!Time::reached(pot.PotsIncTime)) continue;
    const int32_t gap = pot.MaxDisplayValue - pot.CurrentDisplayValue;
    // The wait comes from the gap before this step: a gap of 40 gives 2.5 s, then 39 gives about
    // 2.56 s, so growth slows near the target and a gap of 1 waits 100 s. A pot gains at most one
    // per update, however large the gap.
    pot.PotsIncTime = Time::time() + (gap > 0 ? kGapTime / gap : kIdleStep);
    if (gap <= 0) continue;
    ++pot.CurrentDisplayValue;
    if (auto* display = pot.Display.get()) display->SetDisplay(pot.CurrentDisplayValue, false);
  }
}

void Pots::on_application_quit() {
  if (instance != this) return;
  D::logx("Quiting");
  // count_up() doesn't store its steps, so the shown values are written here.
  for (int i = 0; i < kPots; ++i) store_pot(i);
  SecuredPlayerPrefs::Save();
}

void Pots::store_pot(int i) {
  SecuredPlayerPrefs::SetInt(key("CurrentDisplayValue", i), AllPots[size_t(i)].CurrentDisplayValue);
  SecuredPlayerPrefs::SetInt(key("MaxDisplayValue", i), AllPots[size_t(i)].MaxDisplayValue);
}

void Pots::reset() {
  instance = nullptr;
  AllPots = {};
  AskPotWin_win = false;
  AskPotWin_whichpot = -1;
  MaxDispPots.clear();
  PotAccessURL.clear();
  secretKey.clear();
  hmacSecret.clear();
}

}  // namespace bv::game
