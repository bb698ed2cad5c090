/*
 * Decodes CRLs built from shared pieces and checks the fields, the linked list of entries, the
 * errors, the running time and the version rules. Entries come out as a list in input order, and a
 * presence flag tells an empty list from an absent one. One object is decoded into repeatedly, so
 * values of an earlier CRL must not show through. The element stored for encoding is separate from
 * the decoded values.
 */
#include <chrono>

#include "tests/x509/objects.h"

namespace {

// The least a CRL can hold: version, nextUpdate, the entries and the extensions are all left out.
const Bytes kRequired = join({kAlgorithm, kIssuer, kUTCTime});
const Bytes kReason = sequence({sequence({oid({2, 5, 29, 21}), hex("04 03 0A 01 01")})});

Bytes listing(std::initializer_list<Bytes> entries) { return signedOver({kRequired, sequence(entries)}); }

TEST(Crl, EveryFieldIsReadAndEntriesKeepTheirOrder) {
  Bytes entries;
  for (uint8_t serial = 0; serial < 50; ++serial) {
    const Bytes number = element(0x02, {Bytes{serial}});
    // Odd serials get a UTCTime and extensions, even ones an indefinite length, a GeneralizedTime
    // and no extensions. Neighbours thus differ in every optional part, and a value carried over
    // from the previous entry would show.
    entries = join(
        {entries, serial % 2 ? sequence({number, kUTCTime, kReason}) : indefinite(0x30, {number, kGeneralizedTime})});
  }
  Crl crl;
  ASSERT_EQ(
      crl.decode(signedOver({hex("02 01 01"), kRequired, kGeneralizedTime, sequence({entries}), hex("A0 02 30 00")})),
      0u);
  EXPECT_TRUE(crl.tbs.versionPresent && crl.tbs.nextUpdatePresent && crl.tbs.revokedCertificatesPresent &&
              crl.tbs.crlExtensionsPresent);
  EXPECT_EQ(bytesOf(crl.tbs.issuer), kIssuer);
  EXPECT_EQ(bytesOf(crl.tbs.thisUpdate.text), ascii("491231235959Z"));
  EXPECT_EQ(static_cast<int>(crl.tbs.nextUpdate.choice), 2);
  EXPECT_EQ(bytesOf(crl.tbs.crlExtensions), hex("30 00"));
  uint8_t serial = 0;
  for (const auto* entry = crl.tbs.revokedCertificates; entry; entry = entry->next, ++serial) {
    EXPECT_EQ(bytesOf(entry->userCertificate), Bytes{serial});
    // Choice 1 is UTCTime and 2 is GeneralizedTime: serial 7 gives 2 - 1 = 1, serial 8 gives 2 - 0
    // = 2.
    EXPECT_EQ(static_cast<int>(entry->revocationDate.choice), 2 - serial % 2);
    EXPECT_EQ(entry->crlEntryExtensionsPresent, serial % 2);
    EXPECT_EQ(bytesOf(entry->crlEntryExtensions), serial % 2 ? kReason : Bytes{});
  }
  EXPECT_EQ(serial, 50);

  // The same object and structure again, now without the optional fields in the middle. The flags
  // set by the first CRL must be cleared, and [0] must be recognised directly after thisUpdate.
  ASSERT_EQ(crl.decode(signedOver({kRequired, hex("A0 02 30 00")})), 0u);
  EXPECT_FALSE(crl.tbs.versionPresent || crl.tbs.nextUpdatePresent || crl.tbs.revokedCertificatesPresent);
  EXPECT_TRUE(crl.tbs.crlExtensionsPresent && !crl.tbs.revokedCertificates);

  // The list is there but has no entries: the flag is set and the head is null.
  ASSERT_EQ(crl.decode(listing({})), 0u);
  EXPECT_TRUE(crl.tbs.revokedCertificatesPresent && !crl.tbs.revokedCertificates);
}

TEST(Crl, NoEntryIsPassedOver) {
  const Bytes serial = hex("02 01 05");
  const Bytes entry = sequence({serial, kUTCTime});
  // Most bad entries stand behind a good one, so a decoder that simply ended the list at the first
  // entry it could not read would fail here.
  const struct {
    const char* why;
    Bytes input;
    uint32_t code;
  } cases[] = {
      {"no thisUpdate", signedOver({kAlgorithm, kIssuer, sequence({entry})}), 0x83100002},
      {"no serial number", listing({entry, sequence({kUTCTime})}), 0x83100002},
      {"no date", listing({entry, sequence({serial})}), 0x83100002},
      {"cut short", listing({entry, hex("30 05 02")}), 0x82100002},
      {"behind an entry's extensions", listing({sequence({serial, kUTCTime, kReason, hex("05 00")})}), 0x83100001},
      {"between entries", listing({entry, hex("05 00"), entry}), 0x83100001},
      {"a second list", signedOver({kRequired, sequence({}), sequence({entry})}), 0x83100001},
  };
  Crl crl;
  for (const auto& [why, input, code] : cases) EXPECT_EQ(crl.decode(input), code) << why;
}

// A stranger decides how many entries there are. Were each entry linked by a walk from the head, this would take
// minutes.
TEST(Crl, WorkGrowsInStepWithTheEntries) {
  // 131072 entries. Walking from the head for each would take about 131072 * 131072 / 2, or 8.6
  // billion, steps.
  constexpr int kCount = 1 << 17;
  const auto start = std::chrono::steady_clock::now();
  Crl crl;
  ASSERT_EQ(crl.decode(signedOver({kRequired, sequence({repeat(sequence({hex("02 01 05"), kUTCTime}), kCount)})})), 0u);
  EXPECT_EQ(countNodes(crl.tbs.revokedCertificates), kCount);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(Crl, OnlyVersion2IsEverWrittenOut) {
  Crl crl;
  // Nothing has been decoded yet, which gives the same 7 as a bad version.
  EXPECT_EQ(Nolix_X509_CRLObjectCheckVersion(crl, nullptr), 7);
  // An absent version passes, but a 0 written out does not. Of the explicit values here only 1 is
  // accepted.
  for (const auto& [version, code] : {std::pair{"", 0}, {"02 01 00", 7}, {"02 01 01", 0}, {"02 01 02", 7}}) {
    ASSERT_EQ(crl.decode(signedOver({hex(version), kRequired})), 0u);
    EXPECT_EQ(Nolix_X509_CRLObjectCheckVersion(crl, nullptr), code) << version;
  }
}

TEST(Crl, AStoredElementOutlivesADecode) {
  Crl crl;
  const Bytes tbs = sequence({kRequired});
  const Nolix_ByteString view = cursorOver(tbs);
  ASSERT_EQ(Nolix_X509_CRLObjectSetToBeSigned(crl, &view), 0);
  // This CRL differs from the stored element by its empty list, so the output shows which of the
  // two was wrapped.
  ASSERT_EQ(crl.decode(listing({})), 0u);
  Nolix_ByteString out{};
  ASSERT_EQ(Nolix_X509_CRLObjectEncodeBER(crl, &crl.signatureAlgorithm, &crl.signature, &out), 0);
  EXPECT_EQ(bytesOf(out), signedOver({kRequired}));
}

}  // namespace
