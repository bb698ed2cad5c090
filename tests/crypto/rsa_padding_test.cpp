/*
 * Checks the padding functions by themselves, without a key: known blocks are compared octet by
 * octet, and flawed blocks, lengths and objects must each give their own negative answer. Hash
 * objects that collect their input and a random source, scripted where the outcome depends on its
 * octets, stand in for what a caller supplies. Among the answers, -1 marks an unfit object, -2 a
 * length that does not fit, -3 a block that fails its check and -5 random octets that stay zero.
 */
#include <gtest/gtest.h>

#include "crypto/rsa/padding.h"
#include "tests/crypto/rsa_objects.h"

namespace {

const Bytes kMessage = ascii("abc");

TEST(RSAPadding, Type1NeedsRoomForEightOctetsOfPadding) {
  Bytes em(14);
  // Two leading octets, eight of padding and a separator make 11, so three octets of message need
  // exactly 14.
  EXPECT_EQ(Nolix_RSA_PadType1(3, kMessage.data(), 14, em.data()), 0);
  EXPECT_EQ(em, hex("00 01 FFFFFFFFFFFFFFFF 00 616263"));
  EXPECT_EQ(Nolix_RSA_PadType1(3, kMessage.data(), 13, em.data()), -2);

  TestSHA1 sha1;
  em = Bytes(33);
  // The prefix of 2 octets and the digest of 20 take the place of the message: 2 + 20 + 11 = 33.
  EXPECT_EQ(Nolix_RSA_PadType1Hash(&sha1, 2, hex("AA BB").data(), 3, kMessage.data(), 33, em.data()), 0);
  EXPECT_EQ(em, hex("00 01 FFFFFFFFFFFFFFFF 00 AABB a9993e364706816aba3e25717850c26c9cd0d89d"));
  EXPECT_EQ(Nolix_RSA_PadType1Hash(&sha1, 2, hex("AA BB").data(), 3, kMessage.data(), 32, em.data()), -2);
}

TEST(RSAPadding, Type2RedrawsAZeroOctetUpToTwelveTimes) {
  Bytes em(14);
  // The first eight octets fill the padding, and the zero in second place is drawn again. Eleven
  // more zeros and then 22 make the twelfth draw succeed; with twelve zeros the function gives up
  // before it reaches the 22.
  TestRandom lucky(join({hex("11 00 33 44 55 66 77 88"), Bytes(11, 0), hex("22")}));
  EXPECT_EQ(Nolix_RSA_PadType2(&lucky, 3, kMessage.data(), 14, em.data()), 0);
  EXPECT_EQ(em, hex("00 02 1122334455667788 00 616263"));
  TestRandom unlucky(join({hex("11 00 33 44 55 66 77 88"), Bytes(12, 0), hex("22")}));
  EXPECT_EQ(Nolix_RSA_PadType2(&unlucky, 3, kMessage.data(), 14, em.data()), -5);
}

TEST(RSAPadding, Type2IsTakenApartOnlyWhenWhole) {
  // The first zero after the padding ends it, so the zero within 61 00 63 belongs to the message.
  // Seven octets of padding give -2 in a block of 10 octets, which is below the minimum of 11, but
  // -3 once the block has 11.
  const struct {
    const char* em;
    int answer;
  } cases[] = {
      {"00 02 1122334455667788 00 610063", 3}, {"00 02 1122334455667788 00", 0},  {"00 02 11223344556677 00", -2},
      {"00 02 11223344556677 00 61", -3},      {"00 02 1122334455667788 99", -3}, {"01 02 1122334455667788 00", -3},
      {"00 01 1122334455667788 00", -3},
  };
  for (const auto& [em, answer] : cases) {
    Bytes out(std::max(answer, 0));
    EXPECT_EQ(Nolix_RSA_UnpadType2(hex(em).size(), hex(em).data(), out.data()), answer) << em;
    if (answer == 3) {
      EXPECT_EQ(out, hex("61 00 63"));
    }
  }
}

TEST(RSAPadding, PSSNoticesAChangeInAnyOctet) {
  TestSHA1 sha1;
  TestRandom random;
  // 169 bits are the fewest for a 20-octet digest without salt: 8 * 20 + 9. 208 bits fill their 26
  // octets, and 255 bits leave the top bit of the first octet unused.
  for (const auto& [saltLength, bits] : {std::pair{0, 169}, {4, 208}, {4, 255}}) {
    SCOPED_TRACE(bits);
    Bytes em((bits + 7) / 8);
    ASSERT_EQ(Nolix_RSA_PSSEncode(&sha1, &sha1, &random, saltLength, 3, kMessage.data(), bits, em.data()), 0);
    // Each call gets a copy, so em stays as encoded whatever the call does to its input.
    EXPECT_EQ(Nolix_RSA_PSSVerify(&sha1, &sha1, saltLength, 3, kMessage.data(), bits, Bytes(em).data()), 0);
    EXPECT_EQ(Nolix_RSA_PSSVerify(&sha1, &sha1, saltLength, 2, kMessage.data(), bits, Bytes(em).data()), -3);
    for (size_t i = 0; i < em.size(); ++i) {
      Bytes changed = em;
      // With 255 bits, the first change sets the unused top bit, which has to be refused too.
      changed[i] ^= 0x80;
      EXPECT_EQ(Nolix_RSA_PSSVerify(&sha1, &sha1, saltLength, 3, kMessage.data(), bits, changed.data()), -3) << i;
    }
  }
}

TEST(RSAPadding, OAEPRefusesEachKindOfFlaw) {
  TestSHA1 sha1;
  const Bytes lHash = digestOf(digestFamily("sha1"), ascii("label"));
  const struct {
    const char* why;
    uint8_t first;
    Bytes db;
    int answer;
  } cases[] = {
      {"sound", 0, join({lHash, hex("00 00 01 61")}), 1},
      {"empty message", 0, join({lHash, hex("01")}), 0},
      {"first octet", 1, join({lHash, hex("00 00 01 61")}), -3},
      {"another label", 0, join({Bytes(20, 0), hex("00 00 01 61")}), -3},
      {"another separator", 0, join({lHash, hex("00 02 01 61")}), -3},
      {"no separator", 0, join({lHash, hex("00 00 00 00")}), -3},
      {"too short", 0, lHash, -2},
  };
  for (const auto& [why, first, db, answer] : cases) {
    Bytes em = join({{first}, pattern(20), db});
    // The mask is XORed into the target. The data block is masked with the plain seed first, and
    // then the seed with the masked data block; the decoder undoes this in reverse, so the two
    // lines cannot change places.
    Nolix_RSA_MGF1(&sha1, 20, &em[1], db.size(), &em[21]);
    Nolix_RSA_MGF1(&sha1, db.size(), &em[21], 20, &em[1]);
    EXPECT_EQ(Nolix_RSA_OAEPDecode(&sha1, &sha1, 5, ascii("label").data(), em.size(), em.data(), Bytes(1).data()),
              answer)
        << why;
  }
}

TEST(RSAPadding, WritesNothingForLengthsThatDoNotFitOrWouldWrap) {
  TestSHA1 sha1;
  TestRandom random;
  Bytes em(64, 0xEE);
  const uint8_t* m = kMessage.data();
  // With the 11 octets of overhead, 54 makes 65, one more than the block holds, and 0xFFFFFFF5
  // wraps to 0 in 32 bits. The amounts subtracted below bring the other functions to the same two
  // sums.
  for (const uint32_t length : {54u, 0xFFFFFFF5}) {
    EXPECT_EQ(Nolix_RSA_PadType1(length, m, 64, em.data()), -2);
    EXPECT_EQ(Nolix_RSA_PadType1Hash(&sha1, length - 20, m, 3, m, 64, em.data()), -2);
    EXPECT_EQ(Nolix_RSA_PadType2(&random, length, m, 64, em.data()), -2);
    EXPECT_EQ(Nolix_RSA_PSSEncode(&sha1, &sha1, &random, length - 11, 3, m, 512, em.data()), -2);
    EXPECT_EQ(Nolix_RSA_PSSVerify(&sha1, &sha1, length - 11, 3, m, 512, em.data()), -2);
    EXPECT_EQ(Nolix_RSA_OAEPEncode(&sha1, &sha1, &random, 0, nullptr, length - 31, m, 64, em.data()), -2);
  }
  EXPECT_EQ(em, Bytes(64, 0xEE));
}

TEST(RSAPadding, WritesNothingForAnUnfitObject) {
  TestSHA1 sha1, wrongKind, tooLong, empty;
  wrongKind.type = 0x00030000;
  tooLong.digestLength = [] { return 65u; };
  empty.digestLength = [] { return 0u; };
  TestRandom random;
  Bytes em(200, 0xEE);
  const uint8_t* m = kMessage.data();
  // The cast gives all four elements one type, which the braced list needs. Every length below
  // fits its 200 octets or 1600 bits, so the -1 can only come from the object.
  for (Nolix_HashObject* unfit : {&wrongKind, &tooLong, &empty, static_cast<TestSHA1*>(nullptr)}) {
    EXPECT_EQ(Nolix_RSA_PadType1Hash(unfit, 0, nullptr, 3, m, 200, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_MGF1(unfit, 3, m, 200, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_PSSEncode(&sha1, unfit, &random, 0, 3, m, 1600, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_PSSVerify(unfit, &sha1, 0, 3, m, 1600, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_PSSEncodeDigest(unfit, &sha1, &random, 0, m, 1600, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_PSSVerifyDigest(unfit, &sha1, 0, m, 1600, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_OAEPEncode(&sha1, unfit, &random, 0, nullptr, 3, m, 200, em.data()), -1);
    EXPECT_EQ(Nolix_RSA_OAEPDecode(unfit, &sha1, 0, nullptr, 200, em.data(), nullptr), -1);
  }
  // The random source now carries the type value of a hash object.
  random.type = 0x00010000;
  EXPECT_EQ(Nolix_RSA_PadType2(&random, 3, m, 200, em.data()), -1);
  EXPECT_EQ(Nolix_RSA_PSSEncode(&sha1, &sha1, &random, 0, 3, m, 1600, em.data()), -1);
  EXPECT_EQ(Nolix_RSA_OAEPEncode(&sha1, &sha1, &random, 0, nullptr, 3, m, 200, em.data()), -1);
  EXPECT_EQ(em, Bytes(200, 0xEE));
}

}  // namespace
