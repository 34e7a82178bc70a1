#include "server/pot_service.h"

#include "server/pot_protocol.h"

namespace bv::server {

PotService::PotService(Writer& writer, PotBank& bank, PostCheck check, Message message,
                       int asks_per_minute)
    : writer_(writer),
      bank_(bank),
      check_(std::move(check)),
      message_(std::move(message)),
      asks_(asks_per_minute / 60.0, asks_per_minute),
      random_(std::random_device{}()) {}

Reply PotService::handle(const Fields& fields) {
  if (auto refused = check_(fields)) return *refused;
  auto parsed = parse_pot_request(fields);
  if (!parsed.value) return parsed.error;
  const PotRequest& request = *parsed.value;
  if (request.command == PotCommand::AskPotWin &&
      !asks_.allow(request.device.empty() ? request.name : request.device)) {
    return error_reply(429, "too many pot questions");
  }

  std::optional<int> won;
  PotValues values{};
  writer_
      .submit([&](WriteStore& store) {
        bool changed = request.stake > 0;
        if (changed) bank_.contribute(request.stake);
        if (request.command == PotCommand::AskPotWin) won = bank_.draw_win(random_);
        if (won) {
          store.record_win(*won, bank_.reset(*won), request.name);
          changed = true;
        }
        if (changed) {
          for (int i = 0; i < kPotCount; ++i) store.save_pot(i, bank_.pots()[i]);
        }
        values = bank_.values();
      })
      .get();

  if (request.command == PotCommand::AskPotWin) return {200, pot_win_reply(won, values, message_)};
  return {200, max_pots_reply(values, message_)};
}

}  // namespace bv::server
