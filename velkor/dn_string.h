// A distinguished name as a line of text; velkor.h gives the rules. These routines answer as exports do, with codes
// of Family::Shared. What they leave in `pool` is scratch.
#pragma once

#include "structures/name.h"

enum class DNComponentKind : int { C, L, O, CN, ST, OU, EM, DottedIdentifier, STREET, SN, TITLE };

// A text that grows. It begins zero-filled, and has a NUL behind it once it has a component.
struct DNString {
  char* characters;
  int length;
  int capacity;
};

// Measures the first component of a text of at most INT_MAX characters. Behind the last one `*rest` is null.
int dnStringSplit(const char* text, int* length, const char** rest, int* last, int* error);

// `*key` is null unless the kind is DottedIdentifier.
int dnStringParseComponent(Nolix_Pool* pool, const char* component, int length, DNComponentKind* kind, char** value,
                           char** key, int* error);

// Appends an RDN for each component, from the last to the first; after a failure, none.
int dnStringToName(Nolix_Pool* pool, Nolix_X509_NameObject* name, const char* text, int* error);

// `code` and `value` are as Nolix_X509_DecodeAttributeValue gives them.
int dnStringAppendComponent(Nolix_Pool* pool, NameAttributeCode code, const void* value, DNString* text, int* error);

// Whether the first `count` octets of two texts are equal but for the case of ASCII letters. A double-byte character
// of code page 932 is one unit, equal only to itself. A NUL ends a text.
bool equalsIgnoringCase(const char* a, const char* b, size_t count);

// A copy with a NUL behind it.
Nolix_Result copyText(Nolix_Pool* pool, const char* begin, const char* end, char** out);
