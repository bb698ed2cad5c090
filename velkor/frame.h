// What every export shares: its answer, its error code, and the Create and Destroy of a handle.
//
// A handle is a record with the members `family` (static) and `pool`. A family lists its methods in an enumeration
// `Method` and each export its own reasons in an enumeration `Reason`, both in the order of their numbers.
#pragma once

#include "asn1/object.h"
#include "velkor/records.h"

inline constexpr int kFailure = 0;
inline constexpr int kSuccess = 1;
inline constexpr int kAbsent = 2;

// The code of a family's first method with reason 0.
enum class Family : VelkorErrorCode {
  SignedData = 0x21000000,
  SignerInfo = 0x21010000,
  SigningTime = 0x21020000,
  SigningCertificate = 0x21030000,
  ESSCertID = 0x21040000,
  ESSCertIDV2 = 0x21041000,
  SignaturePolicyIdentifier = 0x21050000,
  GeneralName = 0x21060000,
  Name = 0x21070000,
  ContentType = 0x21080000,
  MessageDigest = 0x21090000,
  Util = 0x210A0000,
  OtherCertID = 0x210B0000,
  Shared = 0x210F0000,  // routines that serve several families
};

inline int fail(int* error, Family family, auto method, auto reason) {
  *error = static_cast<int>(family) + (static_cast<int>(method) << kBitsPerOctet) + static_cast<int>(reason);
  return kFailure;
}

// The answer of an export whose last step can fail for one reason.
inline int conclude(Nolix_Result status, int* error, Family family, auto method, auto reason) {
  return status == Nolix_OK ? kSuccess : fail(error, family, method, reason);
}

// Which of the two an export reports when both are missing.
enum class First { Handle, Argument };

// The opening tests of most exports. Stores reason 00 for a missing handle and 01 for a missing argument.
template <typename Handle>
bool admits(const Handle* handle, bool hasArgument, int* error, auto method, First first = First::Handle) {
  enum class Reason { NoHandle, NoArgument };
  if (!error) return false;
  if (handle && hasArgument) return true;
  const bool noHandle = !handle && (hasArgument || first == First::Handle);
  fail(error, Handle::family, method, noHandle ? Reason::NoHandle : Reason::NoArgument);
  return false;
}

// Every family of handles begins with these methods, and the first two know one reason only.
enum class HandleMethod { Create, Destroy, SetEncodedData, GetEncodedData };
inline constexpr int kAnyFailure = 0;

// Makes or destroys what a handle owns beside its pool. Destroying must cope with a handle that is half made.
template <typename Handle>
using PartsStep = std::type_identity_t<Nolix_Result (*)(Handle*)>;

template <typename Handle>
Nolix_Result noParts(Handle*) {
  return Nolix_OK;
}

template <typename Handle>
int destroyHandle(Handle* handle, int* error, PartsStep<Handle> destroyParts = noParts) {
  if (!error) return kFailure;
  const bool gone = handle && destroyParts(handle) == Nolix_OK && Nolix_Pool_Destroy(handle->pool) == Nolix_OK;
  return gone ? kSuccess : fail(error, Handle::family, HandleMethod::Destroy, kAnyFailure);
}

template <typename Handle>
int createHandle(Handle** out, int* error, PartsStep<Handle> createParts = noParts,
                 PartsStep<Handle> destroyParts = noParts) {
  if (!error) return kFailure;
  Handle* handle;
  if (out && createObject(&handle) == Nolix_OK) {
    if (createParts(handle) == Nolix_OK) {
      *out = handle;
      return kSuccess;
    }
    destroyHandle(handle, error, destroyParts);
  }
  return fail(error, Handle::family, HandleMethod::Create, kAnyFailure);
}
