// A change of length deep inside an encoding breaks every length around it, so libFuzzer alone seldom makes one that
// gets past the outer parser. This mutator changes one element and writes the lengths around it anew.
#include <algorithm>
#include <random>

#include "asn1/tags.h"
#include "fuzz/elements.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Random = std::minstd_rand;

constexpr size_t kMostGrowth = 64;
constexpr int kMaxDepth = 24;
// Below the depth limit one descent in eight stops early, so that outer elements are changed too
// and not just the innermost ones.
constexpr unsigned kStopOneIn = 8;
constexpr unsigned kBlindOneIn = 4;

enum class Change { Drop, Repeat, Swap, Retag, Empty, Indefinite, Segment, Octets, Count };

// LLVMFuzzerMutate works in place in the enlarged buffer and returns the new size, to which the
// second resize cuts it.
Bytes mutateOctets(Bytes octets) {
  const size_t size = octets.size();
  octets.resize(size + kMostGrowth);
  octets.resize(LLVMFuzzerMutate(octets.data(), size, octets.size()));
  return octets;
}

// Picks one piece at random and goes down into it until a random stop, the depth limit or contents
// that are no elements. On the way back each level wraps the changed contents with element(), so
// the lengths outside follow the change.
Bytes mutateElements(const Bytes& octets, int depth, Random& random) {
  std::vector<Bytes> pieces = splitElements(octets);
  if (pieces.empty()) return mutateOctets(octets);
  Bytes& piece = pieces[random() % pieces.size()];
  const uint8_t identifier = piece[0];
  const std::optional<Bytes> contents = contentsOfPiece(piece);
  if (!contents) {
    piece = mutateOctets(piece);
  } else if (depth < kMaxDepth && random() % kStopOneIn != 0) {
    piece = element(identifier, {holdsElements(*contents) ? mutateElements(*contents, depth + 1, random)
                                                          : mutateOctets(*contents)});
  } else {
    // Count is the modulus and so is never drawn; Octets goes to the default.
    switch (static_cast<Change>(random() % static_cast<unsigned>(Change::Count))) {
      case Change::Drop: piece.clear(); break;
      case Change::Repeat: piece = repeat(piece, 2); break;
      // The other piece may be this same one, and then nothing changes.
      case Change::Swap: piece.swap(pieces[random() % pieces.size()]); break;
      case Change::Retag: piece[0] = static_cast<uint8_t>(random()); break;
      case Change::Empty: piece = element(identifier, {}); break;
      case Change::Indefinite: piece = indefinite(identifier, {*contents}); break;
      case Change::Segment: piece = element(constructedForm(identifier), {piece}); break;
      default: piece = mutateOctets(piece);
    }
  }
  return joinElements(pieces);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  Random random(seed);
  if (random() % kBlindOneIn != 0) {
    const Bytes changed = mutateElements({data, data + size}, 0, random);
    // A result that is empty or longer than maxSize is given up for libFuzzer's own mutation,
    // which finds `data` still untouched.
    if (!changed.empty() && changed.size() <= maxSize) return std::copy(changed.begin(), changed.end(), data) - data;
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
