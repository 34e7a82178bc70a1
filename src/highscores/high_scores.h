#pragma once
// HighScores: the high-score scene's model. It keeps the local and global tables of the 100 best
// scores in the secured store, takes the pending score ("CurrentScore") when the scene starts,
// lets the player type a name for it, adds it to both tables and sends it to the online service:
// the game server ("NEWSCORE" posts and the table fetch, score_protocol.h) or the platform's
// leaderboard, whose sign-in failing falls back to the game server. Requests never block a
// frame; each routine applies its own reply. The view (HighScoresView) fills the five hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/http/http_request.h"
#include "engine/services/leaderboard.h"
#include "src/highscores/keyboard_keys.h"
#include "src/highscores/score_protocol.h"
#include "src/highscores/score_tables.h"

namespace bv {
class AudioSource;
class GameObject;
class TweenPosition;
}  // namespace bv

namespace bv::game {

class HighScores : public Component {
 public:
  enum class Server { NONE = 0, GAMECENTRE = 1, OURSERVER = 2, MISSING = 3 };
  enum class State { IDLE = 0, SHOWKEYBOARD = 1, SHOWINGKEYBOARD = 2 };
  static constexpr int MAXNAME = 10;
  static constexpr const char* kLeaderboardId = "Brightvault_L1";

  static inline HighScores* instance = nullptr;

  // Settings, given by the scene.
  ScoreSigning signing;         // the protocol and secrets of the signed posts
  std::string PostScoreUrl;     // empty: nothing is posted
  std::string GetHighscoreUrl;  // empty: a fetch fails at once
  bool DebugServer = false;
  Server AndroidUseServer = Server::OURSERVER;  // the one choice this build reads
  bool AutoCalculateNumRows = false;
  int NumRows = 10;
  float RowHeight = 40;
  ClipRef Sfx_keyclick, Sfx_keyboardon, Sfx_keyboardoff, SFX_PressedMenu;
  Weak<GameObject> EarthObject;
  Weak<TweenPosition> keyboardtweenpos;
  Weak<AudioSource> MenuAudio;

  // Run-time state.
  State state = State::IDLE;
  bool ShowingLocal = false;
  Server ServerWanted = Server::NONE;
  Server ServerFound = Server::NONE;
  std::string ServerScoreString;
  ScoreTable LScores{}, GScores{};
  Highscores_struct Player;
  std::vector<std::string> userIDs;
  int NumScores = 0;
  int32_t currentscore = 0, currentscore2 = 0;
  int Ghighlightidx = 0, Lhighlightidx = 0, page = 0, Gpage = 0, Lpage = 0;
  std::string Unique;
  KeyTable keys = MakeKeys();

  static HighScores* Instance() { return instance; }

  void AddHighScore(const Highscores_struct& player);
  Routine PostScoreToServer(std::string cmd, std::string name, int32_t score, int32_t score2);
  Routine GetScoreFromServer();
  void ValidateServer();
  void LoadLocalScores();
  void SaveLocalScores();
  void ClearLocalScores();

  void ProcessAuthentication(bool success);
  void DoLeaderboard();
  void DidLoadScores(const std::vector<LeaderboardScore>& scores);
  void DidLoadProfiles(const std::vector<std::string>& profiles);

  // A key object of the on-screen keyboard was pressed.
  void do_keyhit(const GameObject& hit);
  void OnGlobalPressed();
  void OnLocalPressed();
  Routine LoadScene(std::string scene, double delay);

  // Requests to the game server not yet answered.
  int requests_in_flight() const { return in_flight_; }

  virtual void SetPleaseWait(bool /*state*/) {}
  virtual void SetGameCentre(bool /*state*/) {}
  virtual void UpdateScores() {}
  virtual void SetKeyboardNameLabel(const std::string& /*str*/) {}
  virtual void ShowScores(bool /*show*/) {}

  void start() override;
  void update() override;
  void on_destroy() override { release_singleton(instance, this); }

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  void start_online();
  void start_keyboard_if_scored();
  void type_key(const key_struct& key);
  std::shared_ptr<HttpRequest> post(const std::string& url, const FormFields& fields);

  int in_flight_ = 0;
};

const char* ServerName(HighScores::Server server);

}  // namespace bv::game
