// Comparisons of object identifiers that say how the two differ.
#pragma once

#include "quorvane/report.h"

enum class ArcMatch { Equal = 0, CountDiffers = -1, ArcDiffers = -2 };

ArcMatch utilCompareArcs(const Nolix_ObjectIdentifier& a, const Nolix_ObjectIdentifier& b);

// A difference is a failure with a report.
bool utilEqualLong(const Nolix_ObjectIdentifier& a, const Nolix_ObjectIdentifier& b, QuorvaneError* error);
