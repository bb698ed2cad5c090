// The arithmetic beside OpenSSL's, on seeded random and on awkward operands.
#include <openssl/bn.h>

#include <memory>

#include "crypto/bignum/modular.h"
#include "crypto/bignum/number_theory.h"
#include "tests/crypto/big.h"

namespace {

// An OpenSSL number that owns its BIGNUM. Values cross over as hexadecimal text, so neither side
// depends on the other's word layout.
struct Theirs {
  Theirs() = default;
  Theirs(const Big& x) {
    // BN_hex2bn fills the BIGNUM that target already points to instead of allocating one, so
    // ownership stays with value.
    BIGNUM* target = *this;
    BN_hex2bn(&target, x.text().c_str());
  }
  operator BIGNUM*() const { return value.get(); }

  std::string text() const {
    char* digits = BN_bn2hex(*this);
    std::string result = digits;
    OPENSSL_free(digits);
    // BN_bn2hex writes whole octets, so 5 comes out as 05 and -5 as -05. The zero after any sign
    // is dropped to match Big's text, but a lone 0 stays.
    if (const size_t first = BN_is_negative(*this); result.size() > 1 && result[first] == '0') result.erase(first, 1);
    return result;
  }

  std::unique_ptr<BIGNUM, decltype(&BN_free)> value{BN_new(), BN_free};
};

// Each test gets a fresh fixture and so starts from the same seed, which makes a failing round
// repeatable.
struct BesideOpenSSL : testing::Test {
  ~BesideOpenSSL() override { BN_CTX_free(context); }

  // Between 1 and count words.
  Words upTo(size_t count) { return randomWords(random, 1 + random() % count); }

  // What the call that is passed wrote to `out`.
  std::string written(int succeeded) const { return succeeded ? out.text() : "failure"; }

  std::mt19937 random{1};
  BN_CTX* context = BN_CTX_new();
  Theirs out;
};

TEST_F(BesideOpenSSL, SignedArithmetic) {
  for (int i = 0; i < 20000 && !HasFailure(); ++i) {
    // Every tenth round is long: up to 70 words for x and 140 for y, otherwise 6 and 12. With y up
    // to twice as long as x, quotients of several words occur.
    const size_t size = i % 10 == 0 ? 70 : 6;
    const Big x(upTo(size), random() % 2), y(upTo(2 * size), random() % 2);
    const Theirs tx(x), ty(y);
    const int n = random() % 200;
    SCOPED_TRACE(x.text() + ", " + y.text() + ", " + std::to_string(n));
    // The functions under test take the second operand minus the first, and divide the second by
    // the first, so OpenSSL gets its operands swapped here and below.
    EXPECT_EQ(Nolix_BN_Compare(x, y), BN_cmp(ty, tx));
    EXPECT_EQ(resultOf(Nolix_BN_Add, x, y), written(BN_add(out, tx, ty)));
    EXPECT_EQ(resultOf(Nolix_BN_Sub, x, y), written(BN_sub(out, ty, tx)));
    EXPECT_EQ(resultOf(Nolix_BN_Mul, x, y), written(BN_mul(out, tx, ty, context)));
    EXPECT_EQ(resultOf(Nolix_BN_Sqr, y), written(BN_sqr(out, ty, context)));
    EXPECT_EQ(resultOf([&](Big& r) { return Nolix_BN_ShiftLeft(y, r, n); }), written(BN_lshift(out, ty, n)));
    EXPECT_EQ(resultOf([&](Big& r) { return Nolix_BN_ShiftRight(y, r, n); }), written(BN_rshift(out, ty, n)));
    if (BN_is_zero(tx)) continue;
    Big quotient;
    // One call for the remainder and one for the quotient, because out can hold only one result at
    // a time.
    EXPECT_EQ(resultOf(Nolix_BN_DivMod, x, y, &quotient), written(BN_div(nullptr, out, ty, tx, context)));
    EXPECT_EQ(quotient.text(), written(BN_div(out, nullptr, ty, tx, context)));
  }
}

TEST_F(BesideOpenSSL, ModularArithmetic) {
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    const size_t size = i % 10 == 0 ? 140 : 12;
    const Big m(upTo(size)), e(upTo(3));
    Big a, b;
    // Brings both operands below m. A modulus of 0 makes the reduction fail, and the round is
    // skipped.
    if (Nolix_BN_Mod(m, Big(upTo(size)), a) != 0 || Nolix_BN_Mod(m, Big(upTo(size)), b) != 0) continue;
    // Every seventh round uses m - 1, the largest residue, so that sums and squares come close to
    // their upper bounds.
    if (i % 7 == 0) Nolix_BN_SubWord(1, m, a);
    const Theirs ta(a), tb(b), te(e), tm(m);
    SCOPED_TRACE(a.text() + ", " + b.text() + ", " + e.text() + " mod " + m.text());
    EXPECT_EQ(resultOf([&](Big& r) { return Nolix_BN_ModAdd(a, b, r, m); }),
              written(BN_mod_add(out, ta, tb, tm, context)));
    EXPECT_EQ(resultOf([&](Big& r) { return Nolix_BN_ModSub(a, b, r, m); }),
              written(BN_mod_sub(out, tb, ta, tm, context)));
    EXPECT_EQ(resultOf([&](Big& r) { return Nolix_BN_ModSqr(a, r, m); }), written(BN_mod_sqr(out, ta, tm, context)));
    if (BN_is_one(tm)) continue;
    // Runs through the window sizes 1 to 8; the result must not depend on them.
    EXPECT_EQ(resultOf([&](Big& r) { return Nolix_BN_ModExpWindow(a, e, r, m, 1 + i % 8); }),
              written(BN_mod_exp(out, ta, te, tm, context)));
  }
}

TEST_F(BesideOpenSSL, GcdAndInverse) {
  for (int i = 0; i < 1000 && !HasFailure(); ++i) {
    const Big a(upTo(10)), m(upTo(10));
    const Theirs ta(a), tm(m);
    if (BN_is_zero(ta) || BN_is_zero(tm) || BN_is_one(tm) || BN_cmp(ta, tm) == 0) continue;
    SCOPED_TRACE(a.text() + ", " + m.text());
    // Kept as text, since the inverse computed below overwrites out.
    const std::string gcd = written(BN_gcd(out, ta, tm, context));
    Big inverse;
    EXPECT_EQ(resultOf(Nolix_BN_Gcd, a, m), gcd);
    // The inverse comes back through the extra pointer, while the output itself receives the gcd.
    // For 2 and 4 that is 2, and there is no inverse to compare.
    EXPECT_EQ(resultOf(Nolix_BN_ModInverse, a, m, &inverse), gcd);
    if (gcd != "1") continue;
    EXPECT_EQ(inverse.text(), written(BN_mod_inverse(out, ta, tm, context) != nullptr));
  }
}

TEST_F(BesideOpenSSL, JacobiSymbol) {
  for (int i = 0; i < 5000; ++i) {
    // The shift by 0 to 31 bits varies the size of a and keeps its sign.
    const int a = static_cast<int>(upTo(1)[0]) >> random() % 32;
    // Shifted by at least one bit and then made odd, so n stays below 0x80000000.
    const uint32_t n = upTo(1)[0] >> (1 + random() % 31) | 1;
    if (n == 1) continue;
    // Widened to 64 bits first, because the absolute value of INT_MIN does not fit an int.
    const Big upper(Words{static_cast<uint32_t>(std::abs(int64_t{a}))}, a < 0), lower(Words{n});
    ASSERT_EQ(Nolix_BN_Jacobi(a, n), BN_kronecker(Theirs(upper), Theirs(lower), context)) << a << " | " << n;
  }
}

}  // namespace
