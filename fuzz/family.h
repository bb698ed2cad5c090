// What every family of VelkorLib has, and the property that its encoder must have.
#pragma once

#include <optional>

#include "fuzz/checks.h"
#include "velkor.h"

template <typename Object>
struct Family {
  int (*create)(Object**, int*);
  int (*destroy)(Object*, int*);
  int (*setEncodedData)(Object*, const VelkorValue*, int*);
  int (*getEncodedData)(Object*, VelkorValue**, int*);
};

inline constexpr Family<VelkorNameObject> kName{VelkorNameObjectCreate, VelkorNameObjectDestroy,
                                                VelkorNameObjectSetEncodedData, VelkorNameObjectGetEncodedData};

// Whether an export answers 1.
bool succeeds(auto function, auto... arguments) {
  int error = 0;
  const int answer = function(arguments..., &error);
  require((answer == 0) == (error != 0), "a failure, and nothing else, gives a code");
  return answer == 1;
}

template <typename Object>
void withHandle(const Family<Object>& family, auto use) {
  Object* handle;
  require(succeeds(family.create, &handle), "a handle is made");
  use(handle);
  require(succeeds(family.destroy, handle), "a handle is destroyed");
}

// The octets are a copy that is gone afterwards, so a value that points into them shows.
template <typename Object>
bool load(const Family<Object>& family, Object* handle, Bytes octets) {
  const auto value = viewOf<VelkorValue>(octets);
  return succeeds(family.setEncodedData, handle, &value);
}

template <typename Object>
std::optional<Bytes> encodingOf(const Family<Object>& family, Object* handle) {
  VelkorValue* value;
  if (!succeeds(family.getEncodedData, handle, &value)) return std::nullopt;
  return bytesOf(*value);
}

// Leaves the handle loaded from its own encoding, if it has one.
template <typename Object>
void requireStableEncoding(const Family<Object>& family, Object* handle) {
  const std::optional<Bytes> written = encodingOf(family, handle);
  if (!written) return;
  require(load(family, handle, *written), "what is written loads again");
  require(encodingOf(family, handle) == written, "what is written is written the same again");
}
