// A signature that is put together through the exports, with the `openssl` command as its signer and its judge.
#include "tests/velkor/cms_handles.h"
#include "tests/velkor/openssl_folder.h"

namespace {

using namespace cms;

class OpenSslSignature : public OpenSslFolder {
 protected:
  // Encodes the message and has openssl verify it against the self-signed certificate as the only
  // trust anchor given. -binary keeps the content from being translated as text. On success the
  // content lands in `verified`.
  bool accepts(VelkorSignedDataObject* message) const {
    write("message", bytesOf(get(VelkorSignedDataObjectGetEncodedData, message)));
    return openssl("cms -verify -binary -inform DER -in message -CAfile cert.pem -out verified");
  }
};

// The steps depend on each other: the digest goes into the signed attributes, the key signs their
// encoding, and only then can the SignerInfo be completed, encoded and added to the message.
TEST_F(OpenSslSignature, IsAcceptedUntilTheContentChanges) {
  const Bytes text = ascii("The quick brown fox");
  write("text", text);
  write("empty.cnf", ascii("[req]\ndistinguished_name = name\n[name]\n"));
  ASSERT_TRUE(
      openssl("req -x509 -config empty.cnf -newkey rsa:2048 -nodes -subj /CN=Signer -set_serial 200 -keyout key.pem "
              "-out cert.pem"));
  ASSERT_TRUE(openssl("x509 -in cert.pem -outform DER -out cert"));
  ASSERT_TRUE(openssl("dgst -sha256 -binary -out digest text"));

  const Oid data{1, 2, 840, 113549, 1, 7, 1}, digestType{2, 16, 840, 1, 101, 3, 4, 2, 1},
      signatureType{1, 2, 840, 113549, 1, 1, 1};
  const VelkorAlgorithmIdentifier digest = algorithmOf(digestType), signature = algorithmOf(signatureType);
  // The issuer must equal the one in the certificate octet for octet, and openssl writes this CN
  // as a UTF8String, tag 0x0C.
  const Value issuer(sequence({setOf({sequence({oid({2, 5, 4, 3}), element(0x0C, {ascii("Signer")})})})}));
  // Serial number 200 is C8. Its high bit is set, so the DER integer needs a leading 00 to stay
  // positive.
  Bytes serial = hex("00 C8");
  const VelkorSignerIdentifier sid{1, issuer.record.length, issuer.record.data, 2, serial.data()};
  const SignerInfo signer;
  ASSERT_EQ(call(VelkorSignerInfoObjectSetVersion, signer, 1), kDone);
  ASSERT_EQ(call(VelkorSignerInfoObjectSetSid, signer, &sid), kDone);
  ASSERT_EQ(call(VelkorSignerInfoObjectSetDigestAlgorithm, signer, &digest), kDone);
  ASSERT_EQ(call(VelkorSignerInfoObjectSetSignatureAlgorithm, signer, &signature), kDone);
  for (const Attribute& attr : {Attribute({1, 2, 840, 113549, 1, 9, 4}, element(0x04, {read("digest")})),
                                Attribute({1, 2, 840, 113549, 1, 9, 3}, idData())}) {
    ASSERT_EQ(call(VelkorSignerInfoObjectAddSignedAttr, signer, attr), kDone);
  }
  // With signed attributes present, the signature covers their encoding and reaches the text only
  // through the messageDigest among them.
  write("attributes", bytesOf(get(VelkorSignerInfoObjectGetEncodeSignedAttrs, signer)));
  ASSERT_TRUE(openssl("dgst -sha256 -sign key.pem -out signature attributes"));
  ASSERT_EQ(call(VelkorSignerInfoObjectSetSignature, signer, Value(read("signature"))), kDone);

  const Value cert(read("cert"));
  const VelkorCertificateChoices choice{1, cert.record.length, cert.record.data};
  // Only the content type is given; the remaining members are zero, and the content follows
  // through VelkorSignedDataObjectSetContents.
  const VelkorEncapContentInfo info{data.record.count, data.record.arcs};
  const VelkorValue encodedSigner = get(VelkorSignerInfoObjectGetEncodedData, signer);
  const SignedData message;
  ASSERT_EQ(call(VelkorSignedDataObjectSetVersion, message, 1), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectAddDigestAlgorithm, message, &digest), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectSetEncapContentInfo, message, &info), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectSetContents, message, 1, Value(text)), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectAddCertificate, message, &choice), kDone);
  ASSERT_EQ(call(VelkorSignedDataObjectAddSignerInfo, message, &encodedSigner), kDone);
  ASSERT_TRUE(accepts(message));
  EXPECT_EQ(read("verified"), text);

  // The signer stays as it was, so its messageDigest no longer fits the new content.
  ASSERT_EQ(call(VelkorSignedDataObjectSetContents, message, 1, Value(ascii("The quick brown dog"))), kDone);
  EXPECT_FALSE(accepts(message));
}

}  // namespace
