// SignaturePolicyIdentifier ::= CHOICE { signaturePolicyId SignaturePolicyId, signaturePolicyImplied NULL }
// SignaturePolicyId ::= SEQUENCE { sigPolicyId OBJECT IDENTIFIER, sigPolicyHash OtherHashAlgAndValue,
//                                  sigPolicyQualifiers SEQUENCE OF SigPolicyQualifierInfo OPTIONAL }
// SigPolicyQualifierInfo ::= SEQUENCE { sigPolicyQualifierId OBJECT IDENTIFIER, sigQualifier ANY }
#include "asn1/grammar.h"
#include "velkor/structured_value.h"

struct SignaturePolicy {
  Field<Nolix_ObjectIdentifier> sigPolicyId, hashAlgorithm;
  Field<Nolix_ByteString> hashAlgorithmParameters, hashValue;
  Field<ItemList> qualifiers;
  bool implied;  // hides the other fields
};

struct VelkorSignaturePolicyIdentifierObject : SignaturePolicy {
  static constexpr Family family = Family::SignaturePolicyIdentifier;
  Nolix_Pool* pool;
};

namespace {

using namespace structured_value;

using Handle = VelkorSignaturePolicyIdentifierObject;
constexpr Family family = Handle::family;

// Those that follow the four of HandleMethod.
enum class Method {
  SetSigPolicyID = 4,
  GetSigPolicyID,
  SetAlgorithmID,
  GetAlgorithmID,
  SetAlgorithmIDQual,
  GetAlgorithmIDQual,
  SetHashValue,
  GetHashValue,
  AddQualifier,
  ReadQualifiers,  // all three readers
  SetImplied,
  GetImplied,
};

// Unlike the PKIX decoder, this one ignores what follows the algorithm's parameters.
Nolix_Result decodePolicyHash(Nolix_Pool* pool, Nolix_ByteString input, SignaturePolicy* out) {
  Nolix_ByteString fields;
  Nolix_ByteString algorithm;
  NOLIX_TRY(required(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields)));
  NOLIX_TRY(required(Nolix_ASN1_DecodeSequenceDER(pool, &fields, &algorithm)));
  NOLIX_TRY(required(Nolix_ASN1_DecodeOctetStringDER(pool, &fields, &out->hashValue.value)));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(pool, &algorithm, &out->hashAlgorithm.value)));
  out->hashValue.set = out->hashAlgorithm.set = true;
  auto& [parameters, present] = out->hashAlgorithmParameters;
  return optional(Nolix_ASN1_DecodeAnyDER(pool, &algorithm, &parameters), &present);
}

// A fault in the qualifiers has a code of its own, which goes before that of a fault inside the hash.
Nolix_Result decodeValue(Nolix_Pool* pool, Nolix_ByteString input, SignaturePolicy* out, int* error) {
  NOLIX_TRY(optional(Nolix_ASN1_DecodeNullDER(pool, &input), &out->implied));
  if (out->implied) return Nolix_OK;
  Nolix_ByteString fields;
  Nolix_ByteString hash;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(pool, &fields, &out->sigPolicyId.value)));
  out->sigPolicyId.set = true;
  NOLIX_TRY(viewAny(Mode::DER, pool, &fields, &hash));
  if (fields.length > 0) {
    Nolix_ByteString qualifiers;
    NOLIX_TRY(viewAny(Mode::DER, pool, &fields, &qualifiers));
    NOLIX_TRY(decodeItems(pool, qualifiers, &out->qualifiers, error));
  }
  return decodePolicyHash(pool, hash, out);
}

Nolix_Result encodeValue(Nolix_Pool* pool, const SignaturePolicy& policy, Nolix_ByteString* out, int* error) {
  if (policy.implied) return encodeAlone<slot::Null>(pool, nullptr, out);
  Nolix_ByteString qualifiers{};
  Defer release{[&] { releaseCopy(pool, qualifiers); }};
  NOLIX_TRY(encodeItems(pool, policy.qualifiers, &qualifiers, error));
  if (!policy.sigPolicyId.set || !policy.hashAlgorithm.set || !policy.hashValue.set) return Nolix_ErrNotSet;
  const auto& [parameters, present] = policy.hashAlgorithmParameters;
  const Nolix_AlgorithmIdentifier algorithm{policy.hashAlgorithm.value, present, parameters};
  return encodeSequence(pool, out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &policy.sigPolicyId.value));
    NOLIX_TRY(emitOtherHash(fields, algorithm, policy.hashValue.value));
    return policy.qualifiers.set ? emit<slot::Any>(fields, &qualifiers) : Nolix_OK;
  });
}

Nolix_Result encodeQualifier(Nolix_Pool* pool, Nolix_ObjectIdentifier id, Nolix_ByteString qualifier,
                             Nolix_ByteString* out) {
  return encodeSequence(pool, out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &id));
    return emit<slot::Any>(fields, &qualifier);
  });
}

// The readers copy what they read, so a copy that fails there is a failure to read; only the records are memory.
int handOutQualifier(Nolix_Pool* pool, Nolix_ByteString info, VelkorObjectIdentifier** idOut,
                     VelkorValue** qualifierOut, int* error) {
  enum class Reason { NoMemory = 3, Refused };
  constexpr Method method = Method::ReadQualifiers;
  Nolix_ByteString fields;
  Nolix_ObjectIdentifier id{};
  Nolix_ByteString qualifier;
  VelkorObjectIdentifier* idRecord = nullptr;
  Defer release{[&] {
    if (idRecord) Nolix_Pool_Free(pool, idRecord);
    if (id.arcs) Nolix_Pool_Free(pool, id.arcs);
  }};
  if (Nolix_ASN1_DecodeSequenceDER(pool, &info, &fields) != Nolix_OK ||
      Nolix_ASN1_DecodeObjectIdentifierDER(pool, &fields, &id) != Nolix_OK) {
    return fail(error, family, method, Reason::Refused);
  }
  if (handOut(pool, id, &idRecord) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  if (Nolix_ASN1_DecodeAnyDER(pool, &fields, &qualifier) != Nolix_OK) {
    return fail(error, family, method, Reason::Refused);
  }
  if (handOutFresh(pool, qualifier, qualifierOut) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  release.cancel();
  *idOut = idRecord;
  return kSuccess;
}

bool isEmpty(const SignaturePolicy& policy) {
  return !policy.implied && !policy.sigPolicyId.set && !policy.hashAlgorithm.set &&
         !policy.hashAlgorithmParameters.set && !policy.hashValue.set && !policy.qualifiers.set;
}

int setPolicyField(Handle* handle, auto field, const auto* record, int* error, Method method) {
  constexpr SetterReasons reasons{.noHandle = 0, .noRecord = 1, .noMemory = 2};
  return setField(handle, field, record, error, method, reasons);
}

constexpr int kImpliedOrNotSet = 3;

int getPolicyField(Handle* handle, auto field, auto** out, int* error, Method method, int notSet = kImpliedOrNotSet) {
  if (error && handle && out && handle->implied) return fail(error, family, method, kImpliedOrNotSet);
  const GetterReasons reasons{.noHandle = 0, .noOut = 1, .notSet = notSet, .noMemory = 2};
  return getField(handle, field, out, error, method, reasons);
}

}  // namespace

int VelkorSignaturePolicyIdentifierObjectCreate(Handle** out, int* error) { return createHandle(out, error); }

int VelkorSignaturePolicyIdentifierObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error); }

int VelkorSignaturePolicyIdentifierObjectSetEncodedData(Handle* handle, const VelkorValue* der, int* error) {
  return setEncodedData(handle, der, error, decodeValue);
}

int VelkorSignaturePolicyIdentifierObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  constexpr EncoderReasons reasons{.notSet = 3, .refused = 3, .noMemory = 4, .writingFailed = 2};
  return getEncodedData(handle, out, error, encodeValue, reasons);
}

int VelkorSignaturePolicyIdentifierObjectSetSigPolicyID(Handle* handle, const VelkorObjectIdentifier* oid, int* error) {
  return setPolicyField(handle, &Handle::sigPolicyId, oid, error, Method::SetSigPolicyID);
}

int VelkorSignaturePolicyIdentifierObjectGetSigPolicyID(Handle* handle, VelkorObjectIdentifier** out, int* error) {
  return getPolicyField(handle, &Handle::sigPolicyId, out, error, Method::GetSigPolicyID);
}

int VelkorSignaturePolicyIdentifierObjectSetAlgorithmID(Handle* handle, const VelkorObjectIdentifier* oid, int* error) {
  return setPolicyField(handle, &Handle::hashAlgorithm, oid, error, Method::SetAlgorithmID);
}

int VelkorSignaturePolicyIdentifierObjectGetAlgorithmID(Handle* handle, VelkorObjectIdentifier** out, int* error) {
  return getPolicyField(handle, &Handle::hashAlgorithm, out, error, Method::GetAlgorithmID);
}

int VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual(Handle* handle, const VelkorValue* parameters, int* error) {
  return setPolicyField(handle, &Handle::hashAlgorithmParameters, parameters, error, Method::SetAlgorithmIDQual);
}

int VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual(Handle* handle, VelkorValue** out, int* error) {
  return getPolicyField(handle, &Handle::hashAlgorithmParameters, out, error, Method::GetAlgorithmIDQual,
                        kAnswersAbsent);
}

int VelkorSignaturePolicyIdentifierObjectSetHashValue(Handle* handle, const VelkorValue* hash, int* error) {
  return setPolicyField(handle, &Handle::hashValue, hash, error, Method::SetHashValue);
}

int VelkorSignaturePolicyIdentifierObjectGetHashValue(Handle* handle, VelkorValue** out, int* error) {
  return getPolicyField(handle, &Handle::hashValue, out, error, Method::GetHashValue);
}

int VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo(Handle* handle,
                                                                   const VelkorObjectIdentifier* qualifierId,
                                                                   const VelkorValue* qualifier, int* error) {
  enum class Reason { NoQualifier = 2, NoMemory, Refused, WritingFailed };
  constexpr Method method = Method::AddQualifier;
  if (!admits(handle, isReadable(qualifierId), error, method)) return kFailure;
  if (!isReadable(qualifier)) return fail(error, family, method, Reason::NoQualifier);
  Nolix_ByteString info;
  const Nolix_Result status = encodeQualifier(handle->pool, internal(qualifierId), internal(qualifier), &info);
  if (status == Nolix_ErrInvalid) return fail(error, family, method, Reason::Refused);
  if (status == Nolix_ErrNoMemory) return fail(error, family, method, Reason::NoMemory);
  if (status != Nolix_OK) return fail(error, family, method, Reason::WritingFailed);
  Defer release{[&] { releaseCopy(handle->pool, info); }};
  const VelkorValue item{info.length, info.data};
  return item_list::add(handle, &Handle::qualifiers, &item, error, method);
}

int VelkorSignaturePolicyIdentifierObjectCalSigPolicyQualifierInfo(Handle* handle, int* count, int* error) {
  return item_list::count(handle, &Handle::qualifiers, count, error, Method::ReadQualifiers);
}

int VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo(Handle* handle, int index,
                                                                   VelkorObjectIdentifier** qualifierId,
                                                                   VelkorValue** qualifier, int* error) {
  enum class Reason { NoQualifier = 2, Implied = 5, NegativeIndex };
  constexpr Method method = Method::ReadQualifiers;
  if (!admits(handle, qualifierId, error, method)) return kFailure;
  if (!qualifier) return fail(error, family, method, Reason::NoQualifier);
  if (index < 0) return fail(error, family, method, Reason::NegativeIndex);
  if (handle->implied) return fail(error, family, method, Reason::Implied);
  const bool listed = handle->sigPolicyId.set && handle->qualifiers.set;
  const Nolix_ByteStringList* node = listed ? nodeAt(&handle->qualifiers.value, index) : nullptr;
  if (!node) return kAbsent;
  return handOutQualifier(handle->pool, node->element, qualifierId, qualifier, error);
}

int VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfos(Handle* handle, VelkorValueList** out, int* error) {
  enum class Reason { Implied = 2 };
  constexpr Method method = Method::ReadQualifiers;
  if (!admits(handle, out, error, method)) return kFailure;
  if (handle->implied) return fail(error, family, method, Reason::Implied);
  if (!handle->sigPolicyId.set || !handle->qualifiers.set) return kAbsent;
  handOutOwn(handle->qualifiers.value.head, out);
  return kSuccess;
}

int VelkorSignaturePolicyIdentifierObjectSetSigPolicyImplied(Handle* handle, int* error) {
  enum class Reason { NoHandle, NotEmpty };
  if (!error) return kFailure;
  if (!handle) return fail(error, family, Method::SetImplied, Reason::NoHandle);
  if (!isEmpty(*handle)) return fail(error, family, Method::SetImplied, Reason::NotEmpty);
  handle->implied = true;
  return kSuccess;
}

int VelkorSignaturePolicyIdentifierObjectGetSigPolicyImplied(Handle* handle, int* implied, int* error) {
  if (!admits(handle, implied, error, Method::GetImplied)) return kFailure;
  *implied = handle->implied;
  return kSuccess;
}
