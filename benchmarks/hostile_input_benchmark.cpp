// Inputs of up to 1 MiB that a stranger could shape to make us slow or deep. Each runs on a thread with a stack of
// 256 KiB, so that one that recursed for each of its parts would crash here.
#include <benchmark/benchmark.h>
#include <pthread.h>

#include <functional>
#include <string>

#include "quorvane.h"
#include "tests/support/cms_parts.h"
#include "tests/support/token_builder.h"

namespace {

// For 250000 nested elements this leaves about one octet of stack a level, far less than a call
// frame takes.
constexpr size_t kStack = 256 << 10;

// Runs `work` to its end on a new thread. The thread gets only a pointer to the caller's `work`,
// which stays alive because the join comes before the return.
void onSmallStack(std::function<void()> work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStack);
  pthread_t thread;
  // A lambda without captures converts to the plain function pointer that pthreads wants, so the
  // work travels through the void* argument.
  pthread_create(
      &thread, &attributes,
      [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
      },
      &work);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// Loads the token and runs every check on it, with revocation against an empty CRL of its issuer.
void verify(const Bytes& token) {
  const VelkorValue tokenValue = viewOf<VelkorValue>(token);
  const Bytes crl = build::crl(), document = build::document();
  const VelkorValue crlValue = viewOf<VelkorValue>(crl), data = viewOf<VelkorValue>(document);
  QuorvaneObject* verifier = nullptr;
  QuorvaneError error;
  QuorvaneVerifyResult result{};
  int imprint = 0;
  if (!QuorvaneObjectCreate(&verifier, &error)) return;
  if (QuorvaneObjectSetTimeStampTokenPduDER(verifier, &tokenValue, &error) &&
      QuorvaneObjectSetSignerCertificateRevocationListPduDER(verifier, &crlValue, &error)) {
    // The three checks are not chained: each runs whatever the one before it returned, so a
    // refusal by one does not take the others out of the measured time.
    QuorvaneObjectVerifyMessageImprint(verifier, &data, &imprint, &error);
    QuorvaneObjectVerifySignature(verifier, &result, &error);
    QuorvaneObjectVerifyTSTInfoByForce(verifier, &result, &error);
  }
  QuorvaneObjectDestroy(verifier, &error);
}

// Loads a SignedData, reads its lists and writes it back.
void loadSignedData(const Bytes& contentInfo) {
  const VelkorValue input = viewOf<VelkorValue>(contentInfo);
  VelkorSignedDataObject* handle = nullptr;
  int error = 0, count = 0;
  if (!VelkorSignedDataObjectCreate(&handle, &error)) return;
  if (VelkorSignedDataObjectSetEncodedData(handle, &input, &error)) {
    VelkorValue* out = nullptr;
    VelkorSignedDataObjectCalCertificates(handle, &count, &error);
    for (int i = 0; i < count; ++i) {
      VelkorCertificateChoices* certificate = nullptr;
      VelkorSignedDataObjectGetCertificate(handle, i, &certificate, &error);
    }
    VelkorSignedDataObjectGetEncodedData(handle, &out, &error);
  }
  VelkorSignedDataObjectDestroy(handle, &error);
}

// Every iteration starts a thread of its own, whose creation and join are part of the time. `work`
// is a plain function pointer, so a lambda given here cannot capture anything.
void measure(benchmark::State& state, const Bytes& input, void (*work)(const Bytes&)) {
  for (auto _ : state) onSmallStack([&] { work(input); });
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
  state.counters["octets"] = static_cast<double>(input.size());
}

// 30 80 opens a SEQUENCE of indefinite length and 00 00 closes one. With 250000 of each the input
// has 1000000 octets, just under 1 MiB, and every level has to be remembered until its end is
// found.
void nestedIndefiniteLengths(benchmark::State& state) {
  constexpr size_t kDepth = 250000;
  const Bytes input = join({repeat(hex("30 80"), kDepth), repeat(hex("00 00"), kDepth)});
  measure(state, input, loadSignedData);
}

// 24 80 opens an OCTET STRING made of segments, here each with a single segment that is again such
// a string, down to one octet of content. That makes 200000 * 4 + 3 = 800003 octets of eContent.
void nestedStringSegments(benchmark::State& state) {
  constexpr size_t kDepth = 200000;
  const Bytes eContent = join({repeat(hex("24 80"), kDepth), hex("04 01 00"), repeat(hex("00 00"), kDepth)});
  // The header leads a reader through ContentInfo and SignedData to the eContent. It opens five
  // indefinite lengths (30 80, A0 80, 30 80, 30 80, A0 80), which the ten zero octets at the end
  // close; a level added here needs its own 00 00.
  const Bytes input =
      join({hex("30 80"), oid({1, 2, 840, 113549, 1, 7, 2}), hex("A0 80 30 80 02 01 03 31 00 30 80"),
            oid({1, 2, 840, 113549, 1, 9, 16, 1, 4}), hex("A0 80"), eContent, hex("00 00 00 00 00 00 00 00 00 00")});
  measure(state, input, loadSignedData);
}

// 30 00 is an empty SEQUENCE, the shortest that there is, so 800000 octets carry 400000 entries.
// Work done once for each entry shows here more than work done for each octet.
void manyEmptyCertificates(benchmark::State& state) {
  measure(state, build::token({.certificates = repeat(hex("30 00"), 400000)}), verify);
}

void manyEmptyCRLs(benchmark::State& state) {
  measure(state, build::token({.crls = repeat(hex("30 00"), 400000)}), verify);
}

// All the added attributes have the same type, so a search for duplicates that compared every pair
// would take about 70000 * 70000 / 2, or 2.45 billion, comparisons.
void manySignedAttributes(benchmark::State& state) {
  const Bytes other = cms::attribute(oid({1, 2, 3}), hex("05 00"));
  measure(state, build::token({.otherAttributes = repeat(other, 70000)}), verify);
}

// One attribute with 150000 NULLs as its values. As they are all equal, any order of them is the
// sorted one that DER asks for in a SET OF.
void manyValuesOfOneAttribute(benchmark::State& state) {
  const Bytes values = setOf({repeat(hex("05 00"), 150000)});
  measure(state, build::token({.otherAttributes = sequence({oid({1, 2, 3}), values})}), verify);
}

// The key usage C0, with six unused bits, sets digitalSignature and nonRepudiation. The unknown
// extensions follow the two known ones and carry no critical flag, so X.509 lets a reader pass
// over them.
void manyExtensions(benchmark::State& state) {
  const Bytes unknown = sequence({oid({1, 2}), hex("04 00")});
  const Bytes extensions = sequence(
      {build::keyUsage(hex("03 02 06 C0")), build::extKeyUsage(build::timeStamping()), repeat(unknown, 120000)});
  measure(state, build::token({.signer = build::certificate({.extensions = extensions})}), verify);
}

// The leading 01 keeps the INTEGER positive without a padding octet. The exponent then has 59999 *
// 8 + 1 = 479993 bits, all of them set, so a plain square-and-multiply would have to multiply at
// each one as well as square.
void longKey(benchmark::State& state) {
  constexpr size_t kOctets = 60000;
  const Bytes exponent = element(0x02, {Bytes(1, 0x01), Bytes(kOctets - 1, 0xFF)});
  measure(state, build::token({.signer = build::certificate({.publicKey = build::rsaKey(kOctets, exponent)})}), verify);
}

void manyCertificateIdentifiers(benchmark::State& state) {
  const Bytes input = sequence({sequence({repeat(hex("30 00"), 400000)})});
  measure(state, input, [](const Bytes& der) {
    const VelkorValue value = viewOf<VelkorValue>(der);
    VelkorSigningCertificateObject* handle = nullptr;
    int error = 0, count = 0;
    if (!VelkorSigningCertificateObjectCreate(&handle, &error)) return;
    VelkorSigningCertificateObjectSetEncodedData(handle, &value, &error);
    VelkorSigningCertificateObjectCalESSCertIds(handle, &count, &error);
    // Asks for each entry by its index. A look-up that walked from the front each time would take
    // about 80 billion steps over 400000 entries.
    for (int i = 0; i < count; ++i) {
      VelkorValueList* node = nullptr;
      VelkorSigningCertificateObjectGetESSCertId(handle, i, &node, &error);
    }
    VelkorValue* out = nullptr;
    VelkorSigningCertificateObjectGetEncodedData(handle, &out, &error);
    VelkorSigningCertificateObjectDestroy(handle, &error);
  });
}

// Sets a name from the text, and writes it and its text back.
void nameText(const Bytes& text) {
  // The setter takes a C string and Bytes has no terminator, so the text is copied. Neither input
  // contains a zero octet that would cut it short.
  const std::string terminated(text.begin(), text.end());
  VelkorNameObject* handle = nullptr;
  int error = 0;
  if (!VelkorNameObjectCreate(&handle, &error)) return;
  if (VelkorNameObjectSetDNString(handle, terminated.c_str(), &error)) {
    VelkorValue* der = nullptr;
    char* again = nullptr;
    VelkorNameObjectGetEncodedData(handle, &der, &error);
    VelkorNameObjectGetDNString(handle, &again, &error);
  }
  VelkorNameObjectDestroy(handle, &error);
}

// Each repeat is two octets, a backslash and a semicolon. The 400000 separators are all escaped,
// so they belong to the one CN value and must not split it.
void nameWithManyEscapes(benchmark::State& state) {
  measure(state, join({ascii("CN="), repeat(ascii("\\;"), 400000)}), nameText);
}

// The opposite case: 200000 components of five octets each, with a separator after the last one
// too.
void nameWithManyComponents(benchmark::State& state) { measure(state, repeat(ascii("C=JP;"), 200000), nameText); }

BENCHMARK(nestedIndefiniteLengths)->Name("Hostile/NestedIndefiniteLengths")->Unit(benchmark::kMillisecond);
BENCHMARK(nestedStringSegments)->Name("Hostile/NestedStringSegments")->Unit(benchmark::kMillisecond);
BENCHMARK(manyEmptyCertificates)->Name("Hostile/TokenWithEmptyCertificates")->Unit(benchmark::kMillisecond);
BENCHMARK(manyEmptyCRLs)->Name("Hostile/TokenWithEmptyCRLs")->Unit(benchmark::kMillisecond);
BENCHMARK(manySignedAttributes)->Name("Hostile/SignedAttributes")->Unit(benchmark::kMillisecond);
BENCHMARK(manyValuesOfOneAttribute)->Name("Hostile/ValuesOfOneAttribute")->Unit(benchmark::kMillisecond);
BENCHMARK(manyExtensions)->Name("Hostile/CertificateExtensions")->Unit(benchmark::kMillisecond);
BENCHMARK(longKey)->Name("Hostile/LongModulusAndExponent")->Unit(benchmark::kMillisecond);
BENCHMARK(manyCertificateIdentifiers)->Name("Hostile/SigningCertificateIdentifiers")->Unit(benchmark::kMillisecond);
BENCHMARK(nameWithManyEscapes)->Name("Hostile/NameTextEscapes")->Unit(benchmark::kMillisecond);
BENCHMARK(nameWithManyComponents)->Name("Hostile/NameTextComponents")->Unit(benchmark::kMillisecond);

}  // namespace
