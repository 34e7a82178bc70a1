/*
 * Takes each pot post through the signature check, parsing, the rate limit and the earned-stake
 * rule, and the first failure becomes the reply. What passes becomes one writer job that notes the
 * post, adds its stake, draws and pays. `get()` holds the calling thread until that job is done,
 * which also keeps the locals it captures by reference alive.
 */
#include "server/pot_service.h"

#include "server/pot_protocol.h"

namespace bv::server {

PotService::PotService(Writer& writer, PostCheck check, Message message, int asks_per_minute,
                       PotAskRules asks, std::uint64_t seed)
    : writer_(writer),
      check_(std::move(check)),
      message_(std::move(message)),
      asks_(asks_per_minute / 60.0, asks_per_minute),
      earned_(asks),
      random_(seed) {}

Reply PotService::handle(const Fields& fields) {
  const CheckedPost checked = check_(fields);
  if (checked.refused) return *checked.refused;
  auto parsed = parse_pot_request(fields);
  if (!parsed.value) return parsed.error;
  const PotRequest& request = *parsed.value;
  const bool ask = request.command == PotCommand::AskPotWin;
  const std::string& asker = request.device.empty() ? request.name : request.device;
  if (ask && !asks_.allow(asker)) return error_reply(429, "too many pot questions");
  // Plain pot fetches come through here too, with `ask` false, so their stake is reported under
  // the same asker as later questions.
  if (!earned_.report(asker, request.stake, ask)) {
    return error_reply(429, "pot questions not earned by the stake reported");
  }

  std::optional<int> won;
  PotValues values{};
  bool replayed = false;
  auto job = [&](Transaction& transaction) {
    won.reset();  // the writer may run the job again after a conflict
    replayed = checked.post && !transaction.first_sight(*checked.post);
    if (replayed) return;
    // The order matters: stake first, then the draw on the raised pots, then the payout, and the
    // values last. With a share of 10,000 millionths, a stake of 500 adds 5 to each pot.
    if (request.stake > 0) transaction.contribute(request.stake);
    if (request.command == PotCommand::AskPotWin) won = transaction.pots().draw_win(random_);
    if (won) transaction.pay(*won, request.name);
    values = transaction.pots().values();
  };
  writer_.submit(job, Writer::UsesPots::Yes, checked.post).get();
  if (replayed) return replayed_reply();

  if (ask) return {200, pot_win_reply(won, values, message())};
  return {200, max_pots_reply(values, message())};
}

void PotService::set_message(Message message) {
  std::lock_guard lock(message_mutex_);
  message_ = std::move(message);
}

Message PotService::message() const {
  std::lock_guard lock(message_mutex_);
  return message_;
}

}  // namespace bv::server
