/*
 * Turns button messages into the Inputs flags that the game polls, and drives the button lamps and
 * the choice of dashboard. Messages arrive by name through receive(); whoever acts on a press may
 * clear its flag, as the bet does. Flash sets steady lamps at once and leaves flashing ones to
 * update(), which gives them a common phase. Lamp calls have no effect until start() has claimed
 * the instance and found the buttons.
 */
#include "src/cabinet/buttons.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/sprite.h"
#include "src/assets/art_names.h"
#include "src/core/cycle_flags.h"
#include "src/core/d.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

const MethodTable<Buttons>& methods() {
  static const MethodTable<Buttons> table{
      {"OnPressButton", &Buttons::OnPressButton},
      {"OnReleaseButton", &Buttons::OnReleaseButton},
  };
  return table;
}

// The index comes in with a message, so it is checked before it is used as a subscript.
bool valid(int name) {
  return name >= 0 && name < kButtonCount;
}

}  // namespace

void Buttons::OnPressButton(int name) {
  if (valid(name)) Buttons::Inputs[name] = true;
}

void Buttons::OnReleaseButton(int name) {
  if (!valid(name)) return;
  // A press on a lit button while the flow is held is kept for when the hold ends: a lamp that
  // is lit never swallows a press.
  if (CycleFlags::PauseFlow && LampState(static_cast<Button>(name)) != FlashState::OFF) return;
  Buttons::Inputs[name] = false;
}

GameButton* Buttons::button(Button name) {
  return instance && valid(button_index(name)) ? instance->ButtonSprites[button_index(name)].get()
                                               : nullptr;
}

void Buttons::Flash(Button name, FlashState state) {
  GameButton* b = button(name);
  if (!b) return;
  bool& flashing = instance->ButtonFlashing[button_index(name)];
  // A caller may repeat FLASH every frame; without this return each call would put the lamp out
  // again and disturb the blink.
  if (state == FlashState::FLASH && flashing) return;  // the shared phase goes on
  // A disabled button keeps its lamp and its flashing flag as they were, even when OFF is asked
  // for.
  if (!b->isEnabled()) return;
  switch (state) {
    case FlashState::OFF:
      flashing = false;
      b->SetState(false);
      break;
    case FlashState::LIT:
    case FlashState::PRESSED:
      flashing = false;
      b->SetState(true);
      break;
    case FlashState::FLASH:
      flashing = true;
      b->SetState(false);
      break;
    // The lamp stays in whichever half of the blink it had reached, so LampState may then report
    // LIT or OFF.
    case FlashState::STOPFLASH:
      flashing = false;
      break;
  }
}

void Buttons::ButtonsOff() {
  for (int b = 0; b < kButtonCount; ++b) Flash(static_cast<Button>(b), FlashState::OFF);
}

void Buttons::ShowDash(DashBoard dash) {
  if (!instance) return;
  for (int d = 0; d < kDashBoardCount; ++d) {
    if (auto* board = instance->DashBoards[d].get()) board->set_active(d == static_cast<int>(dash));
  }
}

void Buttons::ChangeImage(Button name, const std::string& newappendix) {
  GameButton* b = button(name);
  if (!b) return;
  b->ChangeArt(art::button_off_sprite(newappendix), art::button_lit_sprite(newappendix));
}

FlashState Buttons::LampState(Button name) {
  GameButton* b = button(name);
  if (!b) return FlashState::OFF;
  // Tested before State, so a flashing lamp counts as lit in its dark half too and OnReleaseButton
  // keeps a press made then. PRESSED reads back as LIT.
  if (instance->ButtonFlashing[button_index(name)]) return FlashState::FLASH;
  return b->State ? FlashState::LIT : FlashState::OFF;
}

void Buttons::start() {
  if (!claim_singleton(instance, this)) return;
  for (int b = 0; b < kButtonCount; ++b) {
    const std::string object_name = "Button_" + std::string(kButtonNames[b]);
    auto* object = World::find(object_name);
    ButtonSprites[b] = object ? object->get_component<GameButton>() : nullptr;
    // A missing button is logged and stays null; button() then returns null for it and the lamp
    // calls pass it over.
    if (!ButtonSprites[b]) {
      D::log("Cant find Button: {0}", object_name);
      Log::debugger_pause();
    }
    ButtonFlashing[b] = false;
  }
  for (int d = 0; d < kDashBoardCount; ++d) {
    const std::string object_name = "Dash_" + std::string(kDashBoardNames[d]);
    DashBoards[d] = World::find(object_name);
    if (!DashBoards[d]) {
      D::log("Cant find Dash: {0}", object_name);
      Log::debugger_pause();
    }
  }
  ShowDash(DashBoard::BaseGame);
  blinker.restart(0.2f);
}

void Buttons::update() {
  if (instance != this || !blinker.step()) return;
  for (int b = 0; b < kButtonCount; ++b) {
    if (!ButtonFlashing[b]) continue;
    if (auto* gb = ButtonSprites[b].get()) gb->SetState(flashphase);
  }
}

bool Buttons::receive(std::string_view name, const MessageArg& arg) {
  return methods().call(*this, name, arg);
}

bool Buttons::answers(std::string_view name) const {
  return methods().has(name);
}

}  // namespace bv::game
