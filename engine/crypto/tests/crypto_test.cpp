/*
 * Checks the digests, the cipher, field signing and Base64 through their headers alone, so nothing
 * here depends on the library behind them. Known answers pin the exact bytes, round trips show
 * that both directions agree, and damaged input must give an empty optional. Each test builds its
 * own inputs and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "engine/crypto/cipher.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/signed_fields.h"

namespace bv::crypto {
namespace {

TEST(Digest, PublishedVectors) {
  struct Case {
    std::string in, md5, sha1;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
       "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(md5_hex(c.in), c.md5) << c.in;
    EXPECT_EQ(sha1_hex(c.in), c.sha1) << c.in;
  }
}

// Takes two digits at a time, so "0f10" gives the bytes 0x0f and 0x10; an odd last digit is
// dropped.
std::string from_hex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

TEST(Cipher, Sp80038aCbcVector) {
  // NIST SP 800-38A F.2.5, first block; with PKCS#7 one padding block follows.
  auto key = from_hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  auto iv = from_hex("000102030405060708090a0b0c0d0e0f");
  auto plain = from_hex("6bc1bee22e409f96e93d7e117393172a");
  auto out = aes256cbc_encrypt(plain, key, iv);
  ASSERT_EQ(out.size(), 32u);
  // Only the first block has a published value; the encrypted padding block is covered by the
  // round trip below.
  EXPECT_EQ(to_hex(out.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(aes256cbc_decrypt(out, key, iv).value(), plain);
}

TEST(Cipher, WrongKeyOrDamageIsRejectedNotThrown) {
  std::string key(32, 'k'), iv(16, 'i');
  auto out = aes256cbc_encrypt("hello world", key, iv);
  // The 11 plain bytes pad to 16, so this passes 15, which is not a whole block.
  EXPECT_FALSE(aes256cbc_decrypt(out.substr(0, out.size() - 1), key, iv));
  EXPECT_FALSE(aes256cbc_decrypt(out, key.substr(0, 31), iv));
  // The inputs are fixed, so so is the outcome: this wrong key leaves bad padding, which is
  // refused rather than handed back as garbage.
  EXPECT_FALSE(aes256cbc_decrypt(out, std::string(32, 'x'), iv));
}

TEST(Hmac, MatchesTheReferenceVector) {
  // RFC 4231, test case 2.
  EXPECT_EQ(hmac_sha256_hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(SignedFields, MovingBytesBetweenFieldsChangesTheSignedText) {
  // Pairs of posts that the same joined text would sign alike.
  const struct {
    // Joining only the values gives "2345" for both posts of the first pair. Framed, their fields
    // become "5:score2:236:score22:45" and "5:score3:2346:score21:5".
    SignedFields a, b;
  } cases[] = {
      {{{"score", "23"}, {"score2", "45"}}, {{"score", "234"}, {"score2", "5"}}},
      {{{"NAME", "00Bob"}, {"PARI", "5"}}, {{"NAME", "Bob"}, {"PARI", "500"}}},
      {{{"a", "1:b"}}, {{"a", "1"}, {"b", ""}}},
      {{{"ab", ""}}, {{"a", "b"}}},
  };
  for (const auto& c : cases) {
    EXPECT_NE(framed_fields("/p", c.a), framed_fields("/p", c.b));
    EXPECT_NE(sign_fields("secret", "/p", c.a), sign_fields("secret", "/p", c.b));
  }
  SignedFields fields = {{"score", "23"}, {"hash", "ignored"}};
  // The path carries its length too, which is the leading "2:".
  EXPECT_EQ(framed_fields("/p", fields), "2:/p5:score2:23") << "the signature is not signed";
  // The same fields under another path must sign differently, so a signature is bound to its
  // script.
  EXPECT_NE(sign_fields("secret", "/p", fields), sign_fields("secret", "/q", fields));
}

TEST(Base64, RoundTripAndRejection) {
  // Lengths 0 to 6 cover each remainder modulo 3, hence endings with no, one and two '=' signs.
  for (std::string s : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    EXPECT_EQ(base64_decode(base64_encode(s)).value(), s);
  }
  EXPECT_EQ(base64_encode("foobar"), "Zm9vYmFy");
  // Three characters are not a whole group of four; the next case has the right length but a
  // character outside the alphabet.
  EXPECT_FALSE(base64_decode("abc"));
  EXPECT_FALSE(base64_decode("a$c="));
}

}  // namespace
}  // namespace bv::crypto
