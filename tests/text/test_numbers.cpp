/*
 * Tests the formatting, rounding and parsing helpers, whose output in every case shown uses a
 * decimal comma. A parameterised fixture runs one check under the C, French and German process and
 * Qt locales and restores both afterwards, so that the results are shown not to follow the locale.
 * The other tests cover the general format's switch to exponent notation, rounding of halves to
 * even, clamping, and which texts parse.
 */
#include "text/Numbers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <string>

namespace {

// Runs the body under each process locale: the output must not change.
class NumbersUnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Querying with null changes nothing. The result is copied because the string that
        // setlocale returns can be overwritten by the next call.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // A locale that is not installed on the machine skips the case instead of failing it.
        if (!std::setlocale(LC_ALL, GetParam()))
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        // Qt's default takes the part before the dot: fr_FR from fr_FR.UTF-8.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()).section(u'.', 0, 0)));
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(QLocale::c());
    }
    std::string saved_;
};

TEST_P(NumbersUnderLocale, FormatsAndParsesWithDecimalComma)
{
    EXPECT_EQ(numbers::formatGeneral(0.5), "0,5");
    EXPECT_EQ(numbers::formatFixed(123.4567, 3), "123,457");
    EXPECT_EQ(numbers::formatFixed(-45, 3), "-45,000");
    double v = 0;
    ASSERT_TRUE(numbers::parseDouble(u"123,457", v));
    EXPECT_DOUBLE_EQ(v, 123.457);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumbersUnderLocale,
                         ::testing::Values("C", "fr_FR.UTF-8", "de_DE.UTF-8"));

TEST(Numbers, GeneralFormat)
{
    struct Case {
        double value;
        const char* text;
    };
    // Values are written plain up to 15 significant digits. 0.1f widened to double shows its
    // binary error, and 1e15, with 16 digits, switches to E notation. 0.000001 also switches,
    // while 0.00001 stays plain.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-3, "-3"},
        {12.5, "12,5"},
        {double(0.1f), "0,100000001490116"},
        {1.0 / 3, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-1.5e-7, "-1,5E-7"},
        {1e20, "1E20"},
        {2000, "2000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::formatGeneral(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(Numbers, FixedFormatRoundsAndDropsNegativeZero)
{
    // A negative value that rounds to zero is written without a minus, and 2.5 with no decimals
    // gives 2 because the half goes to even.
    EXPECT_EQ(numbers::formatFixed(-0.0001, 3), "0,000");
    EXPECT_EQ(numbers::formatFixed(2.5, 0), "2");
    EXPECT_EQ(numbers::formatFixed(1.0, 2), "1,00");
}

TEST(Numbers, RoundHalfEvenAndTrunc)
{
    EXPECT_EQ(numbers::roundHalfEven(2.5), 2);
    EXPECT_EQ(numbers::roundHalfEven(3.5), 4);
    EXPECT_EQ(numbers::roundHalfEven(-2.5), -2);
    EXPECT_EQ(numbers::roundToInt(2.6), 3);
    EXPECT_EQ(numbers::truncToInt(-2.7), -2);
    EXPECT_EQ(numbers::truncToInt(2.7), 2);
    // Values out of range clamp to the limits of int, and NaN becomes 0.
    EXPECT_EQ(numbers::roundToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(numbers::truncToInt(std::nan("")), 0);
}

TEST(Numbers, Parsing)
{
    struct Case {
        const char16_t* text;
        bool ok;
        double value;
    };
    // A comma or a dot is accepted, as are surrounding spaces. A second separator, trailing
    // letters, a lone sign, nan and inf are refused.
    const Case cases[] = {
        {u"12,5", true, 12.5},   {u"12.5", true, 12.5}, {u" -3 ", true, -3},
        {u"+4", true, 4},        {u"1,5E-3", true, 0.0015}, {u"", false, 0},
        {u"abc", false, 0},      {u"1,2,3", false, 0},  {u"12x", false, 0},
        {u"nan", false, 0},      {u"inf", false, 0},    {u"-", false, 0},
    };
    for (const Case& c : cases) {
        // v is compared only on success, so the value it holds after a refused text is not
        // checked.
        double v = -999;
        EXPECT_EQ(numbers::parseDouble(c.text, v), c.ok) << QString::fromUtf16(c.text).toStdString();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
    int i = 0;
    EXPECT_TRUE(numbers::parseInt(u"-17", i));
    EXPECT_EQ(i, -17);
    // 3000000000 is beyond int, so it is refused instead of wrapping.
    EXPECT_FALSE(numbers::parseInt(u"3000000000", i));
    EXPECT_FALSE(numbers::parseInt(u"1,5", i));
    EXPECT_EQ(numbers::toIntOr(u"x", 7), 7);
}

} // namespace
