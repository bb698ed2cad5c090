/*
 * Turns a text such as "C=JP;O=X;CN=Y" into an X.509 Name, and builds such a text one attribute at
 * a time. dnStringToName walks the text twice through dnStringSplit, first to count the components
 * and then to parse them into an array, and feeds that array from its end to the adders of the
 * keyword table. dnStringAppendComponent goes the other way and finds its keyword in the same
 * table by attribute code. A keyword that lacks a row there is therefore unknown in both
 * directions.
 */
#include "velkor/dn_string.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <string_view>

#include "velkor/frame.h"

namespace {

using Code = NameAttributeCode;
using Kind = DNComponentKind;

constexpr Family family = Family::Shared;
// Numbered on from 0x0A, so AppendComponent is 0x0D. The numbers go to `fail` with the reason, so
// a method inserted in the middle would renumber those after it.
enum class Method { Split = 0x0A, ParseComponent, ToName, AppendComponent };

// The parser finds a row by `text`, dnStringToName by `kind` and dnStringAppendComponent by
// `code`. The first match wins, so each of the three must be unique in the table.
struct Keyword {
  std::string_view text;
  Kind kind;
  Code code;
  Nolix_Result (*add)(Nolix_X509_NameObject*, const Nolix_ByteString* value);
};

// Gives an adder that takes a DirectoryString the signature of those that take plain octets, so
// that both kinds fit in one table.
template <auto add>
Nolix_Result asPrintable(Nolix_X509_NameObject* name, const Nolix_ByteString* value) {
  const Nolix_DirectoryString string{DirectoryStringChoice::Printable, *value};
  return add(name, &string);
}

constexpr Keyword kKeywords[] = {
    {"C", Kind::C, Code::CountryName, Nolix_X509_NameObjectAddCountryName},
    {"L", Kind::L, Code::LocalityName, asPrintable<Nolix_X509_NameObjectAddLocalityName>},
    {"O", Kind::O, Code::OrganizationName, asPrintable<Nolix_X509_NameObjectAddOrganizationName>},
    {"CN", Kind::CN, Code::CommonName, asPrintable<Nolix_X509_NameObjectAddCommonName>},
    {"ST", Kind::ST, Code::StateOrProvinceName, asPrintable<Nolix_X509_NameObjectAddStateOrProvinceName>},
    {"OU", Kind::OU, Code::OrganizationalUnitName, asPrintable<Nolix_X509_NameObjectAddOrganizationalUnitName>},
    {"EM", Kind::EM, Code::EmailAddress, Nolix_X509_NameObjectAddEmailAddress},
    {"STREET", Kind::STREET, Code::StreetAddress, asPrintable<Nolix_X509_NameObjectAddStreetAddress>},
    {"SN", Kind::SN, Code::Surname, asPrintable<Nolix_X509_NameObjectAddSurname>},
    {"TITLE", Kind::TITLE, Code::Title, asPrintable<Nolix_X509_NameObjectAddTitle>},
};

// The key of a dotted identifier is not kept, since dnStringToName refuses such a component
// anyway.
struct Component {
  Kind kind;
  char* value;
};

template <typename Test>
const Keyword* findKeyword(Test matches) {
  const Keyword* found = std::find_if(kKeywords, std::end(kKeywords), matches);
  return found == std::end(kKeywords) ? nullptr : found;
}

// ASCII only and independent of the locale, so octets from 0x80 up are left alone.
constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool isLetter(char c) { return upperCase(c) >= 'A' && upperCase(c) <= 'Z'; }

// The first octets of a double-byte character in code page 932 (Shift-JIS), the code page of our clients' texts.
struct OctetRange {
  uint8_t first, last;
};
// The gap from 0xA0 to 0xDF belongs to single-octet characters, among them the half-width
// katakana.
constexpr OctetRange kLeadOctets[] = {{0x81, 0x9F}, {0xE0, 0xFC}};

constexpr bool isLeadOctet(char c) {
  // Where char is signed, 0x81 would be -127 and lie below both ranges without this cast.
  const auto octet = static_cast<uint8_t>(c);
  return std::any_of(std::begin(kLeadOctets), std::end(kLeadOctets),
                     [&](const OctetRange& range) { return octet >= range.first && octet <= range.last; });
}

// The keyword is all from the first letter of a key on, so that "DC" is not taken for "C".
const Keyword* keywordIn(const char* begin, const char* end) {
  begin = std::find_if(begin, end, isLetter);
  while (end != begin && end[-1] == ' ') --end;
  // " CN " leaves "CN" and a length of 2. A key without a letter leaves 0, which no keyword has.
  const auto length = end - begin;
  // The lengths are compared first: this keeps "STR" from matching "ST", and keeps the comparison
  // inside the key.
  return findKeyword([&](const Keyword& keyword) {
    return std::ssize(keyword.text) == length && equalsIgnoringCase(begin, keyword.text.data(), keyword.text.size());
  });
}

// The separator or NUL that ends the first component. Null when an open quote leaves it in doubt.
const char* endOfComponent(const char* text) {
  // A separator does not count between quotes or right after a backslash. In O="a,b";C=JP the scan
  // stops at the quote at offset 2, jumps to the closing one at 6, and returns the semicolon at 7.
  for (const char* at = text;; ++at) {
    at += std::strcspn(at, ",;\"");
    if (*at == '"') {
      const char* closing = std::strchr(at + 1, '"');
      // With O="ab the component can only run to the NUL. With O="a,b the comma may or may not
      // belong to the value, hence the null.
      if (!closing) return std::strpbrk(at, ",;") ? nullptr : at + std::strlen(at);
      at = closing;
    } else if (*at == '\0' || at == text || at[-1] != '\\') {
      // At the very start there is no octet before `at` to look at; a separator there ends an
      // empty component.
      return at;
    }
  }
}

// Calls `visit(const char* component, int length)`, which answers as an export does, in the order of the text.
template <typename Visit>
int forEachComponent(const char* text, int* error, Visit visit) {
  for (int last = 0; !last;) {
    // Kept because the split moves `text` on to the rest. "C=JP;" is visited as "C=JP" and then as
    // an empty component, which dnStringParseComponent refuses.
    const char* component = text;
    int length;
    if (!dnStringSplit(component, &length, &text, &last, error) || !visit(component, length)) return kFailure;
  }
  return kSuccess;
}

// Doubling keeps the copying linear over the whole text.
Nolix_Result makeRoom(Nolix_Pool* pool, int more, DNString* text) {
  // The 1 is for the NUL. Adding "C=JP" to an empty text needs 5 and allocates 10; adding ";O=AB"
  // then needs exactly 10 and allocates nothing.
  int needed = text->length + 1;
  NOLIX_TRY(addToTotal(more, &needed));
  if (needed <= text->capacity) return Nolix_OK;
  // Twice what is needed, or INT_MAX where doubling would overflow.
  const int capacity = needed + std::min(needed, INT_MAX - needed);
  char* characters;
  NOLIX_TRY(allocate(pool, capacity, &characters));
  std::copy_n(text->characters, text->length, characters);
  if (text->characters) Nolix_Pool_Free(pool, text->characters);
  *text = {characters, text->length, capacity};
  return Nolix_OK;
}

// Sums up the pieces and makes room before it writes the first octet, so a failure leaves the text
// as it was.
Nolix_Result appendPieces(Nolix_Pool* pool, std::initializer_list<std::string_view> pieces, DNString* text) {
  int more = 0;
  for (const std::string_view piece : pieces) NOLIX_TRY(addToTotal(static_cast<int>(piece.size()), &more));
  NOLIX_TRY(makeRoom(pool, more, text));
  char* end = text->characters + text->length;
  for (const std::string_view piece : pieces) end = std::copy(piece.begin(), piece.end(), end);
  text->length += more;
  return Nolix_OK;
}

}  // namespace

bool equalsIgnoringCase(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // The second octet can look like a letter: 0x83 0x41 and 0x83 0x61 are different characters,
    // though 0x41 and 0x61 are 'A' and 'a'. A pair is therefore compared exactly and stepped over
    // whole.
    if (isLeadOctet(a[i]) && i + 1 < count) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (upperCase(a[i]) != upperCase(b[i])) {
      return false;
    }
    // The octets are equal at this point, so both texts end here and nothing behind the NUL is
    // read.
    if (a[i] == '\0') return true;
  }
  return true;
}

Nolix_Result copyText(Nolix_Pool* pool, const char* begin, const char* end, char** out) {
  NOLIX_TRY(allocate(pool, static_cast<size_t>(end - begin) + 1, out));
  std::copy(begin, end, *out);
  return Nolix_OK;
}

// The separator belongs to neither side: "C=JP;O=X" gives a length of 4 and a rest of "O=X".
int dnStringSplit(const char* text, int* length, const char** rest, int* last, int* error) {
  const char* end = text && rest ? endOfComponent(text) : nullptr;
  if (!end) return fail(error, family, Method::Split, kAnyFailure);
  *length = static_cast<int>(end - text);
  *last = *end == '\0';
  *rest = *last ? nullptr : end + 1;
  return kSuccess;
}

int dnStringParseComponent(Nolix_Pool* pool, const char* component, int length, Kind* kind, char** value, char** key,
                           int* error) {
  enum class Reason { Refused, NoMemory };
  constexpr Method method = Method::ParseComponent;
  if (!component || !value || !key) return fail(error, family, method, Reason::Refused);
  const char* end = component + length;
  // The first '=' divides the component, so "CN=a=b" has the value "a=b".
  const char* equals = std::find(component, end, '=');
  // The dot outranks a keyword: in "1.CN=a" keywordIn finds CN, yet the key counts as dotted.
  const bool dotted = std::find(component, equals, '.') != equals;
  const Keyword* keyword = keywordIn(component, equals);
  // Refuses "CN", "CN=" and "XX=a". Past this line `keyword` can be null only if the key is
  // dotted, which the choice of the kind relies on.
  if (equals == end || equals + 1 == end || !(dotted || keyword)) return fail(error, family, method, Reason::Refused);
  *kind = dotted ? Kind::DottedIdentifier : keyword->kind;
  *key = nullptr;
  Nolix_Result status = dotted ? copyText(pool, component, equals, key) : Nolix_OK;
  // The value is taken as it stands, with its spaces, quotes and backslashes.
  if (status == Nolix_OK) status = copyText(pool, equals + 1, end, value);
  return conclude(status, error, family, method, Reason::NoMemory);
}

int dnStringToName(Nolix_Pool* pool, Nolix_X509_NameObject* name, const char* text, int* error) {
  // NoList shares the number 0 with Refused, so the code does not tell the two apart.
  enum class Reason { Refused, DottedIdentifier, ValueNotCopied, NoList = Refused };
  constexpr Method method = Method::ToName;
  // Gives the same code as a component that dnStringParseComponent refuses.
  if (!text) return fail(error, family, Method::ParseComponent, Reason::Refused);

  // Even an empty text has one component, so the count is at least 1.
  size_t count = 0;
  const auto countOne = [&](const char*, int) {
    ++count;
    return kSuccess;
  };
  if (!forEachComponent(text, error, countOne)) return kFailure;

  Component* components;
  if (allocate(pool, count, &components) != Nolix_OK) return fail(error, family, method, Reason::NoList);
  Component* next = components;
  // Splits the same text in the same way as the count did, so `next` ends exactly one past the
  // last element.
  const auto parseOne = [&](const char* component, int length) {
    auto& [kind, value] = *next++;
    char* key;
    return dnStringParseComponent(pool, component, length, &kind, &value, &key, error);
  };
  if (!forEachComponent(text, error, parseOne)) return kFailure;

  // Set up only now, since nothing above touches the Name. `earlier` is captured by value here,
  // before the first adder runs.
  Defer undo{[name, earlier = name->rdns] { revert(&name->rdns, earlier); }};
  while (next != components) {
    const Component& component = *--next;
    const Keyword* keyword = findKeyword([&](const Keyword& known) { return known.kind == component.kind; });
    if (!keyword) return fail(error, family, method, Reason::DottedIdentifier);
    // The adders take the octets without the NUL. An adder makes the value's element in the Name's own pool, so all
    // its failures, memory among them, are refusals of the value.
    const Nolix_ByteString characters{static_cast<int>(std::strlen(component.value)),
                                      reinterpret_cast<uint8_t*>(component.value)};
    Nolix_ByteString value;
    if (copyValue(pool, characters, &value) != Nolix_OK) return fail(error, family, method, Reason::ValueNotCopied);
    if (keyword->add(name, &value) != Nolix_OK) return fail(error, family, method, Reason::Refused);
  }
  undo.cancel();
  return kSuccess;
}

int dnStringAppendComponent(Nolix_Pool* pool, Code code, const void* value, DNString* text, int* error) {
  enum class Reason { Unprintable = 1, NoMemory };
  constexpr Method method = Method::AppendComponent;
  const Keyword* keyword = findKeyword([&](const Keyword& known) { return known.code == code; });
  if (!keyword) return fail(error, family, method, Reason::Unprintable);
  const auto [length, octets] = octetsOfAttributeValue(code, value);
  const std::string_view characters(reinterpret_cast<const char*>(octets), length);
  // Cut short at a zero octet, the text would show someone else's name.
  if (characters.find('\0') != std::string_view::npos) return fail(error, family, method, Reason::Unprintable);
  // The separator goes in front of every component but the first: "C=JP", then ";O=X".
  const Nolix_Result status = appendPieces(pool, {text->length > 0 ? ";" : "", keyword->text, "=", characters}, text);
  return conclude(status, error, family, method, Reason::NoMemory);
}
