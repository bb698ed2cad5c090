// The three checks of a token. Each answers true when it reached a verdict, which is then in the result.
#pragma once

#include "quorvane/verifier.h"

inline constexpr int kStatusPassed = 0;
inline constexpr int kStatusWarning = 1;
inline constexpr int kStatusFailed = -1;

bool verifyMessageImprint(const QuorvaneObject& verifier, const Nolix_ByteString& data, int* result,
                          QuorvaneError* error);

bool verifySignature(QuorvaneObject* verifier, QuorvaneVerifyResult* result, QuorvaneError* error);

enum class Findings { First = 1, All };

bool verifyTSTInfo(QuorvaneObject* verifier, Findings wanted, QuorvaneVerifyResult* result, QuorvaneError* error);
