// The project's own fixtures, and the corpus of other people's files that a checkout may have beside it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/bytes.h"

Bytes readFile(const std::string& path);

// A file of tests/fixtures.
Bytes fixture(const std::string& name);

// The corpus is a folder of files that other software made, kept outside the source tree. The environment variable
// VELKOR_CORPUS, else the CMake setting of that name, says where it is. Without tokens.tsv in it the tests that read it
// are skipped; with it, they demand all of this:
//
//   tokens.tsv       tab-separated; after a line of headings, one line per token: its NAME and five expected verdicts,
//                    for loading it, VerifyMessageImprint, VerifySignature, and VerifyTSTInfoByForce first with
//                    revocation switched off and last with it on. A verdict reads as verdict() in
//                    tests/quorvane/verifier.h prints it, "ok" stands for a token that loads and "-" for a step that
//                    is not taken.
//   tokens/NAME.tst  the token. NAME.data, if present, is the stamped document, and NAME.cer a signer certificate to
//                    set for a token that does not carry one. The tokens and the .cer files carry 20 certificates or
//                    more between them, and these at least 100 extension values of a kind that has its own decoder.
//   cms/*.p7s        a SignedData in a ContentInfo. It must load, its SignerInfos too, and encode to the very octets it
//                    came as. A "-ber-" in the name marks BER, which must come back in definite lengths of two octets
//                    on its three outer elements (a SignedData of some 256 octets to 64 KiB). Any file with
//                    "not-octet-string" in its name must be refused.
//   crls/*.crl       DER CRLs, each of which OpenSSL must read to the same entries. Among them must be the six that
//                    tests/x509/corpus_test.cpp names, with the counts of entries given there.
//   rsa-pkcs1.tsv    RSASSA-PKCS1-v1_5 cases, tab-separated, octets in hexadecimal, no headings. A line "key DIGEST
//                    MODULUS EXPONENT" (DIGEST md2, md5, sha1, sha256, sha384 or sha512) applies to the lines after it
//                    up to the next such line. Each of those, "RESULT CASE MESSAGE SIGNATURE", verifies SIGNATURE over
//                    MESSAGE and expects RESULT: 0 valid, 192 invalid.
bool haveCorpus();
bool corpusHas(const std::string& name);
Bytes corpusFile(const std::string& name);

// The files of one folder with one ending, sorted, as corpusFile takes them.
std::vector<std::string> corpusFiles(const std::string& folder, const std::string& extension);

// The rows of a tab-separated file.
std::vector<std::vector<std::string>> corpusTable(const std::string& name);

#define SKIP_WITHOUT_CORPUS() \
  if (!haveCorpus()) GTEST_SKIP() << "the corpus is not here"
