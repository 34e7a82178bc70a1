/*
 * Takes the score left by the last game, gets a name for it, ranks it in the local and global
 * tables and exchanges it with an online service. start() chooses the service; a waiting score
 * leads through SHOWKEYBOARD to the open keyboard, where key presses build Player.UserName until
 * done calls AddHighScore. Posts and fetches to the game server are coroutines that wait frame by
 * frame, while the leaderboard answers through callbacks and supplies the player's name itself.
 * ServerFound records what answered and decides where a new score is sent. Drawing is left to the
 * virtual hooks, which do nothing here.
 */
#include "src/highscores/high_scores.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/http/http_client.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "engine/widgets/tweens.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/core/device_key.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

// Names are counted and shortened by character, not by byte (a stored name may be UTF-8).
size_t characters(const std::string& text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts characters,
  // so "é" (C3 A9) is 1.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Removes the trailing continuation bytes and then the lead byte, so "é" goes as a whole and no
// half character stays behind. Empty text is left alone.
void drop_last_character(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Writes one, two or three bytes by the size of the code: U+00E9 becomes C3 A9 and U+20AC becomes
// E2 82 AC. One 16-bit unit is encoded at a time, so characters above U+FFFF do not fit this
// function.
void append_utf8(std::string& text, char16_t c) {
  if (c < 0x80) {
    text += char(c);
  } else if (c < 0x800) {
    text += char(0xC0 | (c >> 6));
    text += char(0x80 | (c & 0x3F));
  } else {
    text += char(0xE0 | (c >> 12));
    text += char(0x80 | ((c >> 6) & 0x3F));
    text += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

const char* ServerName(HighScores::Server server) {
  switch (server) {
    case HighScores::Server::NONE:
      return "NONE";
    case HighScores::Server::GAMECENTRE:
      return "GAMECENTRE";
    case HighScores::Server::OURSERVER:
      return "OURSERVER";
    case HighScores::Server::MISSING:
      return "MISSING";
  }
  return "NONE";
}

void HighScores::start() {
  if (!claim_singleton(instance, this)) return;
  Unique = Platform::get().device_id();
  D::logx("Unique = {0}", Unique);
  state = State::IDLE;
  currentscore = SecuredPlayerPrefs::GetInt("CurrentScore", 0);
  // Zeroed as soon as it is read and saved below, so entering the scene again does not offer the
  // same score twice. From here the score lives only in this object.
  SecuredPlayerPrefs::SetInt("CurrentScore", 0);
  currentscore2 = SecuredPlayerPrefs::GetInt("CurrentScore2", 0);
  SecuredPlayerPrefs::SetInt("CurrentScore2", 0);
  SecuredPlayerPrefs::Save();
  Player.UserName = SecuredPlayerPrefs::GetString("SaveName", "");
  Player.SetScore(currentscore);
  Player.SetScore2(currentscore2);
  ShowingLocal = false;
  Ghighlightidx = Lhighlightidx = page = Lpage = Gpage = 0;
  SetPleaseWait(true);
  SetGameCentre(false);
  // Loaded before anything goes online, so a failed fetch still has the stored global table to
  // show.
  LoadLocalScores();
  ServerFound = Server::NONE;
  ServerWanted = AndroidUseServer;
  D::logx("ServerWanted: {0}", ServerName(ServerWanted));
  start_online();
}

void HighScores::start_online() {
  switch (ServerWanted) {
    case Server::GAMECENTRE:
      state = State::IDLE;
      // The answer may come after the scene is gone; the weak pointer turns it into a no-op then.
      LeaderboardService::get().authenticate([self = Weak<HighScores>(this)](bool success) {
        if (self) self->ProcessAuthentication(success);
      });
      return;
    case Server::OURSERVER:
    case Server::MISSING:
      ValidateServer();
      start_routine(GetScoreFromServer());
      // With a score waiting, the rows stay hidden until update() opens the keyboard and shows
      // them.
      ShowScores(currentscore < 1);
      start_keyboard_if_scored();
      return;
    case Server::NONE:
      start_keyboard_if_scored();
      SetPleaseWait(false);
      return;
  }
}

void HighScores::start_keyboard_if_scored() {
  state = currentscore > 0 ? State::SHOWKEYBOARD : State::IDLE;
}

void HighScores::update() {
  // SHOWKEYBOARD lasts for a single update, so the sound and the slide start once. A component
  // that lost the singleton claim in start() does nothing.
  if (instance != this || state != State::SHOWKEYBOARD) return;
  Sounds::PlaySFX(Sfx_keyboardon);
  SetKeyboardNameLabel(Player.UserName);
  if (auto* slide = keyboardtweenpos.get()) {
    slide->reset_to_beginning();
    slide->play_forward();
  }
  ShowScores(true);
  state = State::SHOWINGKEYBOARD;
}

void HighScores::LoadLocalScores() {
  LoadTable(LScores, TableKind::Local);
  LoadTable(GScores, TableKind::Global);
  UpdateScores();
}

void HighScores::SaveLocalScores() {
  StoreTable(LScores, TableKind::Local);
  StoreTable(GScores, TableKind::Global);
  SecuredPlayerPrefs::Save();
}

void HighScores::ClearLocalScores() {
  // Only the store is emptied: LScores and GScores keep their rows until the next LoadLocalScores,
  // and SaveLocalScores would write them back.
  StoreEmptyTables();
  SecuredPlayerPrefs::Save();
}

void HighScores::AddHighScore(const Highscores_struct& player) {
  if (SecuredPlayerPrefs::GetInt("Highest", 0) < player.Score)
    SecuredPlayerPrefs::SetInt("Highest", player.Score);
  SecuredPlayerPrefs::SetString("SaveName", player.UserName);
  // ValidateServer builds its post from this value.
  SecuredPlayerPrefs::SetInt("SaveScore", player.Score);
  SecuredPlayerPrefs::Save();
  if (ServerFound == Server::GAMECENTRE) {
    LeaderboardService::get().report_score(kLeaderboardId, player.Score, [](bool ok) {
      Log::info(ok ? "Reported score successfully" : "Failed to report score");
    });
  } else {
    // Taken for each ServerFound other than GAMECENTRE, including NONE and MISSING, so a failed
    // fetch does not stop the score from being sent.
    start_routine(PostScoreToServer("NEWSCORE", player.UserName, player.Score, player.Score2));
  }
  // The score is ranked here without waiting for the server, so it shows even offline. A negative
  // index means it did not make the table, and the highlight and page then stay as they were.
  if (const int i = InsertScore(GScores, player); i >= 0) {
    Ghighlightidx = i;
    // With 10 rows a page, index 23 is on page 2, counting from 0. The shown page moves with the
    // global table; the local one is only remembered until OnLocalPressed.
    Gpage = page = i / NumRows;
  }
  if (const int i = InsertScore(LScores, player); i >= 0) {
    Lhighlightidx = i;
    Lpage = i / NumRows;
  }
  SaveLocalScores();
}

std::shared_ptr<HttpRequest> HighScores::post(const std::string& url, const FormFields& fields) {
  // Each caller must count this down once its reply is done, or requests_in_flight() never returns
  // to zero.
  ++in_flight_;
  return HttpClient::get().post_form(url, fields);
}

// The strings are taken by value because the coroutine goes on after the caller's own have gone.
Routine HighScores::PostScoreToServer(std::string cmd, std::string name, int32_t score,
                                      int32_t score2) {
  const ScorePost request{std::move(cmd), std::move(name), score, score2, Unique};
  // Leaves before the request is counted or the waiting sign is raised, so there is nothing to
  // undo.
  if (PostScoreUrl.empty()) co_return;
  const bool hmac = signing.protocol == "hmac";
  // Waited for before the form is signed, because the signature below uses the device key if there
  // is one.
  if (hmac) co_await DeviceKey::Ensure();
  // Signed with the device's key; without one (its registration failed) the server refuses it.
  ScoreSigning device_signing = signing;
  if (hmac && !DeviceKey::Get().empty()) device_signing.hmac_secret = DeviceKey::Get();
  auto reply = post(PostScoreUrl, signed_score_form(request, device_signing));
  SetPleaseWait(true);
  while (!reply->done()) co_await next_frame();
  --in_flight_;
  // A 403 drops the stored key, so the next hmac post starts from Ensure() without it.
  if (hmac && reply->status == 403) DeviceKey::Forget();
  D::logx("Returned: {0}", reply->text);
  if (reply->text == "done") {
    // The server has taken the score; fetching again replaces the locally ranked global table with
    // the server's own.
    start_routine(GetScoreFromServer());
  } else if (reply->text != "valid" && reply->text != "notvalid") {
    D::logx("There was an error posting the high score: Server Returned: {0}", reply->text);
    D::logx("There was an error posting the high score: Server Error: {0}", reply->error);
    // No fetch follows a failed post: the rows come back from the waiting sign.
    SetPleaseWait(false);
  }
}

// Goes through the same routine as a real score but touches no table. The score sent is the saved
// one plus 1: 500 after 499, or 1 when nothing was saved.
void HighScores::ValidateServer() {
  start_routine(
      PostScoreToServer("VALIDATE", "123", SecuredPlayerPrefs::GetInt("SaveScore", 0) + 1, 0));
}

Routine HighScores::GetScoreFromServer() {
  ServerScoreString.clear();
  SetPleaseWait(true);
  std::shared_ptr<HttpRequest> reply;
  // With no address `reply` stays null, which skips the wait and the count-down and lands in the
  // failure branch.
  if (!GetHighscoreUrl.empty()) reply = post(GetHighscoreUrl, {{"limit", "100"}});
  while (reply && !reply->done()) co_await next_frame();
  if (reply) --in_flight_;
  // A transport error or a status other than success is a failed fetch whatever its body
  // (an error page, a proxy's message): only a successful reply is read as a table.
  // A reply that is no table keeps the stored table, like a failed fetch.
  if (!reply || !reply->error.empty() || reply->text.empty()) {
    D::logx("There was an error getting the high score: {0}",
            reply ? reply->error : std::string("no game server is set"));
    ServerFound = Server::MISSING;
  } else {
    ServerScoreString = reply->text;
    if (DebugServer) D::logx("from server: {0}", ServerScoreString);
    // A negative result means the text could not be read as a table.
    const bool read = ParseServerTable(ServerScoreString, GScores) >= 0;
    if (!read) D::logx("The high score table from the server is not readable; kept the stored one");
    ServerFound = read ? Server::OURSERVER : Server::MISSING;
    SetPleaseWait(false);
  }
  // Reached after success and failure alike. A fetched table is stored here and becomes the
  // fallback for the next visit, and then the view turns to the global table.
  SaveLocalScores();
  OnGlobalPressed();
}

void HighScores::ProcessAuthentication(bool success) {
  if (success) {
    D::logx("GameCentre Authenticated");
    ServerFound = Server::GAMECENTRE;
    // No keyboard on this path: DidLoadProfiles takes the name from the service.
    state = State::IDLE;
    DoLeaderboard();
  } else {
    SetPleaseWait(false);
    D::logx("GameCentre Failed to authenticate");
    ServerWanted = Server::OURSERVER;
    // Anything but GAMECENTRE makes AddHighScore post to the game server, which is where the
    // fallback leads.
    ServerFound = Server::NONE;
    start_routine(GetScoreFromServer());
    start_keyboard_if_scored();
    // Without a score to name, the stored rows are drawn now instead of waiting for the fetch.
    if (state == State::IDLE) UpdateScores();
  }
  if (ServerWanted != Server::NONE) D::logx("Server Wanted {0}", ServerName(ServerWanted));
}

void HighScores::DoLeaderboard() {
  D::logx("Loading Leaderboard {0}", kLeaderboardId);
  LeaderboardService::get().load_scores(
      kLeaderboardId, 1, MAXENTRIES,
      [self = Weak<HighScores>(this)](std::vector<LeaderboardScore> scores) {
        if (self) self->DidLoadScores(scores);
      });
}

void HighScores::DidLoadScores(const std::vector<LeaderboardScore>& scores) {
  NumScores = int(scores.size());
  userIDs.assign(scores.size(), {});
  for (int i = 0; i < NumScores && i < MAXENTRIES; ++i) {
    // The ids keep the order of the scores, because DidLoadProfiles puts name i on row i.
    userIDs[size_t(i)] = scores[size_t(i)].user_id;
    GScores[size_t(i)].SetScore(static_cast<int32_t>(scores[size_t(i)].value));
  }
  LeaderboardService::get().load_profiles(
      userIDs, [self = Weak<HighScores>(this)](std::vector<std::string> profiles) {
        if (self) self->DidLoadProfiles(profiles);
      });
}

void HighScores::DidLoadProfiles(const std::vector<std::string>& profiles) {
  // Bounded by all three sizes; if fewer names than scores come back, the remaining rows keep the
  // names they had.
  for (int i = 0; i < int(profiles.size()) && i < MAXENTRIES && i < NumScores; ++i)
    GScores[size_t(i)].UserName = profiles[size_t(i)];
  SetPleaseWait(false);
  if (ServerFound == Server::GAMECENTRE) SetGameCentre(true);
  // The waiting score is added only now, after the service's rows are in place; added earlier, it
  // could be overwritten by them.
  if (currentscore >= 1) {
    Player.UserName = LeaderboardService::get().user_name();
    AddHighScore(Player);
  }
  SaveLocalScores();
  ShowingLocal = false;
  UpdateScores();
}

void HighScores::do_keyhit(const GameObject& hit) {
  Sounds::PlaySFX(Sfx_keyclick);
  // Keys left on screen as the keyboard slides away type nothing (a second done would add the
  // score twice).
  if (state != State::SHOWINGKEYBOARD) return;
  for (const key_struct& key : keys) {
    // The end marker stops the search before its own placeholder name can match.
    if (key.Index == kEndOfKeys) return;
    if (key.name_txt != hit.name) continue;
    type_key(key);
    return;
  }
}

void HighScores::type_key(const key_struct& key) {
  // Done and del carry a space as their character in the key table, so they must be recognised by
  // name before anything is appended.
  if (key.name_txt == "Key done") {
    Sounds::PlaySFX(Sfx_keyboardoff);
    if (auto* slide = keyboardtweenpos.get()) slide->play_reverse();
    // Set before the score is added, so do_keyhit ignores further keys and the score goes in once.
    state = State::IDLE;
    AddHighScore(Player);
    return;
  }
  if (key.name_txt == "Key del") {
    if (Player.UserName.empty()) return;
    drop_last_character(Player.UserName);
  } else {
    // At 10 characters further typing is ignored, while del and done still work.
    if (characters(Player.UserName) >= size_t(MAXNAME)) return;
    append_utf8(Player.UserName, key.character);
  }
  SetKeyboardNameLabel(Player.UserName);
  // Kept as it is typed: the next score's keyboard opens with it, also after a visit that left
  // without posting, so one press of done posts.
  SecuredPlayerPrefs::SetString("SaveName", Player.UserName);
  SecuredPlayerPrefs::Save();
}

void HighScores::OnGlobalPressed() {
  ShowingLocal = false;
  if (auto* earth = EarthObject.get()) earth->set_active(true);
  // Set before UpdateScores, so the redraw uses the page last kept for this table.
  page = Gpage;
  UpdateScores();
}

void HighScores::OnLocalPressed() {
  ShowingLocal = true;
  if (auto* earth = EarthObject.get()) earth->set_active(false);
  page = Lpage;
  UpdateScores();
}

// `scene` is taken by value because it is used after the wait, which also gives the menu sound
// time to play before the scene changes.
Routine HighScores::LoadScene(std::string scene, double delay) {
  if (auto* audio = MenuAudio.get()) {
    audio->clip = SFX_PressedMenu;
    audio->play();
  }
  co_await seconds(delay);
  change_scene(scene, SceneLoad::at_once);
}

void HighScores::reset() {
  // Only the pointer is cleared; the object is not deleted through it.
  instance = nullptr;
}

}  // namespace bv::game
