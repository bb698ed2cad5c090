// Writes the inputs that the fuzzers start from: the fixtures, the corpus if it is here, and what neither of them has.
//
//   make_seeds FOLDER    fills FOLDER/token, FOLDER/text and, for all other fuzzers, FOLDER/elements
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "fuzz/elements.h"
#include "tests/support/files.h"
#include "tests/support/token_builder.h"

namespace {

using namespace build;
using Seeds = std::set<std::vector<uint8_t>>;

Bytes corpusFileOr(const std::string& name, const Bytes& other) { return corpusHas(name) ? corpusFile(name) : other; }

// Without a corpus the list is empty, so the loops over it do nothing and the fixtures and
// builders alone supply the seeds.
std::vector<std::string> corpusFilesIfAny(const std::string& folder, const std::string& extension) {
  return haveCorpus() ? corpusFiles(folder, extension) : std::vector<std::string>{};
}

// As token_fuzzer.cpp reads them.
Seeds tokens() {
  Seeds seeds;
  const Bytes signer = fixture("signer.cer");
  const Bytes revoked = fixture("revoked.crl");
  for (const char* file : {"token.tst", "token-rsa4096.tst", "token-sha1.tst"}) {
    // The order matters, as the token fuzzer takes its pieces by position: three elements, then
    // all the rest as data.
    seeds.insert(join({fixture(file), signer, revoked, fixture("document.txt")}));
  }
  for (const std::string& file : corpusFilesIfAny("tokens", ".tst")) {
    // `x.tst` gives the stem `x`, so its partners are `x.cer` and `x.data`. A missing certificate
    // is replaced by the fixture's signer, and missing data by no octets at all.
    const std::string stem = file.substr(0, file.rfind('.'));
    seeds.insert(
        join({corpusFile(file), corpusFileOr(stem + ".cer", signer), revoked, corpusFileOr(stem + ".data", {})}));
  }
  for (const Digest digest : {Digest::MD2, Digest::MD5, Digest::SHA1, Digest::SHA256, Digest::SHA384, Digest::SHA512}) {
    // The digest's number doubles as the reason code, so one loop varies both.
    const auto reason = static_cast<uint8_t>(digest);
    const Bytes list = crl(revocation({.extensions = sequence({reasonCode(reason)})}));
    const Bytes content = tstInfo({.hashAlgorithm = algorithm(digest), .hashedMessage = digestOf(digest, document())});
    const Bytes ess = signingCertificateV2(essValue(digestOf(digest, certificate()), algorithm(digest)));
    seeds.insert(join({token({.eContent = content, .crls = list, .digest = digest, .essAttributes = ess}),
                       certificate(), crl(revocation()), document()}));
    // A bare TSTInfo comes first here, so the token fuzzer builds the token around it. As no data
    // follows the list, that token keeps the builder's own signature.
    seeds.insert(join({content, certificate(), list}));
  }
  for (const size_t length : {64, 127, 256, 384, 512}) {
    const Bytes key = rsaKey(length, hex("02 03 01 00 01"));
    // The A5 octets become the signature of the token that the token fuzzer builds, so the sizes
    // of key and signature vary together.
    seeds.insert(join({tstInfo(), certificate({.publicKey = key}), crl(), repeat(hex("A5"), length)}));
  }
  return seeds;
}

Seeds texts() {
  // The second text mixes a space before `=`, quotes, an escaped semicolon and both separators.
  // The third gives its type as a number. The last, hex digits only, suits the conversion of
  // serial numbers, which gets the same inputs.
  return {ascii("CN=Ann;O=Example;C=JP"), ascii("cn =\"Doe, J.\", OU=a\\;b,L=c;ST=d;STREET=e;SN=f;TITLE=g;EM=h@i"),
          ascii("2.5.4.3=Ann"), ascii("0123456789abcdefABCDE")};
}

// One with all that an archive time-stamp covers, given the types of its two kinds of time-stamp.
Bytes archivedSignerInfo(const Bytes& signatureStamp, const Bytes& archiveStamp) {
  const auto idAA = [](uint32_t arc) { return oid({1, 2, 840, 113549, 1, 9, 16, 2, arc}); };
  std::vector<Bytes> attributes;
  for (const Bytes& type : {signatureStamp, idAA(21), idAA(22), idAA(23), idAA(24), archiveStamp, archiveStamp}) {
    attributes.push_back(sequence({type, setOf({hex("30 02 05 00")})}));
  }
  // The header of the finished signer info is taken off, the [1] attributes go behind its fields,
  // and `sequence` writes a new header for the greater length.
  return sequence({*contentsOfPiece(signerInfo()), element(0xA1, {joinElements(attributes)})});
}

// The kinds and components that real certificates seldom have.
Bytes rareExtensions() {
  // `value` is hex text with its inner lengths written out, so a change to one has to correct
  // every length around it: in "30 06 80 01 31 81 01 32" the 06 counts the six octets that follow.
  const struct {
    uint8_t arc;
    const char* value;
  } values[] = {
      {9, "30 15 30 0A 06 01 2A 31 05 02 01 05 05 00 30 07 06 01 2B 31 02 05 00"},
      {16, "30 06 80 01 31 81 01 32"},
      {18, "30 04 A4 02 30 00"},
      {19, "30 06 01 01 FF 02 01 03"},
      {30, "30 19 A0 10 30 09 82 01 61 80 01 01 81 01 00 30 03 82 01 62 A1 05 30 03 82 01 63"},
      {31, "30 15 30 13 A0 08 A0 06 86 01 61 86 01 62 81 02 05 60 A2 03 82 01 63"},
      {32, "30 14 30 12 06 01 2B 30 0D 30 06 06 01 2C 16 01 61 30 03 06 01 2D"},
      {33, "30 08 30 06 06 01 2A 06 01 2B"},
      {35, "30 0C 80 01 AA A1 03 82 01 61 82 02 00 80"},
      {36, "30 06 80 01 00 81 01 01"},
      {46, "30 14 30 12 A0 10 A1 0E 30 05 06 01 2A 05 00 30 05 06 01 2B 05 00"},
      {54, "02 01 00"},
  };
  const Bytes constraints = hex("30 15 A1 05 30 03 82 01 63 A2 0C 80 02 07 80 A1 06 06 01 2A 06 01 2B");
  // This one is built by hand because its identifier has one arc more than the single `arc` that
  // the table holds. It also carries no critical flag.
  std::vector<Bytes> lists{sequence({sequence({oid({2, 5, 29, 30, 1}), element(0x04, {constraints})})})};
  // Each extension gets a list of its own, so one that a decoder refuses does not take the others
  // with it.
  for (const auto& [arc, value] : values) lists.push_back(sequence({extension(arc, hex(value), Critical::True)}));
  return joinElements(lists);
}

Bytes rareValues() {
  const Bytes hash = sequence({algorithm(Digest::SHA256), hex("04 02 AB CD")});
  const Bytes issuerSerial = sequence({sequence({element(0xA4, {name("Root")})}), hex("02 01 07")});
  const Bytes optionalFields = hex("30 09 02 01 01 80 01 02 81 01 03  01 01 FF  02 01 09  A0 03 82 01 61");
  return join({
      archivedSignerInfo(oid({1, 2, 840, 113549, 1, 9, 16, 2, 14}), oid({1, 2, 840, 113549, 1, 9, 16, 2, 27})),
      archivedSignerInfo(oid({1, 2, 392, 200011, 61, 1, 3, 1, 1}), oid({1, 2, 392, 200011, 61, 1, 3, 1, 2})),
      sequence({hash, issuerSerial}),                                                            // OtherCertID
      sequence({oid({2, 999, 1}), hash, hex("30 08 30 06 06 01 2A 16 01 61")}),                  // SignaturePolicyId
      hex("A0 07 06 01 2A A0 02 05 00  A3 02 30 00  A5 05 A1 03 0C 01 61  87 01 7F  88 01 2A"),  // GeneralNames
      sequence({*contentsOfPiece(tstInfo()), optionalFields, element(0xA1, {reasonCode(1)})}),
  });
}

// Every element at any depth, so that each decoder finds real values of its own type.
void cutOut(const Bytes& octets, Seeds* seeds) {
  for (const Bytes& piece : splitElements(octets)) {
    const std::optional<Bytes> contents = contentsOfPiece(piece);
    // The order of the tests matters. A piece without readable contents is not stored, and one
    // that is already in the set is not entered again, since its inside was cut out the first
    // time. The recursion ends because contents are shorter than their piece.
    if (contents && seeds->insert(piece).second && holdsElements(*contents)) cutOut(*contents, seeds);
  }
}

Seeds elements() {
  Seeds seeds;
  for (const auto& seed : tokens()) cutOut({seed.begin(), seed.end()}, &seeds);
  for (const std::string& file : corpusFilesIfAny("cms", ".p7s")) cutOut(corpusFile(file), &seeds);
  for (const std::string& file : corpusFilesIfAny("crls", ".crl")) cutOut(corpusFile(file), &seeds);
  cutOut(join({rareExtensions(), rareValues()}), &seeds);
  return seeds;
}

void write(const Seeds& seeds, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const auto& seed : seeds) {
    // Files are named 1, 2, 3 in the sorted order of the set, so a seed's number can change when
    // others are added. Binary mode keeps octets such as 0A as they are on Windows.
    std::ofstream(folder / std::to_string(++number), std::ios::binary) << std::string(seed.begin(), seed.end());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  write(tokens(), folder / "token");
  write(texts(), folder / "text");
  write(elements(), folder / "elements");
}
