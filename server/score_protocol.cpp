#include "server/score_protocol.h"

#include <algorithm>
#include <limits>

#include "engine/text/text_encoding.h"

namespace bv::server {

Checked<ScoreRequest> parse_score_request(const Fields& fields) {
  auto required = require_fields<5>(fields, {"name", "score", "score2", "uniquedevice", "cmd"});
  if (!required.value) return {{}, required.error};
  const auto& [name, score, score2, device, cmd] = *required.value;
  ScoreRequest request;
  if (cmd == "NEWSCORE") {
    request.command = ScoreCommand::NewScore;
  } else if (cmd == "VALIDATE") {
    request.command = ScoreCommand::Validate;
  } else {
    return {{}, error_reply(400, "unknown cmd")};
  }
  auto score_value = parse_decimal(score, kScoreMax);
  auto score2_value = parse_decimal(score2, kScoreMax);
  if (!score_value || !score2_value) return {{}, error_reply(400, "scores must be decimal")};
  request.entry = {std::string(name), *score_value, *score2_value, std::string(device)};
  return {request, {}};
}

Checked<int> parse_table_limit(const Fields& fields) {
  const std::string* limit = find_field(fields, "limit");
  if (!limit) return {kTableMax, {}};
  // Any count is accepted and cut to the table's size.
  auto value = parse_decimal(*limit, std::numeric_limits<std::int64_t>::max());
  if (!value) return {{}, {400, ""}};  // an empty reply is the game's sign of a failed fetch
  return {static_cast<int>(std::min<std::int64_t>(*value, kTableMax)), {}};
}

std::string format_table(const std::vector<ScoreRow>& rows) {
  std::string table;
  for (const auto& row : rows) {
    // As the game's labels show text: U+FFFD for each byte that is not UTF-8, and for NUL,
    // which would end a label early.
    std::string name = text::valid_utf8(row.name);
    for (std::size_t at = name.find('\0'); at != std::string::npos; at = name.find('\0', at)) {
      name.replace(at, 1, "\xEF\xBF\xBD");
    }
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    table += name + "\t" + std::to_string(row.score) + "\t" + std::to_string(row.score2) + "\n";
  }
  return table;
}

}  // namespace bv::server
