// The input as a certificate, as a CRL and as Extensions. What decodes is encoded, and must then decode and be encoded
// the same again.
#include "fuzz/checks.h"
#include "fuzz/elements.h"
#include "tests/support/extension_kinds.h"
#include "x509/certificate.h"
#include "x509/crl.h"

namespace {

using Rewritten = std::optional<Bytes>;

// `rewrite` gives nothing for an input that it cannot decode or encode.
void requireStable(auto rewrite, const Bytes& input) {
  // Only the output has to be stable; the input may differ from it, as BER does from DER. If the
  // second rewrite fails, it gives nothing, which does not equal `written`, so that is caught too.
  if (const Rewritten written = rewrite(input)) require(rewrite(*written) == written, "an encoding is stable");
}

template <typename Object>
Rewritten withObject(auto use) {
  Object* object;
  require(createObject(&object) == Nolix_OK, "an object is made");
  // The result is complete before the object is destroyed, so `use` must return octets of its own
  // and nothing that points into the object.
  const Rewritten written = use(object);
  require(destroyObject(object) == Nolix_OK, "an object is destroyed");
  return written;
}

// The octets are a copy that is gone afterwards, so a value that points into them shows.
bool decodes(auto decoder, auto* object, Bytes octets, auto*... out) {
  const auto input = viewOf<Nolix_ByteString>(octets);
  return decoder(object, &input, out...) == Nolix_OK;
}

Rewritten encodingOf(auto encoder, auto... arguments) {
  Nolix_ByteString encoding;
  // `encoding` is read only after success, and copied at once because the object behind it is
  // about to be destroyed.
  return encoder(arguments..., &encoding) == Nolix_OK ? Rewritten(bytesOf(encoding)) : std::nullopt;
}

// With the extensions of a known kind only, each decoded into its record and encoded from that.
Rewritten rewriteTyped(const Bytes& input) {
  return withObject<Nolix_X509_ExtObject>([&](auto* source) -> Rewritten {
    Nolix_Extension* node;
    if (!decodes(Nolix_X509_ExtObjectDecodeBER, source, input, &node)) return std::nullopt;
    // The target is nested inside the source's lifetime because the loop still walks the list that
    // the source's decoder handed out.
    return withObject<Nolix_X509_ExtObject>([&](auto* target) {
      for (; node; node = node->next) addThroughItsKind(target, *node);
      // No list is passed, as the extensions have already been added to `target` one by one.
      return encodingOf(Nolix_X509_ExtObjectEncodeDER, target, nullptr);
    });
  });
}

Rewritten rewriteExtensions(const Bytes& input) {
  return withObject<Nolix_X509_ExtObject>([&](auto* object) -> Rewritten {
    Nolix_Extension* head;
    if (!decodes(Nolix_X509_ExtObjectDecodeBER, object, input, &head)) return std::nullopt;
    const Rewritten der = encodingOf(Nolix_X509_ExtObjectEncodeDER, object, head);
    // An input that decodes must also encode, so a failure here is an error and not merely a
    // refused input. The second decoding overwrites `head`, so the first list is out of reach from
    // here on.
    require(der && decodes(Nolix_X509_ExtObjectDecodeDER, object, *der, &head), "extensions are written as DER");
    Bytes octets = input;
    auto converted = viewOf<Nolix_ByteString>(octets);
    // The conversion works in place on a copy, so `input` stays intact for the comparison after a
    // failure.
    const bool fitted = Nolix_X509_ExtObjectConvertBERToDER(&converted) == Nolix_OK;
    require(bytesOf(converted) == (fitted ? *der : input), "extensions are converted whole or not at all");
    return der;
  });
}

void touch(const Nolix_ByteString& value) { touchOctets(value.data, value.length); }
void touch(const Nolix_BitString& value) { touchOctets(value.data, octetsForBits(value.bitLength)); }
void touch(const Nolix_Time& value) { touch(value.text); }

void touch(const Nolix_AlgorithmIdentifier& value) {
  touchArcs(value.algorithm.arcs, value.algorithm.count);
  touch(value.parameters);
}

// An overload of `touch` for a new member type has to stand above this template. The types lie
// outside the unnamed namespace, so a later overload would not be found through its argument.
void touchEach(const auto&... values) { (touch(values), ...); }

void touch(const Nolix_TBSCertificate& tbs) {
  touchEach(tbs.serialNumber, tbs.signature, tbs.issuer, tbs.validity.notBefore, tbs.validity.notAfter, tbs.subject,
            tbs.subjectPublicKeyInfo.algorithm, tbs.subjectPublicKeyInfo.subjectPublicKey, tbs.issuerUniqueID,
            tbs.subjectUniqueID, tbs.extensions);
}

void touch(const Nolix_TBSCertList& tbs) {
  touchEach(tbs.signature, tbs.issuer, tbs.thisUpdate, tbs.nextUpdate, tbs.crlExtensions);
  for (const auto* entry = tbs.revokedCertificates; entry; entry = entry->next) {
    touchEach(entry->userCertificate, entry->revocationDate, entry->crlEntryExtensions);
  }
}

template <typename ToBeSigned>
Rewritten rewriteSigned(const Bytes& input) {
  return withObject<SignedObject<ToBeSigned>>([&](auto* object) -> Rewritten {
    Signed<ToBeSigned> value;
    auto& [tbs, algorithm, signature] = value;
    if (!decodes(decodeSignedObject<ToBeSigned>, object, input, &tbs, &algorithm, &signature)) return std::nullopt;
    touch(tbs);
    checkSignedVersion(object, &tbs);
    // The part to be signed is handed over as it stands in the input, not encoded from `tbs`: the
    // outer header is taken off and the first element inside is used. `value()` and `at(0)` rely
    // on the decoding above having succeeded.
    if (!decodes(setToBeSigned<ToBeSigned>, object, splitElements(contentsOfPiece(input).value()).at(0))) {
      return std::nullopt;
    }
    return encodingOf(encodeSignedObject<ToBeSigned>, object, &algorithm, &signature);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // All four rewrites need the same signature to share this list. Each gets the whole input
  // afresh, so one that refuses it does not keep the others from running.
  for (const auto rewrite :
       {rewriteSigned<Nolix_TBSCertificate>, rewriteSigned<Nolix_TBSCertList>, rewriteExtensions, rewriteTyped}) {
    requireStable(rewrite, {data, data + size});
  }
  return 0;
}
