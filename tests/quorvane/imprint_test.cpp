/*
 * Checks how a verifier compares the hash inside a token with the hash of the caller's data. The
 * tests wrap a chosen algorithm and hash in a TSTInfo and a token, load it into a fresh verifier
 * and read the verdict. That is 0 for a match, -1 for a mismatch, and an error when the algorithm
 * is not supported.
 */
#include "tests/quorvane/verifier.h"

namespace {

// The hash goes in as given, so a test can pair an algorithm with a hash of the wrong value or
// length.
Check checkImprint(const Bytes& algorithm, const Bytes& hash, const Bytes& data = build::document()) {
  const Bytes info = build::tstInfo({.hashAlgorithm = algorithm, .hashedMessage = hash});
  return Verifier(build::token({.eContent = info})).imprint(data);
}

// The digests of "abc" in RFC 1319, RFC 1321 and the examples for FIPS 180.
TEST(Imprint, EachDigestMatchesItsDataAndNoOther) {
  const std::pair<Digest, const char*> cases[] = {
      {Digest::MD2, "da853b0d3f88d99b30283a69e6ded6bb"},
      {Digest::MD5, "900150983cd24fb0d6963f7d28e17f72"},
      {Digest::SHA1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {Digest::SHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {Digest::SHA384,
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
      {Digest::SHA512,
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
  };
  for (const auto& [digest, expected] : cases) {
    SCOPED_TRACE(expected);
    const Bytes algorithm = build::algorithm(digest);
    Bytes hash = hex(expected);
    EXPECT_EQ(checkImprint(algorithm, hash, ascii("abc")).verdict(), "0");
    EXPECT_EQ(checkImprint(algorithm, hash, ascii("abd")).verdict(), "-1");
    // One flipped bit in the last octet shows that the comparison runs to the end of the hash.
    hash.back() ^= 1;
    EXPECT_EQ(checkImprint(algorithm, hash, ascii("abc")).verdict(), "-1");
  }
}

TEST(Imprint, AHashOfAnotherLengthIsAMismatch) {
  const Bytes hash = build::digestOf(Digest::SHA256, build::document());
  // Beside the right 32 octets these have 0, 20 and 33: nothing, a true prefix, and the whole hash
  // with one octet too many.
  for (const Bytes& other : {Bytes{}, Bytes(hash.begin(), hash.begin() + 20), join({hash, hex("00")})}) {
    const Check check = checkImprint(build::algorithm(Digest::SHA256), other);
    EXPECT_EQ(check.verdict(), "-1") << other;
    // A mismatch is a result, so the call itself succeeds and reports no error.
    EXPECT_EQ(check.outcome, kQuietSuccess);
  }
}

TEST(Imprint, TheAlgorithmIsItsIdentifierAlone) {
  const Bytes sha256 = oid({2, 16, 840, 1, 101, 3, 4, 2, 1});
  const Bytes hash = build::digestOf(Digest::SHA256, build::document());
  // Absent parameters and an INTEGER 5 in their place give the same verdict.
  for (const Bytes& algorithm : {sequence({sha256}), sequence({sha256, hex("02 01 05")})}) {
    EXPECT_EQ(checkImprint(algorithm, hash).verdict(), "0") << algorithm;
  }
}

TEST(Imprint, AnUnknownAlgorithmFailsTheCall) {
  // SHA-224 digests have 28 octets, so the length gives no reason to refuse; the algorithm does.
  const Check check = checkImprint(sha224(), repeat(hex("00"), 28));
  EXPECT_EQ(check.verdict(), "error 0x3400");
  EXPECT_EQ(check.result.status, Check::kUnwritten);
}

}  // namespace
