/*
 * Checks the digests against fixed values and against each other. Most comparisons rest on
 * digestOf, the hash in one call, which is itself held against known vectors first. The calls in
 * parts run init, then updates with whole blocks, then a finish that takes the rest of the
 * message. Further tests go below that, to the octet count in the context and to the block
 * functions that change a bare state. The last ones cover the comparing and padding helpers.
 */
#include "crypto/digest/digest.h"

#include <gtest/gtest.h>

#include "crypto/digest/blocks.h"
#include "crypto/digest/octets.h"
#include "crypto/digest/sha_instructions.h"
#include "tests/crypto/digest_families.h"

namespace {

TEST(Digest, GivesTheVectorsOfTheStandards) {
  const Bytes eightyDigits = repeat(ascii("1234567890"), 8);
  // 56 octets, which with the 0x80 and an 8-octet bit count make 65, so the padding spills into a
  // second block. The 112 octets of bits896 do the same to a 128-octet block: 112 + 1 + 16 = 129.
  const Bytes bits448 = ascii("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
  const Bytes bits896 = ascii(
      "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
      "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu");
  const struct {
    const char* family;
    Bytes message;
    const char* digest;
  } cases[] = {
      {"md2", ascii(""), "8350e5a3e24c153df2275c9f80692773"},
      {"md2", ascii("abc"), "da853b0d3f88d99b30283a69e6ded6bb"},
      {"md2", ascii("message digest"), "ab4f496bfb2a530b219ff33031fe06b0"},
      {"md2", ascii("abcdefghijklmnopqrstuvwxyz"), "4e8ddff3650292ab5a4108c3aa47940b"},
      {"md2", eightyDigits, "d5976f79d83d3a0dc9806c3c66f3efd8"},
      {"md5", ascii("abc"), "900150983cd24fb0d6963f7d28e17f72"},
      {"md5", eightyDigits, "57edf4a22be3c955ac49da2e2107b67a"},
      {"sha1", ascii("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"sha1", bits448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"sha256", ascii("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"sha256", bits448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"sha384", ascii("abc"),
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
       "8086072ba1e7cc2358baeca134c825a7"},
      {"sha384", bits896,
       "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712"
       "fcc7c71a557e2db966c3e9fa91746039"},
      {"sha512", ascii("abc"),
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
      {"sha512", bits896,
       "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
       "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
  };
  for (const auto& [family, message, digest] : cases) {
    EXPECT_EQ(digestOf(digestFamily(family), message), hex(digest)) << family << " of " << message.size();
  }
}

// Each value is the MD5 of the digests of pattern(0) to pattern(259) in a row, from Python's hashlib.
TEST(Digest, PadsEveryLengthOfUpToTwoBlocks) {
  const struct {
    const char* family;
    const char* summary;
  } cases[] = {
      {"md5", "1eb55426f8095851c442161c4f252841"},    {"sha1", "17f7c489a5f708343e80098a67d86d56"},
      {"sha256", "e583e8ef0b3f5205811831ed4d03032f"}, {"sha384", "dcc08f6bb97083478b06852fe4d7cd60"},
      {"sha512", "a6406466e7971864bd677dee2c72e4fc"},
  };
  for (const auto& [family, summary] : cases) {
    Bytes digests;
    // 260 lengths pass two blocks of 128. They cross each edge where the padding needs one more
    // block: from 55 to 56 octets with 64-octet blocks, from 111 to 112 with 128-octet ones.
    for (size_t length = 0; length < 260; ++length) {
      digests = join({digests, digestOf(digestFamily(family), pattern(length))});
    }
    // One summary covers 260 digests, so a failure names the digest but not the length. A fault in
    // MD5 would upset every row, as MD5 also makes the summaries.
    EXPECT_EQ(digestOf(digestFamily("md5"), digests), hex(summary)) << family;
  }
}

TEST(Digest, TakesAMessageInPartsInAnUnalignedContextOfTheReportedSize) {
  const Bytes message = pattern(700);
  for (const DigestFamily& family : kDigestFamilies) {
    SCOPED_TRACE(family.name);
    int single = 0, multiPart = 0;
    EXPECT_EQ(family.singleSize(&single), 0);
    EXPECT_EQ(family.multiPartSize(&multiPart), 0);
    EXPECT_EQ(single, family.contextSize);
    EXPECT_EQ(multiPart, family.contextSize);

    Bytes memory(1 + family.contextSize), digest(family.length);
    // One octet past the start of the allocation, so the functions can't rely on an aligned
    // context.
    uint8_t* context = memory.data() + 1;
    const uint32_t block = family.blockSize;
    EXPECT_EQ(family.init(context), 0);
    EXPECT_EQ(family.update(context, message.data(), block), 0);
    // An empty part may come with a null pointer and has to leave the digest as it was.
    EXPECT_EQ(family.update(context, nullptr, 0), 0);
    EXPECT_EQ(family.update(context, &message[block], 2 * block), 0);
    // The finish takes more than a partial block: with 128-octet blocks 700 - 384 = 316 octets are
    // left, two whole blocks and 60 octets.
    EXPECT_EQ(family.finish(context, &message[3 * block], message.size() - 3 * block, digest.data()), 0);
    EXPECT_EQ(digest, digestOf(family, message));
  }
}

// The 40-octet context has room for 32 octets of state and 8 of count, but none for leftover
// octets. The state after 70 octets is therefore that after 64, while the count says 70. A caller
// that goes on after a partial block loses those octets from the digest.
TEST(Digest, UpdateCountsAPartialBlockWithoutHashingIt) {
  const Bytes message = pattern(70);
  Nolix_SHA256_Context whole, partial;
  Nolix_SHA256_HashInit(&whole);
  Nolix_SHA256_HashInit(&partial);
  Nolix_SHA256_HashUpdate(&whole, message.data(), 64);
  Nolix_SHA256_HashUpdate(&partial, message.data(), 70);
  EXPECT_EQ(std::memcmp(whole.state, partial.state, sizeof whole.state), 0);
  EXPECT_EQ(uint32_t{partial.countLow}, 70u);
}

// Finishes "abc" on top of a count whose low word is about to wrap, beside the last block written out by hand.
template <typename Context>
void expectCount(const char* name, BlockFunction hashBlocks, const char* bitCount) {
  const DigestFamily& family = digestFamily(name);
  Context context;
  family.init(&context);
  const Bytes count = hex(bitCount);
  // A whole last block: with SHA-256 3 octets of text, the 0x80, 64 - 4 - 8 = 52 zeros and the
  // 8-octet bit count.
  const Bytes block = join({ascii("abc"), hex("80"), Bytes(family.blockSize - 4 - count.size(), 0), count});
  // Hashing the block in place turns this copy of the initial state into the digest. That holds
  // only where the digest is the entire state, so SHA-384 can't be checked this way.
  Bytes expected(std::begin(context.state), std::end(context.state));
  hashBlocks(block.data(), expected.data(), 1);

  Context wrapping = context;
  // The largest low word: 3 more octets wrap it to 2 and carry 1 into the high word.
  wrapping.countLow = -1;
  family.finish(&wrapping, block.data(), 3, Bytes(family.length).data());
  EXPECT_EQ(uint64_t{wrapping.countHigh}, 1u) << name;
  EXPECT_EQ(uint64_t{wrapping.countLow}, 2u) << name;

  Bytes digest(family.length);
  context.countHigh = 1;
  // Four below the wrap, so adding 3 just fits and the high word stays 1. The state is still the
  // initial one, as only the count is set.
  context.countLow = -4;
  family.finish(&context, block.data(), 3, digest.data());
  EXPECT_EQ(digest, expected) << name;
}

// With 32-bit words the octet count is 2^32 + (2^32 - 4) + 3 = 1FFFFFFFF, and eight times that is
// FFFFFFFF8 bits. The multiplication has to carry the top bits of the low word into the high one.
// MD5 stores the count with its lowest octet first, the SHA digests with the highest first.
TEST(Digest, CarriesTheCountIntoItsHighWord) {
  expectCount<Nolix_MD5_Context>("md5", Nolix_MD5_Block, "F8FFFFFF 0F000000");
  expectCount<Nolix_SHA256_Context>("sha256", Nolix_SHA256_Block, "0000000F FFFFFFF8");
  expectCount<Nolix_SHA512_Context>("sha512", Nolix_SHA512_Block, "000000000000000F FFFFFFFFFFFFFFF8");
}

TEST(Digest, SHA2VariantsAreTheNamedDigests) {
  const Bytes message = pattern(131);
  for (const auto& [variant, name] : {std::pair{1, "sha256"}, {2, "sha384"}, {3, "sha512"}}) {
    const DigestFamily& family = digestFamily(name);
    Bytes context(family.contextSize), digest(family.length);
    Nolix_SHA2_Init(context.data(), SHA2Variant{variant});
    // 128 octets are two blocks for SHA-256 and one for the larger two, so the update gets whole
    // blocks each time and 3 octets remain. SHA-384 and SHA-512 share the final function, and the
    // variant tells them apart.
    Nolix_SHA2_Update(context.data(), SHA2Variant{variant}, message.data(), 128);
    (variant == 1 ? Nolix_SHA256_FinalBlocks : Nolix_SHA512_FinalBlocks)(context.data(), SHA2Variant{variant},
                                                                         &message[128], 3, digest.data());
    EXPECT_EQ(digest, digestOf(family, message)) << name;
  }
}

// Of pattern(40000), which is long enough for the processor to be asked everywhere. From Python's hashlib.
constexpr char kLongSHA1[] = "a42317f69804ad9363a0e993c601e2a1f02fb990";
constexpr char kLongSHA256[] = "8f272ca6d96caedf3d860ff34ed21868f04ce18a2f41686f513c3c989146ca79";

void expectLongDigests(BlockFunction sha1, BlockFunction sha256) {
  // The padding is done by hand, as block functions add none. 40000 octets are 625 blocks, and
  // 0x80, 60 zeros and the bit count 320000 = 04E200 fill the 626th. The leading zero octet puts
  // the data at an odd address.
  const Bytes unaligned = join({hex("00"), pattern(40000), hex("80"), Bytes(60, 0), hex("04 E2 00")});
  Nolix_SHA1_Context first;
  Nolix_SHA256_Context second;
  Nolix_SHA1_HashInit(&first);
  Nolix_SHA256_HashInit(&second);
  // A call with no blocks comes first and must leave the state alone, or the digest after the 626
  // blocks is wrong.
  for (const uint32_t blocks : {0, 626}) {
    sha1(&unaligned[1], first.state, blocks);
    sha256(&unaligned[1], second.state, blocks);
  }
  // The state is kept in the octet order of the digest, so it compares without conversion.
  EXPECT_EQ(Bytes(first.state, std::end(first.state)), hex(kLongSHA1));
  EXPECT_EQ(Bytes(second.state, std::end(second.state)), hex(kLongSHA256));
}

TEST(SHABlocks, ByWhateverTheProcessorHas) { expectLongDigests(Nolix_SHA1_Block, Nolix_SHA256_Block); }

TEST(SHABlocks, ByPortableCode) { expectLongDigests(portableSHA1Blocks, portableSHA256Blocks); }

TEST(SHABlocks, BySHAInstructions) {
  const SHAInstructions* instructions = shaInstructionsFor(UINT32_MAX);
  // A null answer skips the test, so a machine without the instructions doesn't count as failing.
  if (!instructions) GTEST_SKIP() << "this processor has none";
  expectLongDigests(instructions->sha1, instructions->sha256);
}

// 0x80 is above 0x01 only as an unsigned octet; as a signed one it would be -128 and turn the sign
// round. The answer is exactly 1 or -1, not a difference.
TEST(Octets, CompareAsUnsignedAndAnswerASign) {
  EXPECT_EQ(Nolix_MemCompare("a\x80", "a\x01", 2), 1);
  EXPECT_EQ(Nolix_MemCompare("a\x01", "a\x80", 2), -1);
  EXPECT_EQ(Nolix_MemCompare(nullptr, nullptr, 0), 0);
}

TEST(Octets, PadFillKnowsThreeModes) {
  // Only three of the four octets may be filled, and the last 0xEE shows an overrun. Mode 5
  // repeats the number of padding octets, here 03, and the unknown mode 3 writes nothing.
  for (const auto& [mode, expected] : {std::pair{1, "000000EE"}, {2, "800000EE"}, {5, "030303EE"}, {3, "EEEEEEEE"}}) {
    Bytes octets(4, 0xEE);
    Nolix_HashPadFill(PadMode{mode}, 3, octets.data());
    EXPECT_EQ(octets, hex(expected)) << mode;
  }
  Bytes none(1, 0xEE);
  // With no room even the leading 0x80 must not be written.
  Nolix_HashPadFill(PadMode::OneBitThenZeros, 0, none.data());
  EXPECT_EQ(none, hex("EE"));
}

}  // namespace
