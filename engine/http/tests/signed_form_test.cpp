/*
 * Checks signed_form with a fixed time and nonce, which makes its result repeatable, so the
 * expected hash can be computed by calling crypto::sign_fields directly.
 */
#include "engine/http/signed_form.h"

#include <gtest/gtest.h>

#include "engine/crypto/signed_fields.h"

namespace bv {
namespace {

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
