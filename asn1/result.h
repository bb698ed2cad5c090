// The status that every internal function answers with.
#pragma once

using Nolix_Result = int;

inline constexpr Nolix_Result Nolix_OK = 0;
inline constexpr Nolix_Result Nolix_ErrNoMemory = 2;
inline constexpr Nolix_Result Nolix_ErrNotSet = 6;  // or an index with no entry
inline constexpr Nolix_Result Nolix_ErrInvalid = 7;
inline constexpr Nolix_Result Nolix_ErrEmptySet = 32;
inline constexpr Nolix_Result Nolix_ErrNoRoom = 336;

// The input is empty or starts with another identifier. It is how an OPTIONAL or CHOICE position is probed.
inline constexpr Nolix_Result Nolix_ErrAbsent = static_cast<int>(0x82100001);
inline constexpr Nolix_Result Nolix_ErrMalformed = static_cast<int>(0x82100002);
inline constexpr Nolix_Result Nolix_ErrDifferent = static_cast<int>(0x82100003);
inline constexpr Nolix_Result Nolix_ErrLeftOver = static_cast<int>(0x83100001);
inline constexpr Nolix_Result Nolix_ErrMissing = static_cast<int>(0x83100002);
inline constexpr Nolix_Result Nolix_ErrNegative = static_cast<int>(0x83100003);
inline constexpr Nolix_Result Nolix_ErrCMSStructure = static_cast<int>(0x84100001);

// Leaves the calling function with the status of a call that did not answer 0.
#define NOLIX_TRY(...) NOLIX_TRY_AS(NOLIX_UNIQUE(__COUNTER__), __VA_ARGS__)

// The status has a name of its own each time, as the call may hold a lambda that uses NOLIX_TRY too.
#define NOLIX_UNIQUE(number) NOLIX_NUMBERED(number)
#define NOLIX_NUMBERED(number) status##number
#define NOLIX_TRY_AS(status, ...)                                                       \
  do {                                                                                  \
    if (const Nolix_Result status = (__VA_ARGS__); (status) != Nolix_OK) return status; \
  } while (false)

constexpr Nolix_Result validIf(bool condition) { return condition ? Nolix_OK : Nolix_ErrInvalid; }
