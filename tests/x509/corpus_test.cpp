/*
 * Runs the decoders over real certificates and CRLs from the corpus, and skips when there is none.
 * Certificate extensions are encoded again as a list, then added one by one through the function
 * for their kind, and both results must match the original octets. For CRLs the number of entries
 * is compared with a known count.
 */
#include "tests/x509/objects.h"

namespace {

TEST(Corpus, ExtensionValuesOfRealCertificatesAreWrittenAsTheyWereRead) {
  SKIP_WITHOUT_CORPUS();
  int typed = 0;
  for (const Bytes& input : corpusCertificates()) {
    Certificate certificate;
    ASSERT_EQ(certificate.decode(input), 0u) << input;
    EXPECT_EQ(Nolix_X509_CertObjectCheckVersion(certificate, nullptr), 0) << input;
    if (!certificate.tbs.extensionsPresent) continue;
    Extensions extensions;
    ASSERT_EQ(extensions.decode(bytesOf(certificate.tbs.extensions)), 0u) << input;
    EXPECT_EQ(extensions.encoded(), bytesOf(certificate.tbs.extensions));
    for (const Nolix_Extension* extension = extensions.head; extension; extension = extension->next) {
      // A fresh object for each extension, so that the one added is at index 0.
      const Extensions target;
      const uint32_t status = addThroughItsKind(target, *extension);
      // Extensions of a kind the helper does not cover are passed over and not counted.
      if (status == Nolix_ErrOtherExtension) continue;
      ++typed;
      Nolix_Extension added{};
      ASSERT_EQ(status, 0u) << bytesOf(extension->extnValue);
      ASSERT_EQ(Nolix_X509_ExtObjectGetExtension(target, 0, &added), 0);
      EXPECT_EQ(bytesOf(added.extnValue), bytesOf(extension->extnValue));
    }
  }
  // Guards against a run in which nearly every extension was passed over and the comparisons
  // proved nothing.
  EXPECT_GE(typed, 100);
}

TEST(Corpus, RealCrlsHaveTheirEntries) {
  SKIP_WITHOUT_CORPUS();
  for (const auto& [name, entries] : {std::pair{"pkits-delta", 4},
                                      {"pkits-generalized-time", 0},
                                      {"pkits-indirect", 11},
                                      {"pkits-reason-codes", 2},
                                      {"rfc4134-v1-empty", 0},
                                      {"rfc4134-v1", 3}}) {
    Crl crl;
    ASSERT_EQ(crl.decode(corpusFile(std::string("crls/") + name + ".crl")), 0u) << name;
    EXPECT_EQ(Nolix_X509_CRLObjectCheckVersion(crl, nullptr), 0) << name;
    EXPECT_EQ(countNodes(crl.tbs.revokedCertificates), entries) << name;
  }
}

}  // namespace
