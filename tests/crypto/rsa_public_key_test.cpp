/*
 * Decodes RSA public keys from BER and encodes them again as DER, through an object that the
 * fixture creates before each test and destroys after it. A refused encoding must leave both
 * fields of the key empty, and an accepted one must encode to the octets it came from if it was
 * DER.
 */
#include <gtest/gtest.h>

#include "crypto/rsa/public_key.h"
#include "tests/support/pool.h"

namespace {

class RSAPublicKey : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Nolix_PKCS1_RSAPublicKeyObjectCreate(&object_), 0); }
  void TearDown() override { EXPECT_EQ(Nolix_PKCS1_RSAPublicKeyObjectDestroy(object_), 0); }

  uint32_t decode(const Bytes& encoding, Nolix_RSAPublicKey* out) {
    const Nolix_ByteString input = cursorOver(encoding);
    return Nolix_PKCS1_RSAPublicKeyObjectDecodeBER(object_, &input, out);
  }

  Nolix_PKCS1_RSAPublicKeyObject* object_ = nullptr;
};

TEST_F(RSAPublicKey, DecodesBERAndHandsOutNothingOnFailure) {
  // An indefinite length, a length in long form and an extra element inside the sequence are
  // accepted, but an octet behind the sequence gives 65. 02 01 85 is refused because its top bit
  // makes the integer negative, and 30 07 because only six octets follow.
  const struct {
    const char* encoding;
    uint32_t result;
  } cases[] = {
      {"30 06 020105 020103", 0},
      {"30 80 02810105 020103 0000", 0},
      {"30 08 020105 020103 0500", 0},
      {"30 06 020105 020103 00", 65},
      {"30 03 020105", 0x83100001},
      {"30 06 040105 020103", 0x83100001},
      {"30 06 020185 020103", 0x82100002},
      {"30 07 020105 020103", 0x82100002},
      {"04 00", 0x82100001},
      {"", 0x82100001},
  };
  for (const auto& [encoding, result] : cases) {
    Nolix_RSAPublicKey key{};
    EXPECT_EQ(decode(hex(encoding), &key), result) << encoding;
    EXPECT_EQ(bytesOf(key.modulus), hex(result == 0 ? "05" : "")) << encoding;
    EXPECT_EQ(bytesOf(key.publicExponent), hex(result == 0 ? "03" : "")) << encoding;
  }
}

TEST_F(RSAPublicKey, DropsTheSignOctetAndWritesItBack) {
  // With its top bit set, the modulus needs a zero octet in front to stay positive, so the integer
  // has 257 octets of content and the decoded modulus 256.
  const Bytes modulus(256, 0x80);
  const Bytes der = sequence({element(0x02, {hex("00"), modulus}), hex("02 03 010001")});
  Nolix_RSAPublicKey key;
  ASSERT_EQ(decode(der, &key), 0u);
  EXPECT_EQ(bytesOf(key.modulus), modulus);
  // The second round shows that encoding leaves the key and the object fit for another call.
  for (int round = 0; round < 2; ++round) {
    Nolix_ByteString encoding;
    ASSERT_EQ(Nolix_PKCS1_RSAPublicKeyObjectEncodeDER(object_, &key, &encoding), 0);
    EXPECT_EQ(bytesOf(encoding), der);
  }
  EXPECT_EQ(Nolix_PKCS1_RSAPublicKeyObjectDestroy(nullptr), 0);
}

}  // namespace
