#include "crypto/digest/sha_instructions.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#if __has_include(<sys/platform/x86.h>)
#define _Bool bool  // NOLINT(bugprone-reserved-identifier): the header is C, and clang has no _Bool in strict C++
#include <sys/platform/x86.h>
#else
#include <cpuid.h>
#endif

#include "crypto/digest/digest.h"
#include "crypto/digest/sha2_constants.h"

#define WITH_SHA gnu::target("sha,ssse3")

namespace {

#ifdef CPU_FEATURE_ACTIVE

bool worthUsing(uint32_t /*blocks*/) { return CPU_FEATURE_ACTIVE(SHA) && CPU_FEATURE_ACTIVE(SSSE3); }

#else

// There is no global to remember the answer in, and each CPUID leaves a virtual machine for microseconds.
bool worthUsing(uint32_t blocks) {
  constexpr uint32_t kBlocksWorthAsking = 512;
  constexpr unsigned kFeatures = 1;
  constexpr unsigned kExtendedFeatures = 7;
  unsigned eax, ebx, ecx, edx;
  if (blocks < kBlocksWorthAsking) return false;
  if (!__get_cpuid_count(kExtendedFeatures, 0, &eax, &ebx, &ecx, &edx) || !(ebx & bit_SHA)) return false;
  __cpuid(kFeatures, eax, ebx, ecx, edx);
  return (ecx & bit_SSSE3) != 0;
}

#endif

// A vector holds four words, and a group is the four rounds that consume one vector of the message schedule.
constexpr int kLanes = 4;
constexpr int kVectorsPerBlock = kWordsPerBlock / kLanes;
constexpr int kLaneSize = sizeof(uint32_t);

constexpr uint8_t kReverseAll[] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr uint8_t kReverseEachWord[] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};

[[WITH_SHA]] __m128i load(const void* vectors, int index = 0) {
  return _mm_loadu_si128(static_cast<const __m128i_u*>(vectors) + index);
}

// Four big-endian words, the first in the highest lane.
[[WITH_SHA]] __m128i loadDescending(const uint8_t* octets, int index) {
  return _mm_shuffle_epi8(load(octets, index), load(kReverseAll));
}

[[WITH_SHA]] void storeDescending(uint8_t* octets, int index, __m128i words) {
  _mm_storeu_si128(reinterpret_cast<__m128i_u*>(octets) + index, _mm_shuffle_epi8(words, load(kReverseAll)));
}

// Four big-endian words, the first in the lowest lane.
[[WITH_SHA]] __m128i loadAscending(const uint8_t* octets, int index) {
  return _mm_shuffle_epi8(load(octets, index), load(kReverseEachWord));
}

// The last sixteen words of a message schedule.
struct Schedule {
  __m128i oldest, older, newer, newest;
};

[[WITH_SHA]] void push(Schedule* schedule, __m128i words) {
  *schedule = {schedule->older, schedule->newer, schedule->newest, words};
}

[[WITH_SHA]] __m128i nextSHA1Words(const Schedule& w) {
  return _mm_sha1msg2_epu32(_mm_xor_si128(_mm_sha1msg1_epu32(w.oldest, w.older), w.newer), w.newest);
}

[[WITH_SHA]] __m128i nextSHA256Words(const Schedule& w) {
  const __m128i sevenBack = _mm_alignr_epi8(w.newest, w.newer, kLaneSize);
  return _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(w.oldest, w.older), sevenBack), w.newest);
}

// The instruction takes the stage as an immediate operand.
[[WITH_SHA]] __m128i sha1Group(int stage, __m128i abcd, __m128i wordsPlusE) {
  switch (stage) {
    case 0: return _mm_sha1rnds4_epu32(abcd, wordsPlusE, 0);
    case 1: return _mm_sha1rnds4_epu32(abcd, wordsPlusE, 1);
    case 2: return _mm_sha1rnds4_epu32(abcd, wordsPlusE, 2);
    default: return _mm_sha1rnds4_epu32(abcd, wordsPlusE, 3);
  }
}

// Both block functions realign the stack: 32-bit Windows callers align it to four octets, and a spilt vector needs 16.

// E lives in the highest lane of a vector of its own. After a group it is what A was before, rotated.
[[WITH_SHA, gnu::force_align_arg_pointer]] void sha1Blocks(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  constexpr int kGroups = 20;
  constexpr int kGroupsPerStage = 5;
  constexpr int kIndexOfE = 4;

  __m128i abcd = loadDescending(state, 0);
  __m128i e = _mm_set_epi32(static_cast<int>(loadWord<std::endian::big, uint32_t>(state, kIndexOfE)), 0, 0, 0);
  for (; blocks > 0; --blocks, data += kSHA1Sizes.block) {
    Schedule schedule{};
    __m128i current = abcd;
    __m128i previous = abcd;
#pragma GCC unroll 20
    for (int group = 0; group < kGroups; ++group) {
      const __m128i words = group < kVectorsPerBlock ? loadDescending(data, group) : nextSHA1Words(schedule);
      push(&schedule, words);
      const __m128i wordsPlusE = group == 0 ? _mm_add_epi32(e, words) : _mm_sha1nexte_epu32(previous, words);
      previous = current;
      current = sha1Group(group / kGroupsPerStage, current, wordsPlusE);
    }
    e = _mm_sha1nexte_epu32(previous, e);
    abcd = _mm_add_epi32(abcd, current);
  }
  storeDescending(state, 0, abcd);
  const int finalE = _mm_cvtsi128_si32(_mm_srli_si128(e, (kLanes - 1) * kLaneSize));
  storeWord<std::endian::big>(state, kIndexOfE, static_cast<uint32_t>(finalE));
}

// The instruction does two rounds, after which C, D, G and H are what A, B, E and F were before.
[[WITH_SHA, gnu::force_align_arg_pointer]] void sha256Blocks(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  constexpr int kGroups = kSHA256Rounds / kLanes;

  const __m128i abcd = loadDescending(state, 0);
  const __m128i efgh = loadDescending(state, 1);
  __m128i abef = _mm_unpackhi_epi64(efgh, abcd);
  __m128i cdgh = _mm_unpacklo_epi64(efgh, abcd);
  for (; blocks > 0; --blocks, data += kSHA256Sizes.block) {
    Schedule schedule{};
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;
#pragma GCC unroll 16
    for (int group = 0; group < kGroups; ++group) {
      const __m128i words = group < kVectorsPerBlock ? loadAscending(data, group) : nextSHA256Words(schedule);
      push(&schedule, words);
      const __m128i input = _mm_add_epi32(words, load(kSHA256RoundConstants.data(), group));
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, input);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_unpackhi_epi64(input, input));
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }
  storeDescending(state, 0, _mm_unpackhi_epi64(cdgh, abef));
  storeDescending(state, 1, _mm_unpacklo_epi64(cdgh, abef));
}

constexpr SHAInstructions kInstructions{sha1Blocks, sha256Blocks};

}  // namespace

const SHAInstructions* shaInstructionsFor(uint32_t blocks) { return worthUsing(blocks) ? &kInstructions : nullptr; }

#else

const SHAInstructions* shaInstructionsFor(uint32_t /*blocks*/) { return nullptr; }

#endif
