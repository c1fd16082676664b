/*
 * Checks encryption against a known ciphertext, then round trips and the rejection of foreign
 * input.
 */
#include <gtest/gtest.h>

#include "engine/storage/Cipher.h"

namespace engine {
namespace {

TEST(Cipher, MatchesTheStandardsExample) {
  const Cipher cipher("\x01\x23\x45\x67\x89\xab\xcd\xef", "\x12\x34\x56\x78\x90\xab\xcd\xef");
  // The 24 bytes already fill three 8-byte blocks, so padding adds a whole fourth one: 32.
  const std::string bytes = Base64::Decode(cipher.Encrypt("Now is the time for all ")).value();
  EXPECT_EQ(bytes.size(), 32u);
  EXPECT_TRUE(bytes.starts_with("\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c\x43\xe9\x34"));
}

TEST(Cipher, ReadsBackOnlyWhatItWrote) {
  const Cipher cipher("testkey1", "testiv01");
  // Lengths 0, 7 and 8 lie on both sides of a block boundary.
  for (const std::string text : {"", "seven..", "eight...", R"({"name":"Þóra"})"}) {
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
  }
  for (const std::string text : {"", "{\"plain\":1}", "QUJD", "QUJDREVGR0g"}) {
    EXPECT_EQ(cipher.Decrypt(text), std::nullopt) << text;
  }
  EXPECT_EQ(Cipher("otherkey", "testiv01").Decrypt(cipher.Encrypt("some record")), std::nullopt);
  EXPECT_THROW(Cipher("short", "testiv01"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
