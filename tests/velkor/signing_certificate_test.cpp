/*
 * Checks the SigningCertificate calls: what a load takes in, what the getters return and what is
 * written back. Identifiers are handled as whole encoded items that are loaded or added at the
 * end, and the encoding shows their order. Loading replaces everything or nothing, while adding
 * checks less than encoding does, so an object can hold items that it cannot write.
 */
#include "tests/support/velkor_calls.h"

namespace {

using SigningCertificate = TestHandle<VelkorSigningCertificateObject, VelkorSigningCertificateObjectCreate,
                                      VelkorSigningCertificateObjectDestroy>;

constexpr auto load = VelkorSigningCertificateObjectSetEncodedData;
constexpr auto encode = VelkorSigningCertificateObjectGetEncodedData;
constexpr auto addId = VelkorSigningCertificateObjectAddESSCertId;
constexpr auto countIds = VelkorSigningCertificateObjectCalESSCertIds;
constexpr auto getIds = VelkorSigningCertificateObjectGetESSCertIds;
constexpr auto getId = VelkorSigningCertificateObjectGetESSCertId;

// The larger item comes first, and the policies run 1.2.4 before 1.2.3, so any sorting would show.
const Bytes kFirst = hex("30 03 04 01 BB");
const Bytes kSecond = hex("30 03 04 01 AA");
const Bytes kPolicies = sequence({sequence({oid({1, 2, 4})}), sequence({oid({1, 2, 3})})});

TEST(SigningCertificate, KeepsTheOrderOfLoadedAndAddedItems) {
  const SigningCertificate handle;
  // The NULL after the policies and the octet FF after the whole structure are accepted and must
  // not be written again.
  ASSERT_EQ(call(load, handle, Value(join({sequence({sequence({kFirst}), kPolicies, hex("05 00")}), hex("FF")}))),
            kDone);
  ASSERT_EQ(call(addId, handle, Value(kSecond)), kDone);
  EXPECT_EQ(itemsOf(get(getIds, handle)), (std::vector{kFirst, kSecond}));
  VelkorValueList* node = nullptr;
  for (const int index : {1, 0}) {
    ASSERT_EQ(call(getId, handle, index, &node), kDone);
    EXPECT_EQ(bytesOf(*node), index == 0 ? kFirst : kSecond);
  }
  for (const int beyond : {2, -1}) EXPECT_EQ(call(getId, handle, beyond, &node), 0x21030702) << beyond;
  EXPECT_EQ(bytesOf(get(encode, handle)), sequence({sequence({kFirst, kSecond}), kPolicies}));

  ASSERT_EQ(call(load, handle, Value(sequence({sequence({kSecond})}))), kDone);
  EXPECT_EQ(bytesOf(get(encode, handle)), hex("30 07 30 05 30 03 04 01 AA"));
  // The node was fetched at index 0 before the new load and still reads as the old item, so a load
  // must not take back records already handed out.
  EXPECT_EQ(bytesOf(*node), kFirst);
  ASSERT_EQ(call(getId, handle, 0, &node), kDone);
  EXPECT_EQ(bytesOf(*node), kSecond);
}

TEST(SigningCertificate, AFailedLoadChangesNothing) {
  // Faults in the outer structure give 0x21030202, those further inside 0x210F0405. The third row
  // has one of each and gets the outer code, so the parts are split off before the kind of the
  // first is checked.
  const struct {
    const char* why;
    const char* der;
    int code;
  } cases[] = {
      {"a SET", "31 02 30 00", 0x21030202},
      {"no certs", "30 00", 0x21030202},
      {"certs a SET, and policies cut short", "30 04 31 00 30 01", 0x21030202},
      {"certs a SET", "30 02 31 00", 0x210F0405},
      {"an identifier cut short", "30 06 30 04 30 00 30 01", 0x210F0405},
      {"policies a NULL", "30 06 30 02 30 00 05 00", 0x210F0405},
  };
  const SigningCertificate fresh;
  const SigningCertificate loaded;
  const Bytes good = sequence({sequence({kFirst}), kPolicies});
  ASSERT_EQ(call(load, loaded, Value(good)), kDone);
  for (const auto& [why, der, code] : cases) {
    EXPECT_EQ(call(load, fresh, Value(hex(der))), code) << why;
    // An object that was empty must still have nothing to encode.
    EXPECT_EQ(ask(encode, fresh), 0x21030302) << why;
    EXPECT_EQ(call(load, loaded, Value(hex(der))), code) << why;
    EXPECT_EQ(bytesOf(get(encode, loaded)), good) << why;
  }
}

TEST(SigningCertificate, HoldsListsThatItCannotEncode) {
  const SigningCertificate handle;
  ASSERT_EQ(call(load, handle, Value(hex("30 02 30 00"))), kDone);
  VelkorValueList unwritten{};
  // Starts as a non-null pointer, so that the null below must have been written by the call. A
  // loaded empty list answers kDone, unlike a fresh object.
  VelkorValueList* head = &unwritten;
  EXPECT_EQ(call(getIds, handle, &head), kDone);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(call(getId, handle, 0, &head), 0x21030702);
  EXPECT_EQ(ask(encode, handle), 0x210F0300);
  // No element, two elements, and an indefinite length: adding takes them all, encoding does not.
  for (const char* item : {"", "05 00 05 00", "30 80 00 00"}) {
    ASSERT_EQ(call(load, handle, Value(sequence({sequence({kFirst})}))), kDone);
    ASSERT_EQ(call(addId, handle, Value(hex(item))), kDone);
    EXPECT_EQ(ask(encode, handle), 0x210F0300) << item;
  }
}

TEST(SigningCertificate, LoadsItsOwnEncodingOfALongList) {
  constexpr int kCount = 1000;
  const SigningCertificate handle;
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(call(addId, handle, Value(kFirst)), kDone);
  const VelkorValue der = get(encode, handle);
  EXPECT_EQ(bytesOf(der), sequence({sequence({repeat(kFirst, kCount)})}));
  // The input may lie in the object's own memory, so it must be read before the old content is
  // given up. The 1000 items of 5 octets make 5000, which needs a length in the long form.
  ASSERT_EQ(call(load, handle, &der), kDone);
  EXPECT_EQ(numberFrom(countIds, handle), kCount);
}

TEST(SigningCertificate, ReportsBadArgumentsInOrder) {
  const SigningCertificate handle;
  VelkorValueList* node = nullptr;
  EXPECT_EQ(call(VelkorSigningCertificateObjectCreate, nullptr), 0x21030000);
  EXPECT_EQ(call(VelkorSigningCertificateObjectDestroy, nullptr), 0x21030100);
  EXPECT_EQ(numberFrom(countIds, handle), 0);
  expectArgumentCodes(load, handle, 0x21030200);
  expectArgumentCodes(encode, handle, 0x21030300);
  expectArgumentCodes(addId, handle, 0x21030400);
  expectArgumentCodes(countIds, handle, 0x21030500);
  expectArgumentCodes(getIds, handle, 0x21030600);
  // The same fresh object counts 0 identifiers but has no list to return.
  EXPECT_EQ(ask(getIds, handle), 0x21030601);
  EXPECT_EQ(call(getId, nullptr, 0, nullptr), 0x21030700);
  EXPECT_EQ(call(getId, handle, 0, nullptr), 0x21030701);
  EXPECT_EQ(call(getId, handle, 0, &node), 0x21030702);
}

}  // namespace
