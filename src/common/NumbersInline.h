#pragma once

// Inline parts of Numbers.h: the common cases of rounding, formatting and
// parsing, which drawing texts run through hundreds of thousands of times.
// Include Numbers.h, not this file.

#include <QChar>
#include <QString>
#include <QStringView>

#include <cmath>
#include <cstdint>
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

inline int digitCount(std::uint32_t n)
{
    int count = 1;
    for (std::uint32_t power = 10; count < 10 && n >= power; power *= 10)
        ++count;
    return count;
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

// Writes the decimal digits of n so that they end at `end`, at least
// `minDigits` of them (zeros in front); returns where they begin.
inline char16_t* writeDigitsBackward(char16_t* end, std::uint32_t n, int minDigits)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";
    char16_t* p = end;
    while (n >= 100) {
        const std::uint32_t pair = (n % 100) * 2;
        n /= 100;
        p -= 2;
        p[0] = char16_t(kPairs[pair]);
        p[1] = char16_t(kPairs[pair + 1]);
    }
    if (n >= 10) {
        p -= 2;
        p[0] = char16_t(kPairs[n * 2]);
        p[1] = char16_t(kPairs[n * 2 + 1]);
    } else {
        *--p = char16_t(u'0' + n);
    }
    while (end - p < minDigits)
        *--p = u'0';
    return p;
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

inline bool parseDecimalPrefix(QStringView text, double& value, qsizetype& length)
{
    // The mantissa and the power of ten are exact doubles, so their quotient is
    // the correctly rounded value, as the general path gives it.
    const QChar* const begin = text.data();
    const QChar* const end = begin + text.size();
    const QChar* p = begin;
    if (p == end)
        return false;
    const bool negative = *p == u'-';
    if (negative || *p == u'+')
        ++p;
    // Integer digits, then the decimals after one separator.
    auto isDigit = [](const QChar* c) { return unsigned(c->unicode()) - unsigned(u'0') <= 9u; };
    std::uint64_t mantissa = 0;
    const QChar* const integerStart = p;
    for (; p != end && isDigit(p); ++p)
        mantissa = mantissa * 10 + (p->unicode() - u'0');
    qsizetype digits = p - integerStart;
    qsizetype decimals = 0;
    if (p != end && (p->unicode() == u',' || p->unicode() == u'.')) {
        const QChar* const fractionStart = ++p;
        for (; p != end && isDigit(p); ++p)
            mantissa = mantissa * 10 + (p->unicode() - u'0');
        decimals = p - fractionStart;
        digits += decimals;
    }
    if (digits == 0 || digits > 15 || (p != end && (p->unicode() | 0x20) == u'e'))
        return false;
    const double v = double(mantissa) / detail::kPowersOfTen[decimals];
    value = negative ? -v : v;
    length = p - begin;
    return true;
}

} // namespace numbers
