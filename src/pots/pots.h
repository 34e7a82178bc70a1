#pragma once
// Pots: the four progressive pots shared through the game server. It reports the stake the
// games have collected ("VTP" in the secured store, so none is lost across restarts), fetches
// the pots' values when the scene starts and whenever 500 or more has been collected, asks for
// a pot win when the top game starts, and counts each pot's display up towards the server's
// value so the pots appear to grow. Requests are form posts through the engine's HttpClient:
// they never block a frame, and a slow or dead server costs the player nothing but one offline
// alert per start. Without a server address (GameSettings::server_url) the pots stay offline
// and send nothing; with the machine's own (GameSettings::kLocalServerUrl) the plates say
// "LOCAL POT".
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/http/http_request.h"
#include "src/pots/pot_display.h"
#include "src/pots/pot_protocol.h"

namespace bv::game {

struct pot_struct {
  int32_t MaxDisplayValue = 0;      // the server's value, as last reported
  int32_t CurrentDisplayValue = 0;  // shown now; counts up towards MaxDisplayValue
  Weak<PotDisplay> Display;
  double PotsIncTime = 0;  // game time of the next count-up step
};

class Pots : public Component {
 public:
  static constexpr int kPots = 4;
  // A refresh is sent once this much stake has been collected.
  static constexpr int32_t kRefreshStake = 500;
  static constexpr const char* kAlertTitle = "Server Not Found!";
  static constexpr const char* kAlertText =
      "Brightvault needs internet access\nto update the progressive pots.\nProgressive pots can "
      "not be won without\na connection to the game server.";

  static inline Pots* instance = nullptr;
  static inline std::array<pot_struct, kPots> AllPots{};
  static inline bool AskPotWin_win = false;
  static inline int32_t AskPotWin_whichpot = -1;
  static inline std::vector<std::string> MaxDispPots;
  static inline std::string PotAccessURL;
  static inline std::string secretKey;
  // The game's key of the signed protocol (empty: the original digest with secretKey). It only
  // registers the device; posts are signed with the device's own key (DeviceKey).
  static inline std::string hmacSecret;

  Weak<GameObject> WifiSymbol;  // set in the scene: shown while a request is in flight

  static Pots* Instance() { return instance; }
  // A game has been started and charged with this total stake.
  static void STDONE(int32_t vtp);
  // The refresh: reports the collected stake and takes the server's pot values. With `catchup`
  // every display jumps to its value; otherwise a display only drops to a lower one (a pot won
  // and reset) and counts up towards a higher one.
  Routine GetMaxPots(bool catchup);
  // Clears the granted pot and asks the server whether this player wins one.
  static void AskPotWin();
  Routine _AskPotWin();
  // The granted pot 0 … 3, or -1.
  static int32_t GetPotWon();
  // 0 when no pot is granted; else the granted pot's shown value, and its display settles on
  // the server's value.
  static int32_t GetPotWonValue();
  static void FlashWiningPot();
  // A resumed top game whose stored draw holds a granted pot (0 … 3): the grant holds again
  // without asking the server; -1 grants nothing.
  static void RestoreGrant(int32_t pot);

  // The stake collected since the last successful refresh (stored "VTP").
  static int32_t StoredVTP();
  static bool refreshing() { return instance && instance->refresh_pending_; }
  // A request to the game server is on its way (its device registration included).
  static bool waiting() { return instance && instance->in_flight_ > 0; }

  void start() override;
  void update() override;
  void on_application_quit() override;
  void on_destroy() override { release_singleton(instance, this); }

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  // The stake to report: what was collected and is not on its way in another request.
  int32_t unreported() const;
  // Shows the request symbol and registers the device when it has no key yet.
  Routine begin_request();
  std::shared_ptr<HttpRequest> send(const PotRequest& request);
  void request_done(const PotRequest& request, const HttpRequest& reply);
  void apply_refresh(const MaxPotsReply& reply, bool catchup);
  static void store_pot(int pot);
  void count_up();

  int in_flight_ = 0;
  int32_t reporting_ = 0;  // stake reported by the requests in flight
  bool refresh_pending_ = false;
};

}  // namespace bv::game
