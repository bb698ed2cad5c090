/* The public headers compile as C99, and their records lie as 32-bit clients expect them to. */
#include <stddef.h>

#include "prandel.h"
#include "quorvane.h"
#include "velkor.h"

/* Counting in pointers lets one check hold for both widths: WORDS(3) is 12 where a pointer has 4
   octets and 24 where it has 8. */
#define WORDS(count) ((count) * sizeof(void*))
/* An array length of -1 is a compile error, so a record that lies otherwise stops the build. */
#define FIELD_AT(Record, field, offset) typedef char Record##_##field[offsetof(Record, field) == (offset) ? 1 : -1]

FIELD_AT(VelkorValue, data, WORDS(1));
FIELD_AT(VelkorValueList, next, WORDS(2));
FIELD_AT(VelkorObjectIdentifier, arcs, WORDS(1));
FIELD_AT(VelkorAlgorithmIdentifier, parametersLength, WORDS(3));
FIELD_AT(VelkorAlgorithmIdentifier, next, WORDS(5));
FIELD_AT(VelkorEncapContentInfo, length, WORDS(3));
FIELD_AT(VelkorSignerIdentifier, length1, WORDS(1));
FIELD_AT(VelkorSignerIdentifier, data2, WORDS(4));
FIELD_AT(VelkorCertificateChoices, length, WORDS(1));
FIELD_AT(VelkorCertificateChoices, next, WORDS(3));
FIELD_AT(VelkorAttribute, next, WORDS(3));
FIELD_AT(QuorvaneVerifyResult, detail, 4);
FIELD_AT(QuorvaneError, message, 8);
