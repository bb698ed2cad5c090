#include "velkor/records.h"

#include <cstddef>

#define ASSERT_TWIN_FIELD(Record, field, twinField) \
  static_assert(sizeof(Record) == sizeof(Twin<Record>) && offsetof(Record, field) == offsetof(Twin<Record>, twinField))

ASSERT_TWIN_FIELD(VelkorValue, length, length);
ASSERT_TWIN_FIELD(VelkorValue, data, data);
ASSERT_TWIN_FIELD(VelkorValueList, length, element.length);
ASSERT_TWIN_FIELD(VelkorValueList, data, element.data);
ASSERT_TWIN_FIELD(VelkorValueList, next, next);
ASSERT_TWIN_FIELD(VelkorObjectIdentifier, count, count);
ASSERT_TWIN_FIELD(VelkorObjectIdentifier, arcs, arcs);
ASSERT_TWIN_FIELD(VelkorAlgorithmIdentifier, count, algorithm.algorithm.count);
ASSERT_TWIN_FIELD(VelkorAlgorithmIdentifier, arcs, algorithm.algorithm.arcs);
ASSERT_TWIN_FIELD(VelkorAlgorithmIdentifier, parametersPresent, algorithm.parametersPresent);
ASSERT_TWIN_FIELD(VelkorAlgorithmIdentifier, parametersLength, algorithm.parameters.length);
ASSERT_TWIN_FIELD(VelkorAlgorithmIdentifier, parameters, algorithm.parameters.data);
ASSERT_TWIN_FIELD(VelkorAlgorithmIdentifier, next, next);
ASSERT_TWIN_FIELD(VelkorEncapContentInfo, count, eContentType.count);
ASSERT_TWIN_FIELD(VelkorEncapContentInfo, arcs, eContentType.arcs);
ASSERT_TWIN_FIELD(VelkorEncapContentInfo, eContentPresent, eContentPresent);
ASSERT_TWIN_FIELD(VelkorEncapContentInfo, length, eContent.length);
ASSERT_TWIN_FIELD(VelkorEncapContentInfo, data, eContent.data);
ASSERT_TWIN_FIELD(VelkorSignerIdentifier, choice, choice);
ASSERT_TWIN_FIELD(VelkorSignerIdentifier, length1, first.length);
ASSERT_TWIN_FIELD(VelkorSignerIdentifier, data1, first.data);
ASSERT_TWIN_FIELD(VelkorSignerIdentifier, length2, serialNumber.length);
ASSERT_TWIN_FIELD(VelkorSignerIdentifier, data2, serialNumber.data);
ASSERT_TWIN_FIELD(VelkorCertificateChoices, choice, choice);
ASSERT_TWIN_FIELD(VelkorCertificateChoices, length, encoding.length);
ASSERT_TWIN_FIELD(VelkorCertificateChoices, data, encoding.data);
ASSERT_TWIN_FIELD(VelkorCertificateChoices, next, next);
ASSERT_TWIN_FIELD(VelkorAttribute, count, attribute.type.count);
ASSERT_TWIN_FIELD(VelkorAttribute, arcs, attribute.type.arcs);
ASSERT_TWIN_FIELD(VelkorAttribute, values, attribute.values);
ASSERT_TWIN_FIELD(VelkorAttribute, next, next);

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_ByteString& value, Nolix_ByteString* out) {
  uint8_t* octets;
  NOLIX_TRY(duplicate(pool, value.data, value.length, &octets));
  *out = {value.length, octets};
  return Nolix_OK;
}

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_ObjectIdentifier& value, Nolix_ObjectIdentifier* out) {
  uint32_t* arcs;
  NOLIX_TRY(duplicate(pool, value.arcs, value.count, &arcs));
  *out = {value.count, arcs};
  return Nolix_OK;
}

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& value, Nolix_AlgorithmIdentifier* out) {
  Nolix_AlgorithmIdentifier copy{{}, value.parametersPresent, {}};
  NOLIX_TRY(copyValue(pool, value.algorithm, &copy.algorithm));
  Defer release{[&] { Nolix_Pool_Free(pool, copy.algorithm.arcs); }};
  if (value.parametersPresent == 1) NOLIX_TRY(copyValue(pool, value.parameters, &copy.parameters));
  release.cancel();
  *out = copy;
  return Nolix_OK;
}

Nolix_Result handOutFresh(Nolix_Pool* pool, const Nolix_ByteString& octets, VelkorValue** out) {
  const Nolix_Result status = handOut(pool, octets, out);
  if (status != Nolix_OK) Nolix_Pool_Free(pool, octets.data);
  return status;
}

Nolix_Result handOutCopy(Nolix_Pool* pool, const Nolix_ByteString& octets, VelkorValue** out) {
  Nolix_ByteString copy;
  NOLIX_TRY(copyValue(pool, octets, &copy));
  return handOutFresh(pool, copy, out);
}
