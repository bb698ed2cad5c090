/*
 * Checks PKCS #1 v1.5 signatures through the single call and through Init, Update and Final, then
 * the raw public operation and the helpers for integer octets below them. Most signatures need no
 * private key: a prime serves as modulus and exponent, so the encoded block passes through the
 * operation unchanged and each test can choose what the verifier sees. The helpers size the work
 * area from the modulus, fill it with 0xEE and return the result. In these results 192 means a bad
 * signature, and 6, 7 and 98 mean that the key or the digest code does not serve.
 */
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "crypto/rsa/verify.h"
#include "tests/crypto/digest_families.h"
#include "tests/support/files.h"

namespace {

struct Key {
  Bytes modulus;
  Bytes exponent;
};

// The record only points into the key, so the key must outlive it.
Nolix_RSAKey recordOf(const Key& key) {
  return {key.modulus.data(), static_cast<int>(key.modulus.size()), key.exponent.data(),
          static_cast<int>(key.exponent.size())};
}

// In work areas of exactly the reported size that are aligned to four octets and no more.
constexpr int kSkew = 4;

int verify(const DigestFamily& family, const Key& key, const Bytes& message, const Bytes& signature) {
  const Nolix_RSAKey record = recordOf(key);
  int size = 0;
  // The size is asked for in bits and counts whole octets of modulus, so a modulus with zeros in
  // front gets room for them too.
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle(&family.code, 8 * record.modulusLength, &size), 0);
  Bytes work(kSkew + size, 0xEE);
  const int result = Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(&work[kSkew], &family.code, &record, message.data(),
                                                        message.size(), signature.data(), signature.size());
  // The key context comes last, and a modulus without a leading zero octet fills it.
  const size_t keySize = 8 * key.modulus.size() + 24;
  // For a modulus of 64 octets, the last 8 * 64 + 24 = 536 octets must be zero. The 0xEE from
  // above would show any octet that was never written, and the check applies only to a signature
  // that verified.
  if (result == 0 && key.modulus[0] != 0) {
    EXPECT_EQ(Bytes(work.end() - keySize, work.end()), Bytes(keySize, 0)) << "the key is left in the work area";
  }
  return result;
}

// Update takes exactly one block and Final the rest, so the message must be longer than a block:
// of 300 octets, SHA-512 with its blocks of 128 leaves 172 for Final.
int verifyInParts(const DigestFamily& family, const Key& key, const Bytes& message, const Bytes& signature) {
  const Nolix_RSAKey record = recordOf(key);
  int size = 0;
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSize(&family.code, 8 * record.modulusLength, &size), 0);
  Bytes work(kSkew + size, 0xEE);
  const uint32_t block = family.blockSize;
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYInit(&work[kSkew], &family.code), 0);
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYUpdate(&work[kSkew], message.data(), block), 0);
  return Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYFinal(&work[kSkew], &record, &message[block], message.size() - block,
                                                 signature.data(), signature.size());
}

// Primes of the lengths that the tests need, made with `openssl prime -generate -bits`.
constexpr const char* kPrimes[] = {
    "CB7FE4C045EA62E87739DFC7FAEB2B07B070244AA88275A755E9529DE859DD0967E373F3D2050A0EFE95F57A3F",
    "F58A791787A7C5529B760A82ECBE95508E54426A062E79B77482F95E607AF8FD6527ED31F8CBFEE9FACD74AC2377",
    "EEC2B821A55285F789F798AF0A07A5C1C19280816157F261473173498A75920DA857901C170E63DEC2285FD35A3CD75A4AE86009E2D56BC88F"
    "7864FA4FE7",
    "DE96D4B0699B96ECBF93BB6CA502F69369B7C2189881581E30A47DB94B613E77F90908BE20B07653813A04EA3F678E3F3A1AC9CC352A1002"
    "2CA5238ED2F2657C593D11F6EF",
    "EE90DAC95498DDE280FAC558D09BABE353908889F7D58A5875A444B649ED7FD6ADF80B410E2F7F6B628C89CDDBB85078E90DF23811077118"
    "ED3F4E6C024BD0C87A7189442EAA31",
    "E6E86F163358818250635A746BFC961FBE438F671A29CC9CBFF9E1B932C9A1B9A24A183FAEEA4330D309457007E5FBABC78961B6E0A22746"
    "8A8A96C87476FD9C42D682ADDE53036D0A7CFB1C1433",
    "C3BE340E0F96D054A8D09612707FB736ADE94ED24907ED465B55CD4CB3A45444498D3957EE57D5DBCF5CD22A1A436D1073D3883A7C158965"
    "501B28E5BAFB2391CFA9867A30EF201CF4DDC7CBC6FA8E6D603FA45694207915B280E92B6D23",
};

// With a prime p as both modulus and exponent, s^p = s mod p (Fermat), so an encoded message is its own signature.
Key identityKey(size_t length) {
  for (const char* digits : kPrimes) {
    const Bytes prime = hex(digits);
    if (prime.size() == length) return {prime, prime};
  }
  // The empty key returned after this lets the test go on to report its other cases.
  ADD_FAILURE() << "no prime of " << length << " octets";
  return {};
}

// At least 11 octets more than the DigestInfo are needed for eight octets of FF: 51 octets of
// DigestInfo in 62 leave 62 - 51 - 3 = 8.
Bytes encoded(const Bytes& digestInfo, size_t length) {
  return join({hex("00 01"), Bytes(length - digestInfo.size() - 3, 0xFF), hex("00"), digestInfo});
}

// Each digest is tried with and without the NULL parameters, against another message, at another
// length and with a modulus that is too short.
TEST(RSAVerify, AcceptsADigestInfoWithoutParametersForSHAOnly) {
  const struct {
    const char* name;
    Bytes algorithm;
    int withoutParameters;
  } cases[] = {
      {"md2", oid({1, 2, 840, 113549, 2, 2}), 192},
      {"md5", oid({1, 2, 840, 113549, 2, 5}), 192},
      {"sha1", oid({1, 3, 14, 3, 2, 26}), 0},
      {"sha256", oid({2, 16, 840, 1, 101, 3, 4, 2, 1}), 0},
      {"sha384", oid({2, 16, 840, 1, 101, 3, 4, 2, 2}), 0},
      {"sha512", oid({2, 16, 840, 1, 101, 3, 4, 2, 3}), 0},
  };
  const Bytes message = pattern(300);
  for (const auto& [name, algorithm, withoutParameters] : cases) {
    SCOPED_TRACE(name);
    const DigestFamily& family = digestFamily(name);
    const Bytes digest = element(0x04, {digestOf(family, message)});
    const Bytes full = sequence({sequence({algorithm, hex("05 00")}), digest});
    const Bytes bare = sequence({sequence({algorithm}), digest});
    // The shortest block that holds the full form. The bare form is two octets shorter, so its
    // padding at the same length grows from 8 to 10 octets.
    const size_t k = full.size() + 11;
    for (const auto check : {verify, verifyInParts}) {
      EXPECT_EQ(check(family, identityKey(k), message, encoded(full, k)), 0);
      EXPECT_EQ(check(family, identityKey(k), message, encoded(bare, k)), withoutParameters);
      EXPECT_EQ(check(family, identityKey(k), pattern(301), encoded(full, k)), 192);
      EXPECT_EQ(check(family, identityKey(k), pattern(301), encoded(bare, k)), 192);
      // The signature is an octet longer than the modulus, so it is refused although its
      // DigestInfo is right.
      EXPECT_EQ(check(family, identityKey(k), message, encoded(full, k + 1)), 192);
      // The room is measured by the full form even if the signature carries the bare one. For
      // SHA-256, 61 octets would leave the bare form nine octets of FF, yet the result is 98.
      EXPECT_EQ(check(family, {Bytes(k - 1, 0xFF), hex("03")}, message, encoded(bare, k - 1)), 98);
    }
  }
}

TEST(RSAVerify, RefusesAChangeInAnyOctetOfTheBlock) {
  const DigestFamily& family = digestFamily("sha256");
  const Bytes message = pattern(300);
  const Bytes algorithm = oid({2, 16, 840, 1, 101, 3, 4, 2, 1});
  const Bytes digest = element(0x04, {digestOf(family, message)});
  for (const Bytes& digestInfo :
       {sequence({sequence({algorithm, hex("05 00")}), digest}), sequence({sequence({algorithm}), digest})}) {
    // The padding has 17 octets of FF here, and the lengths are 71 and 69 octets for the two
    // forms, so kPrimes must hold a prime of each.
    const size_t k = digestInfo.size() + 20;
    const Bytes signature = encoded(digestInfo, k);
    ASSERT_EQ(verify(family, identityKey(k), message, signature), 0);
    for (size_t i = 0; i < k; ++i) {
      Bytes changed = signature;
      // Even with its first octet changed to 01, the block stays below the prime and passes
      // through the operation unchanged. The 192 therefore comes from the comparison of the block
      // and not from the range of the signature.
      changed[i] ^= 0x01;
      EXPECT_EQ(verify(family, identityKey(k), message, changed), 192) << i;
    }
  }
}

TEST(RSAVerify, TellsABadSignatureFromABadKey) {
  const auto ones = [](size_t length) { return Bytes(length, 0xFF); };
  // Octets of 01 give an odd number with a single bit in its first octet: oneBitOver(8) has nine
  // octets and 65 bits.
  const auto oneBitOver = [](size_t length) { return Bytes(length + 1, 0x01); };
  // Where the signature is zero and the result 192, the key itself was accepted, which marks the
  // limits from the inside: 16384 bits pass and 16385 give 6. Up to 3072 bits the exponent may be
  // as long as the modulus; beyond that it may have 64 bits, not counting a zero octet in front,
  // and 65 give 7.
  const struct {
    const char* why;
    Key key;
    uint8_t signatureOctet;
    int result;
  } cases[] = {
      {"signature of zero", {ones(64), hex("03")}, 0x00, 192},
      {"signature equal to n", {ones(64), hex("03")}, 0xFF, 192},
      {"even modulus", {Bytes(64, 0xFE), hex("03")}, 1, 192},
      {"exponent of zero", {ones(64), hex("00")}, 1, 6},
      {"no exponent", {ones(64), {}}, 1, 6},
      {"exponent of 1", {ones(64), hex("00 01")}, 1, 7},
      {"even exponent", {ones(64), hex("01 00 00")}, 1, 7},
      {"exponent longer than the modulus", {ones(64), ones(65)}, 1, 7},
      {"modulus with a zero in front", {join({hex("00"), ones(64)}), hex("03")}, 1, 7},
      {"16384 bits", {ones(2048), hex("03")}, 0, 192},
      {"16385 bits", {oneBitOver(2048), hex("03")}, 0, 6},
      {"60,000 octets each", {ones(60000), ones(60000)}, 1, 6},
      {"3072 bits, any exponent", {ones(384), ones(384)}, 0, 192},
      {"3073 bits, exponent of 64", {oneBitOver(384), join({hex("00"), ones(8)})}, 0, 192},
      {"3073 bits, exponent of 65", {oneBitOver(384), oneBitOver(8)}, 0, 7},
  };
  for (const auto& [why, key, signatureOctet, result] : cases) {
    EXPECT_EQ(verify(digestFamily("sha256"), key, {}, Bytes(key.modulus.size(), signatureOctet)), result) << why;
  }
}

TEST(RSAVerify, TheRawOperationMapsWhatTheEngineRefuses) {
  // A signature value out of range gives 32 here, where the verifier above gives 192. Seven octets
  // of modulus are 56 bits and so fall below the minimum of 64.
  const struct {
    const char* why;
    Key key;
    Bytes s;
    int result;
  } cases[] = {
      {"no modulus", {{}, hex("03")}, hex("02"), 7},
      {"a modulus below 64 bits", {Bytes(7, 0xFF), hex("03")}, hex("02"), 6},
      {"an exponent of zero", {Bytes(8, 0xFF), hex("00")}, hex("02"), 6},
      {"an exponent of 1", {Bytes(8, 0xFF), hex("01")}, hex("02"), 7},
      {"an even exponent", {Bytes(8, 0xFF), hex("02")}, hex("02"), 7},
      {"s of zero", {Bytes(8, 0xFF), hex("03")}, hex("00"), 32},
      {"s equal to n", {Bytes(8, 0xFF), hex("03")}, Bytes(8, 0xFF), 32},
      {"no s", {Bytes(8, 0xFF), hex("03")}, {}, 32},
  };
  for (const auto& [why, key, s, result] : cases) {
    const Nolix_RSAKey record = recordOf(key);
    Bytes memory(2048, 0xEE), out(8, 0xEE);
    // No refusal may write the length, so the 99 has to survive each row.
    uint32_t outLength = 99;
    EXPECT_EQ(Nolix_RSA_RawPublicOperation(memory.data(), &record, s.data(), s.size(), out.data(), &outLength), result)
        << why;
    EXPECT_EQ(outLength, 99U) << why;
  }
}

TEST(RSAVerify, ReportsTheSameSizesOnEveryPlatform) {
  // The size for several parts is the larger one in each accepted row, so an area of the single
  // size does not serve Init, Update and Final. 63 bits are one too few, and INT_MAX + 7, as
  // rounding up to octets would compute, does not fit an int.
  const struct {
    int code, bits, result, single, multiPart;
  } cases[] = {
      {4, 1024, 0, 1532, 1760},  {5, 1025, 0, 1520, 1684}, {6, 1024, 0, 1500, 1664}, {64, 2048, 0, 2932, 3144},
      {65, 2048, 0, 2992, 3324}, {66, 64, 0, 280, 644},    {64, 63, 6, 0, 0},        {64, -2048, 6, 0, 0},
      {64, 2000000000, 6, 0, 0}, {64, INT_MAX, 6, 0, 0},   {7, 2048, 7, 0, 0},
  };
  for (const auto& [code, bits, result, single, multiPart] : cases) {
    SCOPED_TRACE(testing::Message() << code << ", " << bits);
    // Both calls write to the same variable, and a refused row must leave it at 0.
    int size = 0;
    EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle(&code, bits, &size), result);
    EXPECT_EQ(size, single);
    EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSize(&code, bits, &size), result);
    EXPECT_EQ(size, multiPart);
  }
}

TEST(RSAVerify, RefusesASignatureOfAnotherLengthFirstAndThenAnUnknownDigestCode) {
  // 7 is a code that the size functions refuse as well.
  const int code = 7;
  const Key key{Bytes(64, 0xFF), hex("03")};
  const Nolix_RSAKey record = recordOf(key);
  Bytes work(4), signature(64, 1);
  // Neither the code nor the work area is looked at.
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(nullptr, &code, &record, nullptr, 0, signature.data(), 63), 192);
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYFinal(nullptr, &record, nullptr, 0, signature.data(), 65), 192);
  // With 64 octets the signature matches the modulus, so the code is looked at next. The work area
  // has only four octets, so a refusal must come before anything beyond them is touched.
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(work.data(), &code, &record, nullptr, 0, signature.data(), 64), 7);
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYInit(work.data(), &code), 7);
  // Init has failed on this area, and Update and Final must answer with the same 7 instead of
  // going on.
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYUpdate(work.data(), nullptr, 0), 7);
  EXPECT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYFinal(work.data(), &record, nullptr, 0, signature.data(), 64), 7);
}

// A row that starts with "key" names the digest, the modulus and the exponent for the rows after
// it. Any other row holds the expected result, a label for the failure message, the message and
// the signature.
TEST(RSAVerify, GivesTheResultOfEveryVectorInTheCorpus) {
  SKIP_WITHOUT_CORPUS();
  const DigestFamily* family = nullptr;
  Key key;
  for (const auto& row : corpusTable("rsa-pkcs1.tsv")) {
    ASSERT_EQ(row.size(), 4u);
    if (row[0] == "key") {
      family = &digestFamily(row[1]);
      key = {hex(row[2]), hex(row[3])};
    } else {
      // A vector ahead of the first key row would have nothing to be verified with.
      ASSERT_NE(family, nullptr);
      EXPECT_EQ(verify(*family, key, hex(row[2]), hex(row[3])), std::stoi(row[0])) << row[1];
    }
  }
  // A table without a key row fails here instead of passing with nothing checked.
  EXPECT_NE(family, nullptr);
}

// A value of zero keeps one octet when stripped, while empty input stays empty; both have 0
// significant bits. 01 02 has 9, one from the first octet and eight from the second.
TEST(IntegerOctets, LoseTheirLeadingZerosOrGetThemAtAFixedLength) {
  for (const auto& [octets, stripped, bits] :
       {std::tuple{"00 00 01 02", "01 02", 9u}, {"00 00", "00", 0u}, {"80", "80", 8u}, {"", "", 0u}}) {
    const Bytes in = hex(octets);
    Bytes out(in.size(), 0xEE);
    uint32_t length = 99;
    Nolix_RSA_StripLeadingZeros(in.data(), in.size(), out.data(), &length);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + length), hex(stripped)) << octets;
    EXPECT_EQ(significantBits(in.data(), in.size()), bits) << octets;
  }

  // Source and target overlap, so the two octets must reach the end before zeros fill the front,
  // or they would be lost.
  Bytes inPlace = hex("01 02 EE EE");
  const uint32_t four = 4, one = 1;
  EXPECT_EQ(Nolix_RSA_AlignOctets(inPlace.data(), 2, inPlace.data(), &four), Nolix_OK);
  EXPECT_EQ(inPlace, hex("00 00 01 02"));
  EXPECT_EQ(Nolix_RSA_AlignOctets(inPlace.data(), 4, inPlace.data(), &four), Nolix_OK);
  EXPECT_EQ(inPlace, hex("00 00 01 02"));
  // The first two octets are zero by now, so it is the length of 2 against a room of 1 that is
  // refused, whatever the value. The buffer must stay as it was.
  EXPECT_EQ(Nolix_RSA_AlignOctets(inPlace.data(), 2, inPlace.data(), &one), Nolix_ErrIntegerRange);
  EXPECT_EQ(inPlace, hex("00 00 01 02"));
}

}  // namespace
