/*
 * Stores new scores in a writer job, while "VALIDATE" and the table read from the read store
 * without passing through the writer.
 */
#include "server/score_service.h"

#include "server/score_protocol.h"

namespace bv::server {

ScoreService::ScoreService(Writer& writer, ReadStore& reads, PostCheck check)
    : writer_(writer), reads_(reads), check_(std::move(check)) {}

Reply ScoreService::post(const Fields& fields) {
  const CheckedPost checked = check_(fields);
  if (checked.refused) return *checked.refused;
  auto parsed = parse_score_request(fields);
  if (!parsed.value) return parsed.error;
  const ScoreEntry& entry = parsed.value->entry;

  if (parsed.value->command == ScoreCommand::Validate) {
    // A device with no score counts as 0, so its first valid score is 1; after a stored 41 only 42
    // is valid.
    std::int64_t last = reads_.last_score_of(entry.device).value_or(0);
    return {200, last + 1 == entry.score ? "valid" : "notvalid"};
  }
  bool replayed = false;
  writer_
      .submit(
          [&](Transaction& transaction) {
            // Noting the post and adding the score share one transaction. The flag is set afresh
            // on each run, so a job run again after a conflict keeps no old answer.
            replayed = checked.post && !transaction.first_sight(*checked.post);
            if (!replayed) transaction.add_score(entry);
          },
          Writer::UsesPots::No, checked.post)
      .get();
  return replayed ? replayed_reply() : Reply{200, "done"};
}

Reply ScoreService::table(const Fields& fields) {
  auto limit = parse_table_limit(fields);
  if (!limit.value) return limit.error;
  return {200, format_table(reads_.best_scores(*limit.value))};
}

}  // namespace bv::server
