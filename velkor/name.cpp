// Name ::= SEQUENCE OF RelativeDistinguishedName
#include <climits>
#include <cstring>

#include "velkor/dn_string.h"
#include "velkor/frame.h"

struct VelkorNameObject {
  static constexpr Family family = Family::Name;
  Nolix_Pool* pool;
  Nolix_X509_NameObject* object;
  char* text;  // the latest text that was set or handed out
  bool set;
};

namespace {

using Handle = VelkorNameObject;
using AttributeNode = Nolix_AttributeTypeAndValueNode;
constexpr Family family = Handle::family;

enum class Method { Create, Destroy, SetEncodedData, GetEncodedData, SetDNString, GetDNString };

Nolix_Result createParts(Handle* handle) { return Nolix_X509_NameObjectCreate(&handle->object); }
Nolix_Result destroyParts(Handle* handle) { return Nolix_X509_NameObjectDestroy(handle->object); }

// A text begins with the last RDN, but only a walk from the first is linear: each RDN goes before those read so far.
Nolix_Result listInTextOrder(Nolix_Pool* pool, Nolix_X509_NameObject* name, AttributeNode** head) {
  *head = nullptr;
  int rdns;
  NOLIX_TRY(Nolix_X509_NameObjectCalRDNs(name, &rdns));
  for (int i = 0; i < rdns; ++i) {
    int attributes;
    NOLIX_TRY(Nolix_X509_NameObjectCalAttributes(name, i, &attributes));
    AttributeNode** link = head;
    for (int j = 0; j < attributes; ++j, link = &(*link)->next) {
      AttributeNode node{{}, *link};
      NOLIX_TRY(Nolix_X509_NameObjectGetAttribute(name, i, j, &node.attribute));
      NOLIX_TRY(duplicate(pool, node, link));
    }
  }
  return Nolix_OK;
}

// Clients know these two failures of GetDNString under the method number of SetEncodedData. The scratch pool holds
// the values that reading the attributes decodes, so its failure is one of that reading.
int handOutText(Handle* handle, char** out, int* error) {
  enum class Reason { Unreadable = 3, NoMemory };
  constexpr Method method = Method::SetEncodedData;
  Nolix_Pool* scratch;
  if (Nolix_Pool_Create(&scratch) != Nolix_OK) return fail(error, family, method, Reason::Unreadable);
  Defer release{[&] { Nolix_Pool_Destroy(scratch); }};
  AttributeNode* node;
  if (listInTextOrder(scratch, handle->object, &node) != Nolix_OK) {
    return fail(error, family, method, Reason::Unreadable);
  }
  DNString text{};
  for (; node; node = node->next) {
    NameAttributeCode code;
    const void* value;
    if (Nolix_X509_DecodeAttributeValue(Mode::DER, scratch, &node->attribute, &code, &value) != Nolix_OK) {
      return fail(error, family, method, Reason::Unreadable);
    }
    if (!dnStringAppendComponent(scratch, code, value, &text, error)) return kFailure;
  }
  if (copyText(handle->pool, text.characters, text.characters + text.length, &handle->text) != Nolix_OK) {
    return fail(error, family, method, Reason::NoMemory);
  }
  *out = handle->text;
  return kSuccess;
}

}  // namespace

int VelkorNameObjectCreate(Handle** out, int* error) { return createHandle(out, error, createParts, destroyParts); }

int VelkorNameObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error, destroyParts); }

int VelkorNameObjectSetEncodedData(Handle* handle, const VelkorValue* der, int* error) {
  enum class Reason { Refused = 2, NoMemory = 4 };
  constexpr Method method = Method::SetEncodedData;
  if (!admits(handle, isReadable(der), error, method)) return kFailure;
  Nolix_ByteString input;
  if (copyValue(handle->pool, internal(der), &input) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  Defer release{[&] { releaseCopy(handle->pool, input); }};
  // The RDNs are copied into the object's pool; whatever stops the decode, memory included, is one failure.
  Nolix_X509_NameEntry* rdns;
  const Nolix_Result status = Nolix_X509_NameObjectDecodeDER(handle->object, input, &rdns);
  if (status == Nolix_OK) handle->set = true;
  return conclude(status, error, family, method, Reason::Refused);
}

int VelkorNameObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  enum class Reason { Refused = 2, NotSet, NoMemory };
  constexpr Method method = Method::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  if (!handle->set) return fail(error, family, method, Reason::NotSet);
  Nolix_ByteString encoding;
  if (Nolix_X509_NameObjectEncodeDER(handle->object, nullptr, &encoding) != Nolix_OK) {
    return fail(error, family, method, Reason::Refused);
  }
  return conclude(handOutCopy(handle->pool, encoding, out), error, family, method, Reason::NoMemory);
}

int VelkorNameObjectSetDNString(Handle* handle, const char* text, int* error) {
  enum class Reason { NotCopied = 2, NoMemory = 4 };
  constexpr Method method = Method::SetDNString;
  if (!admits(handle, text, error, method)) return kFailure;
  const size_t length = std::strlen(text);
  char* copy;
  if (length > INT_MAX || copyText(handle->pool, text, text + length, &copy) != Nolix_OK) {
    return fail(error, family, method, Reason::NotCopied);
  }
  Defer release{[&] { Nolix_Pool_Free(handle->pool, copy); }};
  Nolix_Pool* scratch;
  // Clients know this failure under the method number of GetEncodedData.
  if (Nolix_Pool_Create(&scratch) != Nolix_OK) return fail(error, family, Method::GetEncodedData, Reason::NoMemory);
  Defer discard{[&] { Nolix_Pool_Destroy(scratch); }};
  if (!dnStringToName(scratch, handle->object, copy, error)) return kFailure;
  release.cancel();
  handle->text = copy;
  handle->set = true;
  return kSuccess;
}

int VelkorNameObjectGetDNString(Handle* handle, char** out, int* error) {
  enum class Reason { NotSet = 2 };
  constexpr Method method = Method::GetDNString;
  if (!admits(handle, out, error, method)) return kFailure;
  if (!handle->set) return fail(error, family, method, Reason::NotSet);
  return handOutText(handle, out, error);
}
