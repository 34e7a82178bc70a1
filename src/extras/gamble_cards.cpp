// The gamble's cards: the ring of big cards with its running light, and the history row of the
// last ten cards drawn, kept in the plain settings store ("History" + slot).
#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "src/assets/art_names.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/extras/gamble.h"

namespace bv::game {
namespace {

std::string history_key(int slot) {
  return "History" + std::to_string(slot);
}

// A missing object or sprite is logged and returned as null; the drawing code then skips that card
// and the gamble goes on.
Sprite* find_sprite(const std::string& path) {
  auto* object = World::find(path);
  auto* sprite = object ? object->get_component<Sprite>() : nullptr;
  if (!sprite) D::warn("Gamble: no card sprite at {0}", path);
  return sprite;
}

void set_shown(Sprite* sprite, bool on) {
  if (sprite) sprite->game_object().set_active(on);
}

}  // namespace

void Gamble::find_cards() {
  for (int pos = 0; pos < NUMGAMBLECARDS; ++pos)
    CardsBigSprites[pos] = find_sprite("Gamble/Board/CardBacks/CardBack" + std::to_string(pos));
  for (int slot = 0; slot < NUMGAMBLEHISTORY; ++slot)
    CardsSmallSprites[slot] = find_sprite("Gamble/Board/History/CardHist" + std::to_string(slot));
}

// Covering a card leaves the light where it is; only uncovering moves it. A missing light does not
// stop the card from being turned.
void Gamble::show_card(int32_t pos, bool uncovered) {
  Sprite* card = CardsBigSprites[pos].get();
  if (!card) return;
  set_shown(card, true);
  card->sprite_name = art::big_card_sprite(uncovered ? pos : art::kCardBack);
  auto* light = CardLight.get();
  if (!uncovered || !light) return;
  light->transform.local_position = card->transform().local_position;
  light->set_active(true);
}

bool Gamble::AnimateCard(float speed, bool sound) {
  const double now = Time::time();
  if (now < cardanimtim) return false;
  // Counted from now rather than from the missed due time, so a slow frame delays the light
  // instead of causing a burst of catch-up steps.
  cardanimtim = now + speed;
  // The old card is covered before the position moves on, which keeps a single card uncovered.
  show_card(cardcurpos, false);
  cardcurpos = (cardcurpos + cardcurdir) % NUMGAMBLECARDS;
  show_card(cardcurpos, true);
  if (sound) Sounds::PlaySFX(SFX_GambleCard);
  return true;
}

// From 10 to 3 the difference is -7, wrapped to 5, plus 24 for the two rounds: 29 steps. The
// result runs from 24, for the same card, to 35.
int32_t Gamble::light_steps(int32_t from, int32_t final) {
  int32_t steps = final - from;
  if (steps < 0) steps += NUMGAMBLECARDS;
  return steps + 2 * NUMGAMBLECARDS;
}

std::array<int32_t, Gamble::NUMGAMBLEHISTORY> Gamble::StoredHistory() {
  std::array<int32_t, NUMGAMBLEHISTORY> history{};
  const auto& store = SettingsStore::get();
  for (int slot = 0; slot < NUMGAMBLEHISTORY; ++slot) {
    const int32_t value = store.get_int(history_key(slot), 0);
    history[slot] = value >= 1 && value <= NUMGAMBLECARDS ? value : 0;
  }
  return history;
}

void Gamble::addto_gamble_history(int32_t cardidx) {
  auto empty = std::find(gamble_history.begin(), gamble_history.end(), 0);
  if (empty == gamble_history.end()) {
    // With a full row the oldest entry is rotated to the last slot and overwritten there, so the
    // order stays oldest first.
    std::rotate(gamble_history.begin(), gamble_history.begin() + 1, gamble_history.end());
    empty = gamble_history.end() - 1;
  }
  *empty = cardidx + 1;
  {
    // One durable write for all the slots, not one per changed slot.
    auto& store = SettingsStore::get();
    SettingsStore::Batch batch(store);
    for (int slot = 0; slot < NUMGAMBLEHISTORY; ++slot)
      store.set_int(history_key(slot), gamble_history[slot]);
  }
  drawhistory();
}

void Gamble::drawhistory() {
  bool shown = true;  // up to the first empty slot
  for (int slot = 0; slot < NUMGAMBLEHISTORY; ++slot) {
    // Once false it stays false, so an entry behind a gap is hidden too, as the console's history
    // also stops at the first 0.
    shown = shown && gamble_history[slot] != 0;
    Sprite* card = CardsSmallSprites[slot].get();
    set_shown(card, shown);
    // Takes off the 1 that was added so that card 0 differs from an empty slot.
    if (shown && card) card->sprite_name = art::small_card_sprite(gamble_history[slot] - 1);
  }
}

}  // namespace bv::game
