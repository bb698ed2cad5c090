// Names and serial numbers built, loaded and encoded while the heap runs out at one allocation after the other.
#include "tests/velkor/memory_steps.h"

namespace {

// What each export answers when the memory runs out. Codes of module 0F come from the text routine that the export
// called.
const memory::Row kGeneralName[] = {
    MEMORY_ROW(VelkorGeneralNameObjectCreate, 0x21060000),
    MEMORY_ROW(VelkorGeneralNameObjectSetEncodedData, 0x21060202, 0x21060203),
    MEMORY_ROW(VelkorGeneralNameObjectGetEncodedData, 0x21060302, 0x21060303),
    MEMORY_ROW(VelkorGeneralNameObjectSetGeneralName, 0x21060404),
    MEMORY_ROW(VelkorGeneralNameObjectGetGeneralName, 0x21060505),
};

// The module digits in a code do not always point at the export that was called: the row of
// VelkorNameObjectSetDNString shares 0x21070304 with VelkorNameObjectGetEncodedData, and the row
// of VelkorNameObjectGetDNString shares 0x21070204 with VelkorNameObjectSetEncodedData.
const memory::Row kName[] = {
    MEMORY_ROW(VelkorNameObjectCreate, 0x21070000),
    MEMORY_ROW(VelkorNameObjectSetEncodedData, 0x21070202, 0x21070204),
    MEMORY_ROW(VelkorNameObjectGetEncodedData, 0x21070302, 0x21070304),
    MEMORY_ROW(VelkorNameObjectSetDNString, 0x21070402, 0x21070304, 0x210F0B01, 0x210F0C00, 0x210F0C02),
    MEMORY_ROW(VelkorNameObjectGetDNString, 0x21070203, 0x21070204, 0x210F0D02),
};

const memory::Row kSerialNumberText[] = {
    MEMORY_ROW(VelkorUtilChangeSerialNumber, 0x210A0003),
};

TEST(NameMemory, AGeneralNameFailsAsTheStepThatRanShort) {
  const Value directoryName(memory::kRootName);
  memory::expectEveryShortage(kGeneralName, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy, VelkorGeneralNameObjectSetEncodedData,
        VelkorGeneralNameObjectGetEncodedData,
        [&](auto* handle) { steps(VelkorGeneralNameObjectSetGeneralName, handle, 5, directoryName); },
        [&](auto* handle) {
          VelkorValue *value = nullptr, *encoding = nullptr;
          int type = 0;
          // The pointer is kept only when the step reports success, so a getter that ran short
          // never has its output read.
          if (steps.often(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value)) steps.keep(value);
          if (steps.often(VelkorGeneralNameObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
        });
  });
}

// The setter has to be all or nothing. It replaces type 2 with type 5, and if it stored the new
// type before it had memory for the value, the handle would pair type 5 with the old address.
TEST(NameMemory, AGeneralNameShortOfMemoryForItsValueKeepsTheEarlierOne) {
  const TestHandle<VelkorGeneralNameObject, VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy> handle;
  const Value earlier(ascii("ann@example.com")), directoryName(memory::kRootName);
  ASSERT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, 2, earlier), kDone);
  EXPECT_EQ(memory::shortOfMemory(VelkorGeneralNameObjectSetGeneralName, handle, 5, directoryName), 0x21060404);
  int type = 0;
  VelkorValue* value = nullptr;
  // Both outputs are read again from the handle, since the refused call must leave the type as
  // well as the octets of the first call.
  ASSERT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value), kDone);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(bytesOf(*value), earlier.bytes);
}

TEST(NameMemory, ANameFailsAsTheStepThatRanShort) {
  memory::expectEveryShortage(kName, memory::AfterFailure::Retry, [](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorNameObjectCreate, VelkorNameObjectDestroy, VelkorNameObjectSetEncodedData,
        VelkorNameObjectGetEncodedData,
        [&](auto* handle) {
          steps(VelkorNameObjectSetDNString, handle, "CN=Ann;OU=Sales;O=Example Corporation of Nowhere;C=JP");
          // A second text appends to the name, so a shortage here strikes a handle that already
          // holds the four components of the first text.
          steps(VelkorNameObjectSetDNString, handle, "EM=ann@example.com");
        },
        [&](auto* handle) {
          char* text = nullptr;
          if (steps(VelkorNameObjectGetDNString, handle, &text)) steps.keep(ascii(text));
        });
  });
}

TEST(NameMemory, ASerialNumberTextFailsAsTheStepThatRanShort) {
  memory::expectEveryShortage(kSerialNumberText, memory::AfterFailure::Retry, [](memory::Steps& steps) {
    VelkorValue* serial = nullptr;
    // Twelve hexadecimal digits make six octets, 0A to 5F.
    if (steps(VelkorUtilChangeSerialNumber, "0A1B2C3D4E5F", &serial)) steps.keep(serial);
    // This stands outside the condition and so also runs after a failed step, when serial may
    // still be null; the export answers 1 to a null pointer.
    VelkorUtilFreeVelkorValue(serial);
  });
}

}  // namespace
