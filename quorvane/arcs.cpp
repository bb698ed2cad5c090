/*
 * Compares two object identifiers by arc count and then by value, and gives each way of differing
 * its own report text.
 */
#include "quorvane/arcs.h"

#include "asn1/compare.h"

ArcMatch utilCompareArcs(const Nolix_ObjectIdentifier& a, const Nolix_ObjectIdentifier& b) {
  if (a.count != b.count) return ArcMatch::CountDiffers;
  return equal(a, b) ? ArcMatch::Equal : ArcMatch::ArcDiffers;
}

bool utilEqualLong(const Nolix_ObjectIdentifier& a, const Nolix_ObjectIdentifier& b, QuorvaneError* error) {
  // With no error record there is nowhere to put a report, so even equal identifiers give false
  // here.
  if (!error) return false;
  if (!a.arcs || !b.arcs) return report(error, Kind::Callee, "ERROR at utilEqualLong() long[] is NULL");
  const ArcMatch match = utilCompareArcs(a, b);
  if (match == ArcMatch::CountDiffers) {
    return report(error, Kind::Callee, "ERROR at utilEqualLong() Compare Length is not equal");
  }
  return match == ArcMatch::Equal || report(error, Kind::Callee, "ERROR at utilEqualLong() long[] is not equal");
}
