/*
 * Implements the big integer on GMP's mpz_class, kept in v_. Inputs without a proper result still
 * give a value: unparsable text in Parse, non-finite doubles and division by zero yield 0, and the
 * integer conversions clamp to their range. Besides decimal text, values travel as a sign with
 * 32-bit words, produced by ToWords and read by FromWords and AssignWords; without words, the sign
 * is the value itself.
 */
#include "engine/BigInteger.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

BigInteger::BigInteger(long long v) {
    // Negating as unsigned avoids signed overflow at the lowest value: -2^63 gives the magnitude
    // 2^63, which a long long cannot hold.
    unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // mpz_import reads a magnitude only, so the sign is applied afterwards.
    mpz_import(v_.get_mpz_t(), 1, -1, sizeof(mag), 0, 0, &mag);
    if (v < 0) v_ = -v_;
}

BigInteger::BigInteger(unsigned long long v) {
    mpz_import(v_.get_mpz_t(), 1, -1, sizeof(v), 0, 0, &v);
}

BigInteger BigInteger::FromDouble(double d) {
    // GMP integers cannot represent NaN or infinity, so these must not reach the conversion.
    if (!std::isfinite(d)) return BigInteger();
    BigInteger r;
    r.v_ = mpz_class(std::trunc(d));
    return r;
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    bool neg = false;
    if (text[b] == '+' || text[b] == '-') {
        neg = text[b] == '-';
        ++b;
    }
    // A lone "+" or "-" is not a number.
    if (b == e) return std::nullopt;
    // Checked here because set_str skips white space between digits and would read "1 2" as 12. It
    // also rejects a second sign, as in "+-5".
    for (size_t i = b; i < e; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    BigInteger r;
    std::string digits(text.substr(b, e - b));
    if (r.v_.set_str(digits, 10) != 0) return std::nullopt;
    if (neg) r.v_ = -r.v_;
    return r;
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto r = TryParse(text);
    return r ? *r : BigInteger();
}

std::string BigInteger::ToString() const { return v_.get_str(10); }

const BigInteger& BigInteger::Zero() {
    static const BigInteger z;
    return z;
}

const BigInteger& BigInteger::One() {
    static const BigInteger o(1);
    return o;
}

BigInteger BigInteger::Abs() const {
    BigInteger r;
    r.v_ = abs(v_);
    return r;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    BigInteger r;
    mpz_pow_ui(r.v_.get_mpz_t(), base.v_.get_mpz_t(), exponent);
    return r;
}

int32_t BigInteger::ToInt32() const {
    // get_si keeps just the low bits of a value that does not fit, so the range is tested first:
    // 3000000000 gives 2147483647.
    if (v_ > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v_ < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v_.get_si());
}

int64_t BigInteger::ToInt64() const {
    static const BigInteger maxv(std::numeric_limits<long long>::max());
    static const BigInteger minv(std::numeric_limits<long long>::min());
    if (*this > maxv) return std::numeric_limits<int64_t>::max();
    if (*this < minv) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v_.get_si());
}

double BigInteger::ToDouble() const {
    // mpz_get_d truncates; the runtime rounds to nearest. Go through the decimal text for
    // correct rounding; strtod gives infinity beyond the double range, as the runtime does.
    if (mpz_sizeinbase(v_.get_mpz_t(), 2) <= 53) return v_.get_d();
    return std::strtod(ToString().c_str(), nullptr);
}

size_t BigInteger::DecimalDigits() const {
    if (sgn(v_) == 0) return 1;
    // Without the absolute value the minus sign would be counted; -120 has 3 digits.
    mpz_class mag = abs(v_);
    std::string s = mag.get_str(10);
    return s.size();
}

BigInteger::Words BigInteger::ToWords() const {
    Words w;
    // The lower bound is strict: int32 min takes the word form, as sign -1 and the single word
    // 0x80000000.
    if (v_ > std::numeric_limits<int32_t>::min() && v_ <= std::numeric_limits<int32_t>::max()) {
        w.sign = static_cast<int32_t>(v_.get_si());
        return w;
    }
    w.sign = sgn(v_) < 0 ? -1 : 1;
    mpz_class mag = abs(v_);
    // Rounds the bit length up to whole words: 33 bits give (33 + 31) / 32 = 2.
    size_t count = (mpz_sizeinbase(mag.get_mpz_t(), 2) + 31) / 32;
    w.bits.assign(count, 0);
    size_t written = 0;
    // The order argument -1 puts the least significant word first.
    mpz_export(w.bits.data(), &written, -1, sizeof(uint32_t), 0, 0, mag.get_mpz_t());
    w.bits.resize(written);
    return w;
}

BigInteger BigInteger::FromWords(int32_t sign, const std::vector<uint32_t>& bits) {
    BigInteger r;
    if (bits.empty()) {
        r.v_ = static_cast<long>(sign);
        return r;
    }
    mpz_import(r.v_.get_mpz_t(), bits.size(), -1, sizeof(uint32_t), 0, 0, bits.data());
    if (sign < 0) r.v_ = -r.v_;
    return r;
}

void BigInteger::AssignWords(int32_t sign, const uint8_t* words, size_t count) {
    mpz_ptr z = v_.get_mpz_t();
    if (count == 0) {
        mpz_set_si(z, static_cast<long>(sign));
        return;
    }
    // Builds the word from single bytes, so neither the alignment of the address nor the host's
    // byte order matters.
    auto word = [words](size_t i) {
        const uint8_t* p = words + 4 * i;
        return static_cast<uint64_t>(p[0]) | static_cast<uint64_t>(p[1]) << 8 | static_cast<uint64_t>(p[2]) << 16 |
               static_cast<uint64_t>(p[3]) << 24;
    };
    if constexpr (GMP_LIMB_BITS == 64 && GMP_NAIL_BITS == 0) {
        // The limbs written directly, two words each (high zero limbs are dropped by the finish).
        const size_t limbs = (count + 1) / 2;
        mp_limb_t* d = mpz_limbs_write(z, static_cast<mp_size_t>(limbs));
        for (size_t l = 0; l < limbs; ++l) {
            // An odd count leaves the top limb half filled: 3 words make 2 limbs, and for l = 1
            // the index 3 is past the end, so hi is 0.
            const uint64_t hi = 2 * l + 1 < count ? word(2 * l + 1) : 0;
            d[l] = static_cast<mp_limb_t>(word(2 * l) | hi << 32);
        }
        const auto size = static_cast<mp_size_t>(limbs);
        // mpz_limbs_finish takes the sign from the size, and z is not a valid number until it has
        // run.
        mpz_limbs_finish(z, sign < 0 ? -size : size);
    } else {
        mpz_import(z, count, -1, sizeof(uint32_t), -1, 0, words);
        if (sign < 0) mpz_neg(z, z);
    }
}

BigInteger BigInteger::operator-() const {
    BigInteger r;
    r.v_ = -v_;
    return r;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
    // GMP raises an error on a zero divisor, so it is caught before the call.
    if (sgn(o.v_) == 0) {
        v_ = 0;
        return *this;
    }
    // Rounds toward zero: -7 / 2 is -3.
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (sgn(o.v_) == 0) {
        v_ = 0;
        return *this;
    }
    // Matches the division above: -7 % 2 is -1, since -3 * 2 - 1 = -7.
    mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

}  // namespace engine
