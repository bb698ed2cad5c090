// Calling QuorvaneLib from a test.
#pragma once

#include <sstream>

#include "quorvane.h"
#include "tests/support/error_record.h"
#include "tests/support/token_builder.h"

using build::Digest;

inline constexpr Digest kAllDigests[] = {Digest::MD2,    Digest::MD5,    Digest::SHA1,
                                         Digest::SHA256, Digest::SHA384, Digest::SHA512};

inline Bytes sha224() { return sequence({oid({2, 16, 840, 1, 101, 3, 4, 2, 4})}); }

// The crlEntryExtensions of a revocation for this reason.
inline Bytes because(uint8_t reason) { return sequence({build::reasonCode(reason)}); }

// The default signer, or a certificate of other fields, with a subjectKeyIdentifier extension beside the usual ones.
inline Bytes signerWithKeyIdentifier(const Bytes& keyIdentifier, build::Certificate fields = {}) {
  fields.extensions = sequence({build::keyUsage(hex("03 02 06 C0")), build::extKeyUsage(build::timeStamping()),
                                build::subjectKeyIdentifier(keyIdentifier)});
  return build::certificate(fields);
}

// The default certificate's issuer, "Root", is a UTF8String; this one spells it as a PrintableString.
inline Bytes printableRoot() {
  return sequence({setOf({sequence({oid({2, 5, 4, 3}), element(0x13, {ascii("Root")})})})});
}

inline Outcome failure(int kind, const char* message) { return {0, kind, 0, message}; }

inline Outcome calleeFailure(uint32_t detail, const char* message) {
  return {0, 0x2000000, static_cast<int>(detail), message};
}

// A check's outcome, and its result record.
struct Check {
  static constexpr int kUnwritten = 77;

  Outcome outcome{};
  QuorvaneVerifyResult result{kUnwritten, kUnwritten};

  // "STATUS DETAIL", without the detail where the check has none, or "error KIND".
  std::string verdict() const {
    std::ostringstream text;
    if (outcome.answer != 1) {
      text << "error 0x" << std::hex << outcome.kind;
    } else {
      text << result.status;
      if (result.detail != kUnwritten) text << " 0x" << std::hex << result.detail;
    }
    return text.str();
  }
};

inline constexpr const char* kPassed = "0 0x0";

// A verifier for the length of a test. The octets of each input are gone once its call has returned.
class Verifier {
 public:
  Verifier() { EXPECT_EQ(attempt(QuorvaneObjectCreate, &object_), kQuietSuccess); }

  // An empty CRL or certificate is not set.
  explicit Verifier(const Bytes& token, const Bytes& crl = build::crl(), const Bytes& certificate = {}) : Verifier() {
    EXPECT_EQ(setToken(token), kQuietSuccess);
    EXPECT_EQ(crl.empty() ? kQuietSuccess : setCrl(crl), kQuietSuccess);
    EXPECT_EQ(certificate.empty() ? kQuietSuccess : setCertificate(certificate), kQuietSuccess);
  }

  Verifier(const Verifier&) = delete;
  ~Verifier() { EXPECT_EQ(attempt(QuorvaneObjectDestroy, object_), kQuietSuccess); }

  operator QuorvaneObject*() const { return object_; }

  Outcome setToken(const Bytes& der) const { return give(QuorvaneObjectSetTimeStampTokenPduDER, der); }
  Outcome setCertificate(const Bytes& der) const { return give(QuorvaneObjectSetSignerCertificatePduDER, der); }
  Outcome setCrl(const Bytes& der) const { return give(QuorvaneObjectSetSignerCertificateRevocationListPduDER, der); }
  void setCrlVerify(int value) const { EXPECT_EQ(attempt(QuorvaneObjectSetCRLVerify, object_, value), kQuietSuccess); }

  Check imprint(const Bytes& data = build::document()) const {
    Check check;
    check.outcome = give(QuorvaneObjectVerifyMessageImprint, data, &check.result.status);
    return check;
  }

  Check signature() const { return run(QuorvaneObjectVerifySignature); }
  Check firstFinding() const { return run(QuorvaneObjectVerifyTSTInfo); }
  Check allFindings() const { return run(QuorvaneObjectVerifyTSTInfoByForce); }

  // What both of the last two say, where they must agree.
  Check findings() const {
    const Check first = firstFinding();
    const Check all = allFindings();
    EXPECT_EQ(first.outcome, all.outcome);
    EXPECT_EQ(first.verdict(), all.verdict());
    return all;
  }

  Check run(decltype(&QuorvaneObjectVerifySignature) function) const {
    Check check;
    check.outcome = attempt(function, object_, &check.result);
    return check;
  }

 private:
  template <typename Function, typename... Rest>
  Outcome give(Function function, const Bytes& octets, Rest... rest) const {
    const Bytes copy = octets;
    const auto value = viewOf<VelkorValue>(copy);
    return attempt(function, object_, &value, rest...);
  }

  QuorvaneObject* object_ = nullptr;
};
