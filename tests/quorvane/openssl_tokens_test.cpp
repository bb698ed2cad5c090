// Tokens that `openssl ts` and `openssl cms` issue in many configurations, and CRLs of `openssl ca`, made afresh in a
// temporary folder, with `openssl ts -verify` beside us as a second judge.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/quorvane/verifier.h"
#include "tests/support/files.h"

namespace {

// Makes every NAME.tst and NAME.crl of the table below, and the certificates NAME.cer that it sets.
constexpr const char* kScript = R"script(set -euo pipefail
export OPENSSL_CONF=$PWD/openssl.cnf
cat > openssl.cnf <<'END'
[req]
distinguished_name = no_fields
[no_fields]
[root]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
[standard]
keyUsage = critical, digitalSignature
extendedKeyUsage = critical, timeStamping
[rich]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, nonRepudiation
extendedKeyUsage = critical, timeStamping
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid, issuer
certificatePolicies = 1.2.3.4, 2.999.1.2
crlDistributionPoints = URI:http://crl.example/root.crl
authorityInfoAccess = caIssuers;URI:http://ca.example/root.cer, OCSP;URI:http://ocsp.example
subjectAltName = DNS:tsa.example, email:tsa@example.org, IP:192.0.2.1
[ku-nonrepudiation]
keyUsage = critical, nonRepudiation
extendedKeyUsage = critical, timeStamping
[ku-not-critical]
keyUsage = digitalSignature
extendedKeyUsage = critical, timeStamping
[ku-none]
extendedKeyUsage = critical, timeStamping
[ku-encipherment-too]
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = critical, timeStamping
[ku-encipherment]
keyUsage = critical, keyEncipherment
extendedKeyUsage = critical, timeStamping
[ku-decipher-only-too]
keyUsage = critical, nonRepudiation, decipherOnly
extendedKeyUsage = critical, timeStamping
[eku-not-critical]
keyUsage = critical, digitalSignature
extendedKeyUsage = timeStamping
[eku-code-signing-too]
keyUsage = critical, digitalSignature
extendedKeyUsage = critical, timeStamping, codeSigning
[eku-code-signing]
keyUsage = critical, digitalSignature
extendedKeyUsage = critical, codeSigning
[no-extensions]
[ca]
default_ca = v2
[v2]
certificate = root.pem
private_key = root.key
database = index.txt
crlnumber = crl-number
default_md = sha256
[v1]
certificate = root.pem
private_key = root.key
database = index.txt
default_md = sha256
[tsa]
default_tsa = plain
END
# section NAME SETTING...: a TSA section with the defaults that no SETTING overrides
section() {
  local name=$1 settings=("${@:2}")
  printf '[%s]\n' "$name"
  for default in "serial = token-serial" "default_policy = 2.999.1" "other_policies = 2.999.7" \
                 "digests = md5, sha1, sha224, sha256, sha384, sha512" "signer_digest = sha256" "ess_cert_id_alg = sha256"; do
    [[ " ${settings[*]} " == *" ${default%% =*} ="* ]] || echo "$default"
  done
  printf '%s\n' "${settings[@]}"
} >> openssl.cnf
section plain
for digest in md5 sha1 sha224 sha384 sha512; do section "ess-$digest" "ess_cert_id_alg = $digest"; done
for digest in md5 sha1 sha224 sha512; do section "signed-$digest" "signer_digest = $digest"; done
section everything "tsa_name = yes" "accuracy = secs:1, millisecs:500, microsecs:100" "ordering = yes" \
  "clock_precision_digits = 3" "ess_cert_id_chain = yes" "ess_cert_id_alg = sha384"
echo 01 > crl-number
echo 01 > token-serial
echo 'The stamped document' > document

quietly() { "$@" 2> errors > /dev/null || { cat errors >&2; return 1; }; }
# certify NAME SERIAL KEY-OPTIONS EXTENSIONS: a certificate of the root
certify() {
  quietly openssl req -x509 $3 -noenc -keyout "$1.key" -out "$1.pem" -days 36500 -subj "/O=Tests/CN=$1" \
    -CA root.pem -CAkey root.key -set_serial "$2" -extensions "$4"
  openssl x509 -in "$1.pem" -outform DER -out "$1.cer"
  cat "$1.pem" >> signers.pem
}
# stamp NAME SIGNER SECTION QUERY-OPTION...
stamp() {
  quietly openssl ts -query -data document -out query "${@:4}"
  quietly openssl ts -reply -queryfile query -signer "$2.pem" -inkey "$2.key" -section "$3" -token_out -out "$1.tst"
}
# sign NAME SIGNER CMS-OPTION...: the TSTInfo of plain.tst, signed again by openssl cms, which signs for any purpose
sign() {
  quietly openssl cms -sign -binary -nodetach -econtent_type 1.2.840.113549.1.9.16.1.4 -in tstinfo -outform DER \
    -signer "$2.pem" -inkey "$2.key" -out "$1.tst" "${@:3}"
}
# publish NAME CA-OPTION... < index lines: a CRL of the root
publish() {
  cat > index.txt
  quietly openssl ca -gencrl -crldays 36500 -out crl.pem "${@:2}"
  openssl crl -in crl.pem -outform DER -out "$1.crl"
}
# revoked SERIAL DATE[,REASON...]: a line of the CA's index
revoked() { printf 'R\t21261231000000Z\t%s\t%s\tunknown\t/CN=any\n' "$2" "$1"; }
# seconds TOKEN OFFSET: the token's genTime moved by OFFSET seconds, as a UTCTime
seconds() {
  local time
  time=$(openssl ts -reply -token_in -in "$1.tst" -text | sed -n 's/^Time stamp: //p')
  date -u -d "@$(( $(date -u -d "$time" +%s) + $2 ))" +%y%m%d%H%M%SZ
}

quietly openssl req -x509 -newkey rsa:2048 -noenc -keyout root.key -out root.pem -days 36500 -subj /O=Tests/CN=Root \
  -set_serial 1 -extensions root
quietly openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out shared.key
quietly openssl ecparam -name prime256v1 -out p256
certify signer 0x11 "-key shared.key" standard
certify rsa1024 0x12 "-newkey rsa:1024" standard
certify rsa2047 0x13 "-newkey rsa:2047" standard
certify rsa3072 0x14 "-newkey rsa:3072" standard
certify exponent3 0x15 "-newkey rsa:2048 -pkeyopt rsa_keygen_pubexp:3" standard
certify rsa-pss 0x16 "-newkey rsa-pss" standard
certify ec 0x17 "-newkey ec:p256" standard
certify high-serial 0x8000000000000001 "-key shared.key" standard
certify rich 0x18 "-key shared.key" rich
number=32
for extensions in ku-nonrepudiation ku-not-critical ku-none ku-encipherment-too ku-encipherment ku-decipher-only-too \
                  eku-not-critical eku-code-signing-too eku-code-signing no-extensions; do
  certify "$extensions" $((number++)) "-key shared.key" "$extensions"
done

stamp plain signer plain -sha256 -cert
openssl cms -verify -noverify -binary -inform DER -in plain.tst -out tstinfo 2> /dev/null
for digest in md5 sha1 sha224 sha384 sha512; do stamp "imprint-$digest" signer plain "-$digest" -cert; done
for digest in md5 sha1 sha224 sha384 sha512; do stamp "ess-$digest" signer "ess-$digest" -sha256 -cert; done
for digest in md5 sha1 sha224 sha512; do stamp "signed-$digest" signer "signed-$digest" -sha256 -cert; done
for signer in rsa1024 rsa2047 rsa3072 exponent3 rich ku-nonrepudiation ku-not-critical ku-none high-serial; do
  stamp "$signer" "$signer" plain -sha256 -cert
done
stamp everything signer everything -sha512 -cert -tspolicy 2.999.7
stamp no-certificate signer plain -sha256
stamp no-certificate-ess-sha1 signer ess-sha1 -sha1
stamp no-nonce signer plain -sha256 -cert -no_nonce
quietly openssl ts -query -data document -sha256 -cert -out query
quietly openssl ts -reply -queryfile query -signer signer.pem -inkey signer.key -chain root.pem -token_out -out chain.tst
for signer in ku-encipherment-too ku-encipherment ku-decipher-only-too eku-not-critical eku-code-signing-too \
              eku-code-signing no-extensions ec rsa-pss; do
  sign "$signer" "$signer" -cades
done
sign cms signer -cades
sign pss-padding signer -cades -keyopt rsa_padding_mode:pss
sign indefinite-lengths signer -cades -stream
sign key-identifier signer -cades -keyid
sign two-signers signer -cades -signer rsa1024.pem -inkey rsa1024.key
sign no-signed-attributes signer -noattr
sign no-signing-certificate signer

publish empty < /dev/null
publish empty-v1 -name v1 < /dev/null
publish late-dates -crl_lastupdate 20600101000000Z -crl_nextupdate 20700101000000Z < /dev/null
for reason in unspecified affiliationChanged superseded cessationOfOperation certificateHold,holdInstructionReject \
              keyTime,20260101000000Z; do
  revoked 11 "491231235959Z,$reason" | publish "later-${reason%%,*}"
done
revoked 11 491231235959Z | publish later-without-reason
revoked 11 491231235959Z,superseded | publish later-v1 -name v1
revoked 11 491231235959Z,superseded | publish later-late-dates -crl_lastupdate 20600101000000Z \
  -crl_nextupdate 20700101000000Z
revoked 11 200101000000Z,superseded | publish earlier
revoked 11 500101000000Z,superseded | publish year-50
revoked 11 "$(seconds everything 0)",superseded | publish same-second
revoked 11 "$(seconds everything 1)",superseded | publish next-second
revoked 8000000000000001 491231235959Z,superseded | publish later-high-serial
revoked 0101 491231235959Z,superseded | publish other-serial
for ((entry = 0; entry < 3000; ++entry)); do
  printf -v number %08X $((0x10000 + entry * 7919))
  revoked "$number" 491231235959Z,keyCompromise
  (( entry != 2500 )) || revoked 11 491231235959Z,cessationOfOperation
done | publish many-entries
sed -i 's|^certificate = root.pem|certificate = other-root.pem|; s|^private_key = root.key|private_key = other-root.key|' \
  openssl.cnf
quietly openssl req -x509 -newkey rsa:2048 -noenc -keyout other-root.key -out other-root.pem -days 36500 \
  -subj /O=Tests/CN=Other -set_serial 1 -extensions root
revoked 11 200101000000Z,superseded | publish other-issuer
)script";

// Shares one folder of generated files among the tests of the suite. The script writes the
// configuration, makes a root and the signers' certificates, stamps or signs the tokens and then
// publishes the CRLs. Its order matters: the TSTInfo taken from plain.tst is what the cms tokens
// sign, the "same-second" and "next-second" CRLs need the genTime of "everything", and the switch
// to the other root edits openssl.cnf, so it comes last. The members are static because the set-up
// runs before any test object exists.
class OpenSslTokens : public testing::Test {
 protected:
  // Runs once before the tests, since making the keys and some 3000 CRL entries is slow. It needs
  // bash, openssl and a date command that understands -d.
  static void SetUpTestSuite() {
    // mkdtemp replaces the six X in place, which is why it gets the string's own buffer;
    // afterwards folder_ holds the real name.
    folder_ = testing::TempDir() + "quorvane-XXXXXX";
    // Ends the set-up when there is no folder, before anything is written or run under a name that
    // does not exist.
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before bash opens it.
    std::ofstream(folder_ + "/make") << kScript;
    // The script runs under set -e and pipefail, so a failing command normally ends it with a
    // status other than 0. Its relative names rely on the cd, and the && keeps bash from starting
    // elsewhere if that fails.
    const int made = std::system(("cd '" + folder_ + "' && bash make >log 2>&1").c_str());
    // The script's quietly helper holds back a command's error output and prints it only on
    // failure, so the log mostly shows what went wrong. It is read here because opensslVerifies
    // later writes to the same name.
    const Bytes log = read("log");
    ASSERT_EQ(made, 0) << std::string(log.begin(), log.end());
  }
  // Removes the whole folder, with the keys, tokens and logs in it.
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  static Bytes read(const std::string& name) { return readFile(folder_ + "/" + name); }

  // Asks openssl about the token and the document, with root.pem as the trust anchor. signers.pem
  // collects every certificate that certify made, so openssl can find the signer of a token that
  // carries none. That is why "no-certificate" verifies here while the verifier, given no
  // certificate, reports 0x80000.
  static bool opensslVerifies(const std::string& token) {
    // Only an exit status of 0 counts as verified. A refusal and a command that could not run both
    // give false, and the log keeps the output of the last run.
    return std::system(("cd '" + folder_ + "' && openssl ts -verify -token_in -in " + token +
                        ".tst -data document -CAfile root.pem -untrusted signers.pem >log 2>&1")
                           .c_str()) == 0;
  }

 private:
  static std::string folder_;
};

// A static member that is not inline needs this one definition outside the class.
std::string OpenSslTokens::folder_;

// Puts each row through four checks of the verifier and one of openssl. The rows pin down where
// the two agree and where they differ, so a changed verdict shows up even when openssl's answer
// stays the same.
TEST_F(OpenSslTokens, GiveTheVerdictsOfTheirFormat) {
  // A verdict is the result's status, followed where the check has one by its detail in hex, or
  // "error" and the kind when the call failed. So "-1 0x20" is a finding of a check that ran,
  // while "error 0x80000" means that it could not be completed for want of a certificate.
  const struct {
    // The name of a .tst file without its ending. The tokens made by openssl cms sign the TSTInfo
    // of "plain", so their imprint fits the same document.
    const char* token;
    const char* certificate;  // set as the signer's, or ""
    // The name of a .crl file without its ending. "empty" lists no certificate. The default signer
    // has serial number 0x11, written 11 in the CA's index, so "other-serial", which lists 0101,
    // does not touch it. "other-issuer" does list 11 but comes from another root, and the verifier
    // reports that it found no CRL.
    const char* crl;          // set as the issuer's
    // Depends on the TSTInfo and the document alone. It stays "0" even for tokens whose signature
    // cannot be checked, and only the SHA-224 imprint differs.
    const char* imprint;
    // Does not depend on the CRL: "plain" passes here in every row, also where the signer was
    // revoked before the token was issued.
    const char* signature;
    // Revocation is judged against genTime. A date of 200101 lies before it and gives 0x10000
    // whatever the reason; 491231 lies after it, and then the reason decides, with superseded
    // giving 0x50000. The year 50 means 1950 in a UTCTime, so "year-50" is early as well. With a
    // genTime of 12:00:05.250, "same-second" revokes at 12:00:05, before the token, and
    // "next-second" at 12:00:06, after it.
    const char* firstFinding;
    // Differs from the first finding only where a token has several. "no-extensions" lacks both
    // usages: the first check stops at 0x100, and this one adds 0x1000 to make 0x1100. The 0x300
    // and 0x3000 of other rows are no such sums, since they already stand in the column before.
    const char* allFindings;
    // The answer expected of openssl, not a standard for the verifier. They differ both ways:
    // openssl accepts "ess-sha224", which the verifier cannot process, and refuses
    // "key-identifier", which the verifier passes.
    bool opensslVerifies;
  } rows[] = {
      {"plain", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"imprint-md5", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"imprint-sha1", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"imprint-sha224", "", "empty", "error 0x3400", kPassed, kPassed, kPassed, true},
      {"imprint-sha384", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"imprint-sha512", "", "empty", "0", kPassed, kPassed, kPassed, true},
      // The digests of the imprint, of the ESS certificate hash and of the signature are fewer than openssl's.
      // ESSCertID for SHA-1, else ESSCertIDv2, which leaves out the hashAlgorithm of SHA-256.
      {"ess-sha1", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"ess-sha384", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"ess-sha512", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"ess-sha224", "", "empty", "0", "error 0x2000000", "error 0x2000000", "error 0x2000000", true},
      {"ess-md5", "", "empty", "0", "error 0x2000000", "error 0x2000000", "error 0x2000000", true},
      // The signatureAlgorithm is rsaEncryption, so the digestAlgorithm names the hash of the signature.
      {"signed-md5", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"signed-sha1", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"signed-sha512", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"signed-sha224", "", "empty", "0", "error 0x3400", kPassed, kPassed, true},
      {"rsa1024", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"rsa2047", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"rsa3072", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"exponent3", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"everything", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"no-nonce", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"chain", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"cms", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"indefinite-lengths", "", "empty", "0", kPassed, kPassed, kPassed, true},
      // The ESS certificate hash finds the signer; openssl ts cannot read a sid of a subjectKeyIdentifier.
      {"key-identifier", "", "empty", "0", kPassed, kPassed, kPassed, false},
      {"no-certificate", "", "empty", "0", "error 0x80000", "error 0x80000", "error 0x80000", true},
      {"no-certificate", "signer", "empty", "0", kPassed, kPassed, kPassed, true},
      {"no-certificate-ess-sha1", "signer", "empty", "0", kPassed, kPassed, kPassed, true},
      {"no-certificate", "rsa1024", "empty", "0", "error 0xf0000", "-1 0x20", "-1 0x20", true},
      {"chain", "rsa1024", "empty", "0", kPassed, kPassed, kPassed, true},
      // Only RSASSA-PKCS1-v1_5 verifies; openssl signs with PSS for a key of that type, naming rsaEncryption.
      {"pss-padding", "", "empty", "0", "error 0x3400", kPassed, kPassed, false},
      {"rsa-pss", "", "empty", "0", "-1 0x200000", kPassed, kPassed, true},
      {"ec", "", "empty", "0", "error 0x2000000", kPassed, kPassed, true},
      {"two-signers", "", "empty", "0", "-1 0x100000", "error 0x150000", "error 0x150000", false},
      {"no-signed-attributes", "", "empty", "0", "error 0x2000000", "-1 0x10", "-1 0x10", false},
      {"no-signing-certificate", "", "empty", "0", "error 0x70000", "-1 0x10", "-1 0x10", false},
      // The purposes of the signer certificate: openssl ts issues only for the first four, and requires no KeyUsage.
      {"rich", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"ku-nonrepudiation", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"ku-not-critical", "", "empty", "0", kPassed, kPassed, kPassed, true},
      {"ku-none", "", "empty", "0", kPassed, "-1 0x100", "-1 0x100", true},
      {"ku-encipherment-too", "", "empty", "0", kPassed, "-1 0x300", "-1 0x300", false},
      {"ku-encipherment", "", "empty", "0", kPassed, "-1 0x200", "-1 0x200", false},
      {"ku-decipher-only-too", "", "empty", "0", kPassed, "-1 0x300", "-1 0x300", false},
      {"eku-not-critical", "", "empty", "0", kPassed, "-1 0x2000", "-1 0x2000", false},
      {"eku-code-signing-too", "", "empty", "0", kPassed, "-1 0x3000", "-1 0x3000", false},
      {"eku-code-signing", "", "empty", "0", kPassed, "-1 0x1000", "-1 0x1000", false},
      {"no-extensions", "", "empty", "0", kPassed, "-1 0x100", "-1 0x1100", false},
      // Revocation, which openssl ts -verify does not examine. genTime of "everything" has a fraction of a second.
      {"plain", "", "empty-v1", "0", kPassed, kPassed, kPassed, true},
      {"plain", "", "late-dates", "0", kPassed, kPassed, kPassed, true},
      {"plain", "", "other-serial", "0", kPassed, kPassed, kPassed, true},
      {"plain", "", "other-issuer", "0", kPassed, "error 0x90000", "error 0x90000", true},
      {"plain", "", "later-unspecified", "0", kPassed, "-1 0x30000", "-1 0x30000", true},
      {"plain", "", "later-without-reason", "0", kPassed, "-1 0x30000", "-1 0x30000", true},
      {"plain", "", "later-keyTime", "0", kPassed, "-1 0x20000", "-1 0x20000", true},
      {"plain", "", "later-certificateHold", "0", kPassed, "-1 0x20000", "-1 0x20000", true},
      {"plain", "", "later-affiliationChanged", "0", kPassed, "1 0x40000", "1 0x40000", true},
      {"plain", "", "later-superseded", "0", kPassed, "1 0x50000", "1 0x50000", true},
      {"plain", "", "later-cessationOfOperation", "0", kPassed, "1 0x60000", "1 0x60000", true},
      {"plain", "", "later-v1", "0", kPassed, "1 0x50000", "1 0x50000", true},
      {"plain", "", "later-late-dates", "0", kPassed, "1 0x50000", "1 0x50000", true},
      {"plain", "", "many-entries", "0", kPassed, "1 0x60000", "1 0x60000", true},
      {"plain", "", "earlier", "0", kPassed, "-1 0x10000", "-1 0x10000", true},
      {"plain", "", "year-50", "0", kPassed, "-1 0x10000", "-1 0x10000", true},
      {"everything", "", "same-second", "0", kPassed, "-1 0x10000", "-1 0x10000", true},
      {"everything", "", "next-second", "0", kPassed, "1 0x50000", "1 0x50000", true},
      {"high-serial", "", "later-high-serial", "0", kPassed, "1 0x50000", "1 0x50000", true},
  };
  // Read back from the folder, because the script's echo ends the text with a newline that belongs
  // to the stamped octets.
  const Bytes document = read("document");
  for (const auto& row : rows) {
    // Names the token, certificate and CRL in any failure below; the token alone would not do, as
    // "plain" stands in many rows.
    SCOPED_TRACE(std::string(row.token) + " " + row.certificate + " " + row.crl);
    // An empty name leaves the certificate empty, so the signer's must come from the token itself.
    // Where both exist, as in "chain" with "rsa1024", the row still passes with the one in the
    // token.
    const Bytes certificate = *row.certificate ? read(row.certificate + std::string(".cer")) : Bytes{};
    // The CRL comes before the certificate, the reverse of the table's columns. Both are Bytes, so
    // the compiler would not notice a swap. Each row needs a new verifier because a token can be
    // set only once.
    const Verifier verifier(read(row.token + std::string(".tst")), read(row.crl + std::string(".crl")), certificate);
    // The four checks share one verifier, so the table also relies on none of them changing what a
    // later one sees.
    EXPECT_EQ(verifier.imprint(document).verdict(), row.imprint);
    EXPECT_EQ(verifier.signature().verdict(), row.signature);
    EXPECT_EQ(verifier.firstFinding().verdict(), row.firstFinding);
    EXPECT_EQ(verifier.allFindings().verdict(), row.allFindings);
    // openssl is not given the CRL, so rows that differ only in it must expect the same answer.
    EXPECT_EQ(opensslVerifies(row.token), row.opensslVerifies);
  }
}

}  // namespace
