// The input as a TSTInfo, through every export of PrandelMessageLib.
#include "fuzz/checks.h"
#include "prandel.h"

namespace {

// YYYYMMDDhhmmss[.fraction]Z, on which the comparison with a revocation date relies.
bool isGenTime(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  constexpr size_t kSecondsEnd = 14;
  if (text.find_first_not_of(kDigits) != kSecondsEnd || !text.ends_with('Z')) return false;
  const std::string_view fraction = text.substr(kSecondsEnd, text.size() - kSecondsEnd - 1);
  return fraction.empty() ||
         (fraction.size() > 1 && fraction[0] == '.' && fraction.find_first_not_of(kDigits, 1) == fraction.npos);
}

// The octets are a copy that is gone afterwards, so a value that points into them shows.
bool load(PrandelHandle tstInfo, Bytes octets, QuorvaneError* error) {
  const auto value = viewOf<VelkorValue>(octets);
  return PrandelTSTInfoMsgObjectSetPduDER(tstInfo, &value, error);
}

void getAll(PrandelHandle tstInfo, QuorvaneError* error) {
  int version = 0, count = 0;
  char* genTime = nullptr;
  PrandelHandle imprint = 0;
  uint32_t* arcs = nullptr;
  VelkorValue* hashed = nullptr;
  require(PrandelTSTInfoMsgObjectGetVersion(tstInfo, &version, error) &&
              PrandelTSTInfoMsgObjectGetGenTime(tstInfo, &genTime, error) &&
              PrandelTSTInfoMsgObjectGetMessageImprint(tstInfo, &imprint, error) &&
              PrandelMessageImprintMsgObjectGetAlgorithmID(imprint, &count, &arcs, error) &&
              PrandelMessageImprintMsgObjectGetHashedMessage(imprint, &hashed, error),
          "a TSTInfo has all its fields");
  require(isGenTime(genTime), "genTime has its form");
  touchArcs(arcs, count);
  touchOctets(hashed->data, hashed->length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuorvaneError error;
  PrandelHandle tstInfo;
  require(PrandelTSTInfoMsgObjectCreate(&tstInfo, &error), "an object is made");
  if (load(tstInfo, {data, data + size}, &error)) getAll(tstInfo, &error);
  require(PrandelTSTInfoMsgObjectDestroy(tstInfo, &error), "an object is destroyed");
  return 0;
}
