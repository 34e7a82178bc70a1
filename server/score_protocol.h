#pragma once
// The score scripts: "NEWSCORE" and "VALIDATE" posts (their signature is checked before, see
// post_check.h), and the unsigned table request with its "limit".
#include <string>
#include <vector>

#include "server/protocol.h"
#include "server/storage.h"

namespace bv::server {

constexpr int kTableMax = 100;
constexpr std::int64_t kScoreMax = 2147483647;

enum class ScoreCommand { NewScore, Validate };

struct ScoreRequest {
  ScoreCommand command = ScoreCommand::NewScore;
  ScoreEntry entry;
};

Checked<ScoreRequest> parse_score_request(const Fields& fields);
// The number of entries asked for, at most kTableMax; 100 when the field is absent.
Checked<int> parse_table_limit(const Fields& fields);

// One line per entry: name, tab, score, tab, second value, newline, in valid UTF-8 (the reply
// says charset=utf-8): invalid bytes and NUL show as U+FFFD. Tabs and line breaks in a name
// would split it into extra fields, so the table shows them as spaces. Names are stored as posted.
std::string format_table(const std::vector<ScoreRow>& rows);

}  // namespace bv::server
