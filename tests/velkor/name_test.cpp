/*
 * Turns distinguished names from text into DER and back, and pins the code of each refusal. A text
 * lists its components in the reverse of the encoded order, so "L=c,O=b" is encoded with O first.
 * A handle gathers state: VelkorNameObjectSetDNString appends to the name,
 * VelkorNameObjectSetEncodedData replaces it, and a refused call leaves it alone. The getters are
 * checked against that state, and what they hand out must stay readable after later calls on the
 * same handle.
 */
#include "tests/support/names.h"
#include "tests/support/velkor_calls.h"

namespace {

using Name = TestHandle<VelkorNameObject, VelkorNameObjectCreate, VelkorNameObjectDestroy>;

const char* textOf(VelkorNameObject* handle) {
  char* text = nullptr;
  EXPECT_EQ(call(VelkorNameObjectGetDNString, handle, &text), kDone);
  return text ? text : "(none)";
}

std::string repeated(const std::string& piece, int count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

TEST(Name, EncodesEveryKeywordFromTheLastComponentToTheFirst) {
  const Name handle;
  const char* text = "EM=a@b;CN=c;SN=d;TITLE=e;OU=f;O=g;STREET=h;L=i;ST=j;C=JP";
  ASSERT_EQ(call(VelkorNameObjectSetDNString, handle, text), kDone);
  const auto rdn = [](uint32_t arc, const char* value) { return setOf({x520(arc, printable(value))}); };
  // EM is built by hand because it differs from the rest: its type is 1.2.840.113549.1.9.1, and
  // its value is an IA5String (tag 0x16), as PrintableString has no "@".
  EXPECT_EQ(bytesOf(get(VelkorNameObjectGetEncodedData, handle)),
            sequence({rdn(6, "JP"), rdn(8, "j"), rdn(7, "i"), rdn(9, "h"), rdn(10, "g"), rdn(11, "f"), rdn(12, "e"),
                      rdn(4, "d"), rdn(3, "c"),
                      setOf({sequence({oid({1, 2, 840, 113549, 1, 9, 1}), element(0x16, {ascii("a@b")})})})}));
  EXPECT_STREQ(textOf(handle), text);
}

TEST(Name, SplitsATextAndKeepsItsValuesAsTheyAre) {
  // Keywords ignore case, and what precedes them, such as " 1/", is dropped, while values keep
  // their spaces, quotes and backslashes. A comma after a backslash does not split, not even in
  // "\\,". Within quotes a comma does not split either, but a backslash does not escape the
  // closing quote there.
  const std::pair<const char*, const char*> cases[] = {
      {"cn  =a,sTreeT=b", "CN=a;STREET=b"},           {"CN= a=1.2 , 1/O=b", "CN= a=1.2 ;O=b"},
      {"\x81\x40O=\x93\x8C", "O=\x93\x8C"},           {R"(O=x\,y\\,z,L=b)", R"(O=x\,y\\,z;L=b)"},
      {R"(O="x,y"-"z,",L=b)", R"(O="x,y"-"z,";L=b)"}, {R"(O="x\",L=b)", R"(O="x\";L=b)"},
      {R"(L=b,O="x,y" "z)", R"(L=b;O="x,y" "z)"},
  };
  for (const auto& [given, printed] : cases) {
    const Name handle;
    ASSERT_EQ(call(VelkorNameObjectSetDNString, handle, given), kDone) << given;
    EXPECT_STREQ(textOf(handle), printed);
  }
}

TEST(Name, ARefusedTextAddsNothing) {
  const std::pair<int, std::vector<const char*>> cases[] = {
      {0x210F0A00, {"O=\"x;C=JP", "O=\"x\\,y", "bad,O=\"x,"}},
      {0x210F0B00, {"", ",CN=a", "CN=a;", "CN=a,,O=b", "CN", "CN=", "=a", "1.2=", "C N=a", "CN\t=a", "CNX=a", "XYZ=a"}},
      {0x210F0B00, {"MAIL=x", "DC=jp", "x CN=a", "EMAIL=x", "C\x83\x4E=a", "bad,2.5.4.3=a"}},
      {0x210F0C00, {"C=JPN,O=b", "2.5.4.3=a,C=J,O=b"}},
      {0x210F0C01, {"2.5.4.3=a,O=b", "C=J,.CN=a"}},
  };
  const Name fresh, filled;
  ASSERT_EQ(call(VelkorNameObjectSetDNString, filled, "C=JP"), kDone);
  for (const auto& [code, texts] : cases) {
    for (const char* text : texts) {
      EXPECT_EQ(call(VelkorNameObjectSetDNString, fresh, text), code) << text;
      EXPECT_EQ(call(VelkorNameObjectSetDNString, filled, text), code) << text;
    }
  }
  EXPECT_EQ(bytesOf(get(VelkorNameObjectGetEncodedData, filled)), sequence({setOf({x520(6, printable("JP"))})}));
  // A handle that never took a name has no text to give, unlike one loaded with an empty SEQUENCE,
  // which prints as "".
  EXPECT_EQ(ask(VelkorNameObjectGetDNString, fresh), 0x21070502);
  ASSERT_EQ(call(VelkorNameObjectSetDNString, fresh, "CN=a"), kDone);
  EXPECT_STREQ(textOf(fresh), "CN=a");
}

TEST(Name, ATextAppendsALoadReplacesAndResultsOutliveBoth) {
  const Name handle;
  const Bytes der = sequence({setOf({commonName("a")})});
  ASSERT_EQ(call(VelkorNameObjectSetEncodedData, handle, Value(der)), kDone);
  const VelkorValue encoding = get(VelkorNameObjectGetEncodedData, handle);
  ASSERT_EQ(call(VelkorNameObjectSetDNString, handle, "L=c,O=b"), kDone);
  // One octet after the end of the DER is enough for a refusal, and the text read next still shows
  // all three components.
  EXPECT_EQ(call(VelkorNameObjectSetEncodedData, handle, Value(join({der, hex("00")}))), 0x21070202);
  const char* text = textOf(handle);
  ASSERT_EQ(call(VelkorNameObjectSetEncodedData, handle, Value(hex("30 00"))), kDone);
  EXPECT_STREQ(textOf(handle), "");
  EXPECT_EQ(bytesOf(get(VelkorNameObjectGetEncodedData, handle)), hex("30 00"));
  EXPECT_STREQ(text, "L=c;O=b;CN=a");
  EXPECT_EQ(bytesOf(encoding), der);
  // The octets loaded here were handed out by this same handle before its name was replaced twice.
  ASSERT_EQ(call(VelkorNameObjectSetEncodedData, handle, &encoding), kDone);
  EXPECT_STREQ(textOf(handle), "CN=a");
}

TEST(Name, PrintsAnRDNInItsStoredOrderWithoutEscapes) {
  const Name handle;
  const Bytes der = sequence({setOf({x520(10, hex("0C 02 C3 A9"))}), setOf({commonName("b;C=JP"), commonName("")})});
  ASSERT_EQ(call(VelkorNameObjectSetEncodedData, handle, Value(der)), kDone);
  // RDNs print from the last to the first, but the attributes within one keep their stored order.
  // The ";" inside the first value is not escaped, so the text alone cannot tell it from a
  // separator.
  EXPECT_STREQ(textOf(handle), "CN=b;C=JP;CN=;O=\xC3\xA9");
}

TEST(Name, RefusesToPrintWhatATextCannotShow) {
  const Bytes givenName = setOf({x520(42, printable("a"))});
  const Bytes countryInUTF8 = setOf({x520(6, hex("0C 02 4A 50"))});
  // Loading accepts each of these; only printing refuses. Among them are a zero octet inside a
  // string, a BMPString, a NULL and a constructed string (tag 0x33). In the last two rows the
  // final RDN is read first, so its code wins.
  const std::pair<Bytes, int> cases[] = {
      {sequence({setOf({x520(3, hex("13 03 61 00 62"))})}), 0x210F0D01},
      {sequence({setOf({x520(3, hex("1E 02 00 61"))})}), 0x210F0D01},
      {sequence({setOf({x520(13, hex("05 00"))})}), 0x210F0D01},
      {sequence({setOf({x520(3, hex("33 03 04 01 61"))})}), 0x21070203},
      {sequence({countryInUTF8, givenName}), 0x210F0D01},
      {sequence({givenName, countryInUTF8}), 0x21070203},
  };
  const Name handle;
  for (const auto& [der, code] : cases) {
    ASSERT_EQ(call(VelkorNameObjectSetEncodedData, handle, Value(der)), kDone);
    EXPECT_EQ(ask(VelkorNameObjectGetDNString, handle), code) << der;
  }
}

TEST(Name, TakesLongTextsAndLongRDNs) {
  const Name handle;
  for (const char* piece : {"\\,", "\",\""}) {
    EXPECT_EQ(call(VelkorNameObjectSetDNString, handle, ("O=" + repeated(piece, 100000)).c_str()), 0x210F0C00);
  }
  const std::string text = "CN=a" + repeated(";CN=a", 4999);
  ASSERT_EQ(call(VelkorNameObjectSetDNString, handle, text.c_str()), kDone);
  EXPECT_EQ(textOf(handle), text);
  const Value oneRDN(sequence({setOf({repeat(commonName("a"), 5000)})}));
  // One RDN with 5000 attributes prints the same text as 5000 RDNs with one each, because both
  // kinds of boundary print as ";".
  ASSERT_EQ(call(VelkorNameObjectSetEncodedData, handle, oneRDN), kDone);
  EXPECT_EQ(textOf(handle), text);
}

TEST(Name, ReportsBadArgumentsInOrder) {
  const Name handle;
  const VelkorValue unreadable{2, nullptr};
  EXPECT_EQ(call(VelkorNameObjectCreate, nullptr), 0x21070000);
  EXPECT_EQ(call(VelkorNameObjectDestroy, nullptr), 0x21070100);
  EXPECT_EQ(call(VelkorNameObjectSetEncodedData, nullptr, nullptr), 0x21070200);
  EXPECT_EQ(call(VelkorNameObjectSetEncodedData, handle, &unreadable), 0x21070201);
  expectArgumentCodes(VelkorNameObjectGetEncodedData, handle, 0x21070300);
  // The only load so far was refused, so the handle is still empty here; a text set before this
  // line would change the answer.
  EXPECT_EQ(ask(VelkorNameObjectGetEncodedData, handle), 0x21070303);
  expectArgumentCodes(VelkorNameObjectSetDNString, handle, 0x21070400);
  expectArgumentCodes(VelkorNameObjectGetDNString, handle, 0x21070500);
}

}  // namespace
