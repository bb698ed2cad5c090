// Each family loaded, changed and encoded while one allocation after the other fails.
#include <optional>

#include "tests/support/failing_heap.h"
#include "tests/support/files.h"
#include "tests/support/velkor_calls.h"

namespace {

constexpr uint32_t kVelkorCodes = 0x21;
constexpr int kFamilyShift = 24;

// Makes calls one after the other until one fails, which it must do with a code of VelkorLib, and keeps what they
// hand out.
class Steps {
 public:
  template <typename... Parameters, typename... Arguments>
  bool operator()(int (*function)(Parameters...), const Arguments&... arguments) {
    if (failed_) return false;
    int error = 0;
    if (function(arguments..., &error) != 0) return true;
    EXPECT_EQ(static_cast<uint32_t>(error) >> kFamilyShift, kVelkorCodes) << std::hex << error;
    failed_ = true;
    return false;
  }

  template <typename Record>
  void keep(const Record* record) {
    if (record) keep(bytesOf(*record));
  }
  void keep(const VelkorObjectIdentifier* id) {
    for (int i = 0; i < id->count; ++i) keep(Bytes(sizeof id->arcs[i], static_cast<uint8_t>(id->arcs[i])));
  }
  void keep(const Bytes& octets) { output_.insert(output_.end(), octets.begin(), octets.end()); }

  // What the calls handed out, unless one failed.
  std::optional<Bytes> outcome() const { return failed_ ? std::nullopt : std::optional(output_); }

 private:
  bool failed_ = false;
  Bytes output_;
};

// A run that failed, or one that gave all that an unhindered run gave.
bool agrees(const std::optional<Bytes>& unhindered, const std::optional<Bytes>& hindered) {
  return unhindered && (!hindered || hindered == unhindered);
}

// Makes a handle, lets `work` use it if that worked, and destroys it, which must work whatever happened before.
template <typename Object>
void withHandle(Steps& steps, int (*create)(Object**, int*), int (*destroy)(Object*, int*), auto work) {
  Object* handle = nullptr;
  if (!steps(create, &handle)) return;
  work(handle);
  int error = 0;
  EXPECT_EQ(destroy(handle, &error), kDone);
}

// Encodes what `set` put into a handle, and loads, reads and encodes that again in another.
template <typename Object>
std::optional<Bytes> setLoadAndEncode(int (*create)(Object**, int*), int (*destroy)(Object*, int*),
                                      int (*setEncoded)(Object*, const VelkorValue*, int*),
                                      int (*getEncoded)(Object*, VelkorValue**, int*), auto set, auto read) {
  Steps steps;
  withHandle(steps, create, destroy, [&](Object* built) {
    set(steps, built);
    VelkorValue* encoding = nullptr;
    if (!steps(getEncoded, built, &encoding)) return;
    steps.keep(encoding);
    withHandle(steps, create, destroy, [&](Object* loaded) {
      VelkorValue* again = nullptr;
      if (steps(setEncoded, loaded, encoding)) read(steps, loaded);
      if (steps(getEncoded, loaded, &again)) steps.keep(again);
    });
  });
  return steps.outcome();
}

const Bytes kDigest(32, 0x5A);
const Bytes kSerial = hex("01 02 03");
const Bytes kRootName = hex("30 0F 31 0D 30 0B 06 03 55 04 03 13 04 52 6F 6F 74");  // CN=Root
const Bytes kDirectoryName = hex("A4 11 30 0F 31 0D 30 0B 06 03 55 04 03 13 04 52 6F 6F 74");
const Bytes kESSCertID = join({hex("30 16 04 14"), Bytes(20, 0x11)});

TEST(FailingMemory, SignedData) {
  const Value token(fixture("token.tst"));
  const Value crl(fixture("empty.crl"));
  failEachAllocation(
      [&] {
        Steps steps;
        withHandle(steps, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy, [&](auto* handle) {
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
        return steps.outcome();
      },
      agrees);
}

// The first SignerInfo of the token.
Bytes signerOfToken() {
  const Value token(fixture("token.tst"));
  VelkorSignedDataObject* handle = nullptr;
  VelkorValue* signer = nullptr;
  int error = 0;
  EXPECT_EQ(VelkorSignedDataObjectCreate(&handle, &error), kDone);
  EXPECT_EQ(VelkorSignedDataObjectSetEncodedData(handle, token, &error), kDone);
  EXPECT_EQ(VelkorSignedDataObjectGetSignerInfo(handle, 0, &signer, &error), kDone);
  const Bytes octets = bytesOf(*signer);
  EXPECT_EQ(VelkorSignedDataObjectDestroy(handle, &error), kDone);
  return octets;
}

TEST(FailingMemory, SignerInfo) {
  const Value signer(signerOfToken());
  Arcs type = {1, 2, 840, 113549, 1, 9, 16, 2, 14};
  const Bytes stamp = fixture("token.tst");
  VelkorValueList value = viewOf<VelkorValueList>(stamp);
  const VelkorAttribute timeStamp{static_cast<int>(type.size()), type.data(), &value, nullptr};
  failEachAllocation(
      [&] {
        Steps steps;
        withHandle(steps, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy, [&](auto* handle) {
          VelkorValue *signedAttributes = nullptr, *encoding = nullptr, *archived = nullptr;
          VelkorValueList* certificate = nullptr;
          steps(VelkorSignerInfoObjectSetEncodedData, handle, signer);
          steps(VelkorSignerInfoObjectAddUnsignedAttr, handle, &timeStamp);
          if (steps(VelkorSignerInfoObjectGetSigningCertificateV2, handle, &certificate)) steps.keep(certificate);
          if (steps(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle, &signedAttributes))
            steps.keep(signedAttributes);
          if (steps(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, handle, &archived)) steps.keep(archived);
          if (steps(VelkorSignerInfoObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
          withHandle(steps, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy, [&](auto* copy) {
            VelkorSignerInfoObject* replaced = nullptr;
            steps(VelkorSignerInfoObjectExtCopy, copy, handle);
            if (!steps(VelkorSignerInfoObjectExtSetUnsignedAttrs, copy, &timeStamp, &replaced)) return;
            if (steps(VelkorSignerInfoObjectGetEncodedData, replaced, &encoding)) steps.keep(encoding);
            int error = 0;
            EXPECT_EQ(VelkorSignerInfoObjectDestroy(replaced, &error), kDone);
          });
        });
        return steps.outcome();
      },
      agrees);
}

TEST(FailingMemory, SingleValues) {
  const Oid type{1, 2, 840, 113549, 1, 7, 1};
  const Value digest(kDigest);
  const Value time(ascii("301231235959Z"));
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorContentTypeObjectCreate, VelkorContentTypeObjectDestroy, VelkorContentTypeObjectSetEncodedData,
            VelkorContentTypeObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorContentTypeObjectSetContentType, handle, type); },
            [](Steps& steps, auto* handle) {
              VelkorObjectIdentifier* arcs = nullptr;
              if (steps(VelkorContentTypeObjectGetContentType, handle, &arcs)) steps.keep(arcs);
            });
      },
      agrees);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorMessageDigestObjectCreate, VelkorMessageDigestObjectDestroy, VelkorMessageDigestObjectSetEncodedData,
            VelkorMessageDigestObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorMessageDigestObjectSetMessageDigest, handle, digest); },
            [](Steps& steps, auto* handle) {
              VelkorValue* octets = nullptr;
              if (steps(VelkorMessageDigestObjectGetMessageDigest, handle, &octets)) steps.keep(octets);
            });
      },
      agrees);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorSigningTimeObjectCreate, VelkorSigningTimeObjectDestroy, VelkorSigningTimeObjectSetEncodedData,
            VelkorSigningTimeObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorSigningTimeObjectSetSigningTime, handle, 1, time); },
            [](Steps& steps, auto* handle) {
              VelkorValue* text = nullptr;
              int timeType = 0;
              if (steps(VelkorSigningTimeObjectGetSigningTime, handle, &timeType, &text)) steps.keep(text);
            });
      },
      agrees);
}

TEST(FailingMemory, SigningCertificate) {
  const Value identifier(kESSCertID);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorSigningCertificateObjectCreate, VelkorSigningCertificateObjectDestroy,
            VelkorSigningCertificateObjectSetEncodedData, VelkorSigningCertificateObjectGetEncodedData,
            [&](Steps& steps, auto* handle) {
              steps(VelkorSigningCertificateObjectAddESSCertId, handle, identifier);
              steps(VelkorSigningCertificateObjectAddESSCertId, handle, identifier);
            },
            [](Steps& steps, auto* handle) {
              VelkorValueList* node = nullptr;
              if (steps(VelkorSigningCertificateObjectGetESSCertId, handle, 1, &node)) steps.keep(node);
            });
      },
      agrees);
}

// The three certificate identifiers, built with a hash, an issuer, a serial number and, where there is one, an
// algorithm.
template <typename Object>
struct CertIdCalls {
  int (*create)(Object**, int*);
  int (*destroy)(Object*, int*);
  int (*setEncoded)(Object*, const VelkorValue*, int*);
  int (*getEncoded)(Object*, VelkorValue**, int*);
  int (*setHash)(Object*, const VelkorValue*, int*);
  int (*addIssuer)(Object*, const VelkorValue*, int*);
  int (*setSerial)(Object*, const VelkorValue*, int*);
  int (*getIssuer)(Object*, int, VelkorValueList**, int*);
  int (*setAlgorithm)(Object*, const VelkorAlgorithmIdentifier*, int*);
};

template <typename Object>
void buildCertId(const CertIdCalls<Object>& calls) {
  const Value hash(kDigest), issuer(kDirectoryName), serial(kSerial);
  Arcs sha384 = {2, 16, 840, 1, 101, 3, 4, 2, 2};
  const VelkorAlgorithmIdentifier algorithm{static_cast<int>(sha384.size()), sha384.data()};
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            calls.create, calls.destroy, calls.setEncoded, calls.getEncoded,
            [&](Steps& steps, Object* handle) {
              steps(calls.setHash, handle, hash);
              steps(calls.addIssuer, handle, issuer);
              steps(calls.setSerial, handle, serial);
              if (calls.setAlgorithm) steps(calls.setAlgorithm, handle, &algorithm);
            },
            [&](Steps& steps, Object* handle) {
              VelkorValueList* node = nullptr;
              if (steps(calls.getIssuer, handle, 0, &node)) steps.keep(node);
            });
      },
      agrees);
}

TEST(FailingMemory, CertificateIdentifiers) {
  buildCertId<VelkorESSCertIDObject>({VelkorESSCertIDObjectCreate, VelkorESSCertIDObjectDestroy,
                                      VelkorESSCertIDObjectSetEncodedData, VelkorESSCertIDObjectGetEncodedData,
                                      VelkorESSCertIDObjectSetHash, VelkorESSCertIDObjectAddIssuer,
                                      VelkorESSCertIDObjectSetSerialNumber, VelkorESSCertIDObjectGetIssuer, nullptr});
  buildCertId<VelkorESSCertIDV2Object>({VelkorESSCertIDV2ObjectCreate, VelkorESSCertIDV2ObjectDestroy,
                                        VelkorESSCertIDV2ObjectSetEncodedData, VelkorESSCertIDV2ObjectGetEncodedData,
                                        VelkorESSCertIDV2ObjectSetHashValue, VelkorESSCertIDV2ObjectAddIssuer,
                                        VelkorESSCertIDV2ObjectSetSerialNumber, VelkorESSCertIDV2ObjectGetIssuer,
                                        VelkorESSCertIDV2ObjectSetHashAlgorithm});
  buildCertId<VelkorOtherCertIDObject>({VelkorOtherCertIDObjectCreate, VelkorOtherCertIDObjectDestroy,
                                        VelkorOtherCertIDObjectSetEncodedData, VelkorOtherCertIDObjectGetEncodedData,
                                        VelkorOtherCertIDObjectSetHashValue, VelkorOtherCertIDObjectAddIssuer,
                                        VelkorOtherCertIDObjectSetSerialNumber, VelkorOtherCertIDObjectGetIssuer,
                                        VelkorOtherCertIDObjectSetHashAlgorithm});
}

TEST(FailingMemory, SignaturePolicyIdentifier) {
  const Oid policy{1, 2, 3, 4}, sha256{2, 16, 840, 1, 101, 3, 4, 2, 1}, spuri{1, 2, 840, 113549, 1, 9, 16, 5, 1};
  const Value hash(kDigest), parameters(hex("05 00")), uri(join({hex("16 08"), ascii("http://x")}));
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorSignaturePolicyIdentifierObjectCreate, VelkorSignaturePolicyIdentifierObjectDestroy,
            VelkorSignaturePolicyIdentifierObjectSetEncodedData, VelkorSignaturePolicyIdentifierObjectGetEncodedData,
            [&](Steps& steps, auto* handle) {
              steps(VelkorSignaturePolicyIdentifierObjectSetSigPolicyID, handle, policy);
              steps(VelkorSignaturePolicyIdentifierObjectSetAlgorithmID, handle, sha256);
              steps(VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual, handle, parameters);
              steps(VelkorSignaturePolicyIdentifierObjectSetHashValue, handle, hash);
              steps(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, spuri, uri);
              steps(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, spuri, uri);
            },
            [](Steps& steps, auto* handle) {
              VelkorObjectIdentifier* id = nullptr;
              VelkorValue* qualifier = nullptr;
              if (steps(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo, handle, 1, &id, &qualifier)) {
                steps.keep(qualifier);
              }
            });
      },
      agrees);
}

TEST(FailingMemory, Names) {
  const Value directoryName(kRootName);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy, VelkorGeneralNameObjectSetEncodedData,
            VelkorGeneralNameObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorGeneralNameObjectSetGeneralName, handle, 5, directoryName); },
            [](Steps& steps, auto* handle) {
              VelkorValue* value = nullptr;
              int type = 0;
              if (steps(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value)) steps.keep(value);
            });
      },
      agrees);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorNameObjectCreate, VelkorNameObjectDestroy, VelkorNameObjectSetEncodedData,
            VelkorNameObjectGetEncodedData,
            [](Steps& steps, auto* handle) {
              steps(VelkorNameObjectSetDNString, handle, "CN=Ann;OU=Sales;O=Example;C=JP");
              steps(VelkorNameObjectSetDNString, handle, "EM=ann@example.com");
            },
            [](Steps& steps, auto* handle) {
              char* text = nullptr;
              if (steps(VelkorNameObjectGetDNString, handle, &text)) steps.keep(ascii(text));
            });
      },
      agrees);
}

TEST(FailingMemory, SerialNumberText) {
  failEachAllocation(
      [] {
        Steps steps;
        VelkorValue* serial = nullptr;
        if (steps(VelkorUtilChangeSerialNumber, "0A1B2C3D4E5F", &serial)) steps.keep(serial);
        VelkorUtilFreeVelkorValue(serial);
        return steps.outcome();
      },
      agrees);
}

}  // namespace
