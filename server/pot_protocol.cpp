/*
 * Turns posted fields into a PotRequest and pot values into comma-separated replies. Parsing stops
 * at the first bad field and returns its 400 reply in place of a request. Both replies share one
 * tail, so the pots and the message keep the same order in each.
 */
#include "server/pot_protocol.h"

namespace bv::server {
namespace {

std::string pots_and_message(const PotValues& values, const Message& message) {
  std::string text;
  // Each value brings its own leading comma, so the text can directly follow any head.
  for (auto value : values) text += "," + std::to_string(value);
  return text + "," + std::to_string(message.number) + "," + message.text;
}

}  // namespace

Checked<PotRequest> parse_pot_request(const Fields& fields) {
  auto required = require_fields<5>(fields, {"CMD", "MODE", "PAR", "PARI", "NAME"});
  if (!required.value) return {{}, required.error};
  const auto& [cmd, mode, par, pari, name] = *required.value;
  PotRequest request;
  if (cmd == "GetMaxPots") {
    request.command = PotCommand::GetMaxPots;
  } else if (cmd == "AskPotWin") {
    request.command = PotCommand::AskPotWin;
  } else {
    return {{}, error_reply(400, "unknown CMD")};
  }
  if (mode != "LIVE") return {{}, error_reply(400, "unknown MODE")};
  // The bound also keeps PotBank::contribute within 64 bits: a stake of 10^8 at a full share of
  // 10^6 millionths makes 10^14.
  auto stake = parse_decimal(pari, kPotMax);
  if (!stake) return {{}, error_reply(400, "PARI is not a stake from 0 to 100000000")};
  request.stake = *stake;
  request.name = std::string(name);
  if (const std::string* device = find_field(fields, "uniquedevice")) request.device = *device;
  return {request, {}};
}

std::string max_pots_reply(const PotValues& values, const Message& message) {
  return "OK" + pots_and_message(values, message);
}

std::string pot_win_reply(std::optional<int> won, const PotValues& values, const Message& message) {
  // A win of pot 2 starts "OK,Pay,2"; both heads hold three fields, so the pots stay in place.
  std::string head = won ? "OK,Pay," + std::to_string(*won) : std::string("OK,No,-1");
  return head + pots_and_message(values, message);
}

}  // namespace bv::server
