// The kinds of QuorvaneError, and every report that has a Japanese text.
#pragma once

#include "quorvane/shift_jis.h"

// The numbers reach clients as error kinds, so a new kind needs an unused value and the old ones
// must keep theirs. Several faults may share a kind. MessageDigest and Callee have no Fault below;
// a Callee report brings its own text, as those of utilEqualLong do.
enum class Kind : int {
  NoMemory = 1,
  NotReleased = 2,
  TokenState = 5,
  NoResult = 6,
  BadHandle = 7,
  NoInput = 8,
  Version = 0x1B00,
  Algorithm = 0x3400,
  CriticalOmitted = 0x10000,
  NotACertificate = 0x20000,
  NotACRL = 0x30000,
  NotCritical = 0x40000,
  NoExtKeyUsage = 0x50000,
  NoKeyUsage = 0x60000,
  NoSigningCertificate = 0x70000,
  NoCertificate = 0x80000,
  NoCRL = 0x90000,
  RevokedOther = 0xA0000,
  RevokedUnspecified = 0xB0000,
  RevokedAffiliationChanged = 0xC0000,
  RevokedSuperseded = 0xD0000,
  RevokedCessationOfOperation = 0xE0000,
  CertificateHash = 0xF0000,
  ContentType = 0x100000,
  Signature = 0x110000,
  OtherKeyUsage = 0x120000,
  NoSigningKeyUsage = 0x130000,
  IssuedAfterRevocation = 0x140000,
  SignerCount = 0x150000,
  MessageDigest = 0x160000,
  SeveralPurposes = 0x170000,
  Unsupported = 0x1000000,
  Callee = 0x2000000,
};

// Pairs a kind with its text. The constants below are constexpr, so whatever ShiftJIS does with
// the u8 literals is done at compile time.
struct Fault {
  Kind kind;
  ShiftJIS message;
};

// Clients may match on these texts, so they stay as they are, misspellings included.
namespace fault {

// Memory
inline constexpr Fault kNoPool{Kind::NoMemory, u8"ASN.1オブジェクトの構築に失敗しました。"};
inline constexpr Fault kNoMemory{Kind::NoMemory, u8"メモリの確保に失敗しました。"};
inline constexpr Fault kPoolNotReleased{Kind::NotReleased, u8"メモリオブジェクトの解放に失敗しました。"};

// Arguments and state
inline constexpr Fault kTokenAlreadySet{Kind::TokenState, u8"タイムスタンプトークンはすでに設定されています。"};
// Three faults share TokenState: token already set, token not set, and no time-stamp information
// set. Only the text tells them apart.
inline constexpr Fault kNoToken{Kind::TokenState, u8"タイムスタンプトークンが設定されていません。"};
inline constexpr Fault kNoTSTInfo{Kind::TokenState, u8"タイムスタンプ情報が設定されていません。"};
inline constexpr Fault kNoResult{Kind::NoResult, u8"検証結果格納領域が不正です。"};
inline constexpr Fault kNoVerifier{Kind::BadHandle, u8"QuorvaneObjectの格納領域が不正です。"};
inline constexpr Fault kNoInput{Kind::NoInput, u8"DERエンコードデータが指定されていません。"};
inline constexpr Fault kNotACertificate{Kind::NotACertificate, u8"指定されたデータは証明書データ形式ではありません。"};
inline constexpr Fault kNotACRL{Kind::NotACRL, u8"指定されたデータはCRLデータ形式ではありません。"};
inline constexpr Fault kUnsupported{Kind::Unsupported, u8"この関数は現在未サポートです。"};

// The token
inline constexpr Fault kContentTypeLength{Kind::ContentType, u8"eContentType数が一致しません。"};
// This one and the next split a mismatch as ArcMatch does: the number of arcs differs, or the
// number agrees and an arc does not.
inline constexpr Fault kContentTypeArcs{Kind::ContentType, u8"eContentTypeが一致しません。"};
inline constexpr Fault kVersion{Kind::Version, u8"サポートしていないバージョン情報が設定されています。"};
// verifyMessageImprint reports this when the token names a hash that findHashAlgorithm does not
// know.
inline constexpr Fault kImprintAlgorithm{Kind::Algorithm, u8"サポートしていないアルゴリズムが設定されています。"};
inline constexpr Fault kSignerCount{Kind::SignerCount, u8"複数署名が存在します。"};
inline constexpr Fault kSignature{Kind::Signature, u8"署名値が一致しません。"};

// Finding the signer certificate
inline constexpr Fault kNoSigningCertificate{Kind::NoSigningCertificate, u8"SigningCertificateが存在しません。"};
inline constexpr Fault kNoCertificate{Kind::NoCertificate, u8"検証に必要な証明書データが見つかりませんでした。"};
// CertificateHash covers three texts: the hash has another length, its octets differ, or the
// certificate is not the one that the signer identifier names.
inline constexpr Fault kCertificateHashLength{Kind::CertificateHash, u8"証明書ハッシュデータ長さが一致しません。"};
inline constexpr Fault kCertificateHashOctets{Kind::CertificateHash, u8"証明書ハッシュデータが一致しません。"};
inline constexpr Fault kCertificateNotNamed{Kind::CertificateHash, u8"署名者証明書がsidに一致しません。"};

// What its key may be used for
inline constexpr Fault kNoKeyUsage{Kind::NoKeyUsage, u8"KeyUsageが存在しません。"};
// Says that KeyUsage has bits other than digitalSignature and nonRepudiation; the next fault says
// that it has neither of these.
inline constexpr Fault kOtherKeyUsage{Kind::OtherKeyUsage,
                                      u8"KeyUsageにdigitalSignature, nonRequdiation以外が設定されています。"};
inline constexpr Fault kNoSigningKeyUsage{Kind::NoSigningKeyUsage,
                                          u8"KeyUsageにdigitalSignature, nonRequdiationが設定されていません。"};
inline constexpr Fault kNoExtKeyUsage{Kind::NoExtKeyUsage, u8"ExtKeyUsageが存在しません。"};
// RFC 3161 wants a time-stamping certificate to have a critical ExtKeyUsage with that single
// purpose. This fault is for more than one purpose, and the next two are for the critical flag:
// one text says not critical, the other that the flag was left out.
inline constexpr Fault kSeveralPurposes{Kind::SeveralPurposes, u8"ExtKeyUsageに複数KeyPurposeIDが設定されています。"};
inline constexpr Fault kNotCritical{Kind::NotCritical,
                                    u8"id-kp-timeStampingに合致するExtKeyUsageはCriticalではありません。"};
inline constexpr Fault kCriticalOmitted{Kind::CriticalOmitted,
                                        u8"id-kp-timeStampingに合致するExtKeyUsageのCritical属性は省略されています。"};

// Revocation
inline constexpr Fault kNoCRL{Kind::NoCRL, u8"検証に必要なCRLデータが見つかりませんでした。"};
// Says that the token was issued after the revocation, whereas the faults below say that the
// certificate is listed in the CRL and for which reason.
inline constexpr Fault kIssuedAfterRevocation{Kind::IssuedAfterRevocation,
                                              u8"失効後に発行されたタイムスタンプトークンです。"};
// The only text with a placeholder: %d stands for the reason code, so it has to be formatted with
// an int before use. Codes 0, 3, 4 and 5 have texts of their own below; keyCompromise (1), for
// example, has none.
inline constexpr Fault kRevokedOther{Kind::RevokedOther, u8"署名者証明書がCRLに記載されています。失効理由 = %d"};
inline constexpr Fault kRevokedUnspecified{Kind::RevokedUnspecified,
                                           u8"署名者証明書が失効理由unspecified(0)または省略でCRLに記載されています。"};
inline constexpr Fault kRevokedAffiliationChanged{
    Kind::RevokedAffiliationChanged,
    u8"署名者証明書が失効理由affiliationChanged(3)または省略でCRLに記載されています。"};
inline constexpr Fault kRevokedSuperseded{Kind::RevokedSuperseded,
                                          u8"署名者証明書が失効理由superseded(4)または省略でCRLに記載されています。"};
inline constexpr Fault kRevokedCessationOfOperation{
    Kind::RevokedCessationOfOperation,
    u8"署名者証明書が失効理由cessationOfOperation(5)または省略でCRLに記載されています。"};

}  // namespace fault
