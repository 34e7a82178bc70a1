// The exact texts that the digests and the cipher key are made from.
#include "src/persist/signature.h"

#include <gtest/gtest.h>

#include "engine/crypto/digest.h"
#include "src/persist/store_key.h"

namespace bv::persist {
namespace {

using nlohmann::json;

// Entries are sorted by byte value between two copies of the key: capitals, then "_", then lower
// case, with "é" last. Each UTF-16 unit outside ASCII becomes one "?", so "ë" gives one and the
// emoji two. Lists show strings without quotes, nested objects are compact JSON, and null adds
// nothing after its name.
TEST(SignatureTest, TextCoversEveryKindInOrdinalKeyOrder) {
  const json table = {{"s", "Zoë 😀"},
                      {"i", -3},
                      {"B", true},
                      {"a", false},
                      {"r", 0.1},
                      {"e", 1e21},
                      {"l", {1, 2.5, "x", false}},
                      {"o", {{"z", 1}, {"a", "q"}}},
                      {"é", nullptr},
                      {"_", "u"},
                      {std::string(kSignatureKey), "x"}};
  EXPECT_EQ(signature_text(table, "KEY"),
            "KEY"
            "BTrue"
            "_u"
            "aFalse"
            "e1e+21"
            "i-3"
            "l[1, 2.5, x, False]"
            "o{\"a\":\"q\",\"z\":1}"
            "r0.1"
            "sZo? ??"
            "?"
            "KEY");
  EXPECT_EQ(signature(table, "KEY"), crypto::sha1_hex(signature_text(table, "KEY")));
}

// The loader computes the signature from a table that still contains the stored one, so that entry
// has to be skipped whatever its value.
TEST(SignatureTest, TheSignatureEntryNeverEntersItsOwnDigest) {
  json table = {{"Credit", 5}, {"SaveName", "Ann"}};
  const std::string unsigned_digest = signature(table, "k");
  for (const char* stored : {"", "abc", "0123456789abcdef0123456789abcdef01234567"}) {
    table[std::string(kSignatureKey)] = stored;
    EXPECT_EQ(signature(table, "k"), unsigned_digest);
  }
  EXPECT_EQ(unsigned_digest, crypto::sha1_hex("kCredit5SaveNameAnnk"));
}

TEST(StoreKeyTest, DerivedKeyIsTheSha1OfTheAsciiOfSecretDeviceAndSuffix) {
  EXPECT_EQ(derive_store_key("secret", "dev", "suffix"), crypto::sha1_hex("secretdevsuffix"));
  // "é" is one UTF-16 unit and the emoji two, hence one and two question marks.
  EXPECT_EQ(derive_store_key("secret", "dév😀", "suffix"), crypto::sha1_hex("secretd?v??suffix"));
  EXPECT_EQ(derive_store_key("", "dev", "suffix"), "");
}

TEST(StoreKeyTest, CipherKeyAndIvAreTheUtf16BytesOfTheDerivedKeyPaddedWithOnes) {
  const StoreCipherKey full = store_cipher_key("0123456789abcdef0123456789abcdef01234567");
  // The literal is split because "\0" followed by a digit would be read as a longer octal escape.
  // The length 32 is passed because the text contains zero bytes; 16 characters of two bytes each
  // fill the key, and the other 24 are not used.
  EXPECT_EQ(full.key, std::string("0\0"
                                  "1\0"
                                  "2\0"
                                  "3\0"
                                  "4\0"
                                  "5\0"
                                  "6\0"
                                  "7\0"
                                  "8\0"
                                  "9\0"
                                  "a\0"
                                  "b\0"
                                  "c\0"
                                  "d\0"
                                  "e\0"
                                  "f\0",
                                  32));
  EXPECT_EQ(full.iv, full.key.substr(0, 16));
  const StoreCipherKey empty = store_cipher_key("");
  EXPECT_EQ(empty.key, std::string(32, '\x01'));
  EXPECT_EQ(empty.iv, std::string(16, '\x01'));
  // Three characters give six bytes, so ten bytes of 0x01 fill the IV.
  const StoreCipherKey short_key = store_cipher_key("abc");
  EXPECT_EQ(short_key.iv, std::string("a\0b\0c\0", 6) + std::string(10, '\x01'));
}

}  // namespace
}  // namespace bv::persist
