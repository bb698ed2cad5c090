/*
 * Tests the list that carries the elements of a SEQUENCE OF, from decoding through appending to
 * encoding. Small wrappers fold each call's answer and error into one number, so a test compares
 * against 1 or a code. The nodes come from a pool, and copying an ItemList copies only its
 * pointers, which the refusal test has to allow for.
 */
#include "velkor/item_list.h"

#include "tests/support/pool.h"

namespace {

std::vector<Bytes> itemsOf(const ItemList& list) {
  std::vector<Bytes> items;
  for (const Nolix_ByteStringList* node = list.head; node; node = node->next) items.push_back(bytesOf(node->element));
  return items;
}

// The answer of a call, or its code when it failed.
int outcome(int answer, int error) { return answer == 1 ? answer : error; }

int decoded(Nolix_Pool* pool, const Bytes& encoding, ItemList* out) {
  const Nolix_ByteString input = cursorOver(encoding);
  int error = 0;
  const int answer = valueListDecodeSequenceOf(pool, &input, out, &error);
  return outcome(answer, error);
}

// `out` is written only on success, so a refused list leaves it as it was.
int encoded(Nolix_Pool* pool, const ItemList& list, Bytes* out) {
  Nolix_ByteString encoding{};
  int error = 0;
  const int answer = valueListEncodeSequenceOf(pool, list.head, &encoding, &error);
  if (answer == 1) *out = bytesOf(encoding);
  return outcome(answer, error);
}

TEST(ItemList, HoldsCopiesOfWholeElementsInTheirOrder) {
  const struct {
    const char* encoding;
    std::vector<Bytes> items;
  } cases[] = {
      {"30 06 04 01 AA 04 01 BB", {hex("04 01 AA"), hex("04 01 BB")}},
      {"30 03 04 01 AA FF", {hex("04 01 AA")}},
      {"30 00", {}},
  };
  const TestPool pool;
  for (const auto& [digits, items] : cases) {
    Bytes input = hex(digits);
    ItemList list{};
    ASSERT_EQ(decoded(pool, input, &list), 1) << digits;
    // Wiping the input shows that the items are copies and do not point into it.
    std::fill(input.begin(), input.end(), 0);
    EXPECT_EQ(itemsOf(list), items) << digits;
    EXPECT_EQ(list.count, static_cast<int>(items.size()));

    Bytes item = hex("05 00");
    int error = 0;
    ASSERT_EQ(valueListAppendCopy(pool, cursorOver(item), &list, &error), 1);
    // 04 00 would be a valid element as well, so a list that merely borrowed `item` would still
    // encode, and only the comparison below would tell. The first case must give 30 08 04 01 AA 04
    // 01 BB 05 00.
    item[0] = 0x04;
    Bytes encoding;
    ASSERT_EQ(encoded(pool, list, &encoding), 1) << digits;
    Bytes contents;
    for (const Bytes& expected : items) contents.insert(contents.end(), expected.begin(), expected.end());
    EXPECT_EQ(encoding, sequence({contents, hex("05 00")})) << digits;
  }
}

TEST(ItemList, RefusesToDecodeOrEncodeWhatIsNoSequenceOfElements) {
  const TestPool pool;
  ItemList earlier{};
  ASSERT_EQ(decoded(pool, hex("30 02 05 00"), &earlier), 1);
  for (const char* digits : {"", "31 00", "04 00", "30 80 00 00", "30 03 04 02 AA", "30 02 1F 00"}) {
    ItemList list = earlier;
    EXPECT_EQ(decoded(pool, hex(digits), &list), 0x210F0405) << digits;
    EXPECT_EQ(list.head, earlier.head) << digits;
  }
  int error = 0;
  EXPECT_EQ(valueListDecodeSequenceOf(pool, nullptr, &earlier, &error), 0);
  EXPECT_EQ(error, 0x210F0400);

  Bytes encoding;
  // An empty list is refused here, although 30 00 decodes to one.
  EXPECT_EQ(encoded(pool, ItemList{}, &encoding), 0x210F0300);
  // Items are taken as they come, and refused only when they are to be written.
  for (const char* digits : {"", "05", "05 00 05 00", "30 80 00 00", "04 81 01 AA", "1F 00"}) {
    ItemList list = earlier;
    const Bytes item = hex(digits);
    ASSERT_EQ(valueListAppendCopy(pool, cursorOver(item), &list, &error), 1) << digits;
    EXPECT_EQ(encoded(pool, list, &encoding), 0x210F0300) << digits;
    // `list` shares its nodes with `earlier`, and the encoder gets only the head, so the bad item
    // hangs behind a shared node. It must come off again, or the next round would start with it.
    revert(&list, earlier);
  }
}

// A stranger decides how long a list is. Were appending or a walk by rising index to start at the head each time,
// this many items would take some eight billion steps.
TEST(ItemList, WorkGrowsInStepWithTheLength) {
  constexpr int kCount = 1 << 17;
  const TestPool pool;
  const Bytes item = hex("05 00");
  ItemList list{};
  int error = 0;
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(valueListAppendCopy(pool, cursorOver(item), &list, &error), 1);
  EXPECT_EQ(list.count, kCount);
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(bytesOf(nodeAt(&list, i)->element), item);

  Bytes encoding;
  ASSERT_EQ(encoded(pool, list, &encoding), 1);
  // 131072 items of two octets make 262144 octets of contents, so the length itself takes the long
  // form, 83 04 00 00.
  EXPECT_EQ(encoding, sequence({repeat(item, kCount)}));
  ItemList loaded{};
  ASSERT_EQ(decoded(pool, encoding, &loaded), 1);
  EXPECT_EQ(loaded.count, kCount);
}

}  // namespace
