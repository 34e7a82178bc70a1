/*
 * Turns a pot request into signed form fields and the server's comma-separated replies into
 * numbers. Pots posts the form and hands the reply text to one of the two parsers, which check the
 * OK prefix and the field count before they index a field. No state is kept between calls.
 */
#include "src/pots/pot_protocol.h"

#include <algorithm>
#include <cctype>

#include "engine/crypto/digest.h"
#include "engine/text/reply_fields.h"
#include "engine/http/signed_form.h"
#include "engine/text/text_encoding.h"

namespace bv::game {
namespace {

using text::decimal_int32;

// Fields first … first + 3 as the four pot values.
std::optional<PotValues> pot_values(const std::vector<std::string>& fields, size_t first) {
  // The caller must have checked that first + 4 fields exist. One bad number rejects all four
  // values.
  PotValues values{};
  for (size_t i = 0; i < values.size(); ++i) {
    auto value = decimal_int32(fields[first + i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

}  // namespace

FormFields signed_pot_form(const PotRequest& request, const PotSigning& signing) {
  const std::string pari = std::to_string(request.pari);
  if (!signing.hmac_secret.empty()) {
    return signed_form(kPotScriptPath,
                       {{"CMD", request.cmd},
                        {"MODE", "LIVE"},
                        {"PAR", ""},
                        {"PARI", pari},
                        {"NAME", request.name},
                        {"uniquedevice", signing.device}},
                       signing.hmac_secret);
  }
  // PAR is empty and adds nothing to the digest, so a stake of 525 gives "GetMaxPotsLIVE525", then
  // the name and the secret.
  std::string hash = Md5Sum(request.cmd + "LIVE" + pari + request.name + signing.secret);
  std::transform(hash.begin(), hash.end(), hash.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return {{"CMD", request.cmd}, {"MODE", "LIVE"},       {"PAR", ""},
          {"PARI", pari},       {"NAME", request.name}, {"hash", hash}};
}

std::string Md5Sum(std::string_view input) {
  std::string hex = crypto::md5_hex(text::to_ascii(input));
  std::transform(hex.begin(), hex.end(), hex.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return hex;
}

std::vector<std::string> split_reply(std::string_view text) {
  const auto fields = text::split_fields(text, ",");
  return {fields.begin(), fields.end()};
}

std::optional<MaxPotsReply> parse_max_pots_reply(std::string_view text) {
  if (!reply_ok(text)) return std::nullopt;
  const auto fields = split_reply(text);
  // OK, four values, the number and the text make seven; a comma inside the text adds fields,
  // which are ignored.
  if (fields.size() < 7) return std::nullopt;
  auto values = pot_values(fields, 1);
  auto number = decimal_int32(fields[5]);
  if (!values || !number) return std::nullopt;
  return MaxPotsReply{*values, *number, fields[6]};
}

std::optional<PotWinReply> parse_pot_win_reply(std::string_view text) {
  if (!reply_ok(text)) return std::nullopt;
  const auto fields = split_reply(text);
  if (fields.size() != 9) return std::nullopt;
  auto values = pot_values(fields, 3);
  if (!values) return std::nullopt;
  // An unusable pot number leaves -1 here but does not reject the reply, so its four values still
  // count.
  PotWinReply reply{*values, -1};
  if (fields[1] == "Pay") {
    auto pot = decimal_int32(fields[2]);
    if (pot && *pot >= 0 && *pot <= 3) reply.pot = *pot;
  }
  return reply;
}

}  // namespace bv::game
