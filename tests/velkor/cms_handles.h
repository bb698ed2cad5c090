// What the tests of the SignedData and SignerInfo families share.
#pragma once

#include "tests/support/cms_parts.h"
#include "tests/support/velkor_calls.h"

namespace cms {

using SignedData = TestHandle<VelkorSignedDataObject, VelkorSignedDataObjectCreate, VelkorSignedDataObjectDestroy>;
using SignerInfo = TestHandle<VelkorSignerInfoObject, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy>;

// An attribute with one value, which owns what it points at.
struct Attribute {
  Attribute(Arcs arcs, Bytes contents) : type(std::move(arcs)), bytes(std::move(contents)) {}
  Attribute(const Attribute&) = delete;
  operator const VelkorAttribute*() const { return &record; }

  Arcs type;
  Bytes bytes;
  VelkorValueList value = viewOf<VelkorValueList>(bytes);
  VelkorAttribute record{static_cast<int>(type.size()), type.data(), &value};
};

inline VelkorAlgorithmIdentifier algorithmOf(const Oid& type) { return {type.record.count, type.record.arcs}; }

template <typename Object, typename Record>
Record itemAt(int (*getter)(Object*, int, Record**, int*), std::type_identity_t<Object*> handle, int index) {
  Record* record = nullptr;
  EXPECT_EQ(call(getter, handle, index, &record), kDone);
  return record ? *record : Record{};
}

using Codes = std::vector<int>;

// The codes with no handle, with no argument, and with neither.
template <typename Object, typename Argument>
Codes refusals(int (*function)(Object*, Argument*, int*), std::type_identity_t<Object*> handle) {
  std::remove_const_t<Argument> argument{};
  return {call(function, nullptr, &argument), call(function, handle, nullptr), call(function, nullptr, nullptr)};
}

// Those, and the codes for the indexes -1 and 0, of a handle that is empty.
template <typename Object, typename Record>
Codes refusals(int (*getter)(Object*, int, Record**, int*), std::type_identity_t<Object*> handle) {
  Record* out = nullptr;
  return {call(getter, nullptr, 0, &out), call(getter, handle, 0, nullptr), call(getter, nullptr, -1, nullptr),
          call(getter, handle, -1, &out), call(getter, handle, 0, &out)};
}

inline Codes handleFirst(int base) { return {base, base + 1, base}; }
inline Codes argumentFirst(int base) { return {base, base + 1, base + 1}; }

}  // namespace cms
