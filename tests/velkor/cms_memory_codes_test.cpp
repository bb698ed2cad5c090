// The code that each export of SignedData and SignerInfo gives when the C heap runs out, wherever in the call it does:
// the step that needed the memory decides. A call that failed so changes nothing, so the same call made again must
// work and the whole must end as it would have unhindered.
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asn1/pool.h"
#include "tests/support/failing_heap.h"
#include "tests/support/files.h"
#include "tests/support/velkor_calls.h"

namespace {

using Codes = std::set<uint32_t>;
using Entry = void (*)();

// One export and the codes it may give. The exports differ in signature, so their addresses are
// cast to one pointer type, which serves for comparing and as a map key; calls go through the
// pointer of the true type.
struct Row {
  Entry function;
  const char* name;
  Codes codes;  // all that a shortage of memory may give, and each of them must be seen
};

// The list of codes may be empty. Such a row makes any failure of its export an error, since no
// code is then allowed.
#define ROW(function, ...)                                              \
  Row {                                                                 \
    reinterpret_cast<Entry>(function), #function, Codes { __VA_ARGS__ } \
  }

// Those that take no memory of their own have no codes for it.
const Row kSignedData[] = {
    ROW(VelkorSignedDataObjectCreate, 0x21000000),
    ROW(VelkorSignedDataObjectDestroy),
    ROW(VelkorSignedDataObjectSetEncodedData, 0x21000203),
    ROW(VelkorSignedDataObjectGetEncodedData, 0x21000302, 0x21000304),
    ROW(VelkorSignedDataObjectCalSignerInfos),
    ROW(VelkorSignedDataObjectGetSignerInfos),
    ROW(VelkorSignedDataObjectGetSignerInfo, 0x21000603),
    ROW(VelkorSignedDataObjectSetContents, 0x21000705),
    ROW(VelkorSignedDataObjectGetContents, 0x21000803),
    ROW(VelkorSignedDataObjectExtSetSignerInfos, 0x21000900, 0x21000904),
    ROW(VelkorSignedDataObjectGetEncapContentInfo, 0x21000A04),
    ROW(VelkorSignedDataObjectSetVersion, 0x21000B02),
    ROW(VelkorSignedDataObjectGetVersion),
    ROW(VelkorSignedDataObjectAddDigestAlgorithm, 0x21000D02, 0x21000D03),
    ROW(VelkorSignedDataObjectCalDigestAlgorithms),
    ROW(VelkorSignedDataObjectGetDigestAlgorithms),
    ROW(VelkorSignedDataObjectGetDigestAlgorithm, 0x21001004),
    ROW(VelkorSignedDataObjectSetEncapContentInfo, 0x21001102, 0x21001103),
    ROW(VelkorSignedDataObjectAddCertificate, 0x21001202, 0x21001203),
    ROW(VelkorSignedDataObjectCalCertificates),
    ROW(VelkorSignedDataObjectGetCertificates),
    ROW(VelkorSignedDataObjectGetCertificate, 0x21001504),
    ROW(VelkorSignedDataObjectAddCRL, 0x21001602, 0x21001603),
    ROW(VelkorSignedDataObjectCalCRLs),
    ROW(VelkorSignedDataObjectGetCRLs),
    ROW(VelkorSignedDataObjectGetCRL, 0x21001904),
    ROW(VelkorSignedDataObjectAddSignerInfo, 0x21001A02, 0x21001A03),
};

// A code may stand in more than one row: ExtSetUnsignedAttrs can also give the code of Create, and
// the two exports for the archive time-stamp share all of theirs. Each row is still checked on its
// own, so each export must give every code listed for it.
const Row kSignerInfo[] = {
    ROW(VelkorSignerInfoObjectCreate, 0x21010000),
    ROW(VelkorSignerInfoObjectDestroy),
    ROW(VelkorSignerInfoObjectSetEncodedData, 0x21010202),
    ROW(VelkorSignerInfoObjectGetEncodedData, 0x21010302, 0x21010303),
    ROW(VelkorSignerInfoObjectGetEncodeSignedAttrs, 0x21010402, 0x21010403),
    ROW(VelkorSignerInfoObjectGetVersion),
    ROW(VelkorSignerInfoObjectGetSid, 0x21010603),
    ROW(VelkorSignerInfoObjectCalSignedAttrs),
    ROW(VelkorSignerInfoObjectGetSignedAttr, 0x21010804),
    ROW(VelkorSignerInfoObjectGetSignature, 0x21010903),
    ROW(VelkorSignerInfoObjectCalUnsignedAttrs),
    ROW(VelkorSignerInfoObjectGetUnsignedAttr, 0x21010B04),
    ROW(VelkorSignerInfoObjectGetSigningTime),
    ROW(VelkorSignerInfoObjectGetSignaturePolicyIdentifier),
    ROW(VelkorSignerInfoObjectGetSigningCertificate),
    ROW(VelkorSignerInfoObjectGetSigningCertificateV2),
    ROW(VelkorSignerInfoObjectExtSetUnsignedAttrs, 0x21010000, 0x21010F00, 0x21010F02),
    ROW(VelkorSignerInfoObjectExtCopy, 0x21011002, 0x21011003),
    ROW(VelkorSignerInfoObjectGetMessageDigest),
    ROW(VelkorSignerInfoObjectGetDigestAlgorithm, 0x21011203),
    ROW(VelkorSignerInfoObjectGetUnsignedAttrs),
    ROW(VelkorSignerInfoObjectAddUnsignedAttr, 0x21011402, 0x21011403),
    ROW(VelkorSignerInfoObjectSetVersion, 0x21011502),
    ROW(VelkorSignerInfoObjectSetSid, 0x21011602, 0x21011603),
    ROW(VelkorSignerInfoObjectSetDigestAlgorithm, 0x21011702, 0x21011703),
    ROW(VelkorSignerInfoObjectGetSignedAttrs),
    ROW(VelkorSignerInfoObjectSetSignatureAlgorithm, 0x21011902, 0x21011903),
    ROW(VelkorSignerInfoObjectGetSignatureAlgorithm, 0x21011A03),
    ROW(VelkorSignerInfoObjectSetSignature, 0x21011B02, 0x21011B03),
    ROW(VelkorSignerInfoObjectAddSignedAttr, 0x21011C02, 0x21011C03),
    ROW(VelkorSignerInfoObjectGetContentType),
    ROW(VelkorSignerInfoObjectGetOtherSigningCertificate),
    ROW(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify, 0x21011F00, 0x21011F02, 0x21011F04),
    ROW(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, 0x21011F00, 0x21011F02, 0x21011F04),
    ROW(VelkorSignerInfoObjectGetSignatureTimeStampToken),
};

#undef ROW

// Makes calls that must succeed, though one of them may fail for want of memory with a code of its row; that call is
// made again once the shortage has passed. Keeps what they hand out, and the codes seen for each export.
class Calls {
 public:
  // The rows are copied, but the map is borrowed and must outlive this object. It gathers codes
  // over many runs, while a Calls lives for one.
  template <size_t count>
  explicit Calls(const Row (&rows)[count], std::map<Entry, Codes>* seen) : rows_(rows, rows + count), seen_(seen) {}

  // Takes the arguments without the trailing error pointer, which it adds itself. They are deduced
  // apart from the parameters, so a handle, a Value or a nullptr can convert as it would in a
  // direct call.
  template <typename... Parameters, typename... Arguments>
  void operator()(int (*function)(Parameters...), const Arguments&... arguments) {
    const Row* row = rowOf(reinterpret_cast<Entry>(function));
    // An export without a row is reported and not called, so its output pointers stay as they
    // were.
    if (!row) return;
    int error = 0;
    // The exports return 0 for failure and something else for success, the reverse of the codes
    // that call() gives elsewhere.
    if (function(arguments..., &error) != 0) return;
    const auto code = static_cast<uint32_t>(error);
    EXPECT_TRUE(row->codes.contains(code)) << row->name << " gave " << std::hex << code;
    // A run has one shortage, so a second failure cannot be put down to it.
    EXPECT_FALSE(failed_) << row->name << " failed after another call had";
    failed_ = true;
    (*seen_)[row->function].insert(code);
    // The shortage must end before the second try, or that try could fail for the same reason. It
    // uses the same arguments on the same handle: had the failed AddCertificate left its
    // certificate behind, the second try would add another and the kept encoding would differ.
    failing_heap::relieve();
    EXPECT_NE(function(arguments..., &error), 0) << row->name << " failed again, with " << std::hex << error;
  }

  // A getter may succeed and hand out nothing; a null record then adds nothing to the output.
  template <typename Record>
  void keep(const Record* record) {
    if (record) keep(bytesOf(*record));
  }
  // Copies the octets, so they stay good after the handle that gave them is destroyed. They are
  // joined without marks between them, because outputs are only compared as a whole.
  void keep(const Bytes& octets) { output_.insert(output_.end(), octets.begin(), octets.end()); }
  const Bytes& output() const { return output_; }

 private:
  // Compares addresses one row after another. An export that a scenario uses must therefore be in
  // the table given to expectCodes, even if it has no codes.
  const Row* rowOf(Entry function) const {
    for (const Row& row : rows_) {
      if (row.function == function) return &row;
    }
    ADD_FAILURE() << "an export without a row";
    return nullptr;
  }

  std::vector<Row> rows_;
  std::map<Entry, Codes>* seen_;
  // Set at the first failure and never cleared, so it covers one run of the scenario.
  bool failed_ = false;
  Bytes output_;
};

// A set is sorted, so equal sets give equal text. Comparing text makes a mismatch print codes in
// hexadecimal, such as "21000302 21000304 ", which can be looked up in the table.
std::string textOf(const Codes& codes) {
  std::ostringstream text;
  for (const uint32_t code : codes) text << std::hex << code << ' ';
  return text.str();
}

// Runs `scenario(Calls&)` with each allocation failing in turn. Each export must have given every code of its row.
template <size_t count>
void expectCodes(const Row (&rows)[count], auto scenario) {
  // Lives outside the scenario because one run shows at most one shortage. A row with two codes
  // needs at least two runs to fill its set.
  std::map<Entry, Codes> seen;
  failEachAllocation(
      [&] {
        // Made anew for each run, so the failure mark and the output start out empty.
        Calls calls(rows, &seen);
        scenario(calls);
        return calls.output();
      },
      std::equal_to<>());
  // Checks both directions: a code outside the row and a code of the row that never came up each
  // make the texts differ. An export without an entry in the map reads as an empty set, which
  // matches a row without codes.
  for (const Row& row : rows) EXPECT_EQ(textOf(seen[row.function]), textOf(row.codes)) << row.name;
}

// More records of a few octets than a pool has room for before it takes memory from the heap again.
constexpr int kBeyondAChunk = kPoolSlotsPerChunk + 1;

// If the first try runs short, the second one inside `calls` fills in the handle, so the caller
// gets a usable one either way.
template <typename Object>
Object* create(Calls& calls, int (*create)(Object**, int*)) {
  Object* handle = nullptr;
  calls(create, &handle);
  return handle;
}

const Bytes kContent = ascii("the content of a signed document");

// The records hold pointers into the vectors declared above them. Members are initialized in the
// order of declaration, so a vector must stay ahead of the record that views it. A copy of the
// struct would still point into the original.
struct SignedDataFields {
  Arcs sha256 = {2, 16, 840, 1, 101, 3, 4, 2, 1};
  Arcs idData = {1, 2, 840, 113549, 1, 7, 1};
  Bytes parameters = hex("05 00");
  Bytes certificate = fixture("signer.cer");
  Bytes crl = fixture("empty.crl");
  // Only the outer SEQUENCE is real; its content is 40 equal octets. AddSignerInfo and the
  // encoding must accept it as it is.
  Bytes signer = element(0x30, {Bytes(40, 0x04)});
  VelkorAlgorithmIdentifier algorithm{static_cast<int>(sha256.size()), sha256.data(), 1,
                                      static_cast<int>(parameters.size()), parameters.data()};
  // Gives the type of the content but no octets. Those come from `content`, which buildSignedData
  // sets with a call of its own.
  VelkorEncapContentInfo info{static_cast<int>(idData.size()), idData.data(), 0, 0, nullptr};
  VelkorCertificateChoices choice{1, static_cast<int>(certificate.size()), certificate.data(), nullptr};
  VelkorValue crlValue = viewOf<VelkorValue>(crl);
  VelkorValue signerValue = viewOf<VelkorValue>(signer);
  VelkorValue content = viewOf<VelkorValue>(kContent);
};

// A SignedData built field by field, with the field numbered `first` set on the fresh handle before the others.
void buildSignedData(Calls& calls, const SignedDataFields& fields, int first) {
  VelkorSignedDataObject* handle = create(calls, VelkorSignedDataObjectCreate);
  // Each setter is wrapped so that the order can be turned. They capture the handle by reference
  // and must run before it is destroyed.
  const std::function<void()> setters[] = {
      [&] { calls(VelkorSignedDataObjectSetVersion, handle, 1); },
      [&] { calls(VelkorSignedDataObjectAddDigestAlgorithm, handle, &fields.algorithm); },
      [&] { calls(VelkorSignedDataObjectSetEncapContentInfo, handle, &fields.info); },
      [&] { calls(VelkorSignedDataObjectAddCertificate, handle, &fields.choice); },
      [&] { calls(VelkorSignedDataObjectAddCRL, handle, &fields.crlValue); },
      [&] { calls(VelkorSignedDataObjectAddSignerInfo, handle, &fields.signerValue); },
  };
  const int count = static_cast<int>(std::size(setters));
  // Turns the order without leaving a setter out: with first = 4 the setters run as 4, 5, 0, 1, 2,
  // 3. A setter may need memory on a fresh handle that a later one finds already there, and its
  // row wants the codes of both cases.
  for (int i = 0; i < count; ++i) setters[(first + i) % count]();
  calls(VelkorSignedDataObjectSetContents, handle, 1, &fields.content);
  // The call with flag 0 and no value stands between two that set the content, so the encoding
  // below is made after the content was set a second time.
  calls(VelkorSignedDataObjectSetContents, handle, 0, nullptr);
  calls(VelkorSignedDataObjectSetContents, handle, 1, &fields.content);
  VelkorValue* encoding = nullptr;
  calls(VelkorSignedDataObjectGetEncodedData, handle, &encoding);
  // Must come before the handle is destroyed, as the encoding is only pointed at until `keep`
  // copies it.
  calls.keep(encoding);
  calls(VelkorSignedDataObjectDestroy, handle);
}

// Reads each field of a loaded token, the records more often than a chunk of the pool holds.
void readSignedData(Calls& calls, VelkorSignedDataObject* handle) {
  // The counts and lists are overwritten by one call after another. They are not part of the
  // output; only the success of each call is checked.
  int count = 0;
  VelkorValueList* items = nullptr;
  VelkorAlgorithmIdentifier* algorithms = nullptr;
  VelkorCertificateChoices* certificates = nullptr;
  calls(VelkorSignedDataObjectGetVersion, handle, &count);
  calls(VelkorSignedDataObjectCalSignerInfos, handle, &count);
  calls(VelkorSignedDataObjectCalDigestAlgorithms, handle, &count);
  calls(VelkorSignedDataObjectCalCertificates, handle, &count);
  calls(VelkorSignedDataObjectCalCRLs, handle, &count);
  calls(VelkorSignedDataObjectGetSignerInfos, handle, &items);
  calls(VelkorSignedDataObjectGetDigestAlgorithms, handle, &algorithms);
  calls(VelkorSignedDataObjectGetCertificates, handle, &certificates);
  calls(VelkorSignedDataObjectGetCRLs, handle, &items);
  // Asks for item 0 in every round, so one item of each kind is enough. It is the number of
  // records taken that grows: if a chunk had 64 slots, there would be 65 rounds, and the last
  // record would not fit into the first chunk.
  for (int i = 0; i < kBeyondAChunk; ++i) {
    // Set to null in each round, so that a record from the round before cannot be kept twice.
    VelkorValue *signer = nullptr, *crl = nullptr, *content = nullptr;
    VelkorCertificateChoices* certificate = nullptr;
    VelkorAlgorithmIdentifier* algorithm = nullptr;
    VelkorEncapContentInfo* info = nullptr;
    calls(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer);
    calls(VelkorSignedDataObjectGetCertificate, handle, 0, &certificate);
    calls(VelkorSignedDataObjectGetCRL, handle, 0, &crl);
    calls(VelkorSignedDataObjectGetDigestAlgorithm, handle, 0, &algorithm);
    calls(VelkorSignedDataObjectGetEncapContentInfo, handle, &info);
    calls(VelkorSignedDataObjectGetContents, handle, &content);
    calls.keep(signer);
    calls.keep(certificate);
    calls.keep(crl);
    calls.keep(content);
  }
}

TEST(MemoryCodes, SignedDataFailsAsTheStepThatRanShort) {
  // The token and the fields are made before the scenario, so reading the fixtures is not among
  // the allocations made to fail, and each run starts from the same input.
  const Value token(fixture("token.tst"));
  const SignedDataFields fields;
  expectCodes(kSignedData, [&](Calls& calls) {
    VelkorSignedDataObject* handle = create(calls, VelkorSignedDataObjectCreate);
    calls(VelkorSignedDataObjectSetEncodedData, handle, token);
    // readSignedData asks for the CRL at index 0, and a failure for lack of one would not be in
    // the row. This call ensures that there is one.
    calls(VelkorSignedDataObjectAddCRL, handle, &fields.crlValue);
    readSignedData(calls, handle);
    VelkorValue *encoding = nullptr, *signer = nullptr;
    calls(VelkorSignedDataObjectGetEncodedData, handle, &encoding);
    calls.keep(encoding);
    calls(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer);
    // Borrows the octets of a record that came from `handle`, which must stay alive until
    // ExtSetSignerInfos has used them.
    const VelkorValueList signers{signer->length, signer->data, nullptr};
    VelkorSignedDataObject* copy = nullptr;
    calls(VelkorSignedDataObjectExtSetSignerInfos, handle, &signers, &copy);
    // The encoding of `handle` was copied by `keep` above, so the pointer can be used again for
    // the copy.
    calls(VelkorSignedDataObjectGetEncodedData, copy, &encoding);
    calls.keep(encoding);
    calls(VelkorSignedDataObjectDestroy, copy);
    calls(VelkorSignedDataObjectDestroy, handle);
    // The bound is the number of setters in buildSignedData. A setter added there needs a higher
    // bound here, or the last one never gets its turn on a fresh handle.
    for (int first = 0; first < 6; ++first) buildSignedData(calls, fields, first);
  });
}

// The first SignerInfo of the token.
Bytes signerOfToken() {
  // Runs with an ordinary heap and plain `call`, as it only prepares input. The octets are copied
  // on return, before the local handle is destroyed.
  const Value token(fixture("token.tst"));
  TestHandle<VelkorSignedDataObject, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy> handle;
  VelkorValue* signer = nullptr;
  EXPECT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, token), kDone);
  EXPECT_EQ(call(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer), kDone);
  return bytesOf(*signer);
}

// An attribute with one value, of the type id-aa `number`.
struct Attribute {
  // Not explicit, so that an array of attributes can be written as a list of pairs such as {21,
  // sequence({})}.
  Attribute(uint32_t number, Bytes octets)
      : type{1, 2, 840, 113549, 1, 9, 16, 2, number},
        value(std::move(octets)),
        record{viewOf<VelkorValueList>(value)} {}
  // A copy would keep pointing at the arcs and the record of the attribute it was made from.
  Attribute(const Attribute&) = delete;

  // The order of the members matters: `record` views `value`, and `attribute` points at `type` and
  // `record`, so each must come after what it uses.
  Arcs type;
  Bytes value;
  VelkorValueList record;
  VelkorAttribute attribute{static_cast<int>(type.size()), type.data(), &record, nullptr};
};

// As in SignedDataFields, each record follows the vector it points into. The two attributes cannot
// be copied, so neither can this struct.
struct SignerInfoFields {
  Arcs sha256 = {2, 16, 840, 1, 101, 3, 4, 2, 1};
  Arcs rsa = {1, 2, 840, 113549, 1, 1, 11};
  // A distinguished name with a single common name, written as a PrintableString.
  Bytes issuer = sequence({setOf({sequence({oid({2, 5, 4, 3}), element(0x13, {ascii("Time-Stamping Root")})})})});
  Bytes serial = hex("01 02 03");
  Bytes signature = Bytes(64, 0x5A);
  VelkorSignerIdentifier sid{1, static_cast<int>(issuer.size()), issuer.data(), static_cast<int>(serial.size()),
                             serial.data()};
  VelkorAlgorithmIdentifier digest{static_cast<int>(sha256.size()), sha256.data()};
  VelkorAlgorithmIdentifier signing{static_cast<int>(rsa.size()), rsa.data()};
  VelkorValue signatureValue = viewOf<VelkorValue>(signature);
  // Attribute 47 is the signing certificate in its second version: a list of one identifier that
  // holds only a hash of 32 octets. The identifier names no algorithm, which stands for SHA-256.
  // The hash element takes 34 octets and each of the three SEQUENCEs adds 2, 40 in all.
  Attribute signingCertificate{47, sequence({sequence({sequence({element(0x04, {Bytes(32, 0x11)})})})})};
  // An empty SEQUENCE stands where a time-stamp token would be, so building and encoding must not
  // depend on what an attribute's value contains.
  Attribute unsignedAttr{14, sequence({})};
};

// A SignerInfo built field by field, with the field numbered `first` set on the fresh handle before the others.
void buildSignerInfo(Calls& calls, const SignerInfoFields& fields, int first) {
  VelkorSignerInfoObject* handle = create(calls, VelkorSignerInfoObjectCreate);
  const std::function<void()> setters[] = {
      [&] { calls(VelkorSignerInfoObjectSetVersion, handle, 1); },
      [&] { calls(VelkorSignerInfoObjectSetSid, handle, &fields.sid); },
      [&] { calls(VelkorSignerInfoObjectSetDigestAlgorithm, handle, &fields.digest); },
      [&] { calls(VelkorSignerInfoObjectAddSignedAttr, handle, &fields.signingCertificate.attribute); },
      [&] { calls(VelkorSignerInfoObjectSetSignatureAlgorithm, handle, &fields.signing); },
      [&] { calls(VelkorSignerInfoObjectSetSignature, handle, &fields.signatureValue); },
      [&] { calls(VelkorSignerInfoObjectAddUnsignedAttr, handle, &fields.unsignedAttr.attribute); },
  };
  const int count = static_cast<int>(std::size(setters));
  // Seven setters are turned in the same way: first = 5 gives 5, 6, 0, 1, 2, 3, 4, so the
  // signature is set first and the signature algorithm last.
  for (int i = 0; i < count; ++i) setters[(first + i) % count]();
  VelkorValue* encoding = nullptr;
  calls(VelkorSignerInfoObjectGetEncodedData, handle, &encoding);
  calls.keep(encoding);
  calls(VelkorSignerInfoObjectDestroy, handle);
}

// Reads each field, the records more often than a chunk of the pool holds, and each attribute by its type.
void readSignerInfo(Calls& calls, VelkorSignerInfoObject* handle) {
  int count = 0;
  VelkorAttribute* list = nullptr;
  calls(VelkorSignerInfoObjectGetVersion, handle, &count);
  calls(VelkorSignerInfoObjectCalSignedAttrs, handle, &count);
  calls(VelkorSignerInfoObjectCalUnsignedAttrs, handle, &count);
  calls(VelkorSignerInfoObjectGetSignedAttrs, handle, &list);
  calls(VelkorSignerInfoObjectGetUnsignedAttrs, handle, &list);
  // Attribute 0 is read from both lists, so the handle must have a signed and an unsigned
  // attribute before this runs.
  for (int i = 0; i < kBeyondAChunk; ++i) {
    VelkorSignerIdentifier* sid = nullptr;
    VelkorAttribute *signedAttr = nullptr, *unsignedAttr = nullptr;
    VelkorValue* signature = nullptr;
    VelkorAlgorithmIdentifier *digest = nullptr, *signing = nullptr;
    calls(VelkorSignerInfoObjectGetSid, handle, &sid);
    calls(VelkorSignerInfoObjectGetSignedAttr, handle, 0, &signedAttr);
    calls(VelkorSignerInfoObjectGetUnsignedAttr, handle, 0, &unsignedAttr);
    calls(VelkorSignerInfoObjectGetSignature, handle, &signature);
    calls(VelkorSignerInfoObjectGetDigestAlgorithm, handle, &digest);
    calls(VelkorSignerInfoObjectGetSignatureAlgorithm, handle, &signing);
    // Only the signature goes into the output. The other records are checked for success alone.
    calls.keep(signature);
  }
  int (*const byType[])(VelkorSignerInfoObject*, VelkorValueList**, int*) = {
      VelkorSignerInfoObjectGetContentType,
      VelkorSignerInfoObjectGetMessageDigest,
      VelkorSignerInfoObjectGetSigningTime,
      VelkorSignerInfoObjectGetSigningCertificate,
      VelkorSignerInfoObjectGetSigningCertificateV2,
      VelkorSignerInfoObjectGetSignaturePolicyIdentifier,
      VelkorSignerInfoObjectGetOtherSigningCertificate,
      VelkorSignerInfoObjectGetSignatureTimeStampToken,
  };
  // The table is searched by address, so a getter taken from this array still finds its own row.
  // Those rows are empty, so each of these getters has to succeed whether or not the signer has
  // the attribute.
  for (auto* getter : byType) {
    // Null again for each getter, so one that hands out nothing does not add the values of the one
    // before.
    VelkorValueList* values = nullptr;
    calls(getter, handle, &values);
    calls.keep(values);
  }
}

TEST(MemoryCodes, SignerInfoFailsAsTheStepThatRanShort) {
  const Value signer(signerOfToken());
  // A signature time-stamp, the four kinds of validation data, and an archive time-stamp: an archive input.
  const Attribute validation[] = {{14, fixture("token.tst")}, {21, sequence({})}, {22, sequence({})},
                                  {23, sequence({})},         {24, sequence({})}, {27, sequence({})}};
  const SignerInfoFields fields;
  expectCodes(kSignerInfo, [&](Calls& calls) {
    VelkorSignerInfoObject* handle = create(calls, VelkorSignerInfoObjectCreate);
    calls(VelkorSignerInfoObjectSetEncodedData, handle, signer);
    for (const Attribute& attribute : validation) {
      // These come after the load, as a load would replace them. They also give readSignerInfo its
      // unsigned attribute 0.
      calls(VelkorSignerInfoObjectAddUnsignedAttr, handle, &attribute.attribute);
    }
    readSignerInfo(calls, handle);
    VelkorValue *signedAttrs = nullptr, *encoding = nullptr, *next = nullptr, *first = nullptr;
    calls(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle, &signedAttrs);
    calls.keep(signedAttrs);
    calls(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, handle, &next);
    calls.keep(next);
    // Index 0 asks about the first archive time-stamp, the attribute numbered 27 in the list
    // above. The export before it takes no index.
    calls(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify, handle, 0, &first);
    calls.keep(first);
    calls(VelkorSignerInfoObjectGetEncodedData, handle, &encoding);
    calls.keep(encoding);

    VelkorSignerInfoObject* copy = create(calls, VelkorSignerInfoObjectCreate);
    // The target comes first and the source second, and the target must already exist. The
    // encoding kept next shows whether the copy is complete.
    calls(VelkorSignerInfoObjectExtCopy, copy, handle);
    calls(VelkorSignerInfoObjectGetEncodedData, copy, &encoding);
    calls.keep(encoding);
    VelkorSignerInfoObject* replaced = nullptr;
    // Hands out a third handle and leaves `copy` to be destroyed on its own. As it makes a new
    // SignerInfo, a shortage here can also give the code of Create.
    calls(VelkorSignerInfoObjectExtSetUnsignedAttrs, copy, &validation[0].attribute, &replaced);
    calls(VelkorSignerInfoObjectGetEncodedData, replaced, &encoding);
    calls.keep(encoding);
    calls(VelkorSignerInfoObjectDestroy, replaced);
    calls(VelkorSignerInfoObjectDestroy, copy);
    calls(VelkorSignerInfoObjectDestroy, handle);
    // Seven is the number of setters in buildSignerInfo, and the two must change together.
    for (int order = 0; order < 7; ++order) buildSignerInfo(calls, fields, order);
  });
}

// A getter of one field takes its record before it asks for the field, so it reports a shortage even when the field
// is not set. (GetSignature is not among them: a record of a few octets comes from the pool's own room.)
template <typename Object, typename Record>
void expectShortageFirst(int (*getter)(Object*, Record**, int*), Object* fresh, uint32_t shortage, uint32_t notSet) {
  Record* record = nullptr;
  // The shortage covers this one call. It is lifted before the checks, so that the second call
  // below meets a working heap and gets as far as the field itself.
  failing_heap::arm(1);
  const int code = call(getter, fresh, &record);
  failing_heap::disarm();
  // The failed call must have given back whatever it took.
  EXPECT_EQ(failing_heap::outstanding(), 0);
  EXPECT_EQ(static_cast<uint32_t>(code), shortage);
  EXPECT_EQ(static_cast<uint32_t>(call(getter, fresh, &record)), notSet);
  // Neither the shortage nor the unset field may leave a record behind in the output pointer.
  EXPECT_EQ(record, nullptr);
}

TEST(MemoryCodes, AGetterOfAFieldNotSetReportsTheShortageFirst) {
  TestHandle<VelkorSignedDataObject, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy> signedData;
  // The template deduces its object type from a plain pointer, and deduction does not use the
  // conversion that TestHandle offers, so the pointer is taken out first.
  VelkorSignedDataObject* empty = signedData;
  expectShortageFirst(VelkorSignedDataObjectGetEncapContentInfo, empty, 0x21000A04, 0x21000A03);
  TestHandle<VelkorSignerInfoObject, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy> signerInfo;
  VelkorSignerInfoObject* fresh = signerInfo;
  // One handle serves all three getters, because a getter that fails sets no field. The first code
  // of each pair is also in the getter's row of kSignerInfo; the second is not, as it does not
  // come from a shortage.
  expectShortageFirst(VelkorSignerInfoObjectGetSid, fresh, 0x21010603, 0x21010602);
  expectShortageFirst(VelkorSignerInfoObjectGetDigestAlgorithm, fresh, 0x21011203, 0x21011202);
  expectShortageFirst(VelkorSignerInfoObjectGetSignatureAlgorithm, fresh, 0x21011A03, 0x21011A02);
}

}  // namespace
