#include "structures/cms_enveloped.h"
#include "tests/support/cms_parts.h"
#include "tests/support/pool.h"

namespace {

using namespace cms;

constexpr int kInvalid = 7;
constexpr int kAbsent = static_cast<int>(0x82100001);
constexpr int kMalformed = static_cast<int>(0x82100002);
constexpr int kBadStructure = static_cast<int>(0x84100001);

template <typename Out>
int decodeFrom(Nolix_Result (*decoder)(Nolix_Pool*, Nolix_ByteString*, Out*), const Bytes& input) {
  const TestPool pool;
  Nolix_ByteString cursor = cursorOver(input);
  Out out{};
  return decoder(pool, &cursor, &out);
}

// Decodes all of the input and writes it again, for the codecs that take a scratch pool...
template <typename Value, typename Plan>
Bytes rewritten(auto decoder, Nolix_Result (*sizer)(Nolix_Pool*, const Value*, int*, Plan*), auto encoder,
                const Bytes& input) {
  const TestPool pool;
  Nolix_ByteString cursor = cursorOver(input);
  Value* value = nullptr;
  Plan plan;
  int total = 0;
  if (decoder(pool, &cursor, &value) != 0 || cursor.length != 0 || sizer(pool, value, &total, &plan) != 0) return {};
  return written(total, [&](Nolix_ByteString* out) { return encoder(pool, value, &plan, out); });
}

// ...and for those that do not.
template <typename Value, typename Plan>
Bytes rewritten(auto decoder, Nolix_Result (*sizer)(const Value*, int*, Plan*), auto encoder, const Bytes& input) {
  const TestPool pool;
  Nolix_ByteString cursor = cursorOver(input);
  Value value;
  Plan plan;
  int total = 0;
  if (decoder(pool, &cursor, &value) != 0 || cursor.length != 0 || sizer(&value, &total, &plan) != 0) return {};
  return written(total, [&](Nolix_ByteString* out) { return encoder(&value, &plan, out); });
}

TEST(CertificateSet, KeepsEachChoiceInItsPlace) {
  const auto again = [](const char* input) {
    return rewritten(Nolix_CMS_DecodeCertificateSetBER, Nolix_CMS_SizeCertificateSet, Nolix_CMS_EncodeCertificateSet,
                     hex(input));
  };
  EXPECT_EQ(again("A0 08 A2 00 30 00 A1 00 80 00"), hex("A0 08 A2 00 30 00 A1 00 A0 00"));
  EXPECT_EQ(again("A0 80 30 80 00 00 00 00"), hex("A0 04 30 80 00 00"));
  EXPECT_EQ(again("A0 00"), hex("A0 00"));
}

TEST(CmsComponents, DecodersTellAbsentFromMalformed) {
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeCertificateChoicesBER, {}), kAbsent);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeCertificateSetBER, hex("31 00")), kAbsent);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeCertificateSetBER, hex("A0 02 A3 00")), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeCertificateSetBER, hex("A0 02 A1 05")), kMalformed);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeRevocationInfoChoicesBER, hex("31 00")), kAbsent);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeRevocationInfoChoicesBER, hex("A1 02 A1 00")), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeDigestAlgorithmIdentifiersBER, hex("31 02 05 00")), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeSignerInfosBER, {}), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeRecipientInfosBER, hex("31 00")), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeSignedAttributesBER, {}), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeUnprotectedAttributesBER, join({attribute(pkcs9(3), {}), hex("05 00")})),
            kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeOriginatorInfoBER, hex("31 00")), kAbsent);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeOriginatorInfoBER, hex("A0 04 A1 00 A0 00")), kBadStructure);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeEncryptedContentInfoBER, sequence({idData()})), kAbsent);
  EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeEncryptedContentInfoBER, sequence({idData(), rsa(), hex("04 00")})),
            kBadStructure);
  for (const char* sid :
       {"", "81 01 4B", "30 00", "30 02 30 00", "30 05 31 00 02 01 01", "30 07 30 00 02 01 01 05 00"}) {
    EXPECT_EQ(decodeFrom(Nolix_CMS_DecodeSignerIdentifierBER, hex(sid)), kBadStructure) << sid;
  }
}

TEST(CmsComponents, SizePassRefusesWhatHasNoEncoding) {
  const TestPool pool;
  int total = 0;
  EncodedSetPlan setPlan;
  const Bytes endless = hex("30 80 00 00");
  for (const int choice : {0, 2, 4, 5}) {
    const Nolix_CMS_CertificateChoices node{static_cast<CertificateChoice>(choice), cursorOver(endless), nullptr};
    EXPECT_EQ(Nolix_CMS_SizeCertificateSet(pool, &node, &total, &setPlan), kInvalid) << choice;
  }
  EXPECT_EQ(Nolix_CMS_SizeRecipientInfos(pool, nullptr, &total, &setPlan), kInvalid);
  AttributeSetPlan attributePlan;
  EXPECT_EQ(Nolix_CMS_SizeUnprotectedAttributes(pool, nullptr, &total, &attributePlan), kInvalid);
  Nolix_CMS_SignerIdentifierPlan sidPlan;
  for (const int choice : {0, 1, 3}) {
    const Nolix_CMS_SignerIdentifier withoutSerial{static_cast<SignerChoice>(choice), cursorOver(endless), {}};
    EXPECT_EQ(Nolix_CMS_SizeSignerIdentifier(&withoutSerial, &total, &sidPlan), kInvalid) << choice;
  }
  EXPECT_EQ(total, 0);
}

TEST(EnvelopedData, SetsAreWrittenBackInTheirOrder) {
  for (const char* info : {"A0 00", "A0 04 A0 02 A2 00", "A0 02 A1 00", "A0 08 A0 02 30 00 A1 02 30 00",
                           "A0 08 A1 06 30 02 05 00 30 00"}) {
    EXPECT_EQ(rewritten(Nolix_CMS_DecodeOriginatorInfoBER, Nolix_CMS_SizeOriginatorInfo, Nolix_CMS_EncodeOriginatorInfo,
                        hex(info)),
              hex(info));
  }
  const Bytes recipients = hex("31 06 30 02 05 00 30 00");
  EXPECT_EQ(rewritten(Nolix_CMS_DecodeRecipientInfosBER, Nolix_CMS_SizeRecipientInfos, Nolix_CMS_EncodeRecipientInfos,
                      recipients),
            recipients);
  const Bytes attributes = join({attribute(pkcs9(5), hex("05 00 04 00")), attribute(pkcs9(3), {})});
  EXPECT_EQ(rewritten(Nolix_CMS_DecodeUnprotectedAttributesBER, Nolix_CMS_SizeUnprotectedAttributes,
                      Nolix_CMS_EncodeUnprotectedAttributes, attributes),
            element(0xA1, {attributes}));
}

TEST(EnvelopedData, SegmentedStringsAreWrittenBackWhole) {
  const Bytes segments = hex("A0 80 04 01 01 04 01 02 00 00");
  const auto recipient = [](const Bytes& input) {
    return rewritten(Nolix_CMS_DecodeRecipientIdentifierBER, Nolix_CMS_SizeRecipientIdentifier,
                     Nolix_CMS_EncodeRecipientIdentifier, input);
  };
  EXPECT_EQ(recipient(segments), hex("80 02 01 02"));
  EXPECT_EQ(recipient(hex("30 80 30 00 02 02 00 80 00 00")), hex("30 06 30 00 02 02 00 80"));
  const auto content = [](const Bytes& field) {
    return rewritten(Nolix_CMS_DecodeEncryptedContentInfoBER, Nolix_CMS_SizeEncryptedContentInfo,
                     Nolix_CMS_EncodeEncryptedContentInfo, sequence({idData(), rsa(), field}));
  };
  EXPECT_EQ(content(segments), sequence({idData(), rsa(), hex("80 02 01 02")}));
  EXPECT_EQ(content({}), sequence({idData(), rsa()}));
}

}  // namespace
