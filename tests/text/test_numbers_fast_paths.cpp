/*
 * Checks the fast number routines against slower references. Fixed tables cover the
 * significant-digit format and the decimal prefix reader. Seeded random runs compare results with
 * std::to_chars, std::from_chars, std::nearbyint or a reading rule coded in the test. The fixed
 * seeds make every run repeat the same inputs, so a failure can be reproduced, and ASSERT inside
 * the loops stops at the first mismatch instead of printing thousands of failures.
 */
#include "text/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The fixed format of drawing points and the fast paths of rounding and parsing
// that long number texts run through: they must give what the general rules give.
namespace {

TEST(NumbersFixedSignificant, RoundsToSignificantDigitsThenPadsTheDecimals)
{
    struct Case {
        double value;
        int precision;
        int decimals;
        const char* text;
    };
    // The value is first cut to precision significant digits and then padded with zeros to
    // decimals: 12345.678 at 7 digits is 12345.68, written 12345,680. An integer part wider than
    // precision, as in 12345678 with 7, turns to exponent form, yet 999.5 at 3 digits, which
    // rounds up to a fourth digit, stays fixed as 1000,00.
    const Case cases[] = {
        {123.4567, 7, 3, "123,457"},
        {123.4567f, 7, 3, "123,457"},
        {-45, 7, 3, "-45,000"},
        {12345.678, 7, 3, "12345,680"},
        {12345.678f, 7, 3, "12345,680"},
        {123456.78, 7, 3, "123456,800"},
        {1234567.8, 7, 3, "1234568,000"},
        {0.0625, 7, 3, "0,062"},  // an exact half goes to even
        {0.0635, 7, 3, "0,064"},  // 0,0635 is stored a little above the half
        {-0.0004, 7, 3, "0,000"}, // no "-0"
        {-0.0004f, 7, 3, "0,000"},
        {2.5, 7, 0, "2"},
        {3.5, 7, 0, "4"},
        {12345678, 7, 3, "1,234568E+07"},
        {-1.5e20, 7, 3, "-1,500000E+20"},
        {5, 3, 2, "5,00"},
        {999.5, 3, 2, "1000,00"},
        {0.1, 12, 11, "0,10000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::formatFixedSignificant(c.value, c.precision, c.decimals), QLatin1String(c.text))
            << c.value;

    // The append form writes after text already there and leaves the ( in place.
    QString out = QStringLiteral("(");
    numbers::appendFixedSignificant(out, 1.25, 7, 3);
    EXPECT_EQ(out, QStringLiteral("(1,250"));
}

TEST(NumbersFixedSignificant, SinglesGiveWhatTheGeneralFormatGives)
{
    // Singles take a path of their own; the same value as a double just above
    // it (no longer a single) takes the general one. Both round the exact value.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-30000.0f, 30000.0f);
    for (int n = 0; n < 20000; ++n) {
        // A third of the values are multiples of 1/16 between -2000 and 2000. They are exact in
        // binary, and many fall exactly halfway at three decimals, as 0.0625 does. The rest are
        // spread over plus or minus 30000.
        const float f = n % 3 == 0 ? std::ldexp(float(int(random() % 64001) - 32000), -4) : spread(random);
        const QString fast = numbers::formatFixedSignificant(f, 7, 3);
        char buf[64];
        // These are the decimals that 7 significant digits leave: 7 minus the integer digits, at
        // most 3. For 1234.5 that gives 3, and for 12345.6 it gives 2; the missing decimals are
        // padded with zeros below.
        const int written = std::min(3, 7 - (std::fabs(f) >= 10000 ? 5 : std::fabs(f) >= 1000 ? 4
                                                 : std::fabs(f) >= 100                          ? 3
                                                 : std::fabs(f) >= 10                           ? 2
                                                                                                : 1));
        // to_chars on the value widened to double rounds the value exactly, which is the reference
        // the single path must match.
        auto res = std::to_chars(buf, buf + sizeof buf, double(f), std::chars_format::fixed, written);
        std::string expected(buf, res.ptr);
        if (written < 3)
            expected.append(std::size_t(3 - written), '0');
        for (char& c : expected)
            if (c == '.')
                c = ',';
        // A result with no nonzero digit loses its minus, following the rule of writing no -0.
        if (expected.find_first_of("123456789") == std::string::npos && expected[0] == '-')
            expected.erase(0, 1);
        ASSERT_EQ(fast.toStdString(), expected) << f;
    }
}

TEST(NumbersFastPaths, RoundToIntHalvesToEvenAndClamps)
{
    std::mt19937 random(5);
    for (int n = 0; n < 20000; ++n) {
        // Random 32-bit values are shifted to be signed and divided by a power of two up to 2^19,
        // and half of them are moved by 0.5 to create ties. The reference is nearbyint, which in
        // the default rounding mode sends ties to even, clamped to the range of int.
        const double v = (double(random()) - 2147483648.0) / double(1 << (random() % 20)) + (n % 2 ? 0.5 : 0.0);
        const double expected = std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0);
        ASSERT_EQ(numbers::roundToInt(v), int(expected)) << v;
    }
    EXPECT_EQ(numbers::roundToInt(-3.5), -4);
    EXPECT_EQ(numbers::roundToInt(-1e300), -2147483647 - 1);
    // 1073741824 is 2^30, and its tie at .5 rounds down to that even value.
    EXPECT_EQ(numbers::roundToInt(1073741824.5), 1073741824); // just past the fast range
}

TEST(NumbersFastPaths, DecimalPrefixReadsPlainDecimalsOnly)
{
    struct Case {
        const char* text;
        bool read;
        double value;
        qsizetype length;
    };
    // The reader takes a sign, digits and at most one separator, stops at anything else, and
    // reports how many characters it used: 12,3,4 reads 12,3 over 4 characters, and 1, reads 1
    // over 2. An exponent, a leading space, no digit at all, or 16 digits make it refuse.
    const Case cases[] = {
        {"123,457\u00A4", true, 123.457, 7}, {"-45,000)", true, -45, 7}, {"+7", true, 7, 2},
        {"1.5", true, 1.5, 3},               {"1,", true, 1, 2},         {",5", true, 0.5, 2},
        {"12,3,4", true, 12.3, 4},           {"1E5", false, 0, 0},       {"1e5", false, 0, 0},
        {"-", false, 0, 0},                  {",", false, 0, 0},         {"", false, 0, 0},
        {" 1", false, 0, 0},                 {"1234567890123456", false, 0, 0},
    };
    for (const Case& c : cases) {
        double value = -1;
        qsizetype length = -1;
        const QString text = QString::fromUtf8(c.text);
        // value and length start at -1 and are checked only when the reader accepts the text.
        ASSERT_EQ(numbers::parseDecimalPrefix(text, value, length), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(length, c.length) << c.text;
        }
    }
}

TEST(NumbersFastPaths, ParsingGivesWhatTheGeneralReaderGives)
{
    // Random plain decimals: the fast path against from_chars on the same text.
    std::mt19937 random(9);
    for (int n = 0; n < 20000; ++n) {
        // Builds texts with 0 to 8 integer digits and 0 to 7 decimals, sometimes with a bare dot.
        // from_chars on the dotted form decides whether each text is valid, so digitless texts
        // such as - or . must be refused as well.
        std::string ascii = random() % 2 ? "-" : "";
        const int integerDigits = int(random() % 9);
        for (int i = 0; i < integerDigits; ++i)
            ascii += char('0' + random() % 10);
        const int decimals = int(random() % 8);
        if (decimals > 0 || random() % 4 == 0)
            ascii += '.';
        for (int i = 0; i < decimals; ++i)
            ascii += char('0' + random() % 10);
        double expected = 0;
        const char* begin = ascii.data();
        auto res = std::from_chars(begin, begin + ascii.size(), expected);
        const bool valid = res.ec == std::errc() && res.ptr == begin + ascii.size();
        QString text = QString::fromStdString(ascii);
        // The reader gets the comma form and the reference gets the dot form.
        text.replace(u'.', u',');
        double value = 0;
        ASSERT_EQ(numbers::parseDouble(text, value), valid) << ascii;
        if (valid) {
            // Equality is exact: the fast path must give the same double, not a close one.
            ASSERT_EQ(value, expected) << ascii;
        }
    }
    qint64 big = 0;
    EXPECT_TRUE(numbers::parseInt64(QStringLiteral("-123456789012345678"), big));
    EXPECT_EQ(big, -123456789012345678);
    EXPECT_TRUE(numbers::parseInt64(QStringLiteral("9223372036854775807"), big));
    EXPECT_EQ(big, 9223372036854775807);
    // One past the maximum of qint64 and one past the maximum of int are refused, while the
    // minimum of int with spaces around it is read.
    EXPECT_FALSE(numbers::parseInt64(QStringLiteral("9223372036854775808"), big));
    int small = 0;
    EXPECT_FALSE(numbers::parseInt(QStringLiteral("2147483648"), small));
    EXPECT_TRUE(numbers::parseInt(QStringLiteral(" -2147483648 "), small));
    EXPECT_EQ(small, -2147483647 - 1);
}

TEST(NumbersFastPaths, IntegersWrittenInPlaceReadAsFormatted)
{
    // Digit counts are taken without a loop: every length and both sides of
    // each power of ten, and the extremes.
    std::vector<qint64> values = {0, -1, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                                  4294967295LL, 4294967296LL, -4294967295LL, -4294967296LL};
    // For each power of ten from 10^1 to 10^18, the values 10^k - 1, 10^k and 10^k + 1 are added
    // with both signs, since these are the places where the digit count changes.
    for (qint64 power = 1; power <= std::numeric_limits<qint64>::max() / 10; power *= 10)
        for (qint64 delta : {-1, 0, 1})
            for (qint64 sign : {1, -1})
                values.push_back(sign * (power * 10 + delta));
    for (qint64 value : values) {
        // The buffer of kIntMaxLength characters must take even the minimum with its sign, and
        // writeInt returns how many characters it wrote.
        QChar buffer[numbers::kIntMaxLength];
        const qsizetype length = numbers::writeInt(buffer, value);
        ASSERT_EQ(QString(buffer, length), numbers::formatInt(value)) << value;
    }
}

TEST(NumbersFastPaths, DecimalPrefixInLongTextsReadsWhatTheRuleSays)
{
    // Numbers followed by more text take the short-number path (up to four
    // integer digits and three decimals) when they can: the result must be the
    // rule's, computed here by hand over the longest plain prefix.
    const QString tails[] = {QStringLiteral("\u00A412,5)(3"), QStringLiteral(")(1,2\u00A43,4)"),
                             QStringLiteral("7)(0,000\u00A4"), QStringLiteral("e3\u00A40000000"),
                             QStringLiteral("E+2)))))))"), QStringLiteral(",5\u00A40000000"),
                             QStringLiteral("         ")};
    std::mt19937 random(11);
    for (int n = 0; n < 20000; ++n) {
        // About a quarter of the numbers get a minus and some get a plus. Each has 0 to 6 integer
        // digits, usually a dot or comma, and often exactly three decimals so that the short path
        // is exercised, then one of the tails.
        std::string number = random() % 4 == 0 ? "-" : random() % 8 == 0 ? "+" : "";
        const int integerDigits = int(random() % 7);
        for (int i = 0; i < integerDigits; ++i)
            number += char('0' + random() % 10);
        if (random() % 6 != 0)
            number += random() % 3 == 0 ? '.' : ',';
        const int decimals = random() % 2 ? 3 : int(random() % 6);
        for (int i = 0; i < decimals; ++i)
            number += char('0' + random() % 10);
        const QString text = QString::fromStdString(number) + tails[random() % std::size(tails)];

        // The rule: sign, digits, one separator and digits, no exponent, 1 to 15 digits.
        qsizetype end = 0;
        if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
            ++end;
        qsizetype digits = 0;
        while (end < text.size() && text[end].isDigit())
            ++end, ++digits;
        if (end < text.size() && (text[end] == u',' || text[end] == u'.')) {
            ++end;
            while (end < text.size() && text[end].isDigit())
                ++end, ++digits;
        }
        // OR-ing with 0x20 folds E to e, so an exponent of either case follows the number and
        // makes the whole text refused; the text is not read without its exponent. The separator
        // needs no digits after it, so 1, counts as one digit.
        const bool readable = digits >= 1 && digits <= 15 && (end == text.size() || (text[end].unicode() | 0x20) != u'e');
        double value = -1;
        qsizetype length = -1;
        ASSERT_EQ(numbers::parseDecimalPrefix(text, value, length), readable) << text.toStdString();
        if (!readable)
            continue;
        std::string ascii = text.first(end).toStdString();
        std::replace(ascii.begin(), ascii.end(), ',', '.');
        // std::from_chars does not accept a leading plus, so it is skipped here.
        const char* first = ascii.data() + (ascii[0] == '+' ? 1 : 0);
        double expected = 0;
        std::from_chars(first, ascii.data() + ascii.size(), expected);
        ASSERT_EQ(length, end) << text.toStdString();
        ASSERT_EQ(value, expected) << text.toStdString();
        // signbit is checked as well because -0 compares equal to 0: a text such as -000 must read
        // as negative zero.
        ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text.toStdString();
    }
}

} // namespace
