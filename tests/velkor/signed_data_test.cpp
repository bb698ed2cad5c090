#include <chrono>

#include "tests/support/files.h"
#include "tests/velkor/cms_handles.h"

namespace {

using namespace cms;

const Bytes kSigner = hex("30 03 02 01 0A");
const Bytes kSets = hex("A0 09 A2 03 02 01 01 30 02 05 00 A1 05 30 03 02 01 02");

Bytes encapsulated(const char* text) { return sequence({idData(), element(0xA0, {element(0x04, {ascii(text)})})}); }

Bytes message(const Bytes& encap, const Bytes& sets = kSets, const Bytes& signers = kSigner) {
  return inContentInfo(sequence({hex("02 01 03"), setOf({sha256(), sha1()}), encap, sets, setOf({signers})}));
}

Bytes encodingOf(VelkorSignedDataObject* handle) { return bytesOf(get(VelkorSignedDataObjectGetEncodedData, handle)); }

TEST(SignedData, LoadsBerAndAnswersEveryGetter) {
  const SignedData handle;
  const Bytes segments = indefinite(0xA0, {indefinite(0x24, {hex("04 01 68 04 01 69")})});
  const Bytes content = indefinite(0x30, {hex("02 01 03"), setOf({sha256(), sha1()}),
                                          indefinite(0x30, {idData(), segments}), kSets, setOf({kSigner})});
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle,
                 Value(indefinite(0x30, {idSignedData(), indefinite(0xA0, {content})}))),
            kDone);
  EXPECT_EQ(encodingOf(handle), message(encapsulated("hi")));

  EXPECT_EQ(numberFrom(VelkorSignedDataObjectGetVersion, handle), 3);
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalDigestAlgorithms, handle), 2);
  EXPECT_EQ(arcsOf(itemAt(VelkorSignedDataObjectGetDigestAlgorithm, handle, 1)), (Arcs{1, 3, 14, 3, 2, 26}));
  EXPECT_EQ(arcsOf(*get(VelkorSignedDataObjectGetDigestAlgorithms, handle).next), (Arcs{1, 3, 14, 3, 2, 26}));
  EXPECT_EQ(arcsOf(get(VelkorSignedDataObjectGetEncapContentInfo, handle)), (Arcs{1, 2, 840, 113549, 1, 7, 1}));
  EXPECT_EQ(bytesOf(get(VelkorSignedDataObjectGetContents, handle)), ascii("hi"));
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalCertificates, handle), 2);
  const VelkorCertificateChoices first = itemAt(VelkorSignedDataObjectGetCertificate, handle, 0);
  EXPECT_EQ(first.choice, 4);
  EXPECT_EQ(bytesOf(first), hex("30 03 02 01 01"));
  EXPECT_EQ(first.next, nullptr);
  EXPECT_EQ(get(VelkorSignedDataObjectGetCertificates, handle).next->choice, 1);
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalCRLs, handle), 1);
  EXPECT_EQ(bytesOf(itemAt(VelkorSignedDataObjectGetCRL, handle, 0)), hex("30 03 02 01 02"));
  EXPECT_EQ(bytesOf(get(VelkorSignedDataObjectGetCRLs, handle)), hex("30 03 02 01 02"));
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalSignerInfos, handle), 1);
  EXPECT_EQ(bytesOf(itemAt(VelkorSignedDataObjectGetSignerInfo, handle, 0)), kSigner);
  EXPECT_EQ(bytesOf(get(VelkorSignedDataObjectGetSignerInfos, handle)), kSigner);
}

TEST(SignedData, IsBuiltFromCopiesOfItsFields) {
  const SignedData handle;
  {
    const Oid data{1, 2, 840, 113549, 1, 7, 1}, first{2, 16, 840, 1, 101, 3, 4, 2, 1}, second{1, 3, 14, 3, 2, 26};
    Bytes text = ascii("hi"), attributeCert = hex("30 03 02 01 01"), cert = hex("30 02 05 00");
    const VelkorEncapContentInfo info{7, data.record.arcs, 1, 2, text.data()};
    ASSERT_EQ(call(VelkorSignedDataObjectSetVersion, handle, 5), kDone);
    EXPECT_EQ(ask(VelkorSignedDataObjectGetEncodedData, handle), 0x21000302);
    ASSERT_EQ(call(VelkorSignedDataObjectSetEncapContentInfo, handle, &info), kDone);
    EXPECT_EQ(ask(VelkorSignedDataObjectGetEncodedData, handle), 0x21000302);
    ASSERT_EQ(call(VelkorSignedDataObjectSetVersion, handle, 3), kDone);
    EXPECT_EQ(encodingOf(handle), inContentInfo(sequence({hex("02 01 03 31 00"), encapsulated("hi"), hex("31 00")})));
    for (const auto& algorithm : {algorithmOf(first), algorithmOf(second)}) {
      ASSERT_EQ(call(VelkorSignedDataObjectAddDigestAlgorithm, handle, &algorithm), kDone);
    }
    for (const auto& choice : {VelkorCertificateChoices{4, 5, attributeCert.data()}, {1, 4, cert.data()}}) {
      ASSERT_EQ(call(VelkorSignedDataObjectAddCertificate, handle, &choice), kDone);
    }
    ASSERT_EQ(call(VelkorSignedDataObjectAddCRL, handle, Value(hex("30 03 02 01 02"))), kDone);
    ASSERT_EQ(call(VelkorSignedDataObjectAddSignerInfo, handle, Value(kSigner)), kDone);
  }
  EXPECT_EQ(encodingOf(handle), message(encapsulated("hi")));
}

TEST(SignedData, ALoadReplacesEverythingOrNothing) {
  const SignedData handle;
  const Bytes inner = message(sequence({idData()}), {}, {});
  const Bytes outer = message(sequence({idData(), element(0xA0, {element(0x04, {inner})})}));
  ASSERT_EQ(call(VelkorSignedDataObjectAddCRL, handle, Value(hex("30 00"))), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, Value(outer)), kDone);
  const VelkorValue content = get(VelkorSignedDataObjectGetContents, handle);
  const VelkorValue before = get(VelkorSignedDataObjectGetEncodedData, handle);
  EXPECT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, Value(sequence({idData(), hex("A0 02 04 00")}))),
            0x21000205);
  for (const Bytes& bad : {Bytes{}, join({inner, hex("00")}), message(encapsulated("x"), hex("A0 02 A3 00"))}) {
    EXPECT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, Value(bad)), 0x21000203);
  }
  EXPECT_EQ(encodingOf(handle), outer);

  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, &content), kDone);
  EXPECT_EQ(encodingOf(handle), inner);
  EXPECT_EQ(bytesOf(before), outer);
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalCertificates, handle), 0);
  EXPECT_EQ(ask(VelkorSignedDataObjectGetCertificates, handle), kNotThere);
  EXPECT_EQ(ask(VelkorSignedDataObjectGetCRLs, handle), kNotThere);
  EXPECT_EQ(get(VelkorSignedDataObjectGetSignerInfos, handle).data, nullptr);
}

TEST(SignedData, AttachesAndDetachesContent) {
  const SignedData handle;
  EXPECT_EQ(call(VelkorSignedDataObjectSetContents, nullptr, 1, nullptr), 0x21000700);
  EXPECT_EQ(call(VelkorSignedDataObjectSetContents, handle, 1, nullptr), 0x21000701);
  EXPECT_EQ(call(VelkorSignedDataObjectSetContents, handle, 2, nullptr), 0x21000700);
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, Value(message(encapsulated("hi")))), kDone);
  for (const char* text : {"", "a content too long for a slot of the pool"}) {
    ASSERT_EQ(call(VelkorSignedDataObjectSetContents, handle, 1, Value(ascii(text))), kDone);
    const VelkorValue own = get(VelkorSignedDataObjectGetContents, handle);
    ASSERT_EQ(call(VelkorSignedDataObjectSetContents, handle, 1, &own), kDone);
    EXPECT_EQ(call(VelkorSignedDataObjectSetContents, handle, 0, Value({})), 0x21000702);
    EXPECT_EQ(call(VelkorSignedDataObjectSetContents, handle, 2, Value({})), 0x21000703);
    EXPECT_EQ(encodingOf(handle), message(encapsulated(text)));
  }
  ASSERT_EQ(call(VelkorSignedDataObjectSetContents, handle, 0, nullptr), kDone);
  EXPECT_EQ(encodingOf(handle), message(sequence({idData()})));
  VelkorValue stale{};
  VelkorValue* content = &stale;
  EXPECT_EQ(call(VelkorSignedDataObjectGetContents, handle, &content), kDone);
  EXPECT_EQ(content, nullptr);
}

TEST(SignedData, ACopyWithOtherSignersOutlivesItsSource) {
  VelkorSignedDataObject* made = nullptr;
  {
    const SignedData source;
    const Bytes other = hex("30 00");
    VelkorValueList second = viewOf<VelkorValueList>(other);
    const VelkorValueList first{2, second.data, &second};
    EXPECT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, source, &first, &made), 0x21000900);
    // Neither the version nor the encapContentInfo has a value to fall back on.
    const Oid data{1, 2, 840, 113549, 1, 7, 1};
    const VelkorEncapContentInfo info{data.record.count, data.record.arcs};
    for (const bool versionSet : {true, false}) {
      const SignedData half;
      ASSERT_EQ(versionSet ? call(VelkorSignedDataObjectSetVersion, half, 1)
                           : call(VelkorSignedDataObjectSetEncapContentInfo, half, &info),
                kDone);
      EXPECT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, half, &first, &made), 0x21000900) << versionSet;
      EXPECT_EQ(ask(VelkorSignedDataObjectGetEncodedData, half), 0x21000302) << versionSet;
    }
    ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, source, Value(message(encapsulated("")))), kDone);
    EXPECT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, nullptr, nullptr, &made), 0x21000900);
    EXPECT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, source, nullptr, nullptr), 0x21000901);
    EXPECT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, source, &first, nullptr), 0x21000900);
    second.length = -1;
    EXPECT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, source, &first, &made), 0x21000901);
    EXPECT_EQ(made, nullptr);
    second.length = 2;
    ASSERT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, source, &first, &made), kDone);
    EXPECT_EQ(encodingOf(source), message(encapsulated("")));
  }
  EXPECT_EQ(encodingOf(SignedData(made)), message(encapsulated(""), kSets, hex("30 00 30 00")));
}

// A stranger decides how long the lists are. Were a step to walk a list once for each item, this would take minutes.
TEST(SignedData, WorkGrowsInStepWithTheLists) {
  constexpr int kItems = 200000;
  const auto start = std::chrono::steady_clock::now();
  const SignedData built;
  const Oid data{1, 2, 840, 113549, 1, 7, 1};
  const VelkorEncapContentInfo info{data.record.count, data.record.arcs};
  ASSERT_EQ(call(VelkorSignedDataObjectSetVersion, built, 1), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncapContentInfo, built, &info), kDone);
  const Value item(hex("30 00"));
  for (int i = 0; i < kItems; ++i) {
    ASSERT_EQ(call(VelkorSignedDataObjectAddCRL, built, item), kDone);
    ASSERT_EQ(call(VelkorSignedDataObjectAddSignerInfo, built, item), kDone);
  }
  const VelkorValue encoding = get(VelkorSignedDataObjectGetEncodedData, built);

  const SignedData loaded;
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, loaded, &encoding), kDone);
  std::vector<VelkorValueList> signers(kItems);
  for (int i = 0; i < kItems; ++i) {
    ASSERT_EQ(itemAt(VelkorSignedDataObjectGetSignerInfo, loaded, i).length, 2);
    ASSERT_EQ(itemAt(VelkorSignedDataObjectGetCRL, loaded, i).length, 2);
    signers[i] = {item.record.length, item.record.data, i + 1 < kItems ? &signers[i + 1] : nullptr};
  }
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalCRLs, loaded), kItems);
  VelkorSignedDataObject* made = nullptr;
  ASSERT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, loaded, signers.data(), &made), kDone);
  EXPECT_EQ(numberFrom(VelkorSignedDataObjectCalSignerInfos, SignedData(made)), kItems);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(SignedData, ReportsBadArgumentsInOrder) {
  const SignedData handle;
  EXPECT_EQ(call(VelkorSignedDataObjectCreate, nullptr), 0x21000000);
  EXPECT_EQ(call(VelkorSignedDataObjectDestroy, nullptr), 0x21000100);
  EXPECT_EQ(refusals(VelkorSignedDataObjectSetEncodedData, handle), handleFirst(0x21000200));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetEncodedData, handle), handleFirst(0x21000300));
  EXPECT_EQ(refusals(VelkorSignedDataObjectCalSignerInfos, handle), argumentFirst(0x21000400));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetSignerInfos, handle), argumentFirst(0x21000500));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetSignerInfo, handle),
            (Codes{0x21000600, 0x21000601, 0x21000601, 0x21000603, 0x21000603}));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetContents, handle), (Codes{0x21000800, 0x21000802, 0x21000800}));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetEncapContentInfo, handle), argumentFirst(0x21000A00));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetVersion, handle), argumentFirst(0x21000C00));
  EXPECT_EQ(refusals(VelkorSignedDataObjectAddDigestAlgorithm, handle), argumentFirst(0x21000D00));
  EXPECT_EQ(refusals(VelkorSignedDataObjectCalDigestAlgorithms, handle), argumentFirst(0x21000E00));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetDigestAlgorithms, handle), argumentFirst(0x21000F00));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetDigestAlgorithm, handle),
            (Codes{0x21001000, 0x21001001, 0x21001001, 0x21001002, 0x21001005}));
  EXPECT_EQ(refusals(VelkorSignedDataObjectSetEncapContentInfo, handle), argumentFirst(0x21001100));
  EXPECT_EQ(refusals(VelkorSignedDataObjectAddCertificate, handle), argumentFirst(0x21001200));
  EXPECT_EQ(refusals(VelkorSignedDataObjectCalCertificates, handle), argumentFirst(0x21001300));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetCertificates, handle), argumentFirst(0x21001400));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetCertificate, handle),
            (Codes{0x21001500, 0x21001501, 0x21001501, 0x21001502, 0x21001504}));
  EXPECT_EQ(refusals(VelkorSignedDataObjectAddCRL, handle), argumentFirst(0x21001600));
  EXPECT_EQ(refusals(VelkorSignedDataObjectCalCRLs, handle), argumentFirst(0x21001700));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetCRLs, handle), argumentFirst(0x21001800));
  EXPECT_EQ(refusals(VelkorSignedDataObjectGetCRL, handle),
            (Codes{0x21001900, 0x21001901, 0x21001901, 0x21001902, 0x21001905}));
  EXPECT_EQ(refusals(VelkorSignedDataObjectAddSignerInfo, handle), argumentFirst(0x21001A00));
  EXPECT_EQ(call(VelkorSignedDataObjectSetVersion, nullptr, 0), 0x21000B00);
  EXPECT_EQ(call(VelkorSignedDataObjectSetVersion, handle, 0), 0x21000B01);
  EXPECT_EQ(ask(VelkorSignedDataObjectGetVersion, handle), 0x21000C02);
  EXPECT_EQ(ask(VelkorSignedDataObjectGetContents, handle), 0x21000800);
  EXPECT_EQ(ask(VelkorSignedDataObjectGetEncapContentInfo, handle), 0x21000A03);
  VelkorValue* out = nullptr;
  EXPECT_EQ(call(VelkorSignedDataObjectGetCRL, nullptr, -1, &out), 0x21001902);
}

TEST(SignedData, RefusesIncompleteRecords) {
  const SignedData handle;
  uint8_t octet = 0x30;
  uint32_t arc = 1;
  for (const auto& bad : {VelkorCertificateChoices{0, 1, &octet}, {5, 1, &octet}, {1, 0, &octet}, {1, 1, nullptr}}) {
    EXPECT_EQ(call(VelkorSignedDataObjectAddCertificate, handle, &bad), 0x21001201);
  }
  for (const auto& bad : {VelkorAlgorithmIdentifier{0, &arc}, {1, nullptr}, {1, &arc, 1, 0, &octet}}) {
    EXPECT_EQ(call(VelkorSignedDataObjectAddDigestAlgorithm, handle, &bad), 0x21000D01);
  }
  for (const auto& bad : {VelkorEncapContentInfo{-1, &arc}, {1, &arc, 1, 0, &octet}, {1, &arc, 1, 1, nullptr}}) {
    EXPECT_EQ(call(VelkorSignedDataObjectSetEncapContentInfo, handle, &bad), 0x21001101);
  }
  for (const auto& bad : {VelkorValue{-1, &octet}, {1, nullptr}}) {
    EXPECT_EQ(call(VelkorSignedDataObjectAddCRL, handle, &bad), 0x21001601);
    EXPECT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, &bad), 0x21000201);
    EXPECT_EQ(call(VelkorSignedDataObjectSetContents, handle, 1, &bad), 0x21000701);
  }
}

TEST(SignedData, LoadsAndWritesBackTheCorpus) {
  SKIP_WITHOUT_CORPUS();
  for (const std::string& name : corpusFiles("cms", ".p7s")) {
    SCOPED_TRACE(name);
    const SignedData handle;
    const Value file(corpusFile(name));
    const bool refused = name.find("not-octet-string") != std::string::npos;
    ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, file), refused ? 0x21000203 : kDone);
    if (refused) continue;
    for (int i = 0; i < numberFrom(VelkorSignedDataObjectCalSignerInfos, handle); ++i) {
      const VelkorValue signer = itemAt(VelkorSignedDataObjectGetSignerInfo, handle, i);
      EXPECT_EQ(call(VelkorSignerInfoObjectSetEncodedData, SignerInfo(), &signer), kDone);
    }
    const Bytes again = encodingOf(handle);
    if (name.find("-ber-") == std::string::npos) {
      EXPECT_EQ(again, file.bytes);
      continue;
    }
    ASSERT_GT(again.size(), 23U);
    EXPECT_EQ(again, inContentInfo(sequence({Bytes(again.begin() + 23, again.end())})));
    ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, Value(again)), kDone);
    EXPECT_EQ(encodingOf(handle), again);
  }
}

}  // namespace
