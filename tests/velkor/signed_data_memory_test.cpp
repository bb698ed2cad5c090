// SignedData loaded, read, changed and encoded while the heap runs out at one allocation after the other.
#include <functional>

#include "tests/support/files.h"
#include "tests/velkor/memory_steps.h"

namespace {

// What each export answers when the memory runs out.
const memory::Row kSignedData[] = {
    MEMORY_ROW(VelkorSignedDataObjectCreate, 0x21000000),
    MEMORY_ROW(VelkorSignedDataObjectDestroy),
    MEMORY_ROW(VelkorSignedDataObjectSetEncodedData, 0x21000203),
    MEMORY_ROW(VelkorSignedDataObjectGetEncodedData, 0x21000302, 0x21000304),
    MEMORY_ROW(VelkorSignedDataObjectCalSignerInfos),
    MEMORY_ROW(VelkorSignedDataObjectGetSignerInfos),
    MEMORY_ROW(VelkorSignedDataObjectGetSignerInfo, 0x21000603),
    MEMORY_ROW(VelkorSignedDataObjectSetContents, 0x21000705),
    MEMORY_ROW(VelkorSignedDataObjectGetContents, 0x21000803),
    MEMORY_ROW(VelkorSignedDataObjectExtSetSignerInfos, 0x21000900, 0x21000904),
    MEMORY_ROW(VelkorSignedDataObjectGetEncapContentInfo, 0x21000A04),
    MEMORY_ROW(VelkorSignedDataObjectSetVersion, 0x21000B02),
    MEMORY_ROW(VelkorSignedDataObjectGetVersion),
    MEMORY_ROW(VelkorSignedDataObjectAddDigestAlgorithm, 0x21000D02, 0x21000D03),
    MEMORY_ROW(VelkorSignedDataObjectCalDigestAlgorithms),
    MEMORY_ROW(VelkorSignedDataObjectGetDigestAlgorithms),
    MEMORY_ROW(VelkorSignedDataObjectGetDigestAlgorithm, 0x21001004),
    MEMORY_ROW(VelkorSignedDataObjectSetEncapContentInfo, 0x21001102, 0x21001103),
    MEMORY_ROW(VelkorSignedDataObjectAddCertificate, 0x21001202, 0x21001203),
    MEMORY_ROW(VelkorSignedDataObjectCalCertificates),
    MEMORY_ROW(VelkorSignedDataObjectGetCertificates),
    MEMORY_ROW(VelkorSignedDataObjectGetCertificate, 0x21001504),
    MEMORY_ROW(VelkorSignedDataObjectAddCRL, 0x21001602, 0x21001603),
    MEMORY_ROW(VelkorSignedDataObjectCalCRLs),
    MEMORY_ROW(VelkorSignedDataObjectGetCRLs),
    MEMORY_ROW(VelkorSignedDataObjectGetCRL, 0x21001904),
    MEMORY_ROW(VelkorSignedDataObjectAddSignerInfo, 0x21001A02, 0x21001A03),
};

const Bytes kContent = ascii("the content of a signed document");

struct SignedDataFields {
  Arcs sha256 = {2, 16, 840, 1, 101, 3, 4, 2, 1};
  Arcs idData = {1, 2, 840, 113549, 1, 7, 1};
  Bytes parameters = hex("05 00");
  Bytes certificate = fixture("signer.cer");
  Bytes crl = fixture("empty.crl");
  Bytes signer = element(0x30, {Bytes(40, 0x04)});
  VelkorAlgorithmIdentifier algorithm{static_cast<int>(sha256.size()), sha256.data(), 1,
                                      static_cast<int>(parameters.size()), parameters.data()};
  VelkorEncapContentInfo info{static_cast<int>(idData.size()), idData.data(), 0, 0, nullptr};
  VelkorCertificateChoices choice{1, static_cast<int>(certificate.size()), certificate.data(), nullptr};
  VelkorValue crlValue = viewOf<VelkorValue>(crl);
  VelkorValue signerValue = viewOf<VelkorValue>(signer);
  VelkorValue content = viewOf<VelkorValue>(kContent);
};

// The fields that buildSignedData sets one by one.
constexpr int kSetters = 6;

// A SignedData built field by field, with the field numbered `first` set on the fresh handle before the others.
void buildSignedData(memory::Steps& steps, const SignedDataFields& fields, int first) {
  VelkorSignedDataObject* handle = memory::created(steps, VelkorSignedDataObjectCreate);
  const std::function<void()> setters[kSetters] = {
      [&] { steps(VelkorSignedDataObjectSetVersion, handle, 1); },
      [&] { steps(VelkorSignedDataObjectAddDigestAlgorithm, handle, &fields.algorithm); },
      [&] { steps(VelkorSignedDataObjectSetEncapContentInfo, handle, &fields.info); },
      [&] { steps(VelkorSignedDataObjectAddCertificate, handle, &fields.choice); },
      [&] { steps(VelkorSignedDataObjectAddCRL, handle, &fields.crlValue); },
      [&] { steps(VelkorSignedDataObjectAddSignerInfo, handle, &fields.signerValue); },
  };
  for (int i = 0; i < kSetters; ++i) setters[(first + i) % kSetters]();
  steps(VelkorSignedDataObjectSetContents, handle, 1, &fields.content);
  steps(VelkorSignedDataObjectSetContents, handle, 0, nullptr);
  steps(VelkorSignedDataObjectSetContents, handle, 1, &fields.content);
  VelkorValue* encoding = nullptr;
  steps(VelkorSignedDataObjectGetEncodedData, handle, &encoding);
  steps.keep(encoding);
  steps(VelkorSignedDataObjectDestroy, handle);
}

// Reads each field of a loaded token, the records more often than a chunk of the pool holds.
void readSignedData(memory::Steps& steps, VelkorSignedDataObject* handle) {
  int count = 0;
  VelkorValueList* items = nullptr;
  VelkorAlgorithmIdentifier* algorithms = nullptr;
  VelkorCertificateChoices* certificates = nullptr;
  steps(VelkorSignedDataObjectGetVersion, handle, &count);
  steps(VelkorSignedDataObjectCalSignerInfos, handle, &count);
  steps(VelkorSignedDataObjectCalDigestAlgorithms, handle, &count);
  steps(VelkorSignedDataObjectCalCertificates, handle, &count);
  steps(VelkorSignedDataObjectCalCRLs, handle, &count);
  steps(VelkorSignedDataObjectGetSignerInfos, handle, &items);
  steps(VelkorSignedDataObjectGetDigestAlgorithms, handle, &algorithms);
  steps(VelkorSignedDataObjectGetCertificates, handle, &certificates);
  steps(VelkorSignedDataObjectGetCRLs, handle, &items);
  for (int i = 0; i < memory::kBeyondAChunk; ++i) {
    VelkorValue *signer = nullptr, *crl = nullptr, *content = nullptr;
    VelkorCertificateChoices* certificate = nullptr;
    VelkorAlgorithmIdentifier* algorithm = nullptr;
    VelkorEncapContentInfo* info = nullptr;
    steps(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer);
    steps(VelkorSignedDataObjectGetCertificate, handle, 0, &certificate);
    steps(VelkorSignedDataObjectGetCRL, handle, 0, &crl);
    steps(VelkorSignedDataObjectGetDigestAlgorithm, handle, 0, &algorithm);
    steps(VelkorSignedDataObjectGetEncapContentInfo, handle, &info);
    steps(VelkorSignedDataObjectGetContents, handle, &content);
    steps.keep(signer);
    steps.keep(certificate);
    steps.keep(crl);
    steps.keep(content);
  }
}

TEST(SignedDataMemory, EachCallFailsAsTheStepThatRanShort) {
  const Value token(fixture("token.tst"));
  const SignedDataFields fields;
  memory::expectEveryShortage(kSignedData, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    VelkorSignedDataObject* handle = memory::created(steps, VelkorSignedDataObjectCreate);
    steps(VelkorSignedDataObjectSetEncodedData, handle, token);
    steps(VelkorSignedDataObjectAddCRL, handle, &fields.crlValue);
    readSignedData(steps, handle);
    VelkorValue *encoding = nullptr, *signer = nullptr;
    steps(VelkorSignedDataObjectGetEncodedData, handle, &encoding);
    steps.keep(encoding);
    if (!steps(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer)) return;
    const VelkorValueList signers{signer->length, signer->data, nullptr};
    VelkorSignedDataObject* copy = nullptr;
    steps(VelkorSignedDataObjectExtSetSignerInfos, handle, &signers, &copy);
    steps(VelkorSignedDataObjectGetEncodedData, copy, &encoding);
    steps.keep(encoding);
    steps(VelkorSignedDataObjectDestroy, copy);
    steps(VelkorSignedDataObjectDestroy, handle);
    for (int first = 0; first < kSetters; ++first) buildSignedData(steps, fields, first);
  });
}

TEST(SignedDataMemory, ARunLeftOffAtAShortageLeavesNothingBehind) {
  const Value token(fixture("token.tst"));
  const Value crl(fixture("empty.crl"));
  memory::expectEveryShortage(kSignedData, memory::AfterFailure::Stop, [&](memory::Steps& steps) {
    memory::withHandle(steps, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy, [&](auto* handle) {
      VelkorValue *encoding = nullptr, *signer = nullptr;
      VelkorCertificateChoices* certificate = nullptr;
      VelkorSignedDataObject* copy = nullptr;
      steps(VelkorSignedDataObjectSetEncodedData, handle, token);
      steps(VelkorSignedDataObjectAddCRL, handle, crl);
      if (steps(VelkorSignedDataObjectGetCertificate, handle, 0, &certificate)) steps.keep(certificate);
      if (steps(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer)) steps.keep(signer);
      if (steps(VelkorSignedDataObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
      if (!steps.outcome()) return;
      const VelkorValueList signers{signer->length, signer->data, nullptr};
      if (!steps(VelkorSignedDataObjectExtSetSignerInfos, handle, &signers, &copy)) return;
      if (steps(VelkorSignedDataObjectGetEncodedData, copy, &encoding)) steps.keep(encoding);
      int error = 0;
      EXPECT_EQ(VelkorSignedDataObjectDestroy(copy, &error), kDone);
    });
  });
}

TEST(SignedDataMemory, AGetterOfAFieldNotSetReportsTheShortageFirst) {
  TestHandle<VelkorSignedDataObject, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy> empty;
  memory::expectShortageFirst(VelkorSignedDataObjectGetEncapContentInfo, empty, 0x21000A04, 0x21000A03);
}

}  // namespace
