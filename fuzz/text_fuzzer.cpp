// The input as the text of a distinguished name, and as that of a serial number.
#include "fuzz/family.h"

namespace {

std::string textOf(VelkorNameObject* name) {
  char* text;
  require(succeeds(VelkorNameObjectGetDNString, name, &text), "a name made of texts has a text");
  return text;
}

void appendToName(VelkorNameObject* name, const char* text) {
  require(succeeds(VelkorNameObjectSetDNString, name, "C=JP"), "a plain name is set");
  const bool appended = succeeds(VelkorNameObjectSetDNString, name, text);
  // What is set later comes first in the text: after `CN=Ann` the whole has to end in `;C=JP`. A
  // refused text must leave exactly the first name.
  const std::string whole = textOf(name);
  require(appended ? whole.ends_with(";C=JP") : whole == "C=JP", "a text is appended whole or not at all");
  requireStableEncoding(kName, name);
  require(textOf(name) == whole, "a name's encoding has the name's text");
}

void convertSerialNumber(const char* text) {
  VelkorValue* serial;
  // `serial` is set only on success, so a failure must return before it is read or freed.
  if (!succeeds(VelkorUtilChangeSerialNumber, text, &serial)) return;
  touchOctets(serial->data, serial->length);
  VelkorUtilFreeVelkorValue(serial);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The fuzzer's input has no closing zero, and the library reads a C string. An input with a zero
  // inside is read up to that zero.
  const Bytes terminated = join({{data, data + size}, Bytes{0}});
  const char* text = reinterpret_cast<const char*>(terminated.data());
  withHandle(kName, [&](VelkorNameObject* name) { appendToName(name, text); });
  convertSerialNumber(text);
  return 0;
}
