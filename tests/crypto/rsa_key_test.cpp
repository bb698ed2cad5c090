/*
 * Checks the RSA key context, the public and private operations and the key generation. A context
 * is one block of memory with a header and component slots, set up by init and zeroed by destroy;
 * the calls recognise it by its magic. Most tests load a small fixed key whose powers are known.
 * The private operation has two ways, by the remainders modulo the primes or by n and d, and the
 * tests clear slots to choose one. Generated keys are checked by a round trip in both ways.
 */
#include <gtest/gtest.h>

#include "crypto/rsa/key_generation.h"
#include "tests/crypto/rsa_objects.h"

namespace {

// A key of 64 bits and the powers below, worked out with Python.
constexpr const char* kComponents[] = {"C00000393FFFFECF", "010001",   "2CB893545A132599", "FFFFFFFB",
                                       "C000003D",         "66669997", "A0651FCD",         "6BBCC9A1"};

// Relies on the components standing in the order of their slots.
void load(TestKey& key) {
  for (uint32_t slot = 0; slot < SlotCount; ++slot) key.set(slot, hex(kComponents[slot]));
}

uint32_t parameter(const Nolix_RSA_KeyContext* key, uint32_t index) {
  uint32_t value = 0;
  EXPECT_EQ(Nolix_RSA_KeyGetParameter(key, &value, index), 0);
  return value;
}

int answer(decltype(Nolix_RSA_PublicOperation) operation, const Nolix_RSA_KeyContext* key, const Bytes& in) {
  // Only the status matters here. The output goes to temporary memory of 8 octets, enough for the
  // 64-bit keys used.
  return operation(key, in.size(), in.data(), Bytes(8).data());
}

TEST(RSAKey, SizeAndRoundsFollowTheBitCount) {
  for (const auto& [bits, size] :
       {std::pair{63u, -2}, {64, 88}, {1023, 1048}, {1024, 1048}, {1025, 1056}, {0x7FFFFFFF, -2}, {0xFFFFFFFF, -2}}) {
    // The size is 24 octets of header and eight slots of the key length in whole octets: 24 + 8 x
    // 8 = 88 for 64 bits, 24 + 8 x 129 = 1056 for 1025.
    EXPECT_EQ(Nolix_RSA_KeyGetSize(bits), size) << bits;
    if (size < 0) {
      EXPECT_EQ(Nolix_RSA_KeyInit(nullptr, bits), nullptr) << bits;
    }
  }
  // Longer keys need fewer rounds; the pairs 513 and 514, 2049 and 2050 sit on both sides of a
  // step.
  for (const auto& [bits, rounds] : {std::pair{513, 17u}, {514, 12}, {1024, 8}, {2049, 4}, {2050, 3}}) {
    EXPECT_EQ(parameter(TestKey(bits), MillerRabinRounds), rounds) << bits;
  }
}

TEST(RSAKey, HoldsComponentsRightAlignedInCallerMemoryAndZeroesIt) {
  Bytes memory(88, 0xEE);
  Nolix_RSA_KeyContext* key = Nolix_RSA_KeyInit(memory.data(), 64);
  const Bytes ones(9, 0xFF);
  EXPECT_EQ(Nolix_RSA_KeySetComponent(key, 8, ones.data(), 7), 0);
  // A shorter value replaces a longer one, and the five octets in front must be zeroed, or the old
  // ones would become part of the number.
  EXPECT_EQ(Nolix_RSA_KeySetComponent(key, 3, ones.data(), 7), 0);
  EXPECT_EQ(Nolix_RSA_KeySetComponent(key, 9, ones.data(), 0), -2);
  // Slots go from 0 to 7.
  EXPECT_EQ(Nolix_RSA_KeySetComponent(key, 1, ones.data(), 8), -2);
  // The magic, the bits, then the search parameters: 1024, 17, the two switches in one word, and 5 * 64.
  EXPECT_EQ(firstOf(memory, 24), hex("00 01 04 02  40 00 00 00  00 04 00 00  11 00 00 00  00 00 00 00  40 01 00 00"));
  EXPECT_EQ(Bytes(memory.begin() + 24, memory.end()), join({Bytes(61, 0), hex("FF FF FF")}));

  Bytes out(8);
  // Leading zeros are left out, and the return value is the count of octets. An empty slot still
  // gives one zero octet.
  EXPECT_EQ(firstOf(out, Nolix_RSA_KeyGetComponent(key, out.data(), 7)), hex("FF FF FF"));
  EXPECT_EQ(firstOf(out, Nolix_RSA_KeyGetComponent(key, out.data(), 0)), hex("00"));
  EXPECT_EQ(Nolix_RSA_KeyGetComponent(key, out.data(), 8), -2);

  EXPECT_EQ(Nolix_RSA_KeyDestroy(key), 0);
  EXPECT_EQ(memory, Bytes(88, 0));
  // Destroying zeroes the magic too, so a second call finds no key and answers -1.
  EXPECT_EQ(Nolix_RSA_KeyDestroy(key), -1);
  EXPECT_EQ(Nolix_RSA_KeyGetBits(key), -1);
  EXPECT_EQ(answer(Nolix_RSA_PublicOperation, key, hex("02")), -1);
}

TEST(RSAKey, ParametersDisturbNeitherEachOtherNorTheModulus) {
  TestKey key(64);
  load(key);
  const uint32_t initial[] = {1024, 17, 0, 0, 320};
  const uint32_t most[] = {8192, 0xFFFFFFFF, 1, 1, 0xFFFFFFFF};
  for (uint32_t index = 0; index < std::size(initial); ++index) {
    // Read just before it is set, when the lower indexes already hold their largest values, so a
    // write that spilled into a neighbour would show.
    EXPECT_EQ(parameter(key, index), initial[index]) << index;
    EXPECT_EQ(Nolix_RSA_KeySetParameter(key, most[index], index), 0) << index;
  }
  // One above the largest value for three parameters, then an index that doesn't exist.
  for (const auto& [index, value] : {std::pair{0, 8193}, {2, 2}, {3, 2}, {5, 0}}) {
    EXPECT_EQ(Nolix_RSA_KeySetParameter(key, value, index), -2) << index;
  }
  // The refused values must have left the earlier ones in place.
  for (uint32_t index = 0; index < std::size(initial); ++index) EXPECT_EQ(parameter(key, index), most[index]) << index;
  uint32_t untouched = 7;
  EXPECT_EQ(Nolix_RSA_KeyGetParameter(key, &untouched, 5), -2);
  EXPECT_EQ(untouched, 7U);
  EXPECT_EQ(key.get(SlotN), hex(kComponents[SlotN]));
}

TEST(RSAKey, CopyNeedsRoomAndLeavesNothingOfTheFormerKey) {
  TestKey small(64);
  load(small);
  Bytes memory(152);
  Nolix_RSA_KeyContext* large = Nolix_RSA_KeyInit(memory.data(), 128);
  // Fills the last slot, at the very end of the 152 octets, so that anything left of this key can
  // be seen.
  Nolix_RSA_KeySetComponent(large, 16, Bytes(16, 0xFF).data(), SlotQInv);

  // The source comes first. A 128-bit key doesn't fit into a 64-bit context, which must stay as it
  // was.
  EXPECT_EQ(Nolix_RSA_KeyCopy(large, small), -2);
  EXPECT_EQ(small.get(SlotN), hex(kComponents[SlotN]));

  EXPECT_EQ(Nolix_RSA_KeyCopy(small, large), 0);
  // The target takes over the bit count of the source, so the next copy into a 64-bit context
  // fits.
  EXPECT_EQ(Nolix_RSA_KeyGetBits(large), 64);
  TestKey onHeap(64);
  EXPECT_EQ(Nolix_RSA_KeyCopy(large, onHeap), 0);
  EXPECT_EQ(onHeap.get(SlotQInv), hex(kComponents[SlotQInv]));
  EXPECT_EQ(Nolix_RSA_KeyDestroy(large), 0);
  // The key now spans only 88 octets, yet the end of the memory, where the larger key had its last
  // slot, must be zero as well.
  EXPECT_EQ(memory, Bytes(152, 0));
}

TEST(RSAPrimitives, InvertEachOtherWithEitherFormOfThePrivateKey) {
  const struct {
    const char* message;
    const char* power;
  } cases[] = {
      {"01", "01"},
      {"02", "95FADA3D25185A69"},
      {"FFFFFFFB", "0724AA99DC48AAFE"},
      {"C000003D", "476694C3EF41E70B"},
      {"0123456789ABCDEF", "3E35F927A555D8AA"},
      {"C00000393FFFFECE", "C00000393FFFFECE"},
  };
  TestKey remainders(64), plain(64);
  load(remainders);
  load(plain);
  // Without n and d only the way by the primes is left. Clearing dQ in the other key forces the
  // way by n and d.
  remainders.set(SlotN, {});
  remainders.set(SlotD, {});
  plain.set(SlotDQ, {});
  // The messages include both primes, which share a factor with n, and n - 1, which an odd
  // exponent maps to itself.
  for (const auto& [message, power] : cases) {
    EXPECT_EQ(plain.apply(Nolix_RSA_PublicOperation, hex(message)), hex(power));
    EXPECT_EQ(plain.apply(Nolix_RSA_PrivateOperation, hex(power)), hex(message));
    EXPECT_EQ(remainders.apply(Nolix_RSA_PrivateOperation, hex(power)), hex(message));
  }
}

TEST(RSAPrimitives, RefuseUnusableInputsAndKeys) {
  TestKey key(64), plain(64);
  load(key);
  load(plain);
  plain.set(SlotDQ, {});
  // An input has to lie from 1 to n - 1, and an empty one has its own code. This key has all its
  // slots filled; the plain one repeats the check for the other way.
  for (const auto operation : {Nolix_RSA_PublicOperation, Nolix_RSA_PrivateOperation}) {
    EXPECT_EQ(answer(operation, key, hex("00")), -2);
    EXPECT_EQ(answer(operation, key, key.get(SlotN)), -2);
    EXPECT_EQ(answer(operation, key, {}), -105);
  }
  EXPECT_EQ(answer(Nolix_RSA_PrivateOperation, plain, hex("00")), -2);
  EXPECT_EQ(answer(Nolix_RSA_PrivateOperation, plain, plain.get(SlotN)), -2);
  // p is 0 modulo p and can't serve as the inverse. The operation has to answer -103 rather than
  // pass off a wrong result as good.
  key.set(SlotQInv, key.get(SlotP));
  EXPECT_EQ(answer(Nolix_RSA_PrivateOperation, key, hex("02")), -103);
  TestKey withoutModulus(64);
  load(withoutModulus);
  withoutModulus.set(SlotN, {});
  EXPECT_EQ(answer(Nolix_RSA_PublicOperation, withoutModulus, hex("02")), -3);
  for (const KeySlot slot : {SlotE, SlotD, SlotP}) key.set(slot, {});
  // An input of 0 would give -2, so -3 shows that missing components are noticed first.
  EXPECT_EQ(answer(Nolix_RSA_PublicOperation, key, hex("00")), -3);
  EXPECT_EQ(answer(Nolix_RSA_PrivateOperation, key, hex("00")), -3);
}

TEST(RSAKey, EveryCallRefusesAContextThatIsNoLongerAKey) {
  TestKey key(64);
  Bytes memory(88);
  Nolix_RSA_KeyContext* gone = Nolix_RSA_KeyInit(memory.data(), 64);
  ASSERT_EQ(Nolix_RSA_KeyDestroy(gone), 0);
  uint32_t value = 0;
  Bytes out(8);
  TestRandom random;
  // Copying checks both ends, the source here and the target in the next call.
  EXPECT_EQ(Nolix_RSA_KeyCopy(gone, key), -1);
  EXPECT_EQ(Nolix_RSA_KeyCopy(key, gone), -1);
  EXPECT_EQ(Nolix_RSA_KeySetComponent(gone, 1, out.data(), SlotE), -1);
  EXPECT_EQ(Nolix_RSA_KeyGetComponent(gone, out.data(), SlotE), -1);
  EXPECT_EQ(Nolix_RSA_KeySetParameter(gone, 1, LucasTest), -1);
  EXPECT_EQ(Nolix_RSA_KeyGetParameter(gone, &value, LucasTest), -1);
  EXPECT_EQ(answer(Nolix_RSA_PrivateOperation, gone, hex("02")), -1);
  EXPECT_EQ(Nolix_RSA_GenerateKey(gone, &random), -1);
  EXPECT_EQ(Nolix_RSA_KeyGetBits(nullptr), -1);
  // The refused calls must not have written into the memory.
  EXPECT_EQ(memory, Bytes(88, 0));
}

TEST(RSAKeyGeneration, GivesWorkingKeysOfExactlyTheBitCount) {
  TestRandom random;
  const Bytes message = hex("12 34 56 78 9A BC DE");
  // Most of these counts aren't multiples of 8 and some are odd, so the primes can't simply be
  // half the octets each.
  for (const uint32_t bits : {64, 65, 66, 71, 81, 127, 130}) {
    SCOPED_TRACE(bits);
    TestKey key(bits);
    ASSERT_EQ(Nolix_RSA_GenerateKey(key, &random), 0);
    const Bytes n = key.get(SlotN);
    // With 65 bits n takes 9 octets, and the first has 7 leading zero bits: 72 - 7 = 65.
    EXPECT_EQ(n.size() * 8 - std::countl_zero(n[0]), bits);
    const Bytes power = key.apply(Nolix_RSA_PublicOperation, message);
    EXPECT_EQ(key.apply(Nolix_RSA_PrivateOperation, power), message);
    // Without p the private operation has to use n and d, which checks the generated d as well.
    key.set(SlotP, {});
    EXPECT_EQ(key.apply(Nolix_RSA_PrivateOperation, power), message);
  }
}

TEST(RSAKeyGeneration, SaysWhyItFails) {
  TestRandom random;
  TestKey key(64);
  // An exponent must be odd, and the second one, though odd, is too large for a key of 64 bits.
  for (const char* exponent : {"01 00 00", "80 00 00 00 00 00 00 01"}) {
    key.set(SlotE, hex(exponent));
    EXPECT_EQ(Nolix_RSA_GenerateKey(key, &random), -3) << exponent;
  }
  key.set(SlotE, hex("01 00 01"));
  // Gives the same octets for ever, so the generation has to stop with a status instead of drawing
  // on.
  Nolix_RandomSource stuck{0x00030000, 0,
                           [](Nolix_RandomSource*, uint32_t count, uint8_t* out) { std::fill_n(out, count, 0x55); }};
  EXPECT_EQ(Nolix_RSA_GenerateKey(key, &stuck), -11);
  Nolix_RSA_KeySetParameter(key, 0, CandidateLimit);
  EXPECT_EQ(Nolix_RSA_GenerateKey(key, &random), -105);
  random.type = 0x00010000;
  EXPECT_EQ(Nolix_RSA_GenerateKey(key, &random), -1);
}

// Two primes of k bits that are at least 2^(k - 1) times the root of two have a product of at
// least 2^(2k - 1), so n gets its full 2k bits. The bound's top bit lies where the prime's does:
// 33 bits in five octets begin with 01, and 60 bits in eight with a zero half octet. Octets past
// the stored digits are zero.
TEST(RSAKeyGeneration, AlignsTheRootOfTwoWithTheTopBit) {
  for (const auto& [bits, bound] :
       {std::pair{32, "B504F333"}, {33, "01 6A09E667"}, {60, "0B504F33 3F9DE680"}, {72, "B504F333 F9DE6800 00"}}) {
    Bytes out((bits + 7) / 8, 0xEE);
    Nolix_RSA_PrimeRootTwoBound(bits, out.data());
    EXPECT_EQ(out, hex(bound)) << bits;
  }
}

}  // namespace
