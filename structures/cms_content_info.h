// The outermost structure of CMS (RFC 5652 section 3), as a codec and as an object; see cms_object.h.
#pragma once

#include "structures/cms_object.h"
#include "structures/cms_values.h"

struct Nolix_CMS_ContentInfo {
  Nolix_ObjectIdentifier contentType;
  Nolix_ByteString content;  // the whole element inside the tag
};

struct Nolix_CMS_ContentInfoObject {
  Nolix_Pool *pool, *valuePool, *encodePool;
  int set;
  Nolix_CMS_ContentInfo value;
  Nolix_ByteString lastEncoding;
};

inline bool hasRequiredFields(const Nolix_CMS_ContentInfoObject& object) { return object.set == 1; }

Nolix_Result Nolix_CMS_DecodeContentInfoBER(Nolix_Pool* pool, Nolix_ByteString input, Nolix_CMS_ContentInfo* out);
Nolix_Result Nolix_CMS_EncodeContentInfo(Nolix_CMS_ContentInfoObject* object, const Nolix_CMS_ContentInfo* value,
                                         Nolix_ByteString* out);

// For a caller who decodes or writes the content in place. The decoder leaves it in the input, and the encoder stops
// where its `contentLength` octets begin; the total counts them.

struct Nolix_CMS_ContentInfoPlan {
  Nolix_ASN1_LengthPlan sequence, contentType, contentTag;
};

Nolix_Result openContentInfo(Nolix_Pool* pool, Nolix_ByteString input, Nolix_CMS_ContentInfo* out);
Nolix_Result sizeContentInfo(const Nolix_ObjectIdentifier* contentType, int contentLength, int* total,
                             Nolix_CMS_ContentInfoPlan* plan);
Nolix_Result beginContentInfo(const Nolix_ObjectIdentifier* contentType, const Nolix_CMS_ContentInfoPlan* plan,
                              Nolix_ByteString* cursor);

inline constexpr auto Nolix_CMS_ContentInfoObjectCreate = createObject<Nolix_CMS_ContentInfoObject>;
inline constexpr auto Nolix_CMS_ContentInfoObjectDestroy = destroyObject<Nolix_CMS_ContentInfoObject>;

Nolix_Result Nolix_CMS_ContentInfoObjectSetContentInfo(Nolix_CMS_ContentInfoObject* object,
                                                       const Nolix_CMS_ContentInfo* value);
Nolix_Result Nolix_CMS_ContentInfoObjectGetContentInfo(const Nolix_CMS_ContentInfoObject* object,
                                                       Nolix_CMS_ContentInfo* out);
Nolix_Result Nolix_CMS_ContentInfoObjectEncodeDER(Nolix_CMS_ContentInfoObject* object,
                                                  const Nolix_CMS_ContentInfo* value, Nolix_ByteString* out);
Nolix_Result Nolix_CMS_ContentInfoObjectDecodeBER(Nolix_CMS_ContentInfoObject* object, Nolix_ByteString input,
                                                  Nolix_CMS_ContentInfo* out);
