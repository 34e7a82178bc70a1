/*
 * Turns the live adverts, shop and free-credit data into JSON for the headless console. Nothing is
 * kept here: the registered functions read the statics, the objects of the current scene and the
 * secured store anew on each call. A shop, wheel or pop-up that is absent comes out as null, so
 * the fields can be asked for in any scene. The date command instead changes the game's state.
 */
#include "src/adverts/console_state_adverts.h"

#include "engine/core/world.h"
#include "src/adverts/advert_game.h"
#include "src/adverts/adverts.h"
#include "src/adverts/daily_free_credit.h"
#include "src/adverts/free_credit.h"
#include "src/adverts/house_advert.h"
#include "src/adverts/shop_gui.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using nlohmann::json;
using persist::SecuredPlayerPrefs;

// An unset or destroyed object counts as hidden, and so does one whose parent is inactive.
bool shown(const Weak<GameObject>& object) {
  const GameObject* o = object.get();
  return o && o->active_in_hierarchy();
}

json adverts_state() {
  return {{"active", Adverts::advertsactive},
          {"interstitial_loaded", Adverts::AnyInterstitialsLoaded() != 0},
          {"rewarded_loaded", Adverts::AnyRewardedAdvertsLoaded() != 0},
          {"full_screen", CycleFlags::FSAdvertShowing},
          {"house_advert", World::find_component<HouseAdvert>() != nullptr}};
}

json wheel_state(const AdvertGame* game) {
  if (!game) return nullptr;
  return {{"state", static_cast<int>(game->state)},
          {"angle", game->wheel.WheelIndex},
          {"stop", game->wheel.ChosenStop},
          {"row", game->ChosenIdx}};
}

json shop_state() {
  const ShopGUI* shop = ShopGUI::instance;
  // ShopGUI::start sets the instance and on_destroy releases it, so the field is null outside the
  // shop.
  if (!shop) return nullptr;
  return {{"credit_label", shop->CreditLabel ? shop->CreditLabel->text : ""},
          {"free_credit_button", shown(shop->FreeCreditButton)},
          {"more_tomorrow", shown(shop->MoreTomorrowButton)},
          {"watch_advert", shown(shop->WatchAdvertButton)},
          {"spin_button", shown(shop->SpinButton)},
          {"back_button", shown(shop->BackButton)},
          {"wheel", wheel_state(shop->Wheel.get())}};
}

json free_credit_state() {
  const FreeCredit* popup = World::find_component<FreeCredit>();
  return {{"waiting", SecuredPlayerPrefs::GetInt("FreeCredit", 0)},
          {"allowance", SecuredPlayerPrefs::GetInt("FreeAdvertCredits", 0)},
          {"day", SecuredPlayerPrefs::GetInt("Day", 0)},
          {"today", FreeCreditStart::Today()},
          {"popup", popup ? json(popup->Value) : json(nullptr)}};
}

std::string set_date(const Console::Args& args) {
  if (args.size() > 1) return "usage: date [YYYY-MM-DD]";
  // An empty text means success. A refused date returns here, before FreeCreditInit can touch the
  // credit.
  if (std::string error = FreeCreditStart::set_date(args.empty() ? "" : args[0]); !error.empty())
    return error;
  // FreeCreditInit otherwise runs from a component's start, so without this call the clock would
  // move but the waiting credit and the allowance would stay as they were.
  FreeCreditStart::FreeCreditInit();
  return "";
}

}  // namespace

void register_adverts_console(Console& console) {
  console.add_state("adverts", adverts_state);
  console.add_state("shop", shop_state);
  console.add_state("free_credit", free_credit_state);
  console.add_command("date", set_date);
}

}  // namespace bv::game
