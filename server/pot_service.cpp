#include "server/pot_service.h"

#include "server/pot_protocol.h"

namespace bv::server {

PotService::PotService(Writer& writer, PostCheck check, Message message, int asks_per_minute)
    : writer_(writer),
      check_(std::move(check)),
      message_(std::move(message)),
      asks_(asks_per_minute / 60.0, asks_per_minute),
      random_(std::random_device{}()) {}

Reply PotService::handle(const Fields& fields) {
  const CheckedPost checked = check_(fields);
  if (checked.refused) return *checked.refused;
  auto parsed = parse_pot_request(fields);
  if (!parsed.value) return parsed.error;
  const PotRequest& request = *parsed.value;
  if (request.command == PotCommand::AskPotWin &&
      !asks_.allow(request.device.empty() ? request.name : request.device)) {
    return error_reply(429, "too many pot questions");
  }

  std::optional<int> won;
  PotValues values{};
  bool replayed = false;
  auto job = [&](Transaction& transaction) {
    won.reset();  // the writer may run the job again after a conflict
    replayed = checked.post && !transaction.first_sight(*checked.post);
    if (replayed) return;
    if (request.stake > 0) transaction.contribute(request.stake);
    if (request.command == PotCommand::AskPotWin) won = transaction.pots().draw_win(random_);
    if (won) transaction.pay(*won, request.name);
    values = transaction.pots().values();
  };
  writer_.submit(job, Writer::UsesPots::Yes, checked.post).get();
  if (replayed) return replayed_reply();

  if (request.command == PotCommand::AskPotWin) return {200, pot_win_reply(won, values, message_)};
  return {200, max_pots_reply(values, message_)};
}

}  // namespace bv::server
