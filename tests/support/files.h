// The project's own fixtures, and the corpus of other people's files that a checkout may have beside it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/bytes.h"

Bytes readFile(const std::string& path);

// A file of tests/fixtures.
Bytes fixture(const std::string& name);

// The corpus is a folder of files that other software made. It is not part of the source tree. Its tests are skipped
// unless it holds tokens.tsv, and then they need all that follows. The environment variable VELKOR_CORPUS, else the
// CMake setting of that name, says where it is.
//
//   tokens.tsv       tab-separated, a header line and then a row for each token: NAME, and what loading it,
//                    VerifyMessageImprint, VerifySignature and VerifyTSTInfoByForce with the revocation check off and
//                    then on must give, each as verdict() in tests/quorvane/verifier.h writes it ("ok" for a token
//                    that loads, "-" for a call that cannot be made)
//   tokens/NAME.tst  a TimeStampToken. Beside it may be NAME.data, the document that it stamps, and NAME.cer, a
//                    signer certificate that the token lacks, which is set for it. The tokens and these files hold at
//                    least 20 certificates between them, with at least 100 typed extension values.
//   cms/*.p7s        ContentInfos that hold a SignedData. Each loads, and so does each of its SignerInfos; it is
//                    written back octet for octet, or with definite lengths where its name has "-ber-" in it. One
//                    with "not-octet-string" in its name is refused.
//   crls/*.crl       DER CRLs, each read as OpenSSL reads it. tests/x509/corpus_test.cpp names six of them.
//   rsa-pkcs1.tsv    RSASSA-PKCS1-v1_5 vectors, tab-separated, octets in hexadecimal: a row "key DIGEST MODULUS
//                    EXPONENT", DIGEST from md2 to sha512, holds for the rows below it, and each row "RESULT CASE
//                    MESSAGE SIGNATURE" is one verification, which answers RESULT: 0 valid or 192 not.
bool haveCorpus();
bool corpusHas(const std::string& name);
Bytes corpusFile(const std::string& name);

// The files of one folder with one ending, sorted, as corpusFile takes them.
std::vector<std::string> corpusFiles(const std::string& folder, const std::string& extension);

// The rows of a tab-separated file.
std::vector<std::vector<std::string>> corpusTable(const std::string& name);

#define SKIP_WITHOUT_CORPUS() \
  if (!haveCorpus()) GTEST_SKIP() << "the corpus is not here"
