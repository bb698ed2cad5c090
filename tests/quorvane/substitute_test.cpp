// A user may put another PrandelMessageLib in place of ours, and that one may fail where ours never does. The functions
// defined here come first when the loader binds QuorvaneLib's imports.
#include <dlfcn.h>

#include "prandel.h"
#include "tests/quorvane/verifier.h"

namespace {

const Outcome kSubstitutesReport{0, 0x7654321, 42, "The substitute failed."};

// Each test starts from these defaults and returns to them.
struct Script {
  std::string_view failing;
  const char* genTime = nullptr;
  int signedDataDestroyed = 0;
} script;

class Substitute : public testing::Test {
  void SetUp() override { script = {}; }
  void TearDown() override { script = {}; }
};

template <typename... Arguments>
int callReal(const char* name, Arguments... arguments) {
  return reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

// Any answer but 1 is a failure, so the substitute's is not 0.
int answer(const char* name, int real, QuorvaneError* error) {
  if (script.failing != name) return real;
  *error = {kSubstitutesReport.kind, kSubstitutesReport.detail, {}};
  kSubstitutesReport.message.copy(error->message, sizeof error->message);
  return 2;
}

}  // namespace

// A refused object is never made, so that nothing is left to destroy.
int PrandelTSTInfoMsgObjectCreate(PrandelHandle* out, QuorvaneError* error) {
  return script.failing == __func__ ? answer(__func__, 0, error) : callReal(__func__, out, error);
}

int PrandelTSTInfoMsgObjectDestroy(PrandelHandle tstInfo, QuorvaneError* error) {
  return answer(__func__, callReal(__func__, tstInfo, error), error);
}

int PrandelTSTInfoMsgObjectGetVersion(PrandelHandle tstInfo, int* out, QuorvaneError* error) {
  return answer(__func__, callReal(__func__, tstInfo, out, error), error);
}

int PrandelTSTInfoMsgObjectGetMessageImprint(PrandelHandle tstInfo, PrandelHandle* out, QuorvaneError* error) {
  return answer(__func__, callReal(__func__, tstInfo, out, error), error);
}

int PrandelTSTInfoMsgObjectGetGenTime(PrandelHandle tstInfo, char** out, QuorvaneError* error) {
  const int real = callReal(__func__, tstInfo, out, error);
  if (script.genTime) *out = const_cast<char*>(script.genTime);
  return answer(__func__, real, error);
}

int PrandelMessageImprintMsgObjectGetAlgorithmID(PrandelHandle imprint, int* count, uint32_t** arcs,
                                                 QuorvaneError* error) {
  return answer(__func__, callReal(__func__, imprint, count, arcs, error), error);
}

int PrandelMessageImprintMsgObjectGetHashedMessage(PrandelHandle imprint, VelkorValue** out, QuorvaneError* error) {
  return answer(__func__, callReal(__func__, imprint, out, error), error);
}

int VelkorSignedDataObjectDestroy(VelkorSignedDataObject* handle, int* error) {
  ++script.signedDataDestroyed;
  return callReal(__func__, handle, error);
}

namespace {

TEST_F(Substitute, ItsReportsReachTheCallerUnchanged) {
  script.failing = "PrandelTSTInfoMsgObjectCreate";
  EXPECT_EQ(Verifier().setToken(build::token()), kSubstitutesReport);
  EXPECT_EQ(script.signedDataDestroyed, 1);
  script.failing = {};
  const Verifier verifier(build::token(), build::crl(build::revocation()));
  for (const char* name : {"PrandelTSTInfoMsgObjectGetMessageImprint", "PrandelMessageImprintMsgObjectGetAlgorithmID",
                           "PrandelMessageImprintMsgObjectGetHashedMessage"}) {
    script.failing = name;
    EXPECT_EQ(verifier.imprint().outcome, kSubstitutesReport) << name;
  }
  for (const char* name : {"PrandelTSTInfoMsgObjectGetVersion", "PrandelTSTInfoMsgObjectGetGenTime"}) {
    script.failing = name;
    EXPECT_EQ(verifier.findings().outcome, kSubstitutesReport) << name;
  }
}

TEST_F(Substitute, AGenTimeTooShortToCompareIsNotBeforeTheRevocation) {
  const Verifier verifier(build::token(), build::crl(build::revocation()));
  for (const char* genTime : {"", "1"}) {
    script.genTime = genTime;
    EXPECT_EQ(verifier.findings().verdict(), "-1 0x10000") << genTime;
  }
}

TEST_F(Substitute, TheTokenIsReleasedEvenWhenItsTSTInfoIsNot) {
  const Bytes token = build::token();
  const auto value = viewOf<VelkorValue>(token);
  QuorvaneObject* verifier = nullptr;
  ASSERT_EQ(attempt(QuorvaneObjectCreate, &verifier), kQuietSuccess);
  ASSERT_EQ(attempt(QuorvaneObjectSetTimeStampTokenPduDER, verifier, &value), kQuietSuccess);
  script.failing = "PrandelTSTInfoMsgObjectDestroy";
  EXPECT_EQ(attempt(QuorvaneObjectDestroy, verifier), failure(7, "ERROR at PrandelTSTInfoMsgObjectDestroy()"));
  EXPECT_EQ(script.signedDataDestroyed, 1);
}

}  // namespace
