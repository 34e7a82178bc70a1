#include "server/pot_service.h"

#include "server/pot_protocol.h"

namespace bv::server {

PotService::PotService(Writer& writer, std::string secret, Message message)
    : writer_(writer),
      secret_(std::move(secret)),
      message_(std::move(message)),
      random_(std::random_device{}()) {}

Reply PotService::handle(const Fields& fields) {
  auto parsed = parse_pot_request(fields, secret_);
  if (!parsed.value) return parsed.error;
  const PotRequest& request = *parsed.value;

  std::optional<int> won;
  PotValues values{};
  auto job = [&](Transaction& transaction) {
    PotBank& bank = transaction.pots();
    if (request.stake > 0) bank.contribute(request.stake);
    won.reset();  // the writer may run the job again after a conflict
    if (request.command == PotCommand::AskPotWin) won = bank.draw_win(random_);
    if (won) transaction.record_win(*won, bank.reset(*won), request.name);
    values = bank.values();
  };
  writer_.submit(job, Writer::UsesPots::Yes).get();

  if (request.command == PotCommand::AskPotWin) return {200, pot_win_reply(won, values, message_)};
  return {200, max_pots_reply(values, message_)};
}

}  // namespace bv::server
