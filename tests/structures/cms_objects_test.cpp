#include <functional>

#include "structures/cms_content_info.h"
#include "structures/cms_signed_data.h"
#include "structures/cms_signer_info.h"
#include "tests/support/cms_parts.h"
#include "tests/support/pool.h"

namespace {

using namespace cms;

template <typename Object, auto create, auto destroy>
struct Owned {
  Owned() { EXPECT_EQ(create(&object), 0); }
  Owned(const Owned&) = delete;
  ~Owned() { EXPECT_EQ(destroy(object), 0); }
  operator Object*() const { return object; }

  Object* object = nullptr;
};

using ContentInfo =
    Owned<Nolix_CMS_ContentInfoObject, Nolix_CMS_ContentInfoObjectCreate, Nolix_CMS_ContentInfoObjectDestroy>;
using SignedData =
    Owned<Nolix_CMS_SignedDataObject, Nolix_CMS_SignedDataObjectCreate, Nolix_CMS_SignedDataObjectDestroy>;
using SignerInfo =
    Owned<Nolix_CMS_SignerInfoObject, Nolix_CMS_SignerInfoObjectCreate, Nolix_CMS_SignerInfoObjectDestroy>;

struct Refusal {
  const char* why;
  Bytes input;
  uint32_t code;
};

Bytes encoded(auto encoder, const auto& object, auto value) {
  Nolix_ByteString out{};
  EXPECT_EQ(encoder(object, value, &out), 0);
  return bytesOf(out);
}

// No refusal may disturb the value that was loaded before it, nor raise the set flags of a fresh object.
void expectRefusals(const auto& object, auto decoder, auto encoder, const Bytes& good,
                    std::initializer_list<Refusal> cases) {
  Nolix_ByteString out;
  EXPECT_NE(decoder(object, cursorOver(cases.begin()->input), nullptr), 0);
  EXPECT_EQ(encoder(object, nullptr, &out), 6);
  ASSERT_EQ(decoder(object, cursorOver(Bytes(good)), nullptr), 0);
  for (const auto& [why, input, code] : cases) {
    EXPECT_EQ(decoder(object, cursorOver(input), nullptr), static_cast<int>(code)) << why;
    EXPECT_EQ(encoded(encoder, object, nullptr), good) << why;
  }
}

TEST(ContentInfoObject, RefusesWhatIsNotOneContentInfo) {
  const Bytes good = inContentInfo(hex("05 00"));
  expectRefusals(ContentInfo(), Nolix_CMS_ContentInfoObjectDecodeBER, Nolix_CMS_ContentInfoObjectEncodeDER, good,
                 {{"no SEQUENCE", hex("31 00"), 0x83100002},
                  {"no content", sequence({idData()}), 0x83100002},
                  {"empty tag", sequence({idData(), hex("A0 00")}), 0x82100002},
                  {"more inside", sequence({idData(), hex("A0 02 05 00 05 00")}), 0x84100001},
                  {"more behind", join({good, hex("00")}), 0x84100001}});
}

TEST(ContentInfoObject, WritesOnlyContentWithADerHeader) {
  const ContentInfo object;
  Nolix_CMS_ContentInfo value{};
  EXPECT_EQ(Nolix_CMS_ContentInfoObjectGetContentInfo(object, &value), 6);
  const Bytes content = hex("04 01 07");
  const Nolix_CMS_ContentInfo stored{kIdSignedData, cursorOver(content)};
  ASSERT_EQ(Nolix_CMS_ContentInfoObjectSetContentInfo(object, &stored), 0);
  EXPECT_EQ(encoded(Nolix_CMS_ContentInfoObjectEncodeDER, object, nullptr), inContentInfo(content));
  const Bytes padded = hex("04 81 01 07");
  value = {kIdSignedData, cursorOver(padded)};
  Nolix_ByteString out;
  EXPECT_EQ(Nolix_CMS_ContentInfoObjectEncodeDER(object, &value, &out), 7);
  EXPECT_EQ(object.object->lastEncoding.data, nullptr);
}

TEST(SignedDataObject, RefusesWhatIsNotOneSignedData) {
  const Bytes encap = sequence({idData()});
  const Bytes good = sequence({hex("02 01 00"), setOf({sha256(), sha1()}), encap, hex("A0 00 A1 00 31 00")});
  expectRefusals(SignedData(), Nolix_CMS_SignedDataObjectDecodeBER, Nolix_CMS_SignedDataObjectEncodeDER, good,
                 {{"no SEQUENCE", {}, 0x83100002},
                  {"no version", hex("30 00"), 0x83100002},
                  {"version 5", sequence({hex("02 01 05 31 00"), encap, hex("31 00")}), 0x84100001},
                  {"version -1", sequence({hex("02 01 FF 31 00"), encap, hex("31 00")}), 0x84100001},
                  {"no algorithms", sequence({hex("02 01 01"), encap, hex("31 00")}), 0x84100001},
                  {"no content info", sequence({hex("02 01 01 31 00 31 00")}), 0x83100002},
                  {"no content type", sequence({hex("02 01 01 31 00 30 00 31 00")}), 0x83100002},
                  {"untagged content",
                   sequence({hex("02 01 01 31 00"), sequence({idData(), hex("04 00")}), hex("31 00")}), 0x84100001},
                  {"no signers", sequence({hex("02 01 01 31 00"), encap}), 0x84100001},
                  {"more inside", sequence({hex("02 01 01 31 00"), encap, hex("31 00 00")}), 0x84100001},
                  {"more behind", join({good, hex("00")}), 0x84100001}});
}

TEST(SignerInfoObject, RefusesWhatIsNotOneSignerInfo) {
  const Bytes good = signerInfo(attribute(pkcs9(3), idData()));
  const Bytes start = join({hex("02 01 03 80 01 4B"), sha1()});
  const Bytes end = join({rsa(), hex("04 00")});
  expectRefusals(SignerInfo(), Nolix_CMS_SignerInfoObjectDecodeBER, Nolix_CMS_SignerInfoObjectEncodeDER, good,
                 {{"no SEQUENCE", {}, 0x84100001},
                  {"version 5", sequence({hex("02 01 05 80 01 4B"), sha1(), end}), 0x84100001},
                  {"no signature", sequence({start, rsa()}), 0x84100001},
                  {"empty signed set", sequence({start, hex("A0 00"), end}), 0x84100001},
                  {"empty unsigned set", sequence({start, end, hex("A1 00")}), 0x84100001},
                  {"attribute without a set", signerInfo(sequence({pkcs9(3)})), 0x83100002},
                  {"more inside", sequence({start, end, hex("05 00")}), 0x84100001},
                  {"more behind", join({good, hex("00")}), 0x84100001}});
}

TEST(SignerInfoObject, IsWrittenOnlyWhenEveryRequiredFieldIsSet) {
  const Bytes good = signerInfo({});
  const SignerInfo source, object;
  Nolix_CMS_SignerInfoValue value;
  ASSERT_EQ(Nolix_CMS_SignerInfoObjectDecodeBER(source, cursorOver(good), &value), 0);
  const std::function<Nolix_Result()> setters[] = {
      [&] { return Nolix_CMS_SignerInfoObjectSetVersion(object, &value.version); },
      [&] { return Nolix_CMS_SignerInfoObjectSetSid(object, &value.sid); },
      [&] { return Nolix_CMS_SignerInfoObjectSetDigestAlgorithm(object, &value.digestAlgorithm); },
      [&] { return Nolix_CMS_SignerInfoObjectSetSignatureAlgorithm(object, &value.signatureAlgorithm); },
      [&] { return Nolix_CMS_SignerInfoObjectSetSignature(object, &value.signature); },
  };
  Nolix_ByteString out;
  for (const auto& set : setters) {
    EXPECT_EQ(Nolix_CMS_SignerInfoObjectEncodeDER(object, nullptr, &out), 6);
    ASSERT_EQ(set(), 0);
  }
  EXPECT_EQ(encoded(Nolix_CMS_SignerInfoObjectEncodeDER, object, nullptr), good);
}

TEST(SignerInfoObject, CacheStandsOnlyForTheStoredAttributes) {
  const Bytes storedAttr = attribute(pkcs9(3), idData());
  const Bytes givenAttr = attribute(pkcs9(4), hex("04 00"));
  const SignerInfo object, other;
  Nolix_ByteString out;
  EXPECT_EQ(Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER(object, nullptr, &out), 6);
  Nolix_CMS_SignerInfoValue given;
  ASSERT_EQ(Nolix_CMS_SignerInfoObjectDecodeBER(other, cursorOver(signerInfo(givenAttr)), &given), 0);
  ASSERT_EQ(Nolix_CMS_SignerInfoObjectDecodeBER(object, cursorOver(signerInfo(storedAttr)), nullptr), 0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(encoded(Nolix_CMS_SignerInfoObjectEncodeDER, object, &given), signerInfo(givenAttr));
    EXPECT_EQ(encoded(Nolix_CMS_SignerInfoObjectEncodeDER, object, nullptr), signerInfo(storedAttr));
    EXPECT_EQ(encoded(Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER, object, given.signedAttrs), setOf({givenAttr}));
    EXPECT_EQ(encoded(Nolix_CMS_SignerInfoObjectEncodeDER, object, nullptr), signerInfo(storedAttr));
  }
  given.signedAttrs = nullptr;
  EXPECT_EQ(Nolix_CMS_SignerInfoObjectEncodeDER(object, &given, &out), 7);
}

}  // namespace
