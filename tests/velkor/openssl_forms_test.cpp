// Signed data in the forms that the `openssl` command writes, read through every export and written back.
#include <algorithm>

#include "tests/velkor/cms_handles.h"
#include "tests/velkor/openssl_folder.h"

namespace {

using namespace cms;

// Counts of a list, besides the number that it holds.
constexpr int kAbsent = -1, kAnyNumber = -2;

// One row of the table: a command, and what the exports must report about the file it writes. The
// counts separate a missing list from an empty one: kAbsent expects the list getter to answer
// kNotThere, whereas 0 expects kDone and no items.
struct Form {
  const char* why;
  std::string command;  // writes `signed`
  int signers;
  int certificates;
  int crls;
  bool attached;
  bool byKeyIdentifier;  // every SignerInfo names its signer by subjectKeyIdentifier
  bool indefinite;       // openssl's DER of it is what comes back
  const char* digest;    // of every messageDigest attribute; null without signed attributes
};

// What tells one algorithm from another.
Bytes algorithm(const VelkorAlgorithmIdentifier& record) {
  Bytes arcs;
  for (const uint32_t arc : arcsOf(record)) {
    // Each arc takes four octets, high octet first, so 840 becomes 00 00 03 48. The fixed width
    // keeps different arc sequences from running together into equal octets.
    for (const int shift : {24, 16, 8, 0}) arcs.push_back(static_cast<uint8_t>(arc >> shift));
  }
  if (record.parametersPresent) arcs.insert(arcs.end(), record.parameters, record.parameters + record.parametersLength);
  return arcs;
}

template <typename Record>
Bytes contents(const Record& record) {
  return bytesOf(record);
}
// Overload resolution prefers this function to the template, so algorithms are compared by arcs
// and parameters.
Bytes contents(const VelkorAlgorithmIdentifier& record) { return algorithm(record); }
std::pair<Arcs, std::vector<Bytes>> contents(const VelkorAttribute& record) {
  // Both parts are copied out of the record, so two attributes are equal only if type, values and
  // order of values agree. The record must have a value list, as the pointer is followed
  // unchecked.
  return {arcsOf(record), itemsOf(*record.values)};
}

// A list holds what its getter of one item gives, as many items as the handle counts.
template <typename Object, typename Node, typename Item>
auto listed(int (*list)(Object*, Node**, int*), int (*count)(Object*, int*, int*),
            int (*item)(Object*, int, Item**, int*), std::type_identity_t<Object*> handle, int expected) {
  // The handle parameter is wrapped in std::type_identity_t and takes no part in deducing Object.
  // The function pointers alone fix the type, which lets callers pass a SignedData or SignerInfo
  // that converts to the pointer.
  Node* head = nullptr;
  const int answer = call(list, handle, &head);
  EXPECT_EQ(answer, expected == kAbsent ? kNotThere : kDone);
  // decltype does not evaluate its operand, so a null head does no harm here.
  std::vector<decltype(contents(*head))> items;
  for (const Node* node = head; node; node = node->next) items.push_back(contents(*node));
  if (expected != kAnyNumber) {
    // kAbsent is -1 and must count as no items, hence the lower bound of 0.
    EXPECT_EQ(static_cast<int>(items.size()), std::max(expected, 0));
  }
  // The count is asked for even when the list is absent, and has to be 0 then.
  EXPECT_EQ(numberFrom(count, handle), static_cast<int>(items.size()));
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    EXPECT_EQ(contents(itemAt(item, handle, i)), items[i]);
  }
  return items;
}

// Builds a small certification authority in the temporary folder and checks one signed file at a
// time against it. readsAndWritesBack handles the outer message and passes each signer on to
// readsSigner. The two also share files: the first writes `digest`, which the second reads, and
// every form overwrites the files of the one before.
class OpenSslForms : public OpenSslFolder {
 protected:
  void SetUp() override {
    OpenSslFolder::SetUp();
    // The lines end in CR LF because `openssl cms` without -binary signs text in that form. With
    // bare LF, the digest taken over this file would not match the one in a detached signature.
    write("text", ascii("The quick brown fox\r\njumps over the lazy dog\r\n"));
    write("empty", {});
    // 34 characters repeated 3000 times make 102000 octets.
    write("long", repeat(ascii("A long content comes in segments. "), 3000));
    // The sections serve different commands: [ca] the root, [leaf] the signers and [tsa] the
    // time-stamp certificate. Signing with -keyid needs the subjectKeyIdentifier of [leaf], and
    // `openssl ts` insists on the critical timeStamping usage.
    write("x.cnf", ascii("[req]\ndistinguished_name = name\n[name]\n[ca]\nbasicConstraints = critical,CA:true\n"
                         "keyUsage = keyCertSign,cRLSign\n[leaf]\nsubjectKeyIdentifier = hash\n"
                         "[tsa]\nextendedKeyUsage = critical,timeStamping\n"));
    write("ca.cnf", ascii("[ca]\ndefault_ca = d\n[d]\ndatabase = index\ncrlnumber = number\ndefault_md = sha256\n"
                          "default_crl_days = 30\n"));
    // Time stamps take their serial numbers from the file `number`, which the CRL command also
    // uses. `certs` adds the root to a token, which is why the time-stamp row expects two
    // certificates.
    write("tsa.cnf", ascii("[tsa]\ndefault_tsa = t\n[t]\nserial = number\nsigner_cert = tsa.pem\nsigner_key = rsa.key\n"
                           "certs = ca.pem\nsigner_digest = sha256\ndefault_policy = 1.2.3.4\ndigests = sha256\n"));
    // The `ca` command needs its database to exist; an empty one means that no certificate is
    // revoked.
    write("index", {});
    write("number", ascii("01\n"));
    ASSERT_TRUE(
        openssl("req -x509 -config x.cnf -extensions ca -newkey rsa:2048 -nodes -subj /CN=Root -keyout ca.key "
                "-out ca.pem"));
    ASSERT_TRUE(openssl("ca -config ca.cnf -gencrl -keyfile ca.key -cert ca.pem -out ca.crl"));
    for (const auto& [name, key] : {std::pair{"rsa", "rsa:2048"}, {"ec", "ec -pkeyopt ec_paramgen_curve:P-384"}}) {
      ASSERT_TRUE(issue(name, std::string("-newkey ") + key + " -nodes -keyout " + name + ".key", "leaf"));
      // Certificate and key go into one file because the commands name only -signer, and openssl
      // then looks for the key there too.
      write(std::string(name) + ".pem", join({read(std::string(name) + ".crt"), read(std::string(name) + ".key")}));
    }
    // This reuses rsa.key, which the loop above creates, so it cannot move ahead of the loop.
    ASSERT_TRUE(issue("tsa", "-key rsa.key", "tsa"));
    ASSERT_TRUE(openssl("x509 -in tsa.crt -out tsa.pem"));
  }

  // Makes a request for the key and lets the root sign it. The extensions are named in the second
  // command, since that is the one that writes the certificate. `key` is either an existing key
  // file or the options for a new key.
  bool issue(const std::string& name, const std::string& key, const std::string& extensions) const {
    return openssl("req -new -config x.cnf " + key + " -subj /CN=" + name + " -out " + name + ".csr") &&
           openssl("x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -extfile x.cnf " +
                   "-extensions " + extensions + " -out " + name + ".crt");
  }

  // Loads `signed`, compares the encoding, then walks the content and every list. The digest must
  // be computed before the signers are visited, because readsSigner compares each messageDigest
  // attribute with that file.
  void readsAndWritesBack(const Form& form) const {
    const Value file(read("signed"));
    const SignedData handle;
    ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, file), kDone);
    // Lengths of indefinite form are not DER, so such a file cannot come back octet for octet.
    // What openssl writes when it re-encodes the same message is the reference instead.
    if (form.indefinite) {
      ASSERT_TRUE(openssl("cms -cmsout -inform DER -in signed -outform DER -out der"));
    }
    EXPECT_EQ(bytesOf(get(VelkorSignedDataObjectGetEncodedData, handle)), form.indefinite ? read("der") : file.bytes);

    VelkorValue* content = nullptr;
    ASSERT_EQ(call(VelkorSignedDataObjectGetContents, handle, &content), kDone);
    // Detached content is no error: the getter answers kDone and leaves the pointer null.
    ASSERT_EQ(content != nullptr, form.attached);
    if (content) write("content", bytesOf(*content));
    const VelkorEncapContentInfo info = get(VelkorSignedDataObjectGetEncapContentInfo, handle);
    EXPECT_EQ(info.eContentPresent != 0, form.attached);
    // 1.2.840.113549.1.7.2 is signed data, so the content is itself a message; it is loaded into a
    // second handle and must come back unchanged.
    if (content && arcsOf(info) == Arcs{1, 2, 840, 113549, 1, 7, 2}) {
      const SignedData inner;
      EXPECT_EQ(call(VelkorSignedDataObjectSetEncodedData, inner, content), kDone);
      EXPECT_EQ(bytesOf(get(VelkorSignedDataObjectGetEncodedData, inner)), bytesOf(*content));
    }
    if (form.digest) {
      // Signers of a detached message covered the input file itself, so the digest is taken over
      // `text` when there is no content.
      ASSERT_TRUE(
          openssl(std::string("dgst -binary -") + form.digest + " -out digest " + (content ? "content" : "text")));
    }

    listed(VelkorSignedDataObjectGetCertificates, VelkorSignedDataObjectCalCertificates,
           VelkorSignedDataObjectGetCertificate, handle, form.certificates);
    listed(VelkorSignedDataObjectGetCRLs, VelkorSignedDataObjectCalCRLs, VelkorSignedDataObjectGetCRL, handle,
           form.crls);
    // The number is left open because signers may share an algorithm: two signers with SHA-256
    // need only one entry.
    const auto digests = listed(VelkorSignedDataObjectGetDigestAlgorithms, VelkorSignedDataObjectCalDigestAlgorithms,
                                VelkorSignedDataObjectGetDigestAlgorithm, handle, kAnyNumber);
    for (const Bytes& signer : listed(VelkorSignedDataObjectGetSignerInfos, VelkorSignedDataObjectCalSignerInfos,
                                      VelkorSignedDataObjectGetSignerInfo, handle, form.signers)) {
      readsSigner(form, signer, digests);
    }
  }

  void readsSigner(const Form& form, const Bytes& signer, const std::vector<Bytes>& digests) const {
    const SignerInfo handle;
    ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signer)), kDone);
    EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetEncodedData, handle)), signer);
    EXPECT_EQ(get(VelkorSignerInfoObjectGetSid, handle).choice, form.byKeyIdentifier ? 2 : 1);
    // CMS ties the version of a SignerInfo to the way it names the signer: 3 for a key identifier,
    // 1 for issuer and serial number.
    EXPECT_EQ(numberFrom(VelkorSignerInfoObjectGetVersion, handle), form.byKeyIdentifier ? 3 : 1);
    // The algorithm of the signer has to be announced in the outer message too, with the same
    // parameters, since `algorithm` includes them.
    EXPECT_NE(
        std::find(digests.begin(), digests.end(), algorithm(get(VelkorSignerInfoObjectGetDigestAlgorithm, handle))),
        digests.end());
    EXPECT_FALSE(bytesOf(get(VelkorSignerInfoObjectGetSignature, handle)).empty());
    listed(VelkorSignerInfoObjectGetUnsignedAttrs, VelkorSignerInfoObjectCalUnsignedAttrs,
           VelkorSignerInfoObjectGetUnsignedAttr, handle, kAbsent);
    listed(VelkorSignerInfoObjectGetSignedAttrs, VelkorSignerInfoObjectCalSignedAttrs,
           VelkorSignerInfoObjectGetSignedAttr, handle, form.digest ? kAnyNumber : kAbsent);
    VelkorValue* covered = nullptr;
    ASSERT_EQ(call(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle, &covered), form.digest ? kDone : kNotThere);
    // Without signed attributes there is neither a covered encoding nor a messageDigest to
    // compare.
    if (!form.digest) return;
    // The signed attributes come back as they were signed: the [0] IMPLICIT element of the SignerInfo.
    Bytes tagged = bytesOf(*covered);
    // For signing, the attributes are encoded as a SET OF with tag 0x31. Only that first octet
    // differs from the stored element, so length and contents can be searched for as they are.
    tagged[0] = 0xA0;
    EXPECT_NE(std::search(signer.begin(), signer.end(), tagged.begin(), tagged.end()), signer.end());
    // The getter gives the whole OCTET STRING, not just the digest: for SHA-256 that is 04 20 and
    // then 32 octets.
    EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetMessageDigest, handle)), element(0x04, {read("digest")}));
  }
};

TEST_F(OpenSslForms, ReadAndWriteBack) {
  // `cms` writes detached signatures unless -nodetach follows. Rows may append options that repeat
  // earlier ones: a later -in replaces `text`, while a second -signer adds a signer.
  const std::string cms = "cms -sign -in text -outform DER -out signed -signer rsa.pem ";
  const std::string smime = "smime -sign -in text -outform DER -out signed -signer rsa.pem ";
  const std::string first = "cms -sign -in text -outform DER -out first -signer rsa.pem ";
  const std::string resign = " && openssl cms -resign -in first -inform DER -outform DER -out signed -signer ec.pem ";
  // -cert in the query asks the authority to put its certificate into the token.
  const std::string stamp =
      "ts -query -data text -sha256 -cert -out query && openssl ts -reply -config tsa.cnf "
      "-queryfile query -token_out -out signed";
  const Form forms[] = {
      {"attached", cms + "-nodetach", 1, 1, kAbsent, true, false, false, "sha256"},
      {"detached", cms, 1, 1, kAbsent, false, false, false, "sha256"},
      {"no certificates", cms + "-nodetach -nocerts", 1, kAbsent, kAbsent, true, false, false, "sha256"},
      {"no attributes", cms + "-nodetach -noattr", 1, 1, kAbsent, true, false, false, nullptr},
      {"no capabilities", cms + "-nodetach -nosmimecap -md sha1", 1, 1, kAbsent, true, false, false, "sha1"},
      {"two signers", cms + "-signer ec.pem -nodetach", 2, 2, kAbsent, true, false, false, "sha256"},
      {"two signers, detached", cms + "-signer ec.pem -md sha512", 2, 2, kAbsent, false, false, false, "sha512"},
      {"key identifiers", cms + "-signer ec.pem -keyid -nodetach", 2, 2, kAbsent, true, true, false, "sha256"},
      {"MD5", cms + "-nodetach -md md5", 1, 1, kAbsent, true, false, false, "md5"},
      {"SHA-224", cms + "-nodetach -md sha224", 1, 1, kAbsent, true, false, false, "sha224"},
      {"SHA-384", cms + "-nodetach -md sha384", 1, 1, kAbsent, true, false, false, "sha384"},
      {"SHA-512/256", cms + "-nodetach -md sha512-256", 1, 1, kAbsent, true, false, false, "sha512-256"},
      {"SHA3-256", cms + "-nodetach -md sha3-256", 1, 1, kAbsent, true, false, false, "sha3-256"},
      {"RSA-PSS", cms + "-nodetach -keyopt rsa_padding_mode:pss -md sha384", 1, 1, kAbsent, true, false, false,
       "sha384"},
      {"streamed", cms + "-nodetach -stream", 1, 1, kAbsent, true, false, true, "sha256"},
      {"streamed in segments", cms + "-nodetach -stream -binary -in long", 1, 1, kAbsent, true, false, true, "sha256"},
      {"empty content", cms + "-nodetach -binary -in empty", 1, 1, kAbsent, true, false, false, "sha256"},
      {"indefinite", cms + "-nodetach -indef -binary", 1, 1, kAbsent, true, false, true, "sha256"},
      {"receipt request", cms + "-nodetach -receipt_request_all -receipt_request_to a@example.com", 1, 1, kAbsent, true,
       false, false, "sha256"},
      {"more certificates", cms + "-nodetach -certfile ca.pem", 1, 2, kAbsent, true, false, false, "sha256"},
      {"signing-certificate-v2", cms + "-nodetach -cades", 1, 1, kAbsent, true, false, false, "sha256"},
      {"other content type", cms + "-nodetach -binary -econtent_type 1.2.3.4", 1, 1, kAbsent, true, false, false,
       "sha256"},
      {"signed data inside",
       first + "-nodetach && openssl cms -sign -in first -binary -nodetach -outform DER "
               "-out signed -signer ec.pem -econtent_type pkcs7-signedData",
       1, 1, kAbsent, true, false, false, "sha256"},
      {"signer added", first + "-nodetach" + resign + "-nodetach", 2, 2, kAbsent, true, false, false, "sha256"},
      {"signer added by key identifier", first + "-keyid" + resign + "-keyid -content text", 2, 2, kAbsent, false, true,
       false, "sha256"},
      {"certificates and a CRL", "crl2pkcs7 -in ca.crl -certfile ca.pem -certfile rsa.pem -outform DER -out signed", 0,
       2, 1, false, false, false, nullptr},
      {"a CRL alone", "crl2pkcs7 -in ca.crl -outform DER -out signed", 0, kAbsent, 1, false, false, false, nullptr},
      {"PKCS #7", smime + "-nodetach", 1, 1, kAbsent, true, false, false, "sha256"},
      {"PKCS #7, detached", smime + "-md sha1", 1, 1, kAbsent, false, false, false, "sha1"},
      {"PKCS #7, streamed", smime + "-nodetach -stream", 1, 1, kAbsent, true, false, true, "sha256"},
      {"PKCS #7, no attributes", smime + "-nodetach -noattr -nocerts", 1, kAbsent, kAbsent, true, false, false,
       nullptr},
      {"time-stamp token", stamp, 1, 2, kAbsent, true, false, false, "sha256"},
  };
  for (const Form& form : forms) {
    // Names the row in each failure. A fatal failure inside readsAndWritesBack ends only that
    // call, so the remaining forms still run.
    SCOPED_TRACE(form.why);
    ASSERT_TRUE(openssl(form.command));
    readsAndWritesBack(form);
  }
}

// Adds a time stamp and a countersignature to a finished signature and lets openssl judge the
// result. Both are made over the signature octets, not over the text, so the signature has to be
// written to a file first.
TEST_F(OpenSslForms, TakeATimeStampAndACountersignature) {
  ASSERT_TRUE(openssl("cms -sign -in text -outform DER -out signed -signer rsa.pem -nodetach"));
  const SignedData message;
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, message, Value(read("signed"))), kDone);
  const VelkorValue original = itemAt(VelkorSignedDataObjectGetSignerInfo, message, 0);
  const SignerInfo signer;
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, signer, &original), kDone);
  write("signature", bytesOf(get(VelkorSignerInfoObjectGetSignature, signer)));
  ASSERT_TRUE(
      openssl("ts -query -data signature -sha256 -cert -out query && openssl ts -reply -config tsa.cnf "
              "-queryfile query -token_out -out token"));
  ASSERT_TRUE(openssl("cms -sign -binary -in signature -outform DER -out counter -signer ec.pem"));
  const SignedData countersigned;
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncodedData, countersigned, Value(read("counter"))), kDone);
  const Bytes counter = bytesOf(itemAt(VelkorSignedDataObjectGetSignerInfo, countersigned, 0));

  Attribute stamp({1, 2, 840, 113549, 1, 9, 16, 2, 14}, read("token"));
  Attribute countersignature({1, 2, 840, 113549, 1, 9, 6}, counter);
  // The records form a linked list with the stamp at index 0 and the countersignature at index 1,
  // where it is fetched below.
  stamp.record.next = &countersignature.record;
  VelkorSignerInfoObject* made = nullptr;
  ASSERT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, signer, stamp, &made), kDone);
  // The export hands out a new handle, and the wrapper takes it over to destroy it.
  const SignerInfo stamped(made);
  write("token", bytesOf(get(VelkorSignerInfoObjectGetSignatureTimeStampToken, stamped)));
  EXPECT_TRUE(openssl("ts -verify -data signature -in token -token_in -CAfile ca.pem"));

  const Bytes stampedSigner = bytesOf(get(VelkorSignerInfoObjectGetEncodedData, stamped));
  const VelkorValueList signers = viewOf<VelkorValueList>(stampedSigner);
  VelkorSignedDataObject* restamped = nullptr;
  ASSERT_EQ(call(VelkorSignedDataObjectExtSetSignerInfos, message, &signers, &restamped), kDone);
  // The temporary wrapper lives until the end of this statement, so the encoding is written before
  // its handle is destroyed.
  write("signed", bytesOf(get(VelkorSignedDataObjectGetEncodedData, SignedData(restamped))));
  EXPECT_TRUE(openssl("cms -verify -inform DER -in signed -CAfile ca.pem -purpose any -out verified"));

  // A countersignature loads in the handle that handed it out.
  const VelkorValueList* values = itemAt(VelkorSignerInfoObjectGetUnsignedAttr, stamped, 1).values;
  ASSERT_NE(values, nullptr);
  ASSERT_EQ(bytesOf(*values), counter);
  // The cast relies on a list node beginning with the same members as a VelkorValue. The input
  // belongs to the handle being loaded, so the export must not release the old contents before it
  // has read them.
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, stamped, reinterpret_cast<const VelkorValue*>(values)), kDone);
  EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetEncodedData, stamped)), counter);
}

}  // namespace
