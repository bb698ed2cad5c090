// Each family loaded, changed and encoded while the heap runs out at one allocation after the other.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "asn1/pool.h"
#include "tests/support/failing_heap.h"
#include "tests/support/files.h"
#include "tests/support/velkor_calls.h"

namespace {

// The top byte of a code names its family, so that 0x21080202 >> 24 gives 0x21. Steps expects this
// of each failed call, also of one without a row in the table.
constexpr uint32_t kVelkorCodes = 0x21;
constexpr int kFamilyShift = 24;

// An export as a key of the table below.
using AnyExport = void (*)();
// Exports differ in their signatures, so their addresses are cast to one pointer type to serve as
// keys. A key is only compared, never called: a call through the wrong function type would be
// undefined.
template <typename Function>
AnyExport keyOf(Function* function) {
  return reinterpret_cast<AnyExport>(function);
}

// One row, in which the order of the codes does not matter: a failure is looked up among them, and
// expectAllAnswered wants each of them at least once.
struct MemoryCodes {
  AnyExport function;
  std::vector<uint32_t> codes;
};

// What each export that takes memory answers when the heap runs out, each code that of the step that wanted the
// memory: a load's copy of its input has a reason of its own, while a decoder that cannot copy a value fails as one
// that cannot read it; codes of module 0F come from the item list or the text routine that the export called. A row
// holds every code that can occur, and a test sees each of them.
const std::vector<MemoryCodes>& memoryCodes() {
  // Built at the first call and never changed after it, which keeps the row pointers that
  // memoryCodesOf gives out valid while the tests run.
  static const std::vector<MemoryCodes> table = {
      {keyOf(VelkorContentTypeObjectCreate), {0x21080000}},
      {keyOf(VelkorContentTypeObjectSetEncodedData), {0x21080202}},
      {keyOf(VelkorContentTypeObjectGetEncodedData), {0x21080303}},
      {keyOf(VelkorContentTypeObjectSetContentType), {0x21080402}},
      {keyOf(VelkorContentTypeObjectGetContentType), {0x21080503}},
      {keyOf(VelkorMessageDigestObjectCreate), {0x21090000}},
      {keyOf(VelkorMessageDigestObjectSetEncodedData), {0x21090202}},
      {keyOf(VelkorMessageDigestObjectGetEncodedData), {0x21090303}},
      {keyOf(VelkorMessageDigestObjectSetMessageDigest), {0x21090402}},
      {keyOf(VelkorMessageDigestObjectGetMessageDigest), {0x21090503}},
      {keyOf(VelkorSigningTimeObjectCreate), {0x21020000}},
      {keyOf(VelkorSigningTimeObjectSetEncodedData), {0x21020202, 0x21020203}},
      {keyOf(VelkorSigningTimeObjectGetEncodedData), {0x21020303}},
      {keyOf(VelkorSigningTimeObjectSetSigningTime), {0x21020403}},
      {keyOf(VelkorSigningCertificateObjectCreate), {0x21030000}},
      {keyOf(VelkorSigningCertificateObjectSetEncodedData), {0x21030203, 0x210F0202}},
      {keyOf(VelkorSigningCertificateObjectGetEncodedData), {0x210F0302, 0x21030300}},
      {keyOf(VelkorSigningCertificateObjectAddESSCertId), {0x210F0202}},
      {keyOf(VelkorESSCertIDObjectCreate), {0x21040000}},
      {keyOf(VelkorESSCertIDObjectSetEncodedData), {0x21040202, 0x21040203, 0x210F0202}},
      {keyOf(VelkorESSCertIDObjectGetEncodedData), {0x210F0302, 0x21040300}},
      {keyOf(VelkorESSCertIDObjectSetHash), {0x21040400}},
      {keyOf(VelkorESSCertIDObjectGetHash), {0x21040500}},
      {keyOf(VelkorESSCertIDObjectAddIssuer), {0x210F0202}},
      {keyOf(VelkorESSCertIDObjectSetSerialNumber), {0x21040A02}},
      {keyOf(VelkorESSCertIDObjectGetSerialNumber), {0x21040B02}},
      {keyOf(VelkorESSCertIDV2ObjectCreate), {0x21041000}},
      {keyOf(VelkorESSCertIDV2ObjectSetEncodedData), {0x21041202, 0x21041203, 0x210F0202}},
      {keyOf(VelkorESSCertIDV2ObjectGetEncodedData), {0x210F0302, 0x21041300}},
      {keyOf(VelkorESSCertIDV2ObjectSetHashValue), {0x21041400}},
      {keyOf(VelkorESSCertIDV2ObjectGetHashValue), {0x21041500}},
      {keyOf(VelkorESSCertIDV2ObjectAddIssuer), {0x210F0202}},
      {keyOf(VelkorESSCertIDV2ObjectSetSerialNumber), {0x21041A02}},
      {keyOf(VelkorESSCertIDV2ObjectGetSerialNumber), {0x21041B02}},
      {keyOf(VelkorESSCertIDV2ObjectSetHashAlgorithm), {0x21041C01}},
      {keyOf(VelkorESSCertIDV2ObjectGetHashAlgorithm), {0x21041D01}},
      {keyOf(VelkorOtherCertIDObjectCreate), {0x210B0000}},
      {keyOf(VelkorOtherCertIDObjectSetEncodedData), {0x210B0202, 0x210B0203, 0x210F0202}},
      {keyOf(VelkorOtherCertIDObjectGetEncodedData), {0x210F0302, 0x210B0304, 0x210B0300}},
      {keyOf(VelkorOtherCertIDObjectSetHashValue), {0x210B0400}},
      {keyOf(VelkorOtherCertIDObjectGetHashValue), {0x210B0500}},
      {keyOf(VelkorOtherCertIDObjectAddIssuer), {0x210F0202}},
      {keyOf(VelkorOtherCertIDObjectSetSerialNumber), {0x210B0A02}},
      {keyOf(VelkorOtherCertIDObjectGetSerialNumber), {0x210B0B02}},
      {keyOf(VelkorOtherCertIDObjectSetHashAlgorithm), {0x210B0C00}},
      {keyOf(VelkorOtherCertIDObjectGetHashAlgorithm), {0x210B0D00}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectCreate), {0x21050000}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectSetEncodedData), {0x21050202, 0x21050203, 0x210F0202}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectGetEncodedData), {0x210F0302, 0x21050304}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectSetSigPolicyID), {0x21050402}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectGetSigPolicyID), {0x21050502}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectSetAlgorithmID), {0x21050602}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectGetAlgorithmID), {0x21050702}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual), {0x21050802}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual), {0x21050902}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectSetHashValue), {0x21050A02}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectGetHashValue), {0x21050B02}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo), {0x21050C03, 0x210F0202}},
      {keyOf(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo), {0x21050D03, 0x21050D04}},
      {keyOf(VelkorGeneralNameObjectCreate), {0x21060000}},
      {keyOf(VelkorGeneralNameObjectSetEncodedData), {0x21060202, 0x21060203}},
      {keyOf(VelkorGeneralNameObjectGetEncodedData), {0x21060302, 0x21060303}},
      {keyOf(VelkorGeneralNameObjectSetGeneralName), {0x21060404}},
      {keyOf(VelkorGeneralNameObjectGetGeneralName), {0x21060505}},
      {keyOf(VelkorNameObjectCreate), {0x21070000}},
      {keyOf(VelkorNameObjectSetEncodedData), {0x21070202, 0x21070204}},
      {keyOf(VelkorNameObjectGetEncodedData), {0x21070302, 0x21070304}},
      {keyOf(VelkorNameObjectSetDNString), {0x21070402, 0x21070304, 0x210F0B01, 0x210F0C00, 0x210F0C02}},
      {keyOf(VelkorNameObjectGetDNString), {0x21070203, 0x21070204, 0x210F0D02}},
      {keyOf(VelkorUtilChangeSerialNumber), {0x210A0003}},
  };
  return table;
}

// Gives null for an export without a row. Steps then checks the family of the code alone, while
// expectAllAnswered reports null as a failure.
const MemoryCodes* memoryCodesOf(AnyExport function) {
  const auto& table = memoryCodes();
  const auto row =
      std::find_if(table.begin(), table.end(), [&](const MemoryCodes& codes) { return codes.function == function; });
  return row == table.end() ? nullptr : &*row;
}

// The codes that the exports of the table answered in the runs of a test.
std::map<AnyExport, std::set<uint32_t>> answered;

// Fails unless each of these exports gave every code of its row in the runs so far.
void expectAllAnswered(std::initializer_list<AnyExport> functions) {
  // An export without a row ends the whole check, because ASSERT_NE returns from this function. A
  // list may therefore name only exports of the table.
  for (const AnyExport function : functions) {
    const MemoryCodes* row = memoryCodesOf(function);
    ASSERT_NE(row, nullptr);
    // For an export that never failed, operator[] adds an empty set, and each code of its row is
    // then reported. Nothing clears `answered`, so the codes of earlier runs in the process count
    // as well.
    for (const uint32_t code : row->codes) EXPECT_TRUE(answered[function].contains(code)) << std::hex << code;
  }
}

// What a run does once a call failed: stop, or give the heap back and make the call again, which must then work. Since
// the failure changed nothing, the run must end as an unhindered one does.
enum class AfterFailure { Stop, Retry };

// Makes calls one after the other, and keeps what they hand out. A call that fails must do so with a code of
// VelkorLib, and with one of its row of the table when it has one.
class Steps {
 public:
  // Stop goes with `agrees`, which accepts a run that failed, and Retry with `same`, which does
  // not.
  explicit Steps(AfterFailure afterFailure = AfterFailure::Stop) : afterFailure_(afterFailure) {}

  // Calls `function` with the arguments and with its own `error` as the last one, and tells
  // whether it worked. Parameters and Arguments are deduced apart, so that an argument may convert
  // on the call, as a Value does where a `const VelkorValue*` is wanted.
  template <typename... Parameters, typename... Arguments>
  bool operator()(int (*function)(Parameters...), const Arguments&... arguments) {
    // One failure ends the run: later calls are skipped and count as failed, so a test may leave
    // the result of a call unchecked if only further steps depend on it. Pointers that a skipped
    // call would have filled keep their old values.
    if (failed_) return false;
    int error = 0;
    if (function(arguments..., &error) != 0) return true;
    // Taken as unsigned, so that the shift below brings in zeros and not copies of a sign bit.
    const auto code = static_cast<uint32_t>(error);
    EXPECT_EQ(code >> kFamilyShift, kVelkorCodes) << std::hex << error;
    if (const MemoryCodes* row = memoryCodesOf(keyOf(function))) {
      EXPECT_NE(std::find(row->codes.begin(), row->codes.end(), code), row->codes.end()) << std::hex << code;
      // Recorded from the first attempt alone, since the second one runs with the heap given back.
      answered[keyOf(function)].insert(code);
    }
    if (afterFailure_ == AfterFailure::Retry) {
      // The heap must be given back before the second attempt, which gets the same arguments,
      // handle included. If the failed attempt had left a change in the handle, the outcome of the
      // run could differ from the unhindered one, which `same` would refuse.
      failing_heap::relieve();
      if (function(arguments..., &error) != 0) return true;
    }
    // Reached in Stop mode at the first failure, and in Retry mode when the call fails although
    // the heap works again.
    failed_ = true;
    return false;
  }

  // A getter asked so often that the records it hands out need a new block of the pool's slots.
  template <typename... Parameters, typename... Arguments>
  bool often(int (*function)(Parameters...), const Arguments&... arguments) {
    // The answer of the last call speaks for all of them, because after a failure each further one
    // returns false.
    bool worked = true;
    // With `<=` the getter is called once more than a block has slots: if a block had 64 slots, 65
    // times. Each call writes to the same output pointers, so the caller sees what the last one
    // handed out.
    for (int i = 0; i <= kPoolSlotsPerChunk; ++i) worked = (*this)(function, arguments...);
    return worked;
  }

  // Takes the records that have no overload of their own. The overloads for identifiers below win
  // over it, because a plain function is preferred to a template that fits equally well. A null
  // record adds nothing here, while those overloads read through their pointer at once and need a
  // record.
  template <typename Record>
  void keep(const Record* record) {
    if (record) keep(bytesOf(*record));
  }
  void keep(const VelkorObjectIdentifier* id) {
    for (int i = 0; i < id->count; ++i) keep(Bytes(sizeof id->arcs[i], static_cast<uint8_t>(id->arcs[i])));
  }
  void keep(const VelkorAlgorithmIdentifier* algorithm) {
    // Lends the arcs to an identifier that lives for this call only, so that an algorithm is kept
    // in the same form as an object identifier.
    const VelkorObjectIdentifier arcs{algorithm->count, algorithm->arcs};
    keep(&arcs);
  }
  // Appends, so the order in which a run calls keep is part of what is compared, and it must not
  // depend on where the heap failed.
  void keep(const Bytes& octets) { output_.insert(output_.end(), octets.begin(), octets.end()); }

  // What the calls handed out, unless one failed.
  std::optional<Bytes> outcome() const { return failed_ ? std::nullopt : std::optional(output_); }

 private:
  AfterFailure afterFailure_;
  // Never goes back to false, so each run needs a Steps of its own.
  bool failed_ = false;
  // Filled until a failure, but outcome() then holds it back, so the partial output of a failed
  // run is not compared.
  Bytes output_;
};

// A run that failed, or one that gave all that an unhindered run gave.
bool agrees(const std::optional<Bytes>& unhindered, const std::optional<Bytes>& hindered) {
  // An unhindered run that failed is refused, or a test whose calls never work would pass. With
  // outputs AB and none the answer is true, with AB and AC false, and with none and none false.
  return unhindered && (!hindered || hindered == unhindered);
}

// A run that retried its failed call and gave all that an unhindered run gave.
bool same(const std::optional<Bytes>& unhindered, const std::optional<Bytes>& hindered) {
  // Comparing the optionals covers the failed run too: an empty optional never equals one that
  // holds a value, even if that value has no octets.
  return unhindered && hindered == unhindered;
}

// Makes a handle, lets `work` use it if that worked, and destroys it, which must work whatever happened before.
template <typename Object>
void withHandle(Steps& steps, int (*create)(Object**, int*), int (*destroy)(Object*, int*), auto work) {
  Object* handle = nullptr;
  // Without a handle there is nothing to use or destroy. `steps` remembers the failure, so the run
  // counts as failed although this function returns nothing.
  if (!steps(create, &handle)) return;
  work(handle);
  int error = 0;
  // Called directly and not through `steps`, which after a failure would skip it and leave the
  // handle undestroyed.
  EXPECT_EQ(destroy(handle, &error), kDone);
}

// Encodes what `set` put into a handle, and loads, reads and encodes that again in another.
template <typename Object>
std::optional<Bytes> setLoadAndEncode(int (*create)(Object**, int*), int (*destroy)(Object*, int*),
                                      int (*setEncoded)(Object*, const VelkorValue*, int*),
                                      int (*getEncoded)(Object*, VelkorValue**, int*), auto set, auto read) {
  // A retried run is meant to get to its end, so the callers judge it with `same` and want the
  // complete output from it.
  Steps steps(AfterFailure::Retry);
  // The output of a run is the first encoding, then what `read` keeps, then the encoding of the
  // loaded handle. These are compared with those of another run, and not with one another.
  withHandle(steps, create, destroy, [&](Object* built) {
    set(steps, built);
    VelkorValue* encoding = nullptr;
    // `encoding` may still be null here, and without it the second handle has nothing to load.
    if (!steps(getEncoded, built, &encoding)) return;
    steps.keep(encoding);
    // The second handle lives inside the work of the first, so that `built`, which handed out
    // `encoding`, is destroyed only after the last use of it.
    withHandle(steps, create, destroy, [&](Object* loaded) {
      VelkorValue* again = nullptr;
      if (steps(setEncoded, loaded, encoding)) read(steps, loaded);
      // Needs no check that the load worked: if it failed, this step is skipped as well.
      if (steps(getEncoded, loaded, &again)) steps.keep(again);
    });
  });
  return steps.outcome();
}

// Values longer than a slot of the pool, so that their copies come from the heap.
const Bytes kDigest(32, 0x5A);
const Bytes kSerial(30, 0x12);
// CN=Root Certification Authority, long enough to come from the heap.
const Bytes kRootName = join({hex("30 27 31 25 30 23 06 03 55 04 03 13 1C"), ascii("Root Certification Authority")});
// 0x29 is 41, the whole of kRootName: its two header octets and the 0x27 = 39 octets that its
// outer length counts.
const Bytes kDirectoryName = join({hex("A4 29"), kRootName});
// 0x22 is 34: the two octets `04 20` and the 0x20 = 32 octets of kDigest. A change of the digest's
// length needs both lengths changed.
const Bytes kESSCertID = join({hex("30 22 04 20"), kDigest});

TEST(FailingMemory, SignedData) {
  // The fixtures are read once, outside the run, so reading them is no part of what is repeated
  // with a failing heap.
  const Value token(fixture("token.tst"));
  const Value crl(fixture("empty.crl"));
  // Takes the run and the judge of its outcome. The judge gets the outcome of the unhindered run
  // first and that of a hindered one second, an order that matters to `agrees`, since only the
  // second may be empty.
  failEachAllocation(
      [&] {
        // Stops at the first failure, so the run is either cut short there or has the output of an
        // unhindered one.
        Steps steps;
        withHandle(steps, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy, [&](auto* handle) {
          VelkorValue *encoding = nullptr, *signer = nullptr;
          VelkorCertificateChoices* certificate = nullptr;
          VelkorSignedDataObject* copy = nullptr;
          // The result is not looked at: if the load fails, the steps after it are skipped, and
          // the run ends at the check of outcome() below.
          steps(VelkorSignedDataObjectSetEncodedData, handle, token);
          steps(VelkorSignedDataObjectAddCRL, handle, crl);
          if (steps(VelkorSignedDataObjectGetCertificate, handle, 0, &certificate)) steps.keep(certificate);
          if (steps(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer)) steps.keep(signer);
          if (steps(VelkorSignedDataObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
          // The next line reads through `signer` itself, and `steps` guards only calls. If a step
          // before this one failed, `signer` may still be null.
          if (!steps.outcome()) return;
          // A list of one node that points at the octets of `signer` without copying them. The
          // null ends the list.
          const VelkorValueList signers{signer->length, signer->data, nullptr};
          // The call hands out a further object in `copy`, outside any withHandle, so this run has
          // to destroy it. If the call fails, the lambda leaves before that.
          if (!steps(VelkorSignedDataObjectExtSetSignerInfos, handle, &signers, &copy)) return;
          if (steps(VelkorSignedDataObjectGetEncodedData, copy, &encoding)) steps.keep(encoding);
          int error = 0;
          // This must happen even when the encoding of the copy ran out of memory, so it does not
          // go through `steps`.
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
  // Called before failEachAllocation starts, with a heap that works, so plain expectations do
  // instead of Steps.
  EXPECT_EQ(VelkorSignedDataObjectCreate(&handle, &error), kDone);
  EXPECT_EQ(VelkorSignedDataObjectSetEncodedData(handle, token, &error), kDone);
  EXPECT_EQ(VelkorSignedDataObjectGetSignerInfo(handle, 0, &signer, &error), kDone);
  // Copied into Bytes while the handle that gave out `signer` is still alive, so the result does
  // not depend on it.
  const Bytes octets = bytesOf(*signer);
  EXPECT_EQ(VelkorSignedDataObjectDestroy(handle, &error), kDone);
  return octets;
}

TEST(FailingMemory, SignerInfo) {
  const Value signer(signerOfToken());
  // The object identifier of the time-stamp token attribute in CMS, under which the whole token is
  // added as an unsigned attribute.
  Arcs type = {1, 2, 840, 113549, 1, 9, 16, 2, 14};
  const Bytes stamp = fixture("token.tst");
  VelkorValueList value = viewOf<VelkorValueList>(stamp);
  // Points at the arcs and at `value` instead of holding them, so both are declared outside the
  // run and outlive it. The last null ends the list of attributes.
  const VelkorAttribute timeStamp{static_cast<int>(type.size()), type.data(), &value, nullptr};
  failEachAllocation(
      [&] {
        Steps steps;
        withHandle(steps, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy, [&](auto* handle) {
          VelkorValue *signedAttributes = nullptr, *encoding = nullptr, *archived = nullptr;
          VelkorValueList* certificate = nullptr;
          steps(VelkorSignerInfoObjectSetEncodedData, handle, signer);
          // Added before anything is read, so that the getters below work on the changed object
          // and not just on the loaded one.
          steps(VelkorSignerInfoObjectAddUnsignedAttr, handle, &timeStamp);
          if (steps(VelkorSignerInfoObjectGetSigningCertificateV2, handle, &certificate)) steps.keep(certificate);
          if (steps(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle, &signedAttributes))
            steps.keep(signedAttributes);
          if (steps(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, handle, &archived)) steps.keep(archived);
          if (steps(VelkorSignerInfoObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
          withHandle(steps, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy, [&](auto* copy) {
            VelkorSignerInfoObject* replaced = nullptr;
            // Needs no check: if copying fails, the next step is skipped too, and the lambda
            // returns there.
            steps(VelkorSignerInfoObjectExtCopy, copy, handle);
            // `replaced` is a third object beside `handle` and `copy`, and the call itself makes
            // it. Without it there is nothing to encode or destroy, so the lambda returns, and
            // withHandle still destroys the other two.
            if (!steps(VelkorSignerInfoObjectExtSetUnsignedAttrs, copy, &timeStamp, &replaced)) return;
            if (steps(VelkorSignerInfoObjectGetEncodedData, replaced, &encoding)) steps.keep(encoding);
            int error = 0;
            // Directly again, so that a failed encoding of `replaced` does not keep it from being
            // destroyed.
            EXPECT_EQ(VelkorSignerInfoObjectDestroy(replaced, &error), kDone);
          });
        });
        return steps.outcome();
      },
      agrees);
}

TEST(FailingMemory, SingleValues) {
  // Long enough that the arcs, the encoding and the characters come from the heap, not from a slot of the pool.
  const Oid type{1, 2, 840, 113549, 1, 9, 16, 2, 47, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const Value digest(kDigest);
  // The nine digits of the fraction bring the text to 25 characters: 14 digits of date and time,
  // the point, the fraction and `Z`.
  const Value time(ascii("20301231235959.123456789Z"));
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorContentTypeObjectCreate, VelkorContentTypeObjectDestroy, VelkorContentTypeObjectSetEncodedData,
            VelkorContentTypeObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorContentTypeObjectSetContentType, handle, type); },
            [](Steps& steps, auto* handle) {
              VelkorObjectIdentifier* arcs = nullptr;
              // Each call overwrites `arcs`, so the record of the last call is the one kept, while
              // the earlier ones serve to use up slots.
              if (steps.often(VelkorContentTypeObjectGetContentType, handle, &arcs)) steps.keep(arcs);
            });
      },
      same);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorMessageDigestObjectCreate, VelkorMessageDigestObjectDestroy, VelkorMessageDigestObjectSetEncodedData,
            VelkorMessageDigestObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorMessageDigestObjectSetMessageDigest, handle, digest); },
            [](Steps& steps, auto* handle) {
              VelkorValue* octets = nullptr;
              if (steps.often(VelkorMessageDigestObjectGetMessageDigest, handle, &octets)) steps.keep(octets);
            });
      },
      same);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorSigningTimeObjectCreate, VelkorSigningTimeObjectDestroy, VelkorSigningTimeObjectSetEncodedData,
            VelkorSigningTimeObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorSigningTimeObjectSetSigningTime, handle, 2, time); },
            [](Steps& steps, auto* handle) {
              VelkorValue* text = nullptr;
              int timeType = 0;
              // Asked once, and without a row in the table, so a failure here would be checked for
              // its family alone.
              if (steps(VelkorSigningTimeObjectGetSigningTime, handle, &timeType, &text)) steps.keep(text);
            });
      },
      same);
  // Comes after all three groups of runs, whose failures fill `answered`. The getter of the
  // signing time is left out because it has no row, which would end the check.
  expectAllAnswered({
      keyOf(VelkorContentTypeObjectCreate),
      keyOf(VelkorContentTypeObjectSetEncodedData),
      keyOf(VelkorContentTypeObjectGetEncodedData),
      keyOf(VelkorContentTypeObjectSetContentType),
      keyOf(VelkorContentTypeObjectGetContentType),
      keyOf(VelkorMessageDigestObjectCreate),
      keyOf(VelkorMessageDigestObjectSetEncodedData),
      keyOf(VelkorMessageDigestObjectGetEncodedData),
      keyOf(VelkorMessageDigestObjectSetMessageDigest),
      keyOf(VelkorMessageDigestObjectGetMessageDigest),
      keyOf(VelkorSigningTimeObjectCreate),
      keyOf(VelkorSigningTimeObjectSetEncodedData),
      keyOf(VelkorSigningTimeObjectGetEncodedData),
      keyOf(VelkorSigningTimeObjectSetSigningTime),
  });
}

TEST(FailingMemory, SigningCertificate) {
  const Value identifier(kESSCertID);
  // The lengths add up: 0x11 = 17 is 2 + 5 octets for the list with one identifier and 2 + 8 for
  // the list with a policy.
  const Value withPolicies(hex("30 11 30 05 30 03 04 01 AA 30 08 30 06 06 04 2A 03 04 05"));
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorSigningCertificateObjectCreate, VelkorSigningCertificateObjectDestroy,
            VelkorSigningCertificateObjectSetEncodedData, VelkorSigningCertificateObjectGetEncodedData,
            [&](Steps& steps, auto* handle) {
              // The load comes before the additions, so the object already has an identifier and
              // policies when it is extended, and its encoding has to carry the old parts along
              // with the new.
              steps(VelkorSigningCertificateObjectSetEncodedData, handle, withPolicies);
              steps(VelkorSigningCertificateObjectAddESSCertId, handle, identifier);
              steps(VelkorSigningCertificateObjectAddESSCertId, handle, identifier);
            },
            [](Steps& steps, auto* handle) {
              VelkorValueList* node = nullptr;
              // Index 1 asks for an identifier beyond the first, so the getter has to go past the
              // head of the list.
              if (steps(VelkorSigningCertificateObjectGetESSCertId, handle, 1, &node)) steps.keep(node);
            });
      },
      same);
  expectAllAnswered({
      keyOf(VelkorSigningCertificateObjectCreate),
      keyOf(VelkorSigningCertificateObjectSetEncodedData),
      keyOf(VelkorSigningCertificateObjectGetEncodedData),
      keyOf(VelkorSigningCertificateObjectAddESSCertId),
  });
}

// The calls of the three certificate identifiers, of which only two have an algorithm.
template <typename Object>
struct CertIdCalls {
  // Filled by position, and many members share a type: setEncoded, setHash, addIssuer and
  // setSerial could change places without a word from the compiler. The lists in the test below
  // must therefore follow the order here.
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
  // Set both or neither: the last check of buildCertId looks at setAlgorithm alone and then names
  // both.
  int (*setAlgorithm)(Object*, const VelkorAlgorithmIdentifier*, int*);
  int (*getAlgorithm)(Object*, VelkorAlgorithmIdentifier**, int*);
};

// Builds an identifier with a hash, an issuer, a serial number and, where there is one, an algorithm, and reads all
// of them from the identifier loaded from its encoding; then one with a hash alone.
template <typename Object>
void buildCertId(const CertIdCalls<Object>& calls) {
  const Value hash(kDigest), issuer(kDirectoryName), serial(kSerial);
  // These arcs are SHA-384. SHA-256 is the default of ESSCertIDv2, which DER leaves out of an
  // encoding, so with it the loaded identifier would have no algorithm to decode.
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
              // Asked of the pointer and not of the type, so that one template serves all three
              // identifiers.
              if (calls.setAlgorithm) steps(calls.setAlgorithm, handle, &algorithm);
            },
            [&](Steps& steps, Object* handle) {
              VelkorValueList* node = nullptr;
              VelkorValue *octets = nullptr, *number = nullptr;
              VelkorAlgorithmIdentifier* used = nullptr;
              if (steps(calls.getIssuer, handle, 0, &node)) steps.keep(node);
              if (steps.often(calls.getHash, handle, &octets)) steps.keep(octets);
              if (steps.often(calls.getSerial, handle, &number)) steps.keep(number);
              // The pointer is tested first, so an identifier without an algorithm makes no call
              // here and adds nothing to the output.
              if (calls.getAlgorithm && steps(calls.getAlgorithm, handle, &used)) steps.keep(used);
            });
      },
      same);
  // With a hash alone, an OtherCertID has no component that would have a buffer of its own.
  failEachAllocation(
      [&] {
        // These runs add to the same `answered` as those above, so the check below also finds a
        // code that only one of the two shapes brings out.
        return setLoadAndEncode(
            calls.create, calls.destroy, calls.setEncoded, calls.getEncoded,
            [&](Steps& steps, Object* handle) { steps(calls.setHash, handle, hash); }, [](Steps&, Object*) {});
      },
      same);
  // The array behind the list lives as long as `used`, so the list can be passed on here. The
  // destroyer and getIssuer are missing because the table has no rows for them.
  std::initializer_list<AnyExport> used = {keyOf(calls.create),    keyOf(calls.setEncoded), keyOf(calls.getEncoded),
                                           keyOf(calls.setHash),   keyOf(calls.getHash),    keyOf(calls.addIssuer),
                                           keyOf(calls.setSerial), keyOf(calls.getSerial)};
  expectAllAnswered(used);
  // A null pointer has no row, so without this condition the check would fail for the identifier
  // that lacks an algorithm.
  if (calls.setAlgorithm) expectAllAnswered({keyOf(calls.setAlgorithm), keyOf(calls.getAlgorithm)});
}

TEST(FailingMemory, CertificateIdentifiers) {
  // The type is spelled out because it cannot be deduced from a braced list. The two nulls at the
  // end switch off the steps for the algorithm.
  buildCertId<VelkorESSCertIDObject>(
      {VelkorESSCertIDObjectCreate, VelkorESSCertIDObjectDestroy, VelkorESSCertIDObjectSetEncodedData,
       VelkorESSCertIDObjectGetEncodedData, VelkorESSCertIDObjectSetHash, VelkorESSCertIDObjectGetHash,
       VelkorESSCertIDObjectAddIssuer, VelkorESSCertIDObjectGetIssuer, VelkorESSCertIDObjectSetSerialNumber,
       VelkorESSCertIDObjectGetSerialNumber, nullptr, nullptr});
  buildCertId<VelkorESSCertIDV2Object>(
      {VelkorESSCertIDV2ObjectCreate, VelkorESSCertIDV2ObjectDestroy, VelkorESSCertIDV2ObjectSetEncodedData,
       VelkorESSCertIDV2ObjectGetEncodedData, VelkorESSCertIDV2ObjectSetHashValue, VelkorESSCertIDV2ObjectGetHashValue,
       VelkorESSCertIDV2ObjectAddIssuer, VelkorESSCertIDV2ObjectGetIssuer, VelkorESSCertIDV2ObjectSetSerialNumber,
       VelkorESSCertIDV2ObjectGetSerialNumber, VelkorESSCertIDV2ObjectSetHashAlgorithm,
       VelkorESSCertIDV2ObjectGetHashAlgorithm});
  buildCertId<VelkorOtherCertIDObject>(
      {VelkorOtherCertIDObjectCreate, VelkorOtherCertIDObjectDestroy, VelkorOtherCertIDObjectSetEncodedData,
       VelkorOtherCertIDObjectGetEncodedData, VelkorOtherCertIDObjectSetHashValue, VelkorOtherCertIDObjectGetHashValue,
       VelkorOtherCertIDObjectAddIssuer, VelkorOtherCertIDObjectGetIssuer, VelkorOtherCertIDObjectSetSerialNumber,
       VelkorOtherCertIDObjectGetSerialNumber, VelkorOtherCertIDObjectSetHashAlgorithm,
       VelkorOtherCertIDObjectGetHashAlgorithm});
}

TEST(FailingMemory, SignaturePolicyIdentifier) {
  const Oid policy{1, 2, 3, 4, 5, 6, 7}, sha256{2, 16, 840, 1, 101, 3, 4, 2, 1},
      spuri{1, 2, 840, 113549, 1, 9, 16, 5, 1};
  const Value hash(kDigest), parameters(join({hex("04 1E"), Bytes(30, 0x33)})),
      uri(join({hex("16 08"), ascii("http://x")}));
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
              // The same qualifier goes in twice, so that the getter below can ask for index 1 and
              // reach the second one.
              steps(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, spuri, uri);
              steps(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, spuri, uri);
            },
            [](Steps& steps, auto* handle) {
              VelkorObjectIdentifier *id = nullptr, *policyId = nullptr, *algorithm = nullptr;
              VelkorValue *qualifier = nullptr, *algorithmParameters = nullptr, *hashValue = nullptr;
              // One call hands out two records, the identifier and the qualifier, and its row
              // holds two codes. Both are kept only if every one of the repeated calls worked.
              if (steps.often(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo, handle, 1, &id,
                              &qualifier)) {
                steps.keep(id);
                steps.keep(qualifier);
              }
              if (steps.often(VelkorSignaturePolicyIdentifierObjectGetSigPolicyID, handle, &policyId)) {
                steps.keep(policyId);
              }
              if (steps.often(VelkorSignaturePolicyIdentifierObjectGetAlgorithmID, handle, &algorithm)) {
                steps.keep(algorithm);
              }
              if (steps.often(VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual, handle, &algorithmParameters)) {
                steps.keep(algorithmParameters);
              }
              if (steps.often(VelkorSignaturePolicyIdentifierObjectGetHashValue, handle, &hashValue)) {
                steps.keep(hashValue);
              }
            });
      },
      same);
  // An implied policy takes no arguments, and nothing is read back from it, so these runs are
  // judged by their two encodings alone.
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorSignaturePolicyIdentifierObjectCreate, VelkorSignaturePolicyIdentifierObjectDestroy,
            VelkorSignaturePolicyIdentifierObjectSetEncodedData, VelkorSignaturePolicyIdentifierObjectGetEncodedData,
            [](Steps& steps, auto* handle) { steps(VelkorSignaturePolicyIdentifierObjectSetSigPolicyImplied, handle); },
            [](Steps&, auto*) {});
      },
      same);
  // The setter of the implied policy is not listed, since the table has no row for it.
  expectAllAnswered({
      keyOf(VelkorSignaturePolicyIdentifierObjectCreate),
      keyOf(VelkorSignaturePolicyIdentifierObjectSetEncodedData),
      keyOf(VelkorSignaturePolicyIdentifierObjectGetEncodedData),
      keyOf(VelkorSignaturePolicyIdentifierObjectSetSigPolicyID),
      keyOf(VelkorSignaturePolicyIdentifierObjectGetSigPolicyID),
      keyOf(VelkorSignaturePolicyIdentifierObjectSetAlgorithmID),
      keyOf(VelkorSignaturePolicyIdentifierObjectGetAlgorithmID),
      keyOf(VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual),
      keyOf(VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual),
      keyOf(VelkorSignaturePolicyIdentifierObjectSetHashValue),
      keyOf(VelkorSignaturePolicyIdentifierObjectGetHashValue),
      keyOf(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo),
      keyOf(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo),
  });
}

TEST(FailingMemory, Names) {
  // The 41 octets of kRootName alone, without the `A4 29` that kDirectoryName puts before them.
  const Value directoryName(kRootName);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy, VelkorGeneralNameObjectSetEncodedData,
            VelkorGeneralNameObjectGetEncodedData,
            [&](Steps& steps, auto* handle) { steps(VelkorGeneralNameObjectSetGeneralName, handle, 5, directoryName); },
            [](Steps& steps, auto* handle) {
              VelkorValue *value = nullptr, *encoding = nullptr;
              int type = 0;
              if (steps.often(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value)) steps.keep(value);
              // setLoadAndEncode asks each handle for its encoding once. Here it is asked often,
              // so that its records need a new block of slots too.
              if (steps.often(VelkorGeneralNameObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
            });
      },
      same);
  failEachAllocation(
      [&] {
        return setLoadAndEncode(
            VelkorNameObjectCreate, VelkorNameObjectDestroy, VelkorNameObjectSetEncodedData,
            VelkorNameObjectGetEncodedData,
            [](Steps& steps, auto* handle) {
              // The row of this export holds five codes, more than any other in the table, and the
              // check at the end wants every one of them from the runs so far.
              steps(VelkorNameObjectSetDNString, handle, "CN=Ann;OU=Sales;O=Example Corporation of Nowhere;C=JP");
              // Unlike the call before it, this one works on a handle that already holds a name.
              steps(VelkorNameObjectSetDNString, handle, "EM=ann@example.com");
            },
            [](Steps& steps, auto* handle) {
              char* text = nullptr;
              // The text is a C string, so its characters are turned into the octets that keep
              // gathers.
              if (steps(VelkorNameObjectGetDNString, handle, &text)) steps.keep(ascii(text));
            });
      },
      same);
  expectAllAnswered({
      keyOf(VelkorGeneralNameObjectCreate),
      keyOf(VelkorGeneralNameObjectSetEncodedData),
      keyOf(VelkorGeneralNameObjectGetEncodedData),
      keyOf(VelkorGeneralNameObjectSetGeneralName),
      keyOf(VelkorGeneralNameObjectGetGeneralName),
      keyOf(VelkorNameObjectCreate),
      keyOf(VelkorNameObjectSetEncodedData),
      keyOf(VelkorNameObjectGetEncodedData),
      keyOf(VelkorNameObjectSetDNString),
      keyOf(VelkorNameObjectGetDNString),
  });
}

TEST(FailingMemory, SerialNumberText) {
  failEachAllocation(
      [] {
        Steps steps(AfterFailure::Retry);
        VelkorValue* serial = nullptr;
        // No handle takes part, so the retried call starts from nothing but its text and an output
        // pointer.
        if (steps(VelkorUtilChangeSerialNumber, "0A1B2C3D4E5F", &serial)) steps.keep(serial);
        // No handle owns the value, so the run frees it itself, after keep has copied its octets.
        VelkorUtilFreeVelkorValue(serial);
        return steps.outcome();
      },
      same);
  // The row has a single code, 0x210A0003, so one failed run is enough to satisfy this check.
  expectAllAnswered({keyOf(VelkorUtilChangeSerialNumber)});
}

}  // namespace
