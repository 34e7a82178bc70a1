#include "src/cabinet/console_state_cabinet.h"

#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/meter_reconcile.h"
#include "src/cabinet/options.h"
#include "src/core/gen.h"
#include "src/record/meter_audit.h"
#include "src/record/play_limits.h"
#include "src/record/session.h"

namespace bv::game {
namespace {

nlohmann::json banner_state() {
  return {{"open", MessageBanner::IsOpen()}, {"text", MessageBanner::Text()}};
}

// Null tells a missing comms line from one with an empty text; Text() alone gives an empty string
// for both.
nlohmann::json comms_state() {
  if (!CommsLine::instance) return nlohmann::json();
  return nlohmann::json(CommsLine::Text());
}

int percent(float volume) {
  return static_cast<int>(volume * 100 + 0.5f);
}

// "panel" is false when the world has no Options component.
nlohmann::json volumes_state() {
  auto* options = World::find_component<Options>();
  return {{"music", percent(Gen::MUS_Volume)},
          {"effects", percent(Gen::SFX_Volume)},
          {"set", SettingsStore::get().get_int("VolumeSet", 0) == 1},
          {"panel", options && options->showing}};
}

// The session's time (whole seconds) and net position, and the player's limits (0 off).
nlohmann::json session_state() {
  return {{"seconds", static_cast<int64_t>(Session::Seconds())},
          {"clock", Session::Clock()},
          {"won", Session::Won()},
          {"staked", Session::Staked()},
          {"net", Session::Net()}};
}

nlohmann::json limits_state() {
  nlohmann::json out = nlohmann::json::object();
  // Limits are walked by number, so their values must run from 0 to kCount - 1 without gaps, and
  // their names must differ, being the keys.
  for (size_t i = 0; i < PlayLimits::kCount; ++i) {
    const auto limit = static_cast<Limit>(i);
    out[PlayLimits::Name(limit)] = PlayLimits::Get(limit);
  }
  return out;
}

}  // namespace

void register_cabinet_console(Console& console) {
  console.add_state("banner", banner_state);
  console.add_state("comms", comms_state);
  console.add_state("volumes", volumes_state);
  console.add_state("session", session_state);
  console.add_state("play_limits", limits_state);
  // Null while the meters agree with the ledger; the amounts of the failed check once play stopped.
  console.add_state("meter_audit", [] {
    return MeterAudit::Stopped() ? nlohmann::json(MeterAudit::Fault()) : nlohmann::json();
  });
  // The way on from a METER ERROR: the meters set to the ledger, recorded and logged.
  console.add_command("reconcile", [&console](const Console::Args& args) -> std::string {
    if (auto e = Console::expect_args(args, 0, "reconcile"); !e.empty()) return e;
    const bool stopped = MeterAudit::Stopped();
    std::string said = MeterReconcile::Reconcile();
    if (!stopped) return said;
    console.print(nlohmann::ordered_json{{"reconciled", said}});
    return {};
  });
}

}  // namespace bv::game
