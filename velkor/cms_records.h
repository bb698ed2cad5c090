// The crossing for the records that only SignedData and SignerInfo take; see records.h.
#pragma once

#include "velkor/records.h"

// Of a record that is there. The values of an attribute need only be readable, but there must be one.
bool isComplete(const VelkorValue& value);
bool isComplete(const VelkorAlgorithmIdentifier& algorithm);
bool isComplete(const VelkorEncapContentInfo& info);
bool isComplete(const VelkorSignerIdentifier& sid);
bool isComplete(const VelkorCertificateChoices& certificate);
bool isComplete(const VelkorAttribute& attribute);

// A list of at least one node, each of them readable.
bool isReadableList(const VelkorValueList* head);

inline Nolix_CMS_EncapsulatedContentInfo internal(const VelkorEncapContentInfo* info) {
  return {{info->count, info->arcs}, info->eContentPresent, {info->length, info->data}};
}
inline Nolix_CMS_SignerIdentifier internal(const VelkorSignerIdentifier* sid) {
  return {static_cast<SignerChoice>(sid->choice), {sid->length1, sid->data1}, {sid->length2, sid->data2}};
}
inline Nolix_CMS_CertificateChoices internal(const VelkorCertificateChoices* certificate) {
  return {static_cast<CertificateChoice>(certificate->choice), {certificate->length, certificate->data}, nullptr};
}

// A client's list must not be read as internal nodes, so an attribute of either origin crosses as this.
struct AttributeView {
  Nolix_ObjectIdentifier type;
  const VelkorValueList* values;
};

inline AttributeView internal(const VelkorAttribute* attribute) {
  return {{attribute->count, attribute->arcs}, attribute->values};
}

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_CMS_EncapsulatedContentInfo& value,
                       Nolix_CMS_EncapsulatedContentInfo* out);
Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_CMS_SignerIdentifier& value, Nolix_CMS_SignerIdentifier* out);
Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_CMS_CertificateChoices& value, Nolix_CMS_CertificateChoices* out);
Nolix_Result copyValue(Nolix_Pool* pool, const AttributeView& value, Nolix_Attribute* out);

void releaseCopy(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& copy);
void releaseCopy(Nolix_Pool* pool, const Nolix_CMS_EncapsulatedContentInfo& copy);
void releaseCopy(Nolix_Pool* pool, const Nolix_CMS_SignerIdentifier& copy);
void releaseCopy(Nolix_Pool* pool, const Nolix_CMS_CertificateChoices& copy);
void releaseCopy(Nolix_Pool* pool, const Nolix_Attribute& copy);
