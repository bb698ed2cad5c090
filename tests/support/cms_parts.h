// Small pieces of CMS, well formed but meaningless.
#pragma once

#include "tests/support/bytes.h"

namespace cms {

inline Bytes sha1() { return sequence({oid({1, 3, 14, 3, 2, 26})}); }
inline Bytes sha256() { return sequence({oid({2, 16, 840, 1, 101, 3, 4, 2, 1})}); }
inline Bytes rsa() { return sequence({oid({1, 2, 840, 113549, 1, 1, 1}), hex("05 00")}); }
inline Bytes idData() { return oid({1, 2, 840, 113549, 1, 7, 1}); }
inline Bytes idSignedData() { return oid({1, 2, 840, 113549, 1, 7, 2}); }
inline Bytes pkcs9(uint32_t number) { return oid({1, 2, 840, 113549, 1, 9, number}); }
inline Bytes idAA(uint32_t number) { return oid({1, 2, 840, 113549, 1, 9, 16, 2, number}); }

inline Bytes attribute(const Bytes& type, const Bytes& values) { return sequence({type, setOf({values})}); }

// The key identifier is 4B and the signature 51 52. A set without attributes is left out.
inline Bytes signerInfo(const Bytes& signedAttrs, const Bytes& unsignedAttrs = {}) {
  const auto tagged = [](uint8_t tag, const Bytes& attrs) { return attrs.empty() ? attrs : element(tag, {attrs}); };
  return sequence({hex("02 01 03 80 01 4B"), sha256(), tagged(0xA0, signedAttrs), rsa(), hex("04 02 51 52"),
                   tagged(0xA1, unsignedAttrs)});
}

inline Bytes inContentInfo(const Bytes& signedData) { return sequence({idSignedData(), element(0xA0, {signedData})}); }

}  // namespace cms
