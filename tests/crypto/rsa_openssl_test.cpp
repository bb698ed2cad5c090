// A key that the engine generates, and its encodings, as OpenSSL sees them.
#define OPENSSL_SUPPRESS_DEPRECATED  // only the RSA_ functions offer the encodings by themselves
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "crypto/rsa/key_generation.h"
#include "crypto/rsa/padding.h"
#include "crypto/rsa/verify.h"
#include "tests/crypto/rsa_objects.h"

namespace {

// With 1025 bits the PSS encoding is an octet shorter than the modulus.
class RSABesideOpenSSL : public testing::TestWithParam<int> {
 protected:
  // The public exponent goes in before the engine generates the rest. The RSA_set0_ calls hand
  // each BIGNUM over to theirs_, so TearDown frees them all with the key.
  void SetUp() override {
    ours_.set(SlotE, hex("01 00 01"));
    ASSERT_EQ(Nolix_RSA_GenerateKey(ours_, &random_), 0);
    RSA_set0_key(theirs_, number(SlotN), number(SlotE), number(SlotD));
    RSA_set0_factors(theirs_, number(SlotP), number(SlotQ));
    RSA_set0_crt_params(theirs_, number(SlotDP), number(SlotDQ), number(SlotQInv));
  }
  void TearDown() override { RSA_free(theirs_); }

  BIGNUM* number(KeySlot slot) const {
    const Bytes octets = ours_.get(slot);
    return BN_bin2bn(octets.data(), octets.size(), nullptr);
  }

  // Zeros in front leave the big-endian value as it is: 127 octets under a 1024-bit key gain one
  // zero.
  Bytes aligned(const Bytes& octets) const { return join({Bytes(k_ - octets.size(), 0), octets}); }

  // Members are initialised in this order, and both k_ and ours_ read bits_, so it has to stay
  // ahead of them.
  const int bits_ = GetParam();
  const int k_ = (bits_ + 7) / 8;
  const Bytes message_ = pattern(33);
  TestKey ours_{static_cast<uint32_t>(bits_)};
  RSA* theirs_ = RSA_new();
  TestRandom random_;
  TestSHA256 hash_;
  TestSHA1 mgfHash_;
};

INSTANTIATE_TEST_SUITE_P(Bits, RSABesideOpenSSL, testing::Values(1024, 1025, 1030), testing::PrintToStringParamName());

TEST_P(RSABesideOpenSSL, AGeneratedKeyIsSoundAndItsSignaturesVerify) {
  EXPECT_EQ(RSA_check_key(theirs_), 1);
  EXPECT_EQ(RSA_bits(theirs_), bits_);

  const Bytes n = ours_.get(SlotN), e = ours_.get(SlotE);
  // The record only points into n and e, so both must outlive it. The exponent 01 00 01 takes
  // three octets.
  const Nolix_RSAKey key{n.data(), k_, e.data(), 3};
  for (const auto& [name, nid] : {std::pair{"md5", NID_md5}, {"sha1", NID_sha1}, {"sha512", NID_sha512}}) {
    const DigestFamily& family = digestFamily(name);
    Bytes signature(k_), work(2000);
    unsigned length = 0;
    ASSERT_EQ(RSA_sign(nid, digestOf(family, message_).data(), family.length, signature.data(), &length, theirs_), 1);
    EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(work.data(), &family.code, &key, message_.data(), message_.size(),
                                                 signature.data(), length),
              0)
        << name;
  }
}

// The engine encodes and signs, and OpenSSL recovers and checks the encoding; then OpenSSL encodes
// and the engine checks. SHA-256 for the message and SHA-1 for the mask make a mix-up of the two
// hash arguments show.
TEST_P(RSABesideOpenSSL, PSSVerifiesInBothDirections) {
  const Bytes mHash = digestOf(digestFamily("sha256"), message_);
  const int emBits = bits_ - 1;
  // For 1025 bits, emBits is 1024 and the encoding takes 128 of the 129 octets, so one is skipped
  // and stays zero. For 1024 and 1030 bits nothing is skipped.
  const int skipped = k_ - (emBits + 7) / 8;
  // The last salt is the longest that fits: the encoding less 32 octets of digest and two fixed
  // ones, so 94 octets for 1024 bits.
  for (const int saltLength : {0, 32, k_ - skipped - 34}) {
    SCOPED_TRACE(saltLength);
    Bytes em(k_);
    ASSERT_EQ(Nolix_RSA_PSSEncode(&hash_, &mgfHash_, &random_, saltLength, message_.size(), message_.data(), emBits,
                                  &em[skipped]),
              0);
    const Bytes signature = aligned(ours_.apply(Nolix_RSA_PrivateOperation, em));
    // The result overwrites em, so the check below sees what the signature yields and not what the
    // engine encoded.
    ASSERT_EQ(RSA_public_decrypt(k_, signature.data(), em.data(), theirs_, RSA_NO_PADDING), k_);
    EXPECT_EQ(RSA_verify_PKCS1_PSS_mgf1(theirs_, mHash.data(), EVP_sha256(), EVP_sha1(), em.data(), saltLength), 1);

    ASSERT_EQ(RSA_padding_add_PKCS1_PSS_mgf1(theirs_, em.data(), mHash.data(), EVP_sha256(), EVP_sha1(), saltLength),
              1);
    // OpenSSL fills all k_ octets and puts a zero in front where one is skipped, so the engine
    // starts behind it.
    EXPECT_EQ(Nolix_RSA_PSSVerifyDigest(&hash_, &mgfHash_, saltLength, mHash.data(), emBits, &em[skipped]), 0);
  }
}

TEST_P(RSABesideOpenSSL, OAEPDecodesInBothDirections) {
  const Bytes label = ascii("label");
  // The second message is the longest that fits: two digests of 32 octets and two fixed octets
  // take 66, which leaves 62 for 1024 bits.
  for (const Bytes& message : {message_, pattern(k_ - 66)}) {
    Bytes em(k_), out(k_);
    ASSERT_EQ(Nolix_RSA_OAEPEncode(&hash_, &mgfHash_, &random_, label.size(), label.data(), message.size(),
                                   message.data(), k_, em.data()),
              0);
    const Bytes cipher = aligned(ours_.apply(Nolix_RSA_PublicOperation, em));
    ASSERT_EQ(RSA_private_decrypt(k_, cipher.data(), em.data(), theirs_, RSA_NO_PADDING), k_);
    EXPECT_EQ(firstOf(out, RSA_padding_check_PKCS1_OAEP_mgf1(out.data(), k_, em.data(), k_, k_, label.data(),
                                                             label.size(), EVP_sha256(), EVP_sha1())),
              message);

    // The buffer now has room for exactly the message, where OpenSSL had all k_ octets above.
    out = Bytes(message.size());
    ASSERT_EQ(RSA_padding_add_PKCS1_OAEP_mgf1(em.data(), k_, message.data(), message.size(), label.data(), label.size(),
                                              EVP_sha256(), EVP_sha1()),
              1);
    EXPECT_EQ(
        firstOf(out, Nolix_RSA_OAEPDecode(&hash_, &mgfHash_, label.size(), label.data(), k_, em.data(), out.data())),
        message);
  }
}

}  // namespace
