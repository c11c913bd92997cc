#pragma once
// Arbitrary-precision signed integer with the semantics of the .NET runtime's BigInteger
// (truncating division, remainder with the dividend's sign, saturating conversions here
// instead of overflow exceptions). Gold, revenue and rewards use it.
#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int v) : v_(static_cast<long>(v)) {}
    BigInteger(long v) : v_(v) {}
    BigInteger(long long v);
    BigInteger(unsigned v) : v_(static_cast<unsigned long>(v)) {}
    BigInteger(unsigned long v) : v_(v) {}
    BigInteger(unsigned long long v);
    // Truncates toward zero, as the runtime's explicit conversion from double does. NaN and infinity give 0.
    static BigInteger FromDouble(double d);
    explicit BigInteger(const mpz_class& v) : v_(v) {}

    // Decimal text with an optional leading sign and surrounding white space.
    static std::optional<BigInteger> TryParse(std::string_view text);
    // Like TryParse, but an unparsable text gives 0.
    static BigInteger Parse(std::string_view text);

    std::string ToString() const;

    static const BigInteger& Zero();
    static const BigInteger& One();

    int Sign() const { return sgn(v_); }
    bool IsZero() const { return sgn(v_) == 0; }
    BigInteger Abs() const;
    static BigInteger Pow(const BigInteger& base, unsigned exponent);
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }

    // Saturating conversions.
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    // Number of decimal digits of the absolute value (1 for zero).
    size_t DecimalDigits() const;

    // The runtime's internal form: when the value fits in an int (and is not int.MinValue)
    // `bits` is empty and `sign` is the value; otherwise sign is +1/-1 and bits hold the
    // magnitude in little-endian 32-bit words.
    struct Words {
        int32_t sign = 0;
        std::vector<uint32_t> bits;
    };
    Words ToWords() const;
    static BigInteger FromWords(int32_t sign, const std::vector<uint32_t>& bits);
    // The same into this value, the magnitude as `count` little-endian 32-bit words at any
    // address (a save's bytes); magnitudes of up to 64 bits are set without an import.
    void AssignWords(int32_t sign, const uint8_t* words, size_t count);

    const mpz_class& Raw() const { return v_; }

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& o) { v_ += o.v_; return *this; }
    BigInteger& operator-=(const BigInteger& o) { v_ -= o.v_; return *this; }
    BigInteger& operator*=(const BigInteger& o) { v_ *= o.v_; return *this; }
    // Truncating division; division by zero gives 0 (the runtime would throw).
    BigInteger& operator/=(const BigInteger& o);
    BigInteger& operator%=(const BigInteger& o);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.v_, b.v_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        int c = cmp(a.v_, b.v_);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    mpz_class v_;
};

}  // namespace engine
