// The three certificate identifiers built, loaded and encoded while the heap runs out at one allocation after the
// other.
#include "tests/velkor/memory_steps.h"

namespace {

// What each export answers when the memory runs out. Codes of module 0F come from the item list that the export used.
const memory::Row kESSCertID[] = {
    MEMORY_ROW(VelkorESSCertIDObjectCreate, 0x21040000),
    MEMORY_ROW(VelkorESSCertIDObjectSetEncodedData, 0x21040202, 0x21040203, 0x210F0202),
    MEMORY_ROW(VelkorESSCertIDObjectGetEncodedData, 0x210F0302, 0x21040300),
    MEMORY_ROW(VelkorESSCertIDObjectSetHash, 0x21040400),
    MEMORY_ROW(VelkorESSCertIDObjectGetHash, 0x21040500),
    MEMORY_ROW(VelkorESSCertIDObjectAddIssuer, 0x210F0202),
    MEMORY_ROW(VelkorESSCertIDObjectGetIssuer),
    MEMORY_ROW(VelkorESSCertIDObjectSetSerialNumber, 0x21040A02),
    MEMORY_ROW(VelkorESSCertIDObjectGetSerialNumber, 0x21040B02),
};

const memory::Row kESSCertIDV2[] = {
    MEMORY_ROW(VelkorESSCertIDV2ObjectCreate, 0x21041000),
    MEMORY_ROW(VelkorESSCertIDV2ObjectSetEncodedData, 0x21041202, 0x21041203, 0x210F0202),
    MEMORY_ROW(VelkorESSCertIDV2ObjectGetEncodedData, 0x210F0302, 0x21041300),
    MEMORY_ROW(VelkorESSCertIDV2ObjectSetHashValue, 0x21041400),
    MEMORY_ROW(VelkorESSCertIDV2ObjectGetHashValue, 0x21041500),
    MEMORY_ROW(VelkorESSCertIDV2ObjectAddIssuer, 0x210F0202),
    MEMORY_ROW(VelkorESSCertIDV2ObjectGetIssuer),
    MEMORY_ROW(VelkorESSCertIDV2ObjectSetSerialNumber, 0x21041A02),
    MEMORY_ROW(VelkorESSCertIDV2ObjectGetSerialNumber, 0x21041B02),
    MEMORY_ROW(VelkorESSCertIDV2ObjectSetHashAlgorithm, 0x21041C01),
    MEMORY_ROW(VelkorESSCertIDV2ObjectGetHashAlgorithm, 0x21041D01),
};

const memory::Row kOtherCertID[] = {
    MEMORY_ROW(VelkorOtherCertIDObjectCreate, 0x210B0000),
    MEMORY_ROW(VelkorOtherCertIDObjectSetEncodedData, 0x210B0202, 0x210B0203, 0x210F0202),
    MEMORY_ROW(VelkorOtherCertIDObjectGetEncodedData, 0x210F0302, 0x210B0304, 0x210B0300),
    MEMORY_ROW(VelkorOtherCertIDObjectSetHashValue, 0x210B0400),
    MEMORY_ROW(VelkorOtherCertIDObjectGetHashValue, 0x210B0500),
    MEMORY_ROW(VelkorOtherCertIDObjectAddIssuer, 0x210F0202),
    MEMORY_ROW(VelkorOtherCertIDObjectGetIssuer),
    MEMORY_ROW(VelkorOtherCertIDObjectSetSerialNumber, 0x210B0A02),
    MEMORY_ROW(VelkorOtherCertIDObjectGetSerialNumber, 0x210B0B02),
    MEMORY_ROW(VelkorOtherCertIDObjectSetHashAlgorithm, 0x210B0C00),
    MEMORY_ROW(VelkorOtherCertIDObjectGetHashAlgorithm, 0x210B0D00),
};

// The calls of the three certificate identifiers, of which only two have an algorithm.
template <typename Object>
struct CertIdCalls {
  int (*create)(Object**, int*);
  int (*destroy)(Object*, int*);
  int (*setEncoded)(Object*, const VelkorValue*, int*);
  int (*getEncoded)(Object*, VelkorValue**, int*);
  int (*setHash)(Object*, const VelkorValue*, int*);
  int (*getHash)(Object*, VelkorValue**, int*);
  int (*addIssuer)(Object*, const VelkorValue*, int*);
  int (*getIssuer)(Object*, int, VelkorValueList**, int*);
  int (*setSerial)(Object*, const VelkorValue*, int*);
  int (*getSerial)(Object*, VelkorValue**, int*);
  int (*setAlgorithm)(Object*, const VelkorAlgorithmIdentifier*, int*);
  int (*getAlgorithm)(Object*, VelkorAlgorithmIdentifier**, int*);
};

// Builds an identifier with a hash, an issuer, a serial number and, where there is one, an algorithm, and reads all
// of them from the identifier loaded from its encoding; then one with a hash alone, with which an OtherCertID has no
// component that would have a buffer of its own.
template <typename Object>
void expectShortagesOfCertId(std::span<const memory::Row> rows, const CertIdCalls<Object>& calls) {
  const Value hash(memory::kDigest), issuer(join({hex("A4 29"), memory::kRootName})), serial(Bytes(30, 0x12));
  Arcs sha384 = {2, 16, 840, 1, 101, 3, 4, 2, 2};
  const VelkorAlgorithmIdentifier algorithm{static_cast<int>(sha384.size()), sha384.data()};
  memory::expectEveryShortage(rows, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, calls.create, calls.destroy, calls.setEncoded, calls.getEncoded,
        [&](Object* handle) {
          steps(calls.setHash, handle, hash);
          steps(calls.addIssuer, handle, issuer);
          steps(calls.setSerial, handle, serial);
          if (calls.setAlgorithm) steps(calls.setAlgorithm, handle, &algorithm);
        },
        [&](Object* handle) {
          VelkorValueList* node = nullptr;
          VelkorValue *octets = nullptr, *number = nullptr;
          VelkorAlgorithmIdentifier* used = nullptr;
          if (steps(calls.getIssuer, handle, 0, &node)) steps.keep(node);
          if (steps.often(calls.getHash, handle, &octets)) steps.keep(octets);
          if (steps.often(calls.getSerial, handle, &number)) steps.keep(number);
          if (calls.getAlgorithm && steps(calls.getAlgorithm, handle, &used)) steps.keep(used);
        });
    memory::setLoadAndEncode(
        steps, calls.create, calls.destroy, calls.setEncoded, calls.getEncoded,
        [&](Object* handle) { steps(calls.setHash, handle, hash); }, [](Object*) {});
  });
}

TEST(CertIdMemory, EachIdentifierFailsAsTheStepThatRanShort) {
  expectShortagesOfCertId<VelkorESSCertIDObject>(
      kESSCertID, {VelkorESSCertIDObjectCreate, VelkorESSCertIDObjectDestroy, VelkorESSCertIDObjectSetEncodedData,
                   VelkorESSCertIDObjectGetEncodedData, VelkorESSCertIDObjectSetHash, VelkorESSCertIDObjectGetHash,
                   VelkorESSCertIDObjectAddIssuer, VelkorESSCertIDObjectGetIssuer, VelkorESSCertIDObjectSetSerialNumber,
                   VelkorESSCertIDObjectGetSerialNumber, nullptr, nullptr});
  expectShortagesOfCertId<VelkorESSCertIDV2Object>(
      kESSCertIDV2,
      {VelkorESSCertIDV2ObjectCreate, VelkorESSCertIDV2ObjectDestroy, VelkorESSCertIDV2ObjectSetEncodedData,
       VelkorESSCertIDV2ObjectGetEncodedData, VelkorESSCertIDV2ObjectSetHashValue, VelkorESSCertIDV2ObjectGetHashValue,
       VelkorESSCertIDV2ObjectAddIssuer, VelkorESSCertIDV2ObjectGetIssuer, VelkorESSCertIDV2ObjectSetSerialNumber,
       VelkorESSCertIDV2ObjectGetSerialNumber, VelkorESSCertIDV2ObjectSetHashAlgorithm,
       VelkorESSCertIDV2ObjectGetHashAlgorithm});
  expectShortagesOfCertId<VelkorOtherCertIDObject>(
      kOtherCertID,
      {VelkorOtherCertIDObjectCreate, VelkorOtherCertIDObjectDestroy, VelkorOtherCertIDObjectSetEncodedData,
       VelkorOtherCertIDObjectGetEncodedData, VelkorOtherCertIDObjectSetHashValue, VelkorOtherCertIDObjectGetHashValue,
       VelkorOtherCertIDObjectAddIssuer, VelkorOtherCertIDObjectGetIssuer, VelkorOtherCertIDObjectSetSerialNumber,
       VelkorOtherCertIDObjectGetSerialNumber, VelkorOtherCertIDObjectSetHashAlgorithm,
       VelkorOtherCertIDObjectGetHashAlgorithm});
}

}  // namespace
