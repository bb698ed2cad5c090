// Real certificates and CRLs, field by field beside OpenSSL's reading of them.
#include <openssl/x509.h>

#include <memory>

#include "tests/x509/objects.h"

namespace {

// A failed parse gives an empty pointer, which the tests catch with ASSERT_TRUE before they use
// it.
template <typename T>
auto parsed(T* (*parse)(T**, const unsigned char**, long), void (*release)(T*), const Bytes& input) {
  // The parser moves the pointer it is given past what it has read, so it gets a copy and the
  // input keeps its start.
  const unsigned char* octets = input.data();
  return std::unique_ptr<T, void (*)(T*)>(parse(nullptr, &octets, static_cast<long>(input.size())), release);
}

// OpenSSL's writers are called twice: with null they only answer the length, and the second call
// fills a buffer of that size and moves `octets` to its end.
Bytes derOf(auto write, const auto* value) {
  Bytes der(write(value, nullptr));
  unsigned char* octets = der.data();
  write(value, &octets);
  return der;
}

// For a BIT STRING these are the bits alone, without the leading octet that counts the unused
// ones, hence the comparison with `octetsOf`.
Bytes contentsOf(const ASN1_STRING* string) {
  return {ASN1_STRING_get0_data(string), ASN1_STRING_get0_data(string) + ASN1_STRING_length(string)};
}

void expectSame(const Nolix_Time& ours, const ASN1_TIME* theirs) {
  // Ours holds only the text of the time, so the tag is put back before comparing: 0x17 for
  // UTCTime, 0x18 for GeneralizedTime. A wrong choice therefore fails even if the text agrees.
  EXPECT_EQ(element(ours.choice == TimeChoice::UTCTime ? 0x17 : 0x18, {bytesOf(ours.text)}),
            derOf(i2d_ASN1_TIME, theirs));
}

void expectSame(const Nolix_ByteString& ours, const X509_EXTENSIONS* theirs) {
  // OpenSSL answers null where there are no extensions, and ours must then be empty.
  EXPECT_EQ(bytesOf(ours), theirs ? derOf(i2d_X509_EXTENSIONS, theirs) : Bytes{});
}

TEST(BesideOpenSsl, CertificatesHaveTheSameFields) {
  SKIP_WITHOUT_CORPUS();
  for (const Bytes& input : corpusCertificates()) {
    Certificate ours;
    const auto theirs = parsed(d2i_X509, X509_free, input);
    // The lines below dereference both results, so a failure here has to end the test.
    ASSERT_TRUE(theirs && ours.decode(input) == 0);
    EXPECT_EQ(ours.tbs.version, X509_get_version(theirs.get()));
    EXPECT_EQ(element(0x02, {bytesOf(ours.tbs.serialNumber)}),
              derOf(i2d_ASN1_INTEGER, X509_get0_serialNumber(theirs.get())));
    EXPECT_EQ(bytesOf(ours.tbs.issuer), derOf(i2d_X509_NAME, X509_get_issuer_name(theirs.get())));
    EXPECT_EQ(bytesOf(ours.tbs.subject), derOf(i2d_X509_NAME, X509_get_subject_name(theirs.get())));
    EXPECT_EQ(octetsOf(ours.tbs.subjectPublicKeyInfo.subjectPublicKey),
              contentsOf(X509_get0_pubkey_bitstr(theirs.get())));
    expectSame(ours.tbs.validity.notBefore, X509_get0_notBefore(theirs.get()));
    expectSame(ours.tbs.validity.notAfter, X509_get0_notAfter(theirs.get()));
    expectSame(ours.tbs.extensions, X509_get0_extensions(theirs.get()));
  }
}

TEST(BesideOpenSsl, CrlsHaveTheSameEntries) {
  SKIP_WITHOUT_CORPUS();
  for (const std::string& name : corpusFiles("crls", ".crl")) {
    SCOPED_TRACE(name);
    Crl ours;
    const auto theirs = parsed(d2i_X509_CRL, X509_CRL_free, corpusFile(name));
    ASSERT_TRUE(theirs && ours.decode(corpusFile(name)) == 0);
    EXPECT_EQ(bytesOf(ours.tbs.issuer), derOf(i2d_X509_NAME, X509_CRL_get_issuer(theirs.get())));
    // OpenSSL calls thisUpdate lastUpdate.
    expectSame(ours.tbs.thisUpdate, X509_CRL_get0_lastUpdate(theirs.get()));
    expectSame(ours.tbs.crlExtensions, X509_CRL_get0_extensions(theirs.get()));
    const auto* revoked = X509_CRL_get_REVOKED(theirs.get());
    // OpenSSL answers null for a CRL that revokes nothing. Equal counts keep `index` within the
    // stack in the loop below, which does not run at all when `revoked` is null.
    ASSERT_EQ(countNodes(ours.tbs.revokedCertificates), revoked ? sk_X509_REVOKED_num(revoked) : 0);
    int index = 0;
    // Entries are paired by position, so ours must keep the order of the CRL.
    for (const auto* entry = ours.tbs.revokedCertificates; entry; entry = entry->next) {
      const X509_REVOKED* other = sk_X509_REVOKED_value(revoked, index++);
      EXPECT_EQ(element(0x02, {bytesOf(entry->userCertificate)}),
                derOf(i2d_ASN1_INTEGER, X509_REVOKED_get0_serialNumber(other)));
      expectSame(entry->revocationDate, X509_REVOKED_get0_revocationDate(other));
      expectSame(entry->crlEntryExtensions, X509_REVOKED_get0_extensions(other));
    }
  }
}

}  // namespace
