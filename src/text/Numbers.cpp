/*
 * Formats and parses numbers with a comma as decimal separator, independent of locale, through
 * std::to_chars and std::from_chars on ASCII buffers. Formatting builds the text in "." form and
 * turns it into a QString through withComma or an equivalent copy. Parsing first tries a copy-free
 * fast path; otherwise it trims, maps "," to "." and lets from_chars read the rest. The detail
 * functions are the general paths behind the header's inline forms. Fixed-significant output is
 * written into caller-sized room that appendFixedSignificant reserves, then trims.
 */
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace numbers {

double roundHalfEven(double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(value);
}

namespace {

// Called with values already made integral; NaN maps to 0, and anything at or beyond a bound,
// infinities included, maps to that bound.
int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString withComma(const char* begin, const char* end)
{
    QString out;
    out.reserve(int(end - begin));
    for (const char* p = begin; p != end; ++p)
        out.append(QLatin1Char(*p == '.' ? ',' : *p));
    return out;
}

} // namespace

namespace detail {
int roundToIntGeneral(double value) { return clampToInt(roundHalfEven(value)); }
} // namespace detail

int truncToInt(double value) { return clampToInt(std::trunc(value)); }

QString formatGeneral(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Handled up front, negative zero included since -0.0 == 0, so it is written "0" without a
    // sign.
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, as d.dddddddddddddde±x.
    char buf[64];
    // 14 digits after the point give 15 significant digits; the mantissa digits and the exponent
    // are then split apart and reassembled. Example: 1234.5 gives "1.23450000000000e+03", digits
    // "12345" after trimming zeros, exponent 3, hence 4 integer digits and "1234,5".
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    const int exponent = std::stoi(sci.substr(ePos + 1));
    std::string mantissa = sci.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // The digits are laid out by exponent: 1.5e-7 gives "1,5E-7"; 0.001 (exponent -3) gives "0,",
    // 2 zeros, then "1"; 1e20 gives "1E20".
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0.";
        out.append(std::size_t(-exponent - 1), '0');
        out += digits;
    } else {
        const std::size_t intDigits = std::size_t(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits);
            out += '.';
            out += digits.substr(intDigits);
        }
    }
    return withComma(out.data(), out.data() + out.size());
}

QString formatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // to_chars fails when the 512-character buffer cannot hold the fixed text, as for a very large
    // value with many decimals; the general format is written then.
    if (res.ec != std::errc())
        return formatGeneral(value);
    QString text = withComma(buf, res.ptr);
    // "-0,000" reads as zero: write it without the sign.
    bool allZero = true;
    for (QChar c : text)
        if (c.isDigit() && c != u'0')
            allZero = false;
    // Example: -0.0001 with 3 decimals gives "-0,000", returned as "0,000".
    if (allZero && text.startsWith(u'-'))
        text.remove(0, 1);
    return text;
}

QString formatInt(qint64 value) { return QString::number(value); }

namespace detail {

qsizetype writeIntGeneral(QChar* out, qint64 value)
{
    // kIntMaxLength is 20, the length of the longest 64-bit text "-9223372036854775808"; each
    // ASCII char is widened into one UTF-16 unit.
    char buf[kIntMaxLength];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::copy(buf, res.ptr, reinterpret_cast<char16_t*>(out));
    return res.ptr - buf;
}

} // namespace detail

namespace detail {

qsizetype writeFixedSignificantGeneral(QChar* out, double value, int precision, int decimals)
{
    // NaN and infinities are written as formatGeneral's words, which the reserved room of at least
    // 33 characters holds.
    if (!std::isfinite(value)) {
        const QString text = formatGeneral(value);
        std::copy(text.cbegin(), text.cend(), out);
        return text.size();
    }
    precision = std::clamp(precision, 1, kMaxSignificant);
    decimals = std::clamp(decimals, 0, kMaxSignificant);
    const double magnitude = std::fabs(value);
    int integerDigits = 1;
    // Counts integer digits, stopping once they pass precision, since only that comparison is
    // used: 12345.678 gives 5.
    for (double power = 10; magnitude >= power && integerDigits <= precision; power *= 10)
        ++integerDigits;

    // The fixed branch is reached only with at most precision (40 at most) integer digits, so 160
    // bytes hold the sign, digits, point and up to 40 decimals.
    char buf[160];
    auto copyWithComma = [out](const char* begin, const char* end) {
        QChar* dst = out;
        for (const char* p = begin; p != end; ++p)
            *dst++ = QLatin1Char(*p == '.' ? ',' : *p == 'e' ? 'E' : *p);
        return qsizetype(dst - out);
    };
    // Example: 12345678 with precision 7 has 8 integer digits and is written with 6 digits after
    // the point, "1,234568E+07".
    if (integerDigits > precision) {
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                 precision - 1);
        return copyWithComma(buf, res.ptr);
    }

    // Decimals beyond the significant-digit budget become zeros: 12345.678, precision 7, 3
    // decimals gives written 2, "12345.68", then one "0", "12345,680". With no room for a decimal
    // the point is added by hand: 12345.6, precision 5, 2 decimals gives "12346,00".
    const int written = std::min(decimals, precision - integerDigits);
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, written);
    char* end = res.ptr;
    if (written < decimals) {
        if (written == 0)
            *end++ = '.';
        for (int i = written; i < decimals; ++i)
            *end++ = '0';
    }
    // "-0,000" reads as zero: write it without the sign.
    const char* begin = buf;
    if (*begin == '-' && std::none_of(begin + 1, static_cast<const char*>(end),
                                      [](char ch) { return ch >= '1' && ch <= '9'; }))
        ++begin;
    return copyWithComma(begin, end);
}

} // namespace detail

void appendFixedSignificant(QString& out, double value, int precision, int decimals)
{
    const qsizetype start = out.size();
    // Room is sized for the worst case first, then cut to the length actually written, so no
    // temporary string is built.
    out.resize(start + fixedSignificantMaxLength(precision, decimals));
    const qsizetype length = writeFixedSignificant(out.data() + start, value, precision, decimals);
    out.truncate(start + length);
}

QString formatFixedSignificant(double value, int precision, int decimals)
{
    QString out;
    appendFixedSignificant(out, value, precision, decimals);
    return out;
}

namespace {

// Copies the trimmed text into ASCII with '.' as separator; false on any other
// character.
bool toAscii(QStringView text, std::string& out)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    out.clear();
    out.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Both "," and "." end up as ".", since "." passes through as ASCII; any non-ASCII
        // character rejects the text.
        if (u == u',')
            out.push_back('.');
        else if (u < 0x80)
            out.push_back(char(u));
        else
            return false;
    }
    return true;
}

} // namespace

namespace {

// An optional sign and up to 18 digits, without a copy.
bool parsePlainInteger(QStringView text, qint64& value)
{
    const QChar* p = text.data();
    const QChar* const end = p + text.size();
    if (p == end)
        return false;
    const bool negative = *p == u'-';
    if (negative || *p == u'+')
        ++p;
    // At most 18 digits keep v * 10 + digit below the qint64 limit; longer texts, blanks or a lone
    // sign fail here and take the from_chars path.
    if (p == end || end - p > 18)
        return false;
    qint64 v = 0;
    for (; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    value = negative ? -v : v;
    return true;
}

} // namespace

bool parseDouble(QStringView text, double& value)
{
    // The common case of stored numbers, read without a copy.
    qsizetype length = 0;
    // The fast result counts only when it consumed the whole text; a trailing exponent or blank
    // sends the text to the full parse.
    if (parseDecimalPrefix(text, value, length) && length == text.size())
        return true;
    std::string s;
    if (!toAscii(text, s))
        return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+')
        ++begin;
    if (begin == end)
        return false;
    // from_chars takes neither a leading '+' nor hex; "1." and ".5" are accepted.
    double v = 0;
    auto res = std::from_chars(begin, end, v, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which the isfinite check rejects, and reports values
    // such as "1e400" as out of range.
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool parseInt64(QStringView text, qint64& value)
{
    if (parsePlainInteger(text, value))
        return true;
    std::string s;
    if (!toAscii(text, s))
        return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+')
        ++begin;
    long long v = 0;
    auto res = std::from_chars(begin, end, v, 10);
    // Values outside the 64-bit range give result_out_of_range and fail; a trailing character
    // leaves res.ptr short of end.
    if (res.ec != std::errc() || res.ptr != end || begin == end)
        return false;
    value = v;
    return true;
}

namespace detail {

bool parseIntGeneral(QStringView text, int& value)
{
    qint64 v = 0;
    // A valid 64-bit value outside int's range is rejected rather than clamped.
    if (!parseInt64(text, v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

} // namespace detail

int toIntOr(QStringView text, int fallback)
{
    int v = 0;
    // Any text parseInt rejects, empty or out of range included, yields fallback.
    return parseInt(text, v) ? v : fallback;
}

double toDoubleOr(QStringView text, double fallback)
{
    double v = 0;
    return parseDouble(text, v) ? v : fallback;
}

} // namespace numbers
