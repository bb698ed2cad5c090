// Offers the input to every family of VelkorLib. One that loads it is asked for all that it has, and then to encode it.
#include <cstring>

#include "fuzz/family.h"

namespace {

// This family and the next have names because getAll needs them as well as the entry point, to
// check the handles that it derives or copies.
constexpr auto kSignedData =
    Family<VelkorSignedDataObject>{VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy,
                                   VelkorSignedDataObjectSetEncodedData, VelkorSignedDataObjectGetEncodedData};
constexpr auto kSignerInfo =
    Family<VelkorSignerInfoObject>{VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy,
                                   VelkorSignerInfoObjectSetEncodedData, VelkorSignerInfoObjectGetEncodedData};

// A plain number points to nothing. The overload lets get() treat getters of numbers, such as a
// version, like those of pointers.
void touch(int) {}
// strlen reads up to the terminator, so text that lacks one already shows there, before
// touchOctets runs.
void touch(const char* text) { touchOctets(text, static_cast<int>(std::strlen(text))); }

// Whatever a record of velkor.h points to, and the records behind it.
template <typename Record>
void touch(const Record* record) {
  // A null record ends the loop at once, so a getter may answer 1 and give null. Each test below
  // asks at compile time whether this record type has the field, so one template serves them all,
  // and a pointer is always read with the length or count that belongs to it.
  while (record) {
    if constexpr (requires { record->arcs; }) touchArcs(record->arcs, record->count);
    if constexpr (requires { record->data; }) touchOctets(record->data, record->length);
    if constexpr (requires { record->data1; }) touchOctets(record->data1, record->length1);
    if constexpr (requires { record->data2; }) touchOctets(record->data2, record->length2);
    if constexpr (requires { record->parameters; }) touchOctets(record->parameters, record->parametersLength);
    // Nested values are followed by recursion but `next` by the loop, so a long list does not
    // deepen the stack.
    if constexpr (requires { record->values; }) touch(record->values);
    if constexpr (requires { record->next; }) {
      record = record->next;
    } else {
      return;
    }
  }
}

// Out is deduced from the getter and may be a number, a text or a pointer to a record; it selects
// the touch() to call. `out` starts unset and is read only after an answer of 1.
template <typename Object, typename Out>
void get(Object* handle, int (*getter)(Object*, Out*, int*)) {
  Out out;
  if (succeeds(getter, handle, &out)) touch(out);
}

// For getters with two results, such as VelkorSigningTimeObjectGetSigningTime, which gives a type
// beside the value. Only the value points to memory, so the type is left alone.
template <typename Object>
void get(Object* handle, int (*getter)(Object*, int*, VelkorValue**, int*)) {
  int type;
  VelkorValue* value;
  if (succeeds(getter, handle, &type, &value)) touch(value);
}

// The fold over the comma calls the getters from left to right, and each result is touched before
// the next getter runs.
void getEach(auto* handle, auto... getters) { (get(handle, getters), ...); }

// Also asks for the index on either side of the list.
void forEachIndex(auto* handle, auto counter, auto visit) {
  // For a count of 2 the visits are -1, 0, 1 and 2, and the flag is true for 0 and 1. An empty
  // list still gets -1 and 0, both with false. A count that fails is a finding, since the callers
  // come here only with a loaded handle.
  int count;
  require(succeeds(counter, handle, &count), "a list can be counted");
  for (int index = -1; index <= count; ++index) visit(index, index >= 0 && index < count);
}

// Holds the counter and the getter to each other in both directions: an index within the count
// must give an item, and the one on either side of the list must be refused.
template <typename Object, typename Record>
void getByIndex(Object* handle, auto counter, int (*getter)(Object*, int, Record**, int*)) {
  forEachIndex(handle, counter, [&](int index, bool counted) {
    Record* item;
    require(succeeds(getter, handle, index, &item) == counted, "a list has the items that it counts");
    // After a refusal `item` may be unset, so it must not be read.
    if (!counted) return;
    // Works on a copy with `next` cleared, because touch() would otherwise run on through the rest
    // of the list for every item. With four linked items that would be 4 + 3 + 2 + 1 = 10 visits
    // in place of 4. The handle's own record stays unchanged.
    Record alone = *item;
    if constexpr (requires { alone.next; }) alone.next = nullptr;
    touch(&alone);
  });
}

// Makes a second handle from this one and one of its own lists.
template <typename Object, typename Node>
void derive(const Family<Object>& family, Object* handle, int (*getList)(Object*, Node**, int*), auto withList) {
  // The list still belongs to `handle`, which has to outlive the call of withList. A handle
  // without such a list, or a refusal to build from it, is no finding. Once made, the derived
  // handle has to pass the same encoding check as a loaded one and is destroyed here.
  Node* list;
  Object* derived;
  if (!succeeds(getList, handle, &list) || !succeeds(withList, handle, list, &derived)) return;
  requireStableEncoding(family, derived);
  require(succeeds(family.destroy, derived), "a handle is destroyed");
}

// offer() finds the getAll for its handle by overload, so a new family needs one of its own. This
// one reads each list twice, whole and then item by item, as the two ways use different exports.
void getAll(VelkorSignedDataObject* handle) {
  getEach(handle, VelkorSignedDataObjectGetVersion, VelkorSignedDataObjectGetDigestAlgorithms,
          VelkorSignedDataObjectGetEncapContentInfo, VelkorSignedDataObjectGetContents,
          VelkorSignedDataObjectGetCertificates, VelkorSignedDataObjectGetCRLs, VelkorSignedDataObjectGetSignerInfos);
  getByIndex(handle, VelkorSignedDataObjectCalDigestAlgorithms, VelkorSignedDataObjectGetDigestAlgorithm);
  getByIndex(handle, VelkorSignedDataObjectCalCertificates, VelkorSignedDataObjectGetCertificate);
  getByIndex(handle, VelkorSignedDataObjectCalCRLs, VelkorSignedDataObjectGetCRL);
  getByIndex(handle, VelkorSignedDataObjectCalSignerInfos, VelkorSignedDataObjectGetSignerInfo);
  // Puts the handle's own signer infos back through the export that makes a new signed data, and
  // checks what that one encodes.
  derive(kSignedData, handle, VelkorSignedDataObjectGetSignerInfos, VelkorSignedDataObjectExtSetSignerInfos);
}

void getArchiveInputs(VelkorSignerInfoObject* handle) {
  get(handle, VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp);
  // Each input repeats the one before it, so all of them together would take quadratic time.
  for (const int index : {0, 1, 2}) {
    // A signer info may have fewer than three inputs or none, so a refusal is accepted; succeeds()
    // still requires an error code with it.
    VelkorValue* input;
    if (succeeds(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify, handle, index, &input)) touch(input);
  }
}

// Attributes that a signer info need not have answer something other than 1, which get() passes
// over.
void getAll(VelkorSignerInfoObject* handle) {
  getEach(handle, VelkorSignerInfoObjectGetVersion, VelkorSignerInfoObjectGetSid,
          VelkorSignerInfoObjectGetDigestAlgorithm, VelkorSignerInfoObjectGetSignatureAlgorithm,
          VelkorSignerInfoObjectGetSignature, VelkorSignerInfoObjectGetSignedAttrs,
          VelkorSignerInfoObjectGetEncodeSignedAttrs, VelkorSignerInfoObjectGetUnsignedAttrs,
          VelkorSignerInfoObjectGetContentType, VelkorSignerInfoObjectGetMessageDigest,
          VelkorSignerInfoObjectGetSigningTime, VelkorSignerInfoObjectGetSigningCertificate,
          VelkorSignerInfoObjectGetSigningCertificateV2, VelkorSignerInfoObjectGetSignaturePolicyIdentifier,
          VelkorSignerInfoObjectGetOtherSigningCertificate, VelkorSignerInfoObjectGetSignatureTimeStampToken);
  getByIndex(handle, VelkorSignerInfoObjectCalSignedAttrs, VelkorSignerInfoObjectGetSignedAttr);
  getByIndex(handle, VelkorSignerInfoObjectCalUnsignedAttrs, VelkorSignerInfoObjectGetUnsignedAttr);
  getArchiveInputs(handle);
  derive(kSignerInfo, handle, VelkorSignerInfoObjectGetUnsignedAttrs, VelkorSignerInfoObjectExtSetUnsignedAttrs);
  // The copy goes into a fresh handle, which withHandle destroys afterwards. If neither handle can
  // be encoded, both sides are empty and count as equal; if only one can, that is a finding.
  withHandle(kSignerInfo, [&](auto* copy) {
    if (succeeds(VelkorSignerInfoObjectExtCopy, copy, handle)) {
      require(encodingOf(kSignerInfo, copy) == encodingOf(kSignerInfo, handle), "a copy is written as its source");
    }
  });
}

// These five families have one getter each. Which get() is used depends on whether the getter has
// one result or a type and a value.
void getAll(VelkorContentTypeObject* handle) { get(handle, VelkorContentTypeObjectGetContentType); }
void getAll(VelkorMessageDigestObject* handle) { get(handle, VelkorMessageDigestObjectGetMessageDigest); }
void getAll(VelkorSigningTimeObject* handle) { get(handle, VelkorSigningTimeObjectGetSigningTime); }
void getAll(VelkorGeneralNameObject* handle) { get(handle, VelkorGeneralNameObjectGetGeneralName); }
void getAll(VelkorNameObject* handle) { get(handle, VelkorNameObjectGetDNString); }

void getAll(VelkorSigningCertificateObject* handle) {
  get(handle, VelkorSigningCertificateObjectGetESSCertIds);
  getByIndex(handle, VelkorSigningCertificateObjectCalESSCertIds, VelkorSigningCertificateObjectGetESSCertId);
}

// The issuers are asked for as a whole list and then one by one, here and in the two families that
// follow, which also have a hash algorithm.
void getAll(VelkorESSCertIDObject* handle) {
  getEach(handle, VelkorESSCertIDObjectGetHash, VelkorESSCertIDObjectGetIssuers, VelkorESSCertIDObjectGetSerialNumber);
  getByIndex(handle, VelkorESSCertIDObjectCalIssuer, VelkorESSCertIDObjectGetIssuer);
}

void getAll(VelkorESSCertIDV2Object* handle) {
  getEach(handle, VelkorESSCertIDV2ObjectGetHashAlgorithm, VelkorESSCertIDV2ObjectGetHashValue,
          VelkorESSCertIDV2ObjectGetIssuers, VelkorESSCertIDV2ObjectGetSerialNumber);
  getByIndex(handle, VelkorESSCertIDV2ObjectCalIssuer, VelkorESSCertIDV2ObjectGetIssuer);
}

void getAll(VelkorOtherCertIDObject* handle) {
  getEach(handle, VelkorOtherCertIDObjectGetHashAlgorithm, VelkorOtherCertIDObjectGetHashValue,
          VelkorOtherCertIDObjectGetIssuers, VelkorOtherCertIDObjectGetSerialNumber);
  getByIndex(handle, VelkorOtherCertIDObjectCalIssuer, VelkorOtherCertIDObjectGetIssuer);
}

void getAll(VelkorSignaturePolicyIdentifierObject* handle) {
  getEach(handle, VelkorSignaturePolicyIdentifierObjectGetSigPolicyImplied,
          VelkorSignaturePolicyIdentifierObjectGetSigPolicyID, VelkorSignaturePolicyIdentifierObjectGetAlgorithmID,
          VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual, VelkorSignaturePolicyIdentifierObjectGetHashValue,
          VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfos);
  // This getter gives two results for an index, which getByIndex cannot take, so the walk is
  // written out. The flag goes unnamed because a refusal is accepted at any index.
  forEachIndex(handle, VelkorSignaturePolicyIdentifierObjectCalSigPolicyQualifierInfo, [&](int index, bool) {
    VelkorObjectIdentifier* id;
    VelkorValue* qualifier;
    if (!succeeds(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo, handle, index, &id, &qualifier)) {
      return;
    }
    touch(id);
    // touch() takes null, so a qualifier that is given as null passes.
    touch(qualifier);
  });
}

// Runs one family over the input with a handle of its own. Most inputs are refused at load(), and
// even then the handle must be destroyed without an error.
template <typename Object>
void offer(const Bytes& input, const Family<Object>& family) {
  withHandle(family, [&](Object* handle) {
    if (!load(family, handle, input)) return;
    getAll(handle);
    // Comes last because it loads the handle anew from its own encoding; getAll has to see what
    // the input itself gave.
    requireStableEncoding(family, handle);
  });
}

}  // namespace

// Tries every family on the same octets instead of choosing one by a leading octet, so a corpus
// file is a bare encoding with no prefix. Each offer() makes and destroys its own handle, and a
// refusal by one family does not keep the next from its turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes input(data, data + size);
  offer(input, kSignedData);
  offer(input, kSignerInfo);
  offer(input, kName);
  offer(input,
        Family<VelkorContentTypeObject>{VelkorContentTypeObjectCreate, VelkorContentTypeObjectDestroy,
                                        VelkorContentTypeObjectSetEncodedData, VelkorContentTypeObjectGetEncodedData});
  offer(input, Family<VelkorMessageDigestObject>{VelkorMessageDigestObjectCreate, VelkorMessageDigestObjectDestroy,
                                                 VelkorMessageDigestObjectSetEncodedData,
                                                 VelkorMessageDigestObjectGetEncodedData});
  offer(input,
        Family<VelkorSigningTimeObject>{VelkorSigningTimeObjectCreate, VelkorSigningTimeObjectDestroy,
                                        VelkorSigningTimeObjectSetEncodedData, VelkorSigningTimeObjectGetEncodedData});
  offer(input,
        Family<VelkorGeneralNameObject>{VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy,
                                        VelkorGeneralNameObjectSetEncodedData, VelkorGeneralNameObjectGetEncodedData});
  offer(input, Family<VelkorSigningCertificateObject>{
                   VelkorSigningCertificateObjectCreate, VelkorSigningCertificateObjectDestroy,
                   VelkorSigningCertificateObjectSetEncodedData, VelkorSigningCertificateObjectGetEncodedData});
  offer(input, Family<VelkorESSCertIDObject>{VelkorESSCertIDObjectCreate, VelkorESSCertIDObjectDestroy,
                                             VelkorESSCertIDObjectSetEncodedData, VelkorESSCertIDObjectGetEncodedData});
  offer(input,
        Family<VelkorESSCertIDV2Object>{VelkorESSCertIDV2ObjectCreate, VelkorESSCertIDV2ObjectDestroy,
                                        VelkorESSCertIDV2ObjectSetEncodedData, VelkorESSCertIDV2ObjectGetEncodedData});
  offer(input,
        Family<VelkorOtherCertIDObject>{VelkorOtherCertIDObjectCreate, VelkorOtherCertIDObjectDestroy,
                                        VelkorOtherCertIDObjectSetEncodedData, VelkorOtherCertIDObjectGetEncodedData});
  offer(input, Family<VelkorSignaturePolicyIdentifierObject>{VelkorSignaturePolicyIdentifierObjectCreate,
                                                             VelkorSignaturePolicyIdentifierObjectDestroy,
                                                             VelkorSignaturePolicyIdentifierObjectSetEncodedData,
                                                             VelkorSignaturePolicyIdentifierObjectGetEncodedData});
  // Zero lets libFuzzer keep the input in its corpus, even if no family loaded it. Findings do not
  // come back this way, since require() aborts.
  return 0;
}
