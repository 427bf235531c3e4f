#pragma once

// Inline parts of Numbers.h: the common cases of rounding, formatting and
// parsing, which drawing texts run through hundreds of thousands of times.
// Include Numbers.h, not this file.

#include <QChar>
#include <QString>
#include <QStringView>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace numbers {
namespace detail {

// Exact in a double.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                          1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// Nearest integer, halves to even, of |value| < 2^51 without a library call:
// adding and taking away 1.5 * 2^52 leaves the value rounded in the default
// rounding mode (to nearest, ties to even).
inline double roundSmallHalfEven(double value)
{
    constexpr double kShift = 6755399441055744.0; // 1.5 * 2^52
    return (value + kShift) - kShift;
}

int roundToIntGeneral(double value);
qsizetype writeFixedSignificantGeneral(QChar* out, double value, int precision, int decimals);

inline constexpr std::uint32_t kPowersOfTen32[] = {1,      10,      100,      1000,      10000,
                                                   100000, 1000000, 10000000, 100000000, 1000000000};

// The number of decimal digits of n (at least 1), without a branch: the length
// of random numbers is not predictable, and a mispredicted branch costs more
// than this. The binary length times log10(2) (1233 / 4096) is the decimal
// length or one less; one comparison tells which.
inline int digitCount(std::uint32_t n)
{
    const std::uint32_t m = n | 1u; // 0 has one digit, as 1 has
    const int estimate = (std::bit_width(m) * 1233) >> 12;
    return estimate + int(m >= kPowersOfTen32[estimate]);
}

// n cut before its last `decimals` digits (0..9), with constant divisors.
inline void splitDecimals(std::uint32_t n, int decimals, std::uint32_t& integerPart, std::uint32_t& fraction)
{
    auto split = [&](auto divisor) {
        integerPart = n / divisor;
        fraction = n % divisor;
    };
    switch (decimals) {
    case 0: integerPart = n; fraction = 0; break;
    case 1: split(std::integral_constant<std::uint32_t, 10>()); break;
    case 2: split(std::integral_constant<std::uint32_t, 100>()); break;
    case 3: split(std::integral_constant<std::uint32_t, 1000>()); break;
    case 4: split(std::integral_constant<std::uint32_t, 10000>()); break;
    case 5: split(std::integral_constant<std::uint32_t, 100000>()); break;
    case 6: split(std::integral_constant<std::uint32_t, 1000000>()); break;
    case 7: split(std::integral_constant<std::uint32_t, 10000000>()); break;
    case 8: split(std::integral_constant<std::uint32_t, 100000000>()); break;
    default: split(std::integral_constant<std::uint32_t, 1000000000>()); break;
    }
}

// "00" to "99": two digits at a time.
inline constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324"
                                      "25262728293031323334353637383940414243444546474849"
                                      "50515253545556575859606162636465666768697071727374"
                                      "75767778798081828384858687888990919293949596979899";

// Writes the decimal digits of n so that they end at `end`, at least
// `minDigits` of them (zeros in front); returns where they begin.
inline char16_t* writeDigitsBackward(char16_t* end, std::uint32_t n, int minDigits)
{
    char16_t* p = end;
    while (n >= 100) {
        const std::uint32_t pair = (n % 100) * 2;
        n /= 100;
        p -= 2;
        p[0] = char16_t(kDigitPairs[pair]);
        p[1] = char16_t(kDigitPairs[pair + 1]);
    }
    if (n >= 10) {
        p -= 2;
        p[0] = char16_t(kDigitPairs[n * 2]);
        p[1] = char16_t(kDigitPairs[n * 2 + 1]);
    } else {
        *--p = char16_t(u'0' + n);
    }
    while (end - p < minDigits)
        *--p = u'0';
    return p;
}

// The ten decimal digits of n, leading zeros included, at out[0..9]: five
// pairs, the same work whatever the length of n.
inline void writeTenDigits(char16_t* out, std::uint32_t n)
{
    for (int k = 8; k >= 0; k -= 2) {
        const std::uint32_t pair = (n % 100) * 2;
        n /= 100;
        out[k] = char16_t(kDigitPairs[pair]);
        out[k + 1] = char16_t(kDigitPairs[pair + 1]);
    }
}

// `scaled` written with its last `decimals` digits (0..8) after a comma and at
// least one digit before it ("0,062" for 62 and 3 decimals), after a minus when
// `negative`. No branch depends on the digits: all ten are formed, then the
// wanted ones are copied as blocks of ten characters, so that up to eleven
// characters past the returned length are overwritten.
inline qsizetype writeScaledDecimal(char16_t* out, bool negative, std::uint32_t scaled, int decimals)
{
    // The ten digits, then zeros for the block copies to read.
    char16_t digits[20] = {};
    writeTenDigits(digits, scaled);
    const int significant = digitCount(scaled) - decimals;
    const int integerDigits = significant > 1 ? significant : 1;
    char16_t* p = out;
    *p = u'-';
    p += negative;
    std::memcpy(p, digits + 10 - decimals - integerDigits, 10 * sizeof(char16_t));
    p += integerDigits;
    if (decimals > 0) {
        *p++ = u',';
        std::memcpy(p, digits + 10 - decimals, 10 * sizeof(char16_t));
        p += decimals;
    }
    return p - out;
}

qsizetype writeIntGeneral(QChar* out, qint64 value);
bool parseIntGeneral(QStringView text, int& value);

// The value of a decimal digit; above 9 for any other character.
inline unsigned digitValue(char16_t c)
{
    return unsigned(c) - unsigned(u'0');
}

} // namespace detail

inline int roundToInt(double value)
{
    // Well inside the 32-bit range (NaN fails the test): no clamping needed.
    if (std::fabs(value) < 1073741824.0)
        return int(detail::roundSmallHalfEven(value));
    return detail::roundToIntGeneral(value);
}

inline qsizetype writeFixedSignificant(QChar* out, double value, int precision, int decimals)
{
    // A single of at most `precision` integer digits, precision <= 9: the
    // single times a power of ten up to 10^9 is exact in a double, so rounding
    // the product (halves to even) rounds the value itself; the result has at
    // most `precision` digits and fits 32 bits. The digits are written in
    // place, from the last one back.
    const double magnitude = std::fabs(value);
    if (precision >= 1 && precision <= 9 && decimals >= 0 && decimals <= 40 &&
        magnitude < detail::kPowersOfTen[precision] && double(float(value)) == value) {
        if (decimals < precision && magnitude < detail::kPowersOfTen[precision - decimals]) {
            // Few enough integer digits for every decimal to be significant
            // (the points of a drawing page): no digit counting before rounding.
            const auto scaled =
                std::uint32_t(detail::roundSmallHalfEven(magnitude * detail::kPowersOfTen[decimals]));
            return detail::writeScaledDecimal(reinterpret_cast<char16_t*>(out), value < 0 && scaled != 0,
                                              scaled, decimals);
        }
        int integerDigits = 1;
        while (integerDigits < precision && magnitude >= detail::kPowersOfTen[integerDigits])
            ++integerDigits;
        const int written = decimals < precision - integerDigits ? decimals : precision - integerDigits;
        const auto scaled =
            std::uint32_t(detail::roundSmallHalfEven(magnitude * detail::kPowersOfTen[written]));
        std::uint32_t integerPart = 0;
        std::uint32_t fraction = 0;
        detail::splitDecimals(scaled, written, integerPart, fraction);
        const bool negative = value < 0 && scaled != 0;
        const qsizetype length =
            qsizetype(negative) + detail::digitCount(integerPart) + (decimals > 0 ? 1 + decimals : 0);
        char16_t* p = reinterpret_cast<char16_t*>(out) + length;
        for (int i = written; i < decimals; ++i)
            *--p = u'0';
        if (written > 0)
            p = detail::writeDigitsBackward(p, fraction, written);
        if (decimals > 0)
            *--p = u',';
        p = detail::writeDigitsBackward(p, integerPart, 1);
        if (negative)
            *--p = u'-';
        return length;
    }
    return detail::writeFixedSignificantGeneral(out, value, precision, decimals);
}

inline qsizetype writeInt(QChar* out, qint64 value)
{
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    if (magnitude > 0xFFFFFFFFu)
        return detail::writeIntGeneral(out, value);
    const auto n = std::uint32_t(magnitude);
    const qsizetype length = qsizetype(negative) + detail::digitCount(n);
    char16_t* p = detail::writeDigitsBackward(reinterpret_cast<char16_t*>(out) + length, n, 1);
    if (negative)
        *--p = u'-';
    return length;
}

namespace detail {

// kIntegerWeights[n][i]: the weight of digit i of an integer part of n digits.
inline constexpr std::uint32_t kIntegerWeights[5][4] = {
    {0, 0, 0, 0}, {1, 0, 0, 0}, {10, 1, 0, 0}, {100, 10, 1, 0}, {1000, 100, 10, 1}};

// The form of the points of a drawing page: an optional minus, one to four
// integer digits, a separator and exactly three decimals, followed by neither a
// digit nor an exponent. At least ten characters stand from `p`. Returns where
// the number ends and its value (the one the general reading gives), or null
// for any other form.
//
// Page coordinates have three or four integer digits at random, so that a loop
// over them exits at an unpredictable place, and the mispredicted exit costs
// more than the reading itself. Here nothing branches on the number of digits:
// it is counted from the four characters at once, and each digit is weighted
// by a table row (a digit past the end weighs 0). The minus sign stays a
// branch: it is rare, so well predicted, and cheaper so than a selection.
inline const char16_t* parseShortDecimal(const char16_t* p, double& value)
{
    bool negative = false;
    if (*p == u'-') [[unlikely]] {
        negative = true;
        ++p;
    }
    const unsigned d0 = digitValue(p[0]);
    const unsigned d1 = digitValue(p[1]);
    const unsigned d2 = digitValue(p[2]);
    const unsigned d3 = digitValue(p[3]);
    const unsigned run1 = unsigned(d0 <= 9);
    const unsigned run2 = run1 & unsigned(d1 <= 9);
    const unsigned run3 = run2 & unsigned(d2 <= 9);
    const unsigned run4 = run3 & unsigned(d3 <= 9);
    const unsigned integerDigits = run1 + run2 + run3 + run4;
    const std::uint32_t* const weights = kIntegerWeights[integerDigits];
    const std::uint32_t integer = d0 * weights[0] + d1 * weights[1] + d2 * weights[2] + d3 * weights[3];
    p += integerDigits;
    if (integerDigits == 0 || (*p != u',' && *p != u'.'))
        return nullptr;
    const unsigned f0 = digitValue(p[1]);
    const unsigned f1 = digitValue(p[2]);
    const unsigned f2 = digitValue(p[3]);
    if (f0 > 9 || f1 > 9 || f2 > 9 || digitValue(p[4]) <= 9 || (p[4] | 0x20) == u'e')
        return nullptr;
    const double v = double(std::int64_t(integer) * 1000 + f0 * 100 + f1 * 10 + f2) / 1000.0;
    value = negative ? -v : v;
    return p + 4;
}

} // namespace detail

inline const QChar* parseDecimalPrefix(const QChar* begin, const QChar* end, double& value)
{
    // The mantissa and the power of ten are exact doubles, so their quotient is
    // the correctly rounded value, as the general path gives it.
    using detail::digitValue;
    const auto* p = reinterpret_cast<const char16_t*>(begin);
    const auto* const stop = reinterpret_cast<const char16_t*>(end);
    if (stop - p >= 10) {
        if (const char16_t* const after = detail::parseShortDecimal(p, value))
            return reinterpret_cast<const QChar*>(after);
    }
    if (p == stop)
        return nullptr;
    const bool negative = *p == u'-';
    if (negative || *p == u'+')
        ++p;
    // Integer digits, then the decimals after one separator.
    std::uint64_t mantissa = 0;
    const char16_t* const integerStart = p;
    for (; p != stop && digitValue(*p) <= 9; ++p)
        mantissa = mantissa * 10 + digitValue(*p);
    qsizetype digits = p - integerStart;
    qsizetype decimals = 0;
    if (p != stop && (*p == u',' || *p == u'.')) {
        const char16_t* const fractionStart = ++p;
        if (stop - p >= 3 && digitValue(p[0]) <= 9 && digitValue(p[1]) <= 9 && digitValue(p[2]) <= 9 &&
            (stop - p == 3 || digitValue(p[3]) > 9)) {
            // Exactly three decimals, as drawing points are written: read
            // without a loop whose exit would be mispredicted.
            mantissa = mantissa * 1000 + digitValue(p[0]) * 100 + digitValue(p[1]) * 10 + digitValue(p[2]);
            p += 3;
        } else {
            for (; p != stop && digitValue(*p) <= 9; ++p)
                mantissa = mantissa * 10 + digitValue(*p);
        }
        decimals = p - fractionStart;
        digits += decimals;
    }
    if (digits == 0 || digits > 15 || (p != stop && (*p | 0x20) == u'e'))
        return nullptr;
    // Below 10^15: exact as a signed integer and as a double.
    const double v = double(std::int64_t(mantissa)) / detail::kPowersOfTen[decimals];
    value = negative ? -v : v;
    return reinterpret_cast<const QChar*>(p);
}

inline bool parseDecimalPrefix(QStringView text, double& value, qsizetype& length)
{
    const QChar* const end = parseDecimalPrefix(text.data(), text.data() + text.size(), value);
    if (!end)
        return false;
    length = end - text.data();
    return true;
}

inline const QChar* parseIntPrefix(const QChar* begin, const QChar* end, int& value)
{
    // An optional sign and up to nine digits always fit: no range check.
    using detail::digitValue;
    const auto* p = reinterpret_cast<const char16_t*>(begin);
    const auto* const stop = reinterpret_cast<const char16_t*>(end);
    const bool negative = p != stop && *p == u'-';
    if (p != stop && (negative || *p == u'+'))
        ++p;
    const char16_t* const digits = p;
    const char16_t* const limit = stop - p > 9 ? p + 9 : stop;
    int v = 0;
    for (; p != limit && digitValue(*p) <= 9; ++p)
        v = v * 10 + int(digitValue(*p));
    if (p == digits || (p != stop && digitValue(*p) <= 9))
        return nullptr;
    value = negative ? -v : v;
    return reinterpret_cast<const QChar*>(p);
}

inline bool parseInt(QStringView text, int& value)
{
    // The plain form without a call; anything else (blanks, longer numbers)
    // goes the general way.
    const QChar* const end = text.data() + text.size();
    int v = 0;
    const QChar* const after = parseIntPrefix(text.data(), end, v);
    if (after && after == end) {
        value = v;
        return true;
    }
    return detail::parseIntGeneral(text, value);
}

} // namespace numbers
