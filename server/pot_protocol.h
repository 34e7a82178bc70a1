#pragma once
// The pot script's requests and replies: "GetMaxPots" reports stake and fetches the pots,
// "AskPotWin" asks whether this player wins a pot. The post's signature is checked before (see
// post_check.h).
#include <optional>
#include <string>

#include "server/pot_bank.h"
#include "server/protocol.h"
#include "server/server_settings.h"

namespace bv::server {

enum class PotCommand { GetMaxPots, AskPotWin };

struct PotRequest {
  PotCommand command = PotCommand::GetMaxPots;
  std::int64_t stake = 0;  // "PARI"
  std::string name;        // "NAME"
  std::string device;      // "uniquedevice", sent under the signed protocol; empty otherwise
};

Checked<PotRequest> parse_pot_request(const Fields& fields);

// "OK", the four pots, the message number and text: seven fields.
std::string max_pots_reply(const PotValues& values, const Message& message);
// "OK", "Pay" or "No", the pot won (-1 for none), the four pots, the message number and text:
// exactly nine fields.
std::string pot_win_reply(std::optional<int> won, const PotValues& values, const Message& message);

}  // namespace bv::server
