/*
 * Checks the fixed-decimal formatter. It first rounds a value to a number of significant digits,
 * ties going to even, then prints exactly the requested decimals with a comma. When the integer
 * part has more digits than the precision, it switches to E notation instead. Each case is traced
 * through the table.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumbersFixedSignificant, RoundsToSignificantDigitsThenPadsTheDecimals)
{
    struct Case {
        double value;
        int precision;
        int decimals;
        const char* text;
    };
    // 12345.678 with 7 significant digits is 12345.68, padded to three decimals as 12345,680.
    // 12345678 has eight integer digits, more than 7, so it is written 1,234568E+07.
    const Case cases[] = {
        {123.4567, 7, 3, "123,457"},
        {-45, 7, 3, "-45,000"},
        {12345.678, 7, 3, "12345,680"},
        {123456.78, 7, 3, "123456,800"},
        {1234567.8, 7, 3, "1234568,000"},
        {0.0625, 7, 3, "0,062"},   // an exact half goes to even
        {0.0635, 7, 3, "0,064"},   // 0,0635 is stored a little above the half
        {-0.0004, 7, 3, "0,000"},  // no "-0"
        {2.5, 7, 0, "2"},
        {3.5, 7, 0, "4"},
        {12345678, 7, 3, "1,234568E+07"},
        {-1.5e20, 7, 3, "-1,500000E+20"},
        {5, 3, 2, "5,00"},
        {999.5, 3, 2, "1000,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::formatFixedSignificant(c.value, c.precision, c.decimals), QLatin1String(c.text))
            << c.value;

    QString out = QStringLiteral("(");
    // The append form adds to the text already in the string rather than replacing it.
    numbers::appendFixedSignificant(out, 1.25, 7, 3);
    EXPECT_EQ(out, QStringLiteral("(1,250"));
}

} // namespace
