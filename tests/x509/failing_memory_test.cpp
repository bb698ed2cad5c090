// The X.509 objects decoding, adding and encoding while one allocation after the other fails. A failed step must
// answer 2 and leave its object as if it had never decoded, or with its list as it was.
#include <optional>

#include "tests/support/failing_heap.h"
#include "tests/x509/objects.h"

namespace {

using Outcome = std::optional<Bytes>;

// A run that failed, or one that gave all that an unhindered run gave.
bool agrees(const Outcome& unhindered, const Outcome& hindered) {
  return unhindered && (!hindered || hindered == unhindered);
}

// Creates an object, lets `work` use it if that worked, and destroys it, which must work whatever happened before.
template <typename Object>
Outcome withObject(Nolix_Result (*create)(Object**), Nolix_Result (*destroy)(Object*), auto work) {
  Object* object = nullptr;
  if (create(&object) != Nolix_OK) return std::nullopt;
  const Outcome outcome = work(object);
  EXPECT_EQ(destroy(object), Nolix_OK);
  return outcome;
}

// Decodes the signed form of `toBeSigned` twice, the second time over what the first gave, and then wraps the element
// again.
template <typename ToBeSigned>
Outcome decodeAndWrap(SignedObject<ToBeSigned>* object, const Bytes& toBeSigned) {
  const Bytes input = sequence({toBeSigned, kAlgorithm, kSignature});
  Signed<ToBeSigned> value{};
  Bytes kept;
  for (int round = 0; round < 2; ++round) {
    const Nolix_ByteString view = cursorOver(input);
    const Nolix_Result status =
        decodeSignedObject(object, &view, &value.tbs, &value.signatureAlgorithm, &value.signature);
    if (status != Nolix_OK) {
      EXPECT_EQ(status, Nolix_ErrNoMemory);
      EXPECT_EQ(checkSignedVersion<ToBeSigned>(object, nullptr), Nolix_ErrInvalid);
      EXPECT_TRUE(!object->valuePool && !object->value.tbs.issuer.data);
      return std::nullopt;
    }
    kept = join({kept, bytesOf(object->value.tbs.issuer)});
  }
  const Nolix_ByteString element = cursorOver(toBeSigned);
  if (setToBeSigned(object, &element) != Nolix_OK) return std::nullopt;
  Nolix_ByteString encoding{};
  const Nolix_Result status = encodeSignedObject(object, &value.signatureAlgorithm, &value.signature, &encoding);
  if (status != Nolix_OK) {
    EXPECT_EQ(status, Nolix_ErrNoMemory);
    return std::nullopt;
  }
  EXPECT_EQ(bytesOf(encoding), input);
  return join({kept, bytesOf(encoding)});
}

TEST(FailingMemory, Certificate) {
  const Bytes toBeSigned =
      sequence({hex("A0 03 02 01 02 02 01 07"), kAlgorithm, kIssuer, sequence({kUTCTime, kUTCTime}), kIssuer,
                sequence({kAlgorithm, hex("03 02 00 77")}),
                element(0xA3, {sequence({sequence({oid({2, 5, 29, 19}), hex("04 02 30 00")})})})});
  failEachAllocation(
      [&] {
        return withObject(Nolix_X509_CertObjectCreate, Nolix_X509_CertObjectDestroy,
                          [&](Nolix_X509_CertObject* object) { return decodeAndWrap(object, toBeSigned); });
      },
      agrees);
}

TEST(FailingMemory, Crl) {
  Bytes entries;
  for (uint8_t serial = 0; serial < 40; ++serial) {
    entries = join({entries, sequence({element(0x02, {Bytes{serial}}), kUTCTime})});
  }
  const Bytes toBeSigned = sequence({kAlgorithm, kIssuer, kUTCTime, sequence({entries}), hex("A0 02 30 00")});
  failEachAllocation(
      [&] {
        return withObject(Nolix_X509_CRLObjectCreate, Nolix_X509_CRLObjectDestroy,
                          [&](Nolix_X509_CRLObject* object) { return decodeAndWrap(object, toBeSigned); });
      },
      agrees);
}

// Decodes a list twice, reads and adds to it, and encodes it.
TEST(FailingMemory, Extensions) {
  const Bytes usage = sequence({oid({2, 5, 29, 15}), hex("01 01 FF 04 04 03 02 07 80")});
  const Bytes input = sequence({repeat(usage, 20)});
  failEachAllocation(
      [&] {
        return withObject(Nolix_X509_ExtObjectCreate, Nolix_X509_ExtObjectDestroy, [&](Nolix_X509_ExtObject* object) {
          Nolix_Extension* head = nullptr;
          for (int round = 0; round < 2; ++round) {
            const Nolix_ByteString view = cursorOver(input);
            const Nolix_Result status = Nolix_X509_ExtObjectDecodeBER(object, &view, &head);
            if (status != Nolix_OK) {
              EXPECT_EQ(status, Nolix_ErrNoMemory);
              EXPECT_TRUE(!object->valuePool && !object->extensions.head && object->extensions.count == 0);
              return Outcome{};
            }
          }
          Nolix_Extension extension{};
          Nolix_BitString bits{};
          EXPECT_EQ(Nolix_X509_ExtObjectGetExtension(object, 19, &extension), Nolix_OK);
          const Nolix_Result decoded = Nolix_X509_ExtObjectDecodeKeyUsageDER(object, &extension, &bits);
          if (decoded != Nolix_OK) return Outcome{};
          const Nolix_Result added = Nolix_X509_ExtObjectAddKeyUsage(object, 1, &bits);
          int count = 0;
          EXPECT_EQ(Nolix_X509_ExtObjectCalExtensions(object, &count), Nolix_OK);
          EXPECT_EQ(count, added == Nolix_OK ? 21 : 20);
          Nolix_ByteString encoding{};
          if (added != Nolix_OK || Nolix_X509_ExtObjectEncodeDER(object, nullptr, &encoding) != Nolix_OK) {
            return Outcome{};
          }
          return Outcome{bytesOf(encoding)};
        });
      },
      agrees);
}

}  // namespace
