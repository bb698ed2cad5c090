// The texts of UTCTime and GeneralizedTime (X.680 sections 46 and 47). A check answers 0 or Nolix_ErrInvalid.
#pragma once

#include "asn1/mode.h"
#include "asn1/result.h"
#include "asn1/values.h"

constexpr bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// YYMMDDhhmm[ss](Z | +hhmm | -hhmm)
Nolix_Result Nolix_ASN1_CheckUTCTime(const Nolix_ByteString* text);

// YYYYMMDDhhmm[ss[.fraction]]Z, the fraction not ending in 0
Nolix_Result Nolix_ASN1_CheckGeneralizedTime(const Nolix_ByteString* text);

enum GeneralizedTimeForm : int {
  LocalMinutes = 1,
  LocalSeconds,
  ZuluMinutes,
  ZuluSeconds,
  OffsetMinutes,
  OffsetSeconds
};

Nolix_Result Nolix_ASN1_GetGeneralizedTimeForm(const Nolix_ByteString* text, int* form);

// BER also allows a comma as the decimal mark, and a fraction that ends in 0.
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeLocalMinutes(const Nolix_ByteString* text);
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeLocalSeconds(Mode mode, const Nolix_ByteString* text);
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeZuluMinutes(const Nolix_ByteString* text);
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeZuluSeconds(Mode mode, const Nolix_ByteString* text);
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeOffsetMinutes(const Nolix_ByteString* text);
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeOffsetSeconds(Mode mode, const Nolix_ByteString* text);

Nolix_Result Nolix_ASN1_CheckDigits(const uint8_t* text, unsigned count);
Nolix_Result Nolix_ASN1_CheckZulu(char c);
Nolix_Result Nolix_ASN1_CheckSign(char c);
Nolix_Result Nolix_ASN1_CheckDate(int year, unsigned month, unsigned day);
Nolix_Result Nolix_ASN1_CheckHour(unsigned hour);
Nolix_Result Nolix_ASN1_CheckMinute(unsigned minute);
Nolix_Result Nolix_ASN1_CheckSecond(unsigned second);
