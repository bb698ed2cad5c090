// The three certificate identifiers built, loaded and encoded while the heap runs out at one allocation after the
// other.
#include "tests/velkor/cert_id_families.h"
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

// Builds an identifier with a hash, an issuer, a serial number and, where there is one, an algorithm, and reads all
// of them from the identifier loaded from its encoding; then one with a hash alone, with which an OtherCertID has no
// component that would have a buffer of its own.
template <typename F>
void expectShortagesOfCertId(std::span<const memory::Row> rows) {
  constexpr bool hasAlgorithm = requires { F::setAlgorithm; };
  const Value hash(memory::kDigest), issuer(join({hex("A4 29"), memory::kRootName})), serial(Bytes(30, 0x12));
  Arcs sha384 = {2, 16, 840, 1, 101, 3, 4, 2, 2};
  const VelkorAlgorithmIdentifier algorithm{static_cast<int>(sha384.size()), sha384.data()};
  memory::expectEveryShortage(rows, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, F::create, F::destroy, F::load, F::encode,
        [&](auto* handle) {
          steps(F::setHash, handle, hash);
          steps(F::addIssuer, handle, issuer);
          steps(F::setSerial, handle, serial);
          if constexpr (hasAlgorithm) steps(F::setAlgorithm, handle, &algorithm);
        },
        [&](auto* handle) {
          VelkorValueList* node = nullptr;
          VelkorValue *octets = nullptr, *number = nullptr;
          if (steps(F::getIssuer, handle, 0, &node)) steps.keep(node);
          if (steps.often(F::getHash, handle, &octets)) steps.keep(octets);
          if (steps.often(F::getSerial, handle, &number)) steps.keep(number);
          if constexpr (hasAlgorithm) {
            VelkorAlgorithmIdentifier* used = nullptr;
            if (steps(F::getAlgorithm, handle, &used)) steps.keep(used);
          }
        });
    memory::setLoadAndEncode(
        steps, F::create, F::destroy, F::load, F::encode, [&](auto* handle) { steps(F::setHash, handle, hash); },
        [](auto*) {});
  });
}

TEST(CertIdMemory, EachIdentifierFailsAsTheStepThatRanShort) {
  expectShortagesOfCertId<cert_id::ESSCertID>(kESSCertID);
  expectShortagesOfCertId<cert_id::ESSCertIDV2>(kESSCertIDV2);
  expectShortagesOfCertId<cert_id::OtherCertID>(kOtherCertID);
}

}  // namespace
