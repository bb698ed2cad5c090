// Reading a token through VelkorLib.
#pragma once

#include "quorvane/report.h"

// A record of VelkorLib as the internal one, which still points at the same memory.
template <typename Record>
Nolix_ByteString octetsOf(const Record* record) {
  return {record->length, record->data};
}

template <typename Record>
Nolix_ObjectIdentifier oidOf(const Record* record) {
  return {record->count, record->arcs};
}

// A list node begins like a VelkorValue, and VelkorLib's records may alias.
inline const VelkorValue* asValue(const VelkorValueList* node) { return reinterpret_cast<const VelkorValue*>(node); }

// Each makes a handle, which the caller destroys.
bool loadSignedData(const VelkorValue* encoding, VelkorSignedDataObject** out, QuorvaneError* error);
bool getSingleSignerInfo(VelkorSignedDataObject* signedData, VelkorSignerInfoObject** out, QuorvaneError* error);

// The eContent; a token without one fails.
bool getContents(VelkorSignedDataObject* signedData, VelkorValue** out, QuorvaneError* error);
