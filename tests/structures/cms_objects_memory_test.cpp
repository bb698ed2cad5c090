// The ContentInfo, SignedData and SignerInfo objects while one allocation after the other fails. A shortage answers
// Nolix_ErrNoMemory wherever it strikes, and leaves the object as it was: the same operation made again once memory is
// back must work, and the whole must end as it would have unhindered.
#include "structures/cms_content_info.h"
#include "structures/cms_signed_data.h"
#include "structures/cms_signer_info.h"
#include "tests/support/cms_parts.h"
#include "tests/support/failing_heap.h"
#include "tests/support/files.h"
#include "tests/support/pool.h"

namespace {

using namespace cms;

// Runs operations that must succeed but for one shortage, and keeps the encodings they give.
class Operations {
 public:
  template <typename Operation>
  void operator()(Operation operation) {
    const Nolix_Result status = operation();
    if (status == Nolix_OK) return;
    EXPECT_EQ(status, Nolix_ErrNoMemory);
    failing_heap::relieve();
    EXPECT_EQ(operation(), Nolix_OK);
  }

  // Encodes with the stored value. A failed encoding leaves none behind.
  void encode(auto encoder, auto* object) {
    Nolix_ByteString out{};
    (*this)([&] {
      const Nolix_Result status = encoder(object, nullptr, &out);
      EXPECT_TRUE(status == Nolix_OK || object->lastEncoding.data == nullptr);
      return status;
    });
    keep(out);
  }

  void keep(const Nolix_ByteString& octets) { output_.insert(output_.end(), octets.data, octets.data + octets.length); }
  const Bytes& output() const { return output_; }

 private:
  Bytes output_;
};

template <typename Object>
Object* create(Operations& operations, Nolix_Result (*create)(Object**)) {
  Object* object = nullptr;
  operations([&] { return create(&object); });
  return object;
}

void inTurn(auto scenario) {
  failEachAllocation(
      [&] {
        Operations operations;
        scenario(operations);
        return operations.output();
      },
      std::equal_to<>());
}

TEST(CMSObjectsShortOfMemory, ContentInfoAndSignedDataAnswerTwoAndKeepTheirValue) {
  const Bytes token = fixture("token.tst");
  const Bytes crl = fixture("empty.crl");
  inTurn([&](Operations& operations) {
    auto* info = create(operations, Nolix_CMS_ContentInfoObjectCreate);
    auto* signedData = create(operations, Nolix_CMS_SignedDataObjectCreate);
    Nolix_CMS_ContentInfo outer{};
    operations([&] { return Nolix_CMS_ContentInfoObjectDecodeBER(info, cursorOver(token), &outer); });
    operations([&] { return Nolix_CMS_SignedDataObjectDecodeBER(signedData, outer.content, nullptr); });
    operations.encode(Nolix_CMS_SignedDataObjectEncodeDER, signedData);
    const Nolix_ByteString added = cursorOver(crl);
    operations([&] { return Nolix_CMS_SignedDataObjectAddCRL(signedData, &added); });
    operations.encode(Nolix_CMS_SignedDataObjectEncodeDER, signedData);
    const Nolix_CMS_ContentInfo rewrapped{outer.contentType, signedData->lastEncoding};
    operations([&] { return Nolix_CMS_ContentInfoObjectSetContentInfo(info, &rewrapped); });
    operations.encode(Nolix_CMS_ContentInfoObjectEncodeDER, info);
    EXPECT_EQ(Nolix_CMS_SignedDataObjectDestroy(signedData), Nolix_OK);
    EXPECT_EQ(Nolix_CMS_ContentInfoObjectDestroy(info), Nolix_OK);
  });
}

TEST(CMSObjectsShortOfMemory, SignerInfoAnswersTwoAndKeepsItsValueAndCache) {
  const Bytes loaded = signerInfo(join({attribute(pkcs9(3), idData()), attribute(pkcs9(4), hex("04 01 AA"))}),
                                  attribute(idAA(14), hex("30 00")));
  Arcs arcs = {1, 2, 840, 113549, 1, 9, 16, 2, 47};
  const Bytes octets = hex("30 00");
  Nolix_ByteStringList value{cursorOver(octets), nullptr};
  const Nolix_Attribute added{{static_cast<int>(arcs.size()), arcs.data()}, &value};
  inTurn([&](Operations& operations) {
    auto* object = create(operations, Nolix_CMS_SignerInfoObjectCreate);
    operations([&] { return Nolix_CMS_SignerInfoObjectDecodeBER(object, cursorOver(loaded), nullptr); });
    operations.encode(Nolix_CMS_SignerInfoObjectEncodeDER, object);
    operations([&] { return Nolix_CMS_SignerInfoObjectAddSignedAttr(object, &added); });
    operations([&] { return Nolix_CMS_SignerInfoObjectAddUnsignedAttr(object, &added); });
    operations.encode(Nolix_CMS_SignerInfoObjectEncodeDER, object);
    Nolix_ByteString signedAttrs{};
    operations([&] { return Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER(object, nullptr, &signedAttrs); });
    operations.keep(signedAttrs);
    operations.encode(Nolix_CMS_SignerInfoObjectEncodeDER, object);
    EXPECT_EQ(Nolix_CMS_SignerInfoObjectDestroy(object), Nolix_OK);
  });
}

}  // namespace
