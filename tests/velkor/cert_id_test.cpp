/*
 * Runs one set of typed tests over three families of certificate identifiers, then tests family by
 * family how each treats a hash algorithm. The tests load DER into a handle or fill it field by
 * field, read fields back, and encode the handle again to see its whole state at once. Each family
 * brings its own exports and a base, F::codes, so the shared tests write an expected code as that
 * base plus an offset. The octet constants are combined into larger encodings, so a change to one
 * of them shifts the expectations of several tests.
 */
#include "tests/velkor/cert_id_families.h"

namespace {

using cert_id::ESSCertID;
using cert_id::ESSCertIDV2;
using cert_id::OtherCertID;

const Bytes kHash = hex("04 02 AA BB");
const Bytes kFirstName = hex("82 01 61");
const Bytes kSecondName = hex("A4 02 30 00");
// The serial number is the INTEGER 128. Its leading 00 keeps 80 from reading as a negative number,
// so both octets belong to the shortest form.
const Bytes kIssuerSerial = sequence({sequence({kFirstName, kSecondName}), hex("02 02 00 80")});
const Bytes kNull = hex("05 00");

template <typename Family>
struct CertID : testing::Test {};
using Families = testing::Types<ESSCertID, ESSCertIDV2, OtherCertID>;
TYPED_TEST_SUITE(CertID, Families, );

TYPED_TEST(CertID, LoadsEveryFieldAndIgnoresWhatFollows) {
  using F = TypeParam;
  const typename F::Handle handle;
  // Surplus stands at three depths: a NULL inside the IssuerSerial, a NULL after it, and an FF
  // behind the outer SEQUENCE. The encoding at the end of the test shows that none of it is kept.
  const Bytes padded = sequence({sequence({kFirstName, kSecondName}), hex("02 02 00 80"), kNull});
  ASSERT_EQ(call(F::load, handle, Value(join({sequence({kHash, padded, kNull}), hex("FF")}))), kDone);
  EXPECT_EQ(bytesOf(get(F::getHash, handle)), hex("AA BB"));
  EXPECT_EQ(bytesOf(get(F::getSerial, handle)), hex("00 80"));
  EXPECT_EQ(itemsOf(get(F::getIssuers, handle)), (std::vector{kFirstName, kSecondName}));
  EXPECT_EQ(numberFrom(F::countIssuers, handle), 2);
  VelkorValueList* node = nullptr;
  ASSERT_EQ(call(F::getIssuer, handle, 1, &node), kDone);
  EXPECT_EQ(bytesOf(*node), kSecondName);
  // Two names have the indexes 0 and 1, so 2 is the first index past the end.
  for (const int beyond : {2, -1}) EXPECT_EQ(call(F::getIssuer, handle, beyond, &node), F::codes + 0x903) << beyond;
  EXPECT_EQ(bytesOf(get(F::encode, handle)), sequence({kHash, kIssuerSerial}));
}

TYPED_TEST(CertID, ALoadReplacesTheWholeValueAndKeepsWhatWasHandedOut) {
  using F = TypeParam;
  const typename F::Handle handle;
  ASSERT_EQ(call(F::load, handle, Value(sequence({kHash, kIssuerSerial}))), kDone);
  const VelkorValueList issuers = get(F::getIssuers, handle);
  // This value has a hash and no IssuerSerial, so anything left over from the first load would
  // show in the checks below.
  ASSERT_EQ(call(F::load, handle, Value(hex("30 03 04 01 CC"))), kDone);
  VelkorValueList* node = nullptr;
  EXPECT_EQ(ask(F::getIssuers, handle), kNotThere);
  // With no names at all, index 0 gives kNotThere and not the code for a bad index.
  EXPECT_EQ(call(F::getIssuer, handle, 0, &node), kNotThere);
  EXPECT_EQ(ask(F::getSerial, handle), kNotThere);
  EXPECT_EQ(numberFrom(F::countIssuers, handle), 0);
  EXPECT_EQ(bytesOf(get(F::encode, handle)), hex("30 03 04 01 CC"));
  EXPECT_EQ(itemsOf(issuers), (std::vector{kFirstName, kSecondName}));

  // The value points at octets of the handle that is about to be loaded, so the load must be done
  // with its input before it lets go of what it held.
  const VelkorValue own = get(F::encode, handle);
  ASSERT_EQ(call(F::load, handle, &own), kDone) << "from octets that the handle holds";
  EXPECT_EQ(bytesOf(get(F::getHash, handle)), hex("CC"));
}

TYPED_TEST(CertID, AFailedLoadChangesNothing) {
  using F = TypeParam;
  const struct {
    const char* why;
    const char* der;
    // Most rows expect a code of the family. The last two expect a code that is the same in every
    // family, for a name that is refused. A lone name without a serial number still gives the
    // family's code, so that lack is reported ahead of the bad name.
    int code = F::codes + 0x202;
  } cases[] = {
      {"no octets", ""},
      {"no hash", "30 00"},
      {"indefinite length", "30 80 04 01 CC 00 00"},
      {"segmented hash", "30 05 24 03 04 01 CC"},
      {"another element for the IssuerSerial", "30 05 04 01 CC 05 00"},
      {"empty IssuerSerial", "30 05 04 01 CC 30 00"},
      {"padded serial number", "30 0B 04 01 CC 30 06 30 00 02 02 00 01"},
      {"a lone name and no serial number", "30 08 04 01 CC 30 03 82 01 61"},
      {"a lone name", "30 0B 04 01 CC 30 06 82 01 61 02 01 01", 0x210F0405},
      {"a name with tag number 31", "30 0C 04 01 CC 30 07 30 02 9F 00 02 01 01", 0x210F0405},
  };
  const typename F::Handle handle;
  const Bytes good = sequence({kHash, kIssuerSerial});
  ASSERT_EQ(call(F::load, handle, Value(good)), kDone);
  for (const auto& [why, der, code] : cases) {
    EXPECT_EQ(call(F::load, handle, Value(hex(der))), code) << why;
    EXPECT_EQ(bytesOf(get(F::encode, handle)), good) << why;
  }
}

TYPED_TEST(CertID, WritesAnIssuerSerialOnlyWhenBothHalvesAreSet) {
  using F = TypeParam;
  for (const bool issuerFirst : {true, false}) {
    const typename F::Handle handle;
    const auto setHalf = [&](bool issuer) {
      return issuer ? call(F::addIssuer, handle, Value(kFirstName))
                    : call(F::setSerial, handle, Value(hex("00 00 7F")));
    };
    // An empty hash counts as set and is written as 04 00. Without it the encodings below would
    // fail for want of a hash.
    ASSERT_EQ(call(F::setHash, handle, Value({})), kDone);
    ASSERT_EQ(setHalf(issuerFirst), kDone);
    EXPECT_EQ(bytesOf(get(F::encode, handle)), hex("30 02 04 00"));
    ASSERT_EQ(setHalf(!issuerFirst), kDone);
    // Encoding drops needless leading zeros: 00 00 7F becomes 02 01 7F. The names take 5 octets
    // and the serial number 3, hence 30 08; with the 2 octets of the hash the whole is 2 + 10 =
    // 12, hence 30 0C.
    EXPECT_EQ(bytesOf(get(F::encode, handle)), hex("30 0C 04 00 30 08 30 03 82 01 61 02 01 7F"));
    EXPECT_EQ(bytesOf(get(F::getSerial, handle)), hex("00 00 7F")) << "as it was set";
    // An empty serial number is still a set one, so the IssuerSerial is due, but an INTEGER needs
    // at least one octet of content.
    ASSERT_EQ(call(F::setSerial, handle, Value({})), kDone);
    EXPECT_EQ(ask(F::encode, handle), F::codes + 0x301);
  }
}

TYPED_TEST(CertID, RefusesBadIssuersEvenWhenTheyWouldNotBeWritten) {
  using F = TypeParam;
  const typename F::Handle handle;
  // Two elements are handed over as if they were one name. The setter takes them, and only
  // encoding looks inside.
  ASSERT_EQ(call(F::addIssuer, handle, Value(join({kFirstName, kSecondName}))), kDone);
  // The hash is not set yet, and that is reported ahead of the bad name.
  EXPECT_EQ(ask(F::encode, handle), F::codes + 0x303);
  ASSERT_EQ(call(F::setHash, handle, Value(hex("AA"))), kDone);
  // No serial number is set, so no IssuerSerial would be written, yet the name is still checked.
  EXPECT_EQ(ask(F::encode, handle), 0x210F0300);
}

TYPED_TEST(CertID, ReportsBadArgumentsInOrder) {
  using F = TypeParam;
  const typename F::Handle handle;
  const VelkorValue unreadable{1, nullptr};
  VelkorValueList* node = nullptr;
  EXPECT_EQ(call(F::create, nullptr), F::codes);
  EXPECT_EQ(call(F::destroy, nullptr), F::codes + 0x100);
  expectArgumentCodes(F::load, handle, F::codes + 0x200);
  expectArgumentCodes(F::encode, handle, F::codes + 0x300);
  expectArgumentCodes(F::setHash, handle, F::codes + 0x400);
  expectArgumentCodes(F::getHash, handle, F::codes + 0x500);
  expectArgumentCodes(F::addIssuer, handle, F::codes + 0x600);
  expectArgumentCodes(F::countIssuers, handle, F::codes + 0x700);
  expectArgumentCodes(F::getIssuers, handle, F::codes + 0x800);
  expectArgumentCodes(F::setSerial, handle, F::codes + 0xA00);
  expectArgumentCodes(F::getSerial, handle, F::codes + 0xB00);
  EXPECT_EQ(call(F::load, handle, &unreadable), F::codes + 0x201);
  EXPECT_EQ(call(F::addIssuer, handle, &unreadable), F::codes + 0x601);
  // A hash that is not set gives a code of the family, unlike an absent serial number, which gives
  // kNotThere.
  EXPECT_EQ(ask(F::getHash, handle), F::codes + 0x502);
  EXPECT_EQ(call(F::getIssuer, nullptr, -1, nullptr), F::codes + 0x900);
  EXPECT_EQ(call(F::getIssuer, handle, -1, nullptr), F::codes + 0x901);
  // The handle has no names, but a negative index is refused before that matters; index 0 would
  // give kNotThere.
  EXPECT_EQ(call(F::getIssuer, handle, -1, &node), F::codes + 0x903);
}

TEST(ESSCertID, HasNoHashAlgorithm) {
  const ESSCertID::Handle handle;
  // The first element has to be the hash here, so an algorithm in front of it makes the load fail.
  EXPECT_EQ(call(ESSCertID::load, handle, Value(sequence({sequence({oid({1, 3, 14, 3, 2, 26})}), kHash}))), 0x21040202);
}

TEST(ESSCertIDV2, NeitherFillsInNorLeavesOutTheDefaultAlgorithm) {
  const ESSCertIDV2::Handle handle;
  const Oid sha256{2, 16, 840, 1, 101, 3, 4, 2, 1};
  const Bytes named = hex("30 11 30 0B 06 09 60 86 48 01 65 03 04 02 01 04 02 AA BB");
  ASSERT_EQ(call(ESSCertIDV2::load, handle, Value(named)), kDone);
  EXPECT_EQ(arcsOf(get(VelkorESSCertIDV2ObjectGetHashAlgorithm, handle)), sha256.arcs);
  ASSERT_EQ(call(ESSCertIDV2::load, handle, Value(sequence({kHash}))), kDone);
  EXPECT_EQ(ask(VelkorESSCertIDV2ObjectGetHashAlgorithm, handle), kNotThere);

  // Parameters count only when their flag is exactly 1.
  const VelkorAlgorithmIdentifier algorithm{sha256.record.count, sha256.record.arcs, 2, -1, nullptr, nullptr};
  ASSERT_EQ(call(VelkorESSCertIDV2ObjectSetHashAlgorithm, handle, &algorithm), kDone);
  // The flag is 2, so the length of -1 and the null pointer beside it must go unused. The encoding
  // then equals the one loaded first, which has no parameters.
  EXPECT_EQ(get(VelkorESSCertIDV2ObjectGetHashAlgorithm, handle).parametersLength, 0);
  EXPECT_EQ(bytesOf(get(ESSCertIDV2::encode, handle)), named);
}

TEST(ESSCertIDV2, RefusesABadAlgorithm) {
  const ESSCertIDV2::Handle handle;
  // The first algorithm lacks its object identifier, and the second has one element too many after
  // it.
  for (const Bytes& algorithm : {sequence({}), sequence({oid({1, 2}), kNull, kNull})}) {
    EXPECT_EQ(call(ESSCertIDV2::load, handle, Value(sequence({algorithm, kHash}))), 0x21041202) << algorithm;
  }
  expectArgumentCodes(VelkorESSCertIDV2ObjectSetHashAlgorithm, handle, 0x21041C01);
  expectArgumentCodes(VelkorESSCertIDV2ObjectGetHashAlgorithm, handle, 0x21041D01);
}

TEST(OtherCertID, TakesTheFormOfTheLatestLoad) {
  const OtherCertID::Handle handle;
  const Bytes sha1 = sequence({oid({1, 3, 14, 3, 2, 26}), kNull});
  ASSERT_EQ(call(OtherCertID::load, handle, Value(sequence({sequence({sha1, kHash, kNull}), kIssuerSerial}))), kDone);
  // Inside the inner SEQUENCE both the algorithm and the hash are required. This load lacks the
  // first and the next lacks the second; the value loaded before them must survive both.
  EXPECT_EQ(call(OtherCertID::load, handle, Value(sequence({sequence({kHash})}))), 0x210B0202);
  EXPECT_EQ(call(OtherCertID::load, handle, Value(sequence({sequence({sha1}), kHash}))), 0x210B0202);
  const VelkorAlgorithmIdentifier algorithm = get(VelkorOtherCertIDObjectGetHashAlgorithm, handle);
  EXPECT_EQ(arcsOf(algorithm), (Arcs{1, 3, 14, 3, 2, 26}));
  EXPECT_EQ(bytesOf(VelkorValue{algorithm.parametersLength, algorithm.parameters}), kNull);
  EXPECT_EQ(bytesOf(get(OtherCertID::encode, handle)), sequence({sequence({sha1, kHash}), kIssuerSerial}));

  ASSERT_EQ(call(OtherCertID::load, handle, Value(sequence({kHash}))), kDone);
  EXPECT_EQ(ask(VelkorOtherCertIDObjectGetHashAlgorithm, handle), kNotThere);
  // The record still points at octets handed out before the last load, so they must outlive it.
  // Setting an algorithm turns the bare hash back into the form with an inner SEQUENCE.
  ASSERT_EQ(call(VelkorOtherCertIDObjectSetHashAlgorithm, handle, &algorithm), kDone);
  EXPECT_EQ(bytesOf(get(OtherCertID::encode, handle)), sequence({sequence({sha1, kHash})}));
}

TEST(OtherCertID, RefusesABadAlgorithm) {
  const OtherCertID::Handle handle;
  uint32_t arcs[] = {1, 2};
  uint8_t octet = 0x05;
  // With the hash set, only the algorithm can make the encoding fail.
  ASSERT_EQ(call(OtherCertID::setHash, handle, Value(hex("AA"))), kDone);
  const VelkorAlgorithmIdentifier oneArc{1, arcs, 0, 0, nullptr, nullptr};
  // The parameters are a lone tag octet without its length. Like the single arc above, which is
  // too short for an object identifier, the setter accepts it and encoding refuses it.
  const VelkorAlgorithmIdentifier parametersCutShort{2, arcs, 1, 1, &octet, nullptr};
  for (const VelkorAlgorithmIdentifier& bad : {oneArc, parametersCutShort}) {
    ASSERT_EQ(call(VelkorOtherCertIDObjectSetHashAlgorithm, handle, &bad), kDone);
    EXPECT_EQ(ask(OtherCertID::encode, handle), 0x210B0301);
  }
  expectArgumentCodes(VelkorOtherCertIDObjectSetHashAlgorithm, handle, 0x210B0C00);
  expectArgumentCodes(VelkorOtherCertIDObjectGetHashAlgorithm, handle, 0x210B0D00);
}

}  // namespace
