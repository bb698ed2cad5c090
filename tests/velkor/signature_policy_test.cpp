#include "tests/support/velkor_calls.h"

namespace {

using Policy = TestHandle<VelkorSignaturePolicyIdentifierObject, VelkorSignaturePolicyIdentifierObjectCreate,
                          VelkorSignaturePolicyIdentifierObjectDestroy>;

constexpr auto load = VelkorSignaturePolicyIdentifierObjectSetEncodedData;
constexpr auto encode = VelkorSignaturePolicyIdentifierObjectGetEncodedData;
constexpr auto setId = VelkorSignaturePolicyIdentifierObjectSetSigPolicyID;
constexpr auto getId = VelkorSignaturePolicyIdentifierObjectGetSigPolicyID;
constexpr auto setAlgorithm = VelkorSignaturePolicyIdentifierObjectSetAlgorithmID;
constexpr auto getAlgorithm = VelkorSignaturePolicyIdentifierObjectGetAlgorithmID;
constexpr auto setParameters = VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual;
constexpr auto getParameters = VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual;
constexpr auto setHash = VelkorSignaturePolicyIdentifierObjectSetHashValue;
constexpr auto getHash = VelkorSignaturePolicyIdentifierObjectGetHashValue;
constexpr auto addQualifier = VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo;
constexpr auto countQualifiers = VelkorSignaturePolicyIdentifierObjectCalSigPolicyQualifierInfo;
constexpr auto getQualifier = VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo;
constexpr auto getQualifiers = VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfos;
constexpr auto setImplied = VelkorSignaturePolicyIdentifierObjectSetSigPolicyImplied;
constexpr auto getImplied = VelkorSignaturePolicyIdentifierObjectGetSigPolicyImplied;

const Bytes kNull = hex("05 00");
const Bytes kId = oid({1, 2, 3});
const Bytes kSha1 = oid({1, 3, 14, 3, 2, 26});
const Bytes kDigest = hex("04 02 AA BB");
const Bytes kHash = sequence({sequence({kSha1}), kDigest});
const Bytes kUri = sequence({oid({1, 2, 5}), hex("16 01 61")});
const Bytes kNotice = sequence({oid({1, 2, 4}), hex("30 00")});
const Bytes kPlain = sequence({kId, kHash});
const Bytes kFull = sequence({kId, sequence({sequence({kSha1, kNull}), kDigest}), sequence({kUri, kNotice})});

// The answer or code of reading one qualifier. Only a success may write the results.
int askQualifier(const Policy& handle, int index) {
  VelkorObjectIdentifier* id = nullptr;
  VelkorValue* qualifier = nullptr;
  const int outcome = call(getQualifier, handle, index, &id, &qualifier);
  EXPECT_TRUE(outcome == kDone || (!id && !qualifier));
  return outcome;
}

TEST(SignaturePolicy, LoadsEveryFieldAndIgnoresWhatFollows) {
  const Policy handle;
  const Bytes hash = sequence({sequence({kSha1, kNull, kNull}), kDigest, kNull});
  ASSERT_EQ(call(load, handle, Value(join({sequence({kId, hash, sequence({kUri, kNotice}), kNull}), hex("FF")}))),
            kDone);
  EXPECT_EQ(arcsOf(get(getId, handle)), (Arcs{1, 2, 3}));
  EXPECT_EQ(arcsOf(get(getAlgorithm, handle)), (Arcs{1, 3, 14, 3, 2, 26}));
  EXPECT_EQ(bytesOf(get(getParameters, handle)), kNull);
  EXPECT_EQ(bytesOf(get(getHash, handle)), hex("AA BB"));
  EXPECT_EQ(itemsOf(get(getQualifiers, handle)), (std::vector{kUri, kNotice}));
  VelkorObjectIdentifier* id = nullptr;
  VelkorValue* qualifier = nullptr;
  ASSERT_EQ(call(getQualifier, handle, 1, &id, &qualifier), kDone);
  EXPECT_EQ(arcsOf(*id), (Arcs{1, 2, 4}));
  EXPECT_EQ(bytesOf(*qualifier), hex("30 00"));
  EXPECT_EQ(askQualifier(handle, 2), kNotThere);
  EXPECT_EQ(bytesOf(get(encode, handle)), kFull);
}

TEST(SignaturePolicy, ALoadReplacesTheWholeValueAndKeepsWhatWasHandedOut) {
  const Policy handle;
  ASSERT_EQ(call(load, handle, Value(kFull)), kDone);
  const VelkorValueList qualifiers = get(getQualifiers, handle);
  for (const Bytes& der : {kPlain, kFull, kNull, kPlain}) {
    ASSERT_EQ(call(load, handle, Value(der)), kDone);
    EXPECT_EQ(numberFrom(getImplied, handle), der == kNull);
    EXPECT_EQ(numberFrom(countQualifiers, handle), der == kFull ? 2 : 0);
    EXPECT_EQ(bytesOf(get(encode, handle)), der);
  }
  EXPECT_EQ(ask(getParameters, handle), kNotThere);
  EXPECT_EQ(ask(getQualifiers, handle), kNotThere);
  EXPECT_EQ(itemsOf(qualifiers), (std::vector{kUri, kNotice}));

  ASSERT_EQ(call(load, handle, Value(kFull)), kDone);
  const VelkorValue own = get(encode, handle);
  ASSERT_EQ(call(load, handle, &own), kDone) << "from octets that the handle holds";
  EXPECT_EQ(numberFrom(countQualifiers, handle), 2);
}

TEST(SignaturePolicy, AFailedLoadChangesNothing) {
  const struct {
    const char* why;
    Bytes der;
    int code = 0x21050202;
  } cases[] = {
      {"NULL with contents", hex("05 01 00")},
      {"neither alternative", kId},
      {"no hash", sequence({oid({1, 9})})},
      {"no hash value", sequence({oid({1, 9}), sequence({sequence({kSha1})}), sequence({kUri})})},
      {"empty algorithm", sequence({kId, sequence({sequence({}), hex("04 00")})})},
      {"parameters cut short", sequence({kId, sequence({sequence({kSha1, hex("05")}), kDigest})})},
      {"qualifiers cut short", sequence({kId, kHash, hex("30 01")})},
      {"qualifiers a SET, behind a bad hash", sequence({kId, kNull, setOf({kUri})}), 0x210F0405},
  };
  const Policy handle;
  ASSERT_EQ(call(load, handle, Value(kFull)), kDone);
  for (const auto& [why, der, code] : cases) {
    EXPECT_EQ(call(load, handle, Value(der)), code) << why;
    EXPECT_EQ(bytesOf(get(encode, handle)), kFull) << why;
  }
}

TEST(SignaturePolicy, IsBuiltFieldByFieldAndSurvivesAFailedAdd) {
  const Policy handle;
  ASSERT_EQ(call(addQualifier, handle, Oid{1, 2, 5}, Value(hex("16 01 61"))), kDone);
  EXPECT_EQ(ask(getQualifiers, handle), kNotThere) << "not before the policy's identifier is set";
  EXPECT_EQ(askQualifier(handle, 0), kNotThere);
  ASSERT_EQ(call(setId, handle, Oid{1, 2, 3}), kDone);
  ASSERT_EQ(call(setAlgorithm, handle, Oid{1, 3, 14, 3, 2, 26}), kDone);
  EXPECT_EQ(ask(encode, handle), 0x21050303);
  ASSERT_EQ(call(setHash, handle, Value(hex("AA BB"))), kDone);
  ASSERT_EQ(call(setParameters, handle, Value(hex("05"))), kDone);
  EXPECT_EQ(ask(encode, handle), 0x21050303);
  ASSERT_EQ(call(setParameters, handle, Value(kNull)), kDone);
  ASSERT_EQ(call(addQualifier, handle, Oid{1, 2, 4}, Value(hex("30 00"))), kDone);
  EXPECT_EQ(call(addQualifier, handle, Oid{1}, Value(kNull)), 0x21050C04);
  EXPECT_EQ(call(addQualifier, handle, Oid{1, 2}, Value(join({kNull, kNull}))), 0x21050C04);
  EXPECT_EQ(askQualifier(handle, 1), kDone);
  EXPECT_EQ(bytesOf(get(encode, handle)), kFull);
}

TEST(SignaturePolicy, LooksIntoAQualifierOnlyWhenAsked) {
  const Policy handle;
  ASSERT_EQ(call(load, handle, Value(sequence({kId, kHash, sequence({kNull, sequence({kNull}), sequence({kId})})}))),
            kDone);
  for (const int index : {0, 1, 2}) EXPECT_EQ(askQualifier(handle, index), 0x21050D04) << index;
  ASSERT_EQ(call(load, handle, Value(sequence({kId, kHash, sequence({})}))), kDone);
  EXPECT_EQ(ask(getQualifiers, handle), kDone);
  EXPECT_EQ(askQualifier(handle, 0), kNotThere);
  EXPECT_EQ(ask(encode, handle), 0x210F0300);
}

TEST(SignaturePolicy, ImpliedHidesWhatIsSetAfterwards) {
  const Policy handle;
  ASSERT_EQ(call(setImplied, handle), kDone);
  EXPECT_EQ(call(setImplied, handle), 0x21050E01);
  ASSERT_EQ(call(setId, handle, Oid{1, 2, 3}), kDone);
  ASSERT_EQ(call(addQualifier, handle, Oid{1, 2}, Value(kNull)), kDone);
  EXPECT_EQ(ask(getId, handle), 0x21050503);
  EXPECT_EQ(ask(getParameters, handle), 0x21050903);
  EXPECT_EQ(ask(getQualifiers, handle), 0x21050D02);
  EXPECT_EQ(askQualifier(handle, 0), 0x21050D05);
  EXPECT_EQ(askQualifier(handle, -1), 0x21050D06);
  EXPECT_EQ(numberFrom(countQualifiers, handle), 1);
  EXPECT_EQ(bytesOf(get(encode, handle)), kNull);
}

TEST(SignaturePolicy, AnyFieldForbidsImplied) {
  const Policy handles[5];
  ASSERT_EQ(call(setId, handles[0], Oid{1, 2}), kDone);
  ASSERT_EQ(call(setAlgorithm, handles[1], Oid{1, 2}), kDone);
  ASSERT_EQ(call(setParameters, handles[2], Value(kNull)), kDone);
  ASSERT_EQ(call(setHash, handles[3], Value({})), kDone);
  ASSERT_EQ(call(addQualifier, handles[4], Oid{1, 2}, Value(kNull)), kDone);
  for (const Policy& handle : handles) EXPECT_EQ(call(setImplied, handle), 0x21050E01);
}

TEST(SignaturePolicy, ReportsBadArgumentsInOrder) {
  const Policy handle;
  EXPECT_EQ(ask(getAlgorithm, handle), 0x21050703);
  EXPECT_EQ(ask(getHash, handle), 0x21050B03);
  ASSERT_EQ(call(setImplied, handle), kDone);
  EXPECT_EQ(call(VelkorSignaturePolicyIdentifierObjectCreate, nullptr), 0x21050000);
  EXPECT_EQ(call(VelkorSignaturePolicyIdentifierObjectDestroy, nullptr), 0x21050100);
  expectArgumentCodes(load, handle, 0x21050200);
  expectArgumentCodes(encode, handle, 0x21050300);
  expectArgumentCodes(setId, handle, 0x21050400);
  expectArgumentCodes(getId, handle, 0x21050500);
  expectArgumentCodes(setAlgorithm, handle, 0x21050600);
  expectArgumentCodes(getAlgorithm, handle, 0x21050700);
  expectArgumentCodes(setParameters, handle, 0x21050800);
  expectArgumentCodes(getParameters, handle, 0x21050900);
  expectArgumentCodes(setHash, handle, 0x21050A00);
  expectArgumentCodes(getHash, handle, 0x21050B00);
  expectArgumentCodes(countQualifiers, handle, 0x21050D00);
  expectArgumentCodes(getQualifiers, handle, 0x21050D00);
  expectArgumentCodes(getImplied, handle, 0x21050F00);
  const VelkorObjectIdentifier withoutArcs{2, nullptr};
  const VelkorValue withoutOctets{2, nullptr};
  VelkorObjectIdentifier* id = nullptr;
  EXPECT_EQ(call(addQualifier, nullptr, nullptr, nullptr), 0x21050C00);
  EXPECT_EQ(call(addQualifier, handle, &withoutArcs, nullptr), 0x21050C01);
  EXPECT_EQ(call(addQualifier, handle, Oid{1}, &withoutOctets), 0x21050C02);
  EXPECT_EQ(call(getQualifier, nullptr, -1, nullptr, nullptr), 0x21050D00);
  EXPECT_EQ(call(getQualifier, handle, -1, nullptr, nullptr), 0x21050D01);
  EXPECT_EQ(call(getQualifier, handle, -1, &id, nullptr), 0x21050D02);
  EXPECT_EQ(call(setImplied, nullptr), 0x21050E00);
}

}  // namespace
