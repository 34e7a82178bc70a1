#include "engine/http/signed_form.h"

#include <gtest/gtest.h>

#include "engine/crypto/signed_fields.h"

namespace bv {
namespace {

// The worked example of server/README.md, its digest made outside this code (Python's hmac over
// the framed text written out below), so a fault in the framing or in what is signed shows here
// and a client written from the README can check itself against the same figures.
TEST(SignedFormTest, SignsTheWorkedExampleToItsKnownDigest) {
  const std::string path = "/game_images/Brightvault/PHP/PotAccess2.php";
  const FormFields fields = {
      {"CMD", "GetMaxPots"}, {"MODE", "LIVE"},        {"PAR", ""},
      {"PARI", "500"},       {"NAME", "J\xC3\xB6rg"}, {"uniquedevice", "device-1234"}};
  const std::string secret = "example secret: thirty-two bytes";
  const std::string nonce = "0123456789abcdef0123456789abcdef";
  crypto::SignedFields sorted(fields.begin(), fields.end());
  sorted.emplace("time", "1700000000");
  sorted.emplace("nonce", nonce);
  EXPECT_EQ(crypto::framed_fields(path, sorted),
            "43:/game_images/Brightvault/PHP/PotAccess2.php3:CMD10:GetMaxPots4:MODE4:LIVE"
            "4:NAME5:J\xC3\xB6rg3:PAR0:4:PARI3:5005:nonce32:0123456789abcdef0123456789abcdef"
            "4:time10:170000000012:uniquedevice11:device-1234");
  const auto form = signed_form(path, fields, secret, 1700000000, nonce);
  ASSERT_EQ(form.back().first, "hash");
  EXPECT_EQ(form.back().second, "92ac629a528e16c7c9fcac8bbd469fd028ef0f77117f3ecce2c3233725791c80");
}

TEST(SignedFormTest, AddsTimeNonceAndTheSignatureOverEveryField) {
  FormFields fields = {{"score", "23"}, {"name", "J\xC3\xB6rg"}};
  auto form = signed_form("/post", fields, "a secret of thirty-two bytes....", 1700000000,
                          "0123456789abcdef");
  // Two given fields plus time, nonce and hash.
  ASSERT_EQ(form.size(), 5u);
  EXPECT_EQ(form[0], fields[0]) << "the fields keep their order";
  EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"time", "1700000000"}));
  EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"nonce", "0123456789abcdef"}));
  // The same four fields, listed here by name rather than in form order. The hash is not among
  // them, being computed from them.
  crypto::SignedFields signed_fields = {{"name", "J\xC3\xB6rg"},
                                        {"nonce", "0123456789abcdef"},
                                        {"score", "23"},
                                        {"time", "1700000000"}};
  EXPECT_EQ(form[4].first, "hash");
  EXPECT_EQ(form[4].second,
            crypto::sign_fields("a secret of thirty-two bytes....", "/post", signed_fields));

  std::string nonce = make_nonce();
  EXPECT_EQ(nonce.size(), 32u);
  // Two draws of 128 random bits are practically certain to differ.
  EXPECT_NE(nonce, make_nonce());
}

}  // namespace
}  // namespace bv
