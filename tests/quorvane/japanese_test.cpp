// The library's own conversion to Shift-JIS against the C library's.
#include <gtest/gtest.h>
#include <iconv.h>

#include "quorvane/faults.h"

namespace {

// Converts through iconv, independently of the library under test. The text is taken by value
// because iconv wants a pointer to mutable input. A buffer of the input's size is enough, since no
// character takes more octets in code page 932 than in UTF-8: ASCII keeps its one octet, and kana
// and kanji shrink from three to two.
std::string inCodePage932(std::string utf8) {
  std::string converted(utf8.size(), '\0');
  char* in = utf8.data();
  char* out = converted.data();
  size_t unread = utf8.size();
  size_t room = converted.size();
  iconv_t converter = iconv_open("CP932", "UTF-8");
  // iconv returns the number of characters it converted irreversibly, or (size_t)-1 on failure, so
  // 0 means that the whole text went over exactly.
  EXPECT_EQ(iconv(converter, &in, &unread, &out, &room), 0U) << utf8;
  iconv_close(converter);
  // iconv has moved out past the last octet written, which cuts off the unused zeros. The 11
  // characters of "署名値が一致しません。" take 33 octets in UTF-8 and leave 22 here.
  return {converted.data(), out};
}

TEST(Japanese, EveryReportHasItsKindAndItsTextInCodePage932) {
  using namespace fault;
  // Several reports share a kind: 5 stands for three of them and 0xf0000 for three more, so there
  // the text alone tells a caller which one occurred. The %d of kRevokedOther is still unfilled,
  // because the table holds the stored text and not a finished message. The literals must be
  // compiled as UTF-8, or the conversion above fails.
  const std::tuple<Fault, int, const char*> cases[] = {
      {kNoPool, 1, "ASN.1オブジェクトの構築に失敗しました。"},
      {kNoMemory, 1, "メモリの確保に失敗しました。"},
      {kPoolNotReleased, 2, "メモリオブジェクトの解放に失敗しました。"},
      {kTokenAlreadySet, 5, "タイムスタンプトークンはすでに設定されています。"},
      {kNoToken, 5, "タイムスタンプトークンが設定されていません。"},
      {kNoTSTInfo, 5, "タイムスタンプ情報が設定されていません。"},
      {kNoResult, 6, "検証結果格納領域が不正です。"},
      {kNoVerifier, 7, "QuorvaneObjectの格納領域が不正です。"},
      {kNoInput, 8, "DERエンコードデータが指定されていません。"},
      {kVersion, 0x1b00, "サポートしていないバージョン情報が設定されています。"},
      {kImprintAlgorithm, 0x3400, "サポートしていないアルゴリズムが設定されています。"},
      {kCriticalOmitted, 0x10000, "id-kp-timeStampingに合致するExtKeyUsageのCritical属性は省略されています。"},
      {kNotACertificate, 0x20000, "指定されたデータは証明書データ形式ではありません。"},
      {kNotACRL, 0x30000, "指定されたデータはCRLデータ形式ではありません。"},
      {kNotCritical, 0x40000, "id-kp-timeStampingに合致するExtKeyUsageはCriticalではありません。"},
      {kNoExtKeyUsage, 0x50000, "ExtKeyUsageが存在しません。"},
      {kNoKeyUsage, 0x60000, "KeyUsageが存在しません。"},
      {kNoSigningCertificate, 0x70000, "SigningCertificateが存在しません。"},
      {kNoCertificate, 0x80000, "検証に必要な証明書データが見つかりませんでした。"},
      {kNoCRL, 0x90000, "検証に必要なCRLデータが見つかりませんでした。"},
      {kRevokedOther, 0xa0000, "署名者証明書がCRLに記載されています。失効理由 = %d"},
      {kRevokedUnspecified, 0xb0000, "署名者証明書が失効理由unspecified(0)または省略でCRLに記載されています。"},
      {kRevokedAffiliationChanged, 0xc0000,
       "署名者証明書が失効理由affiliationChanged(3)または省略でCRLに記載されています。"},
      {kRevokedSuperseded, 0xd0000, "署名者証明書が失効理由superseded(4)または省略でCRLに記載されています。"},
      {kRevokedCessationOfOperation, 0xe0000,
       "署名者証明書が失効理由cessationOfOperation(5)または省略でCRLに記載されています。"},
      {kCertificateHashLength, 0xf0000, "証明書ハッシュデータ長さが一致しません。"},
      {kCertificateHashOctets, 0xf0000, "証明書ハッシュデータが一致しません。"},
      {kCertificateNotNamed, 0xf0000, "署名者証明書がsidに一致しません。"},
      {kContentTypeLength, 0x100000, "eContentType数が一致しません。"},
      {kContentTypeArcs, 0x100000, "eContentTypeが一致しません。"},
      {kSignature, 0x110000, "署名値が一致しません。"},
      {kOtherKeyUsage, 0x120000, "KeyUsageにdigitalSignature, nonRequdiation以外が設定されています。"},
      {kNoSigningKeyUsage, 0x130000, "KeyUsageにdigitalSignature, nonRequdiationが設定されていません。"},
      {kIssuedAfterRevocation, 0x140000, "失効後に発行されたタイムスタンプトークンです。"},
      {kSignerCount, 0x150000, "複数署名が存在します。"},
      {kSeveralPurposes, 0x170000, "ExtKeyUsageに複数KeyPurposeIDが設定されています。"},
      {kUnsupported, 0x1000000, "この関数は現在未サポートです。"},
  };
  for (const auto& [report, kind, text] : cases) {
    EXPECT_EQ(static_cast<int>(report.kind), kind) << text;
    // The expected side is a std::string, so this compares octets and not addresses. A failure
    // also prints the UTF-8 text, which is readable where the Shift-JIS octets may not be.
    EXPECT_EQ(report.message.octets, inCodePage932(text)) << text;
  }
}

}  // namespace
