#pragma once

#include "asn1/result.h"

// The rules that a decoder applies, or the flavour of an encoder. Every value but DER counts as BER.
enum class Mode : int { DER = 0, BER = 1 };

template <Mode mode, auto body>
struct InMode;

template <Mode mode, typename... Arguments, Nolix_Result (*body)(Mode, Arguments...)>
struct InMode<mode, body> {
  static Nolix_Result call(Arguments... arguments) { return body(mode, arguments...); }
};

// The DER and the BER function of a body that takes the mode as its first argument.
template <auto body>
inline constexpr auto inDER = InMode<Mode::DER, body>::call;
template <auto body>
inline constexpr auto inBER = InMode<Mode::BER, body>::call;
