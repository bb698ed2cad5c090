// The three certificate identifiers as the tests see them.
#pragma once

#include "tests/support/velkor_calls.h"

namespace cert_id {

// The exports of the three certificate identifiers, and the code of each family's first method. Only the last two
// have a hash algorithm.
struct ESSCertID {
  // Method and failure are added to this base: setHash is method 04, so its shortage is
  // 0x21040400.
  static constexpr int codes = 0x21040000;
  // These are constant expressions because Handle takes create and destroy as template arguments.
  static constexpr auto create = VelkorESSCertIDObjectCreate;
  static constexpr auto destroy = VelkorESSCertIDObjectDestroy;
  using Handle = TestHandle<VelkorESSCertIDObject, create, destroy>;
  static constexpr auto load = VelkorESSCertIDObjectSetEncodedData;
  static constexpr auto encode = VelkorESSCertIDObjectGetEncodedData;
  // This export ends in SetHash where the other two families say SetHashValue; the shared member
  // name lets one template serve all three.
  static constexpr auto setHash = VelkorESSCertIDObjectSetHash;
  static constexpr auto getHash = VelkorESSCertIDObjectGetHash;
  static constexpr auto addIssuer = VelkorESSCertIDObjectAddIssuer;
  static constexpr auto countIssuers = VelkorESSCertIDObjectCalIssuer;
  static constexpr auto getIssuers = VelkorESSCertIDObjectGetIssuers;
  // Takes an index and hands out a single list node.
  static constexpr auto getIssuer = VelkorESSCertIDObjectGetIssuer;
  static constexpr auto setSerial = VelkorESSCertIDObjectSetSerialNumber;
  static constexpr auto getSerial = VelkorESSCertIDObjectGetSerialNumber;
};

struct ESSCertIDV2 {
  // Shares module 04 with ESSCertID and starts 0x1000 higher: the serial number setter runs short
  // with 0x21041A02 here and 0x21040A02 there.
  static constexpr int codes = 0x21041000;
  static constexpr auto create = VelkorESSCertIDV2ObjectCreate;
  static constexpr auto destroy = VelkorESSCertIDV2ObjectDestroy;
  using Handle = TestHandle<VelkorESSCertIDV2Object, create, destroy>;
  static constexpr auto load = VelkorESSCertIDV2ObjectSetEncodedData;
  static constexpr auto encode = VelkorESSCertIDV2ObjectGetEncodedData;
  static constexpr auto setHash = VelkorESSCertIDV2ObjectSetHashValue;
  static constexpr auto getHash = VelkorESSCertIDV2ObjectGetHashValue;
  static constexpr auto addIssuer = VelkorESSCertIDV2ObjectAddIssuer;
  static constexpr auto countIssuers = VelkorESSCertIDV2ObjectCalIssuer;
  static constexpr auto getIssuers = VelkorESSCertIDV2ObjectGetIssuers;
  static constexpr auto getIssuer = VelkorESSCertIDV2ObjectGetIssuer;
  static constexpr auto setSerial = VelkorESSCertIDV2ObjectSetSerialNumber;
  static constexpr auto getSerial = VelkorESSCertIDV2ObjectGetSerialNumber;
  // Templates find out whether a family has an algorithm by asking if this member exists.
  // ESSCertID must therefore not get one, not even a null placeholder, and a family that has it
  // needs getAlgorithm too.
  static constexpr auto setAlgorithm = VelkorESSCertIDV2ObjectSetHashAlgorithm;
  static constexpr auto getAlgorithm = VelkorESSCertIDV2ObjectGetHashAlgorithm;
};

struct OtherCertID {
  // A module of its own. The last two digits need not agree between families: a shortage in
  // setAlgorithm gives 0x210B0C00 here but 0x21041C01 for ESSCertIDV2, so not every code can be
  // carried over by changing the base.
  static constexpr int codes = 0x210B0000;
  static constexpr auto create = VelkorOtherCertIDObjectCreate;
  static constexpr auto destroy = VelkorOtherCertIDObjectDestroy;
  using Handle = TestHandle<VelkorOtherCertIDObject, create, destroy>;
  static constexpr auto load = VelkorOtherCertIDObjectSetEncodedData;
  static constexpr auto encode = VelkorOtherCertIDObjectGetEncodedData;
  static constexpr auto setHash = VelkorOtherCertIDObjectSetHashValue;
  static constexpr auto getHash = VelkorOtherCertIDObjectGetHashValue;
  static constexpr auto addIssuer = VelkorOtherCertIDObjectAddIssuer;
  static constexpr auto countIssuers = VelkorOtherCertIDObjectCalIssuer;
  static constexpr auto getIssuers = VelkorOtherCertIDObjectGetIssuers;
  static constexpr auto getIssuer = VelkorOtherCertIDObjectGetIssuer;
  static constexpr auto setSerial = VelkorOtherCertIDObjectSetSerialNumber;
  static constexpr auto getSerial = VelkorOtherCertIDObjectGetSerialNumber;
  // Must be spelled as in ESSCertIDV2; under another name the tests would still compile but skip
  // the algorithm.
  static constexpr auto setAlgorithm = VelkorOtherCertIDObjectSetHashAlgorithm;
  static constexpr auto getAlgorithm = VelkorOtherCertIDObjectGetHashAlgorithm;
};

}  // namespace cert_id
