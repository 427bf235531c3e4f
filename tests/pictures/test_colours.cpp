/*
 * Tests of the colour helpers: how a pixel maps to a colour integer, the yes-or-no colour tests at
 * their thresholds, closeness within a tolerance, the mixing arithmetic with its half-to-even
 * rounding, and the key colours. Pixels are built with the local rgb helper and compared with
 * CouleursEgales. The table-driven tests attach each case's name to its failure message, so a
 * failing row can be found without a debugger.
 */
#include "pictures/ColourMixes.h"
#include "pictures/Colours.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Narrows plain ints to bytes so the cases can be written as int literals; every caller passes
// values in 0..255, so nothing is cut.
constexpr PixelRGB rgb(int r, int g, int b)
{
    return FaireRGB(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

TEST(Colours, ConversionsKeepRedInTheLowByteOfColourIntegers)
{
    const PixelRGB p = rgb(0x12, 0x34, 0x56);
    EXPECT_EQ(p.b, 0x56);
    EXPECT_EQ(p.g, 0x34);
    EXPECT_EQ(p.r, 0x12);
    EXPECT_EQ(p.x, 255) << "the unused byte of an RGB32 pixel stays 255";
    // Red 0x12 sits in the low byte, green 0x34 in the next and blue 0x56 above them, giving
    // 0x563412.
    EXPECT_EQ(RGBVersCouleur(p), 0x563412u);
    // The high byte of a colour integer (system colours) is not resolved.
    EXPECT_TRUE(CouleursEgales(CouleurVersRGB(0xFF563412u), p));
    // The same three bytes in the other order (0x123456) must not match, so the check depends on
    // byte order and not only on which values appear.
    EXPECT_TRUE(PixelEgalCouleur(&p, 0x563412u));
    EXPECT_FALSE(PixelEgalCouleur(&p, 0x123456u));
}

// Each pair of cases sits on either side of one threshold. EstGris is false at 20,20,20 and true
// at 21,21,21. EstClair becomes false when a single channel drops to 128. EstRougePur5 is false at
// red 5 and true at red 6. VertEgalBleu6 changes between red 5 and red 6.
TEST(Colours, TestsOnTheirThresholds)
{
    struct Case {
        const char* test;
        bool (*fn)(PixelRGB);
        PixelRGB pixel;
        bool expected;
    };
    // The VertEgalBleu cases need equal green and blue, a red that is not 0, and a pixel that is
    // not grey. The EstCouleurNuancee cases give false for black, white, pure yellow and pure red,
    // and true for orange and mid grey.
    const Case cases[] = {
        {"EstGris 20", EstGris, rgb(20, 20, 20), false},
        {"EstGris 21", EstGris, rgb(21, 21, 21), true},
        {"EstGris unequal", EstGris, rgb(50, 50, 51), false},
        {"EstClair 129", EstClair, rgb(129, 129, 129), true},
        {"EstClair 128", EstClair, rgb(129, 128, 129), false},
        {"EstNoir 8", EstNoir, rgb(8, 8, 8), true},
        {"EstNoir 9", EstNoir, rgb(8, 9, 8), false},
        {"EstRougePur 1", EstRougePur, rgb(1, 0, 0), true},
        {"EstRougePur 0", EstRougePur, rgb(0, 0, 0), false},
        {"EstRougePur green", EstRougePur, rgb(255, 1, 0), false},
        {"EstRougePur5 5", EstRougePur5, rgb(5, 0, 0), false},
        {"EstRougePur5 6", EstRougePur5, rgb(6, 0, 0), true},
        {"VertEgalBleu", VertEgalBleu, rgb(1, 200, 200), true},
        {"VertEgalBleu red 0", VertEgalBleu, rgb(0, 200, 200), false},
        {"VertEgalBleu grey", VertEgalBleu, rgb(200, 200, 200), false},
        {"VertEgalBleu6 5", VertEgalBleu6, rgb(5, 200, 200), false},
        {"VertEgalBleu6 6", VertEgalBleu6, rgb(6, 200, 200), true},
        {"Nuancee black", EstCouleurNuancee, rgb(0, 0, 0), false},
        {"Nuancee white", EstCouleurNuancee, rgb(255, 255, 255), false},
        {"Nuancee yellow", EstCouleurNuancee, rgb(255, 255, 0), false},
        {"Nuancee red", EstCouleurNuancee, rgb(255, 0, 0), false},
        {"Nuancee orange", EstCouleurNuancee, rgb(255, 128, 0), true},
        {"Nuancee grey", EstCouleurNuancee, rgb(128, 128, 128), true},
    };
    // The case name is streamed after the check, so the report names the row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.pixel), c.expected) << c.test;
}

// With tolerance 1 a difference of 10 on every channel is accepted (10,20,30 against 0,30,40), but
// a difference of 11 on blue (30 against 41) is rejected. With tolerance 0 only identical pixels
// are close.
TEST(Colours, CloseColoursWithinTenTimesTheTolerance)
{
    EXPECT_TRUE(CouleursProches(0, rgb(10, 20, 30), rgb(10, 20, 30)));
    EXPECT_FALSE(CouleursProches(0, rgb(10, 20, 30), rgb(10, 20, 31)));
    EXPECT_TRUE(CouleursProches(1, rgb(10, 20, 30), rgb(0, 30, 40)));
    EXPECT_FALSE(CouleursProches(1, rgb(10, 20, 30), rgb(10, 20, 41)));
}

TEST(Colours, MixesRoundHalvesToEven)
{
    struct Case {
        const char* mix;
        PixelRGB result;
        PixelRGB expected;
    };
    // Each mix is computed while the table is built. For Pourcent 25, a quarter of the way to the
    // second pixel gives red 0 + 25 = 25, green 100 − 25 = 75 and blue 255 × 0.75 = 191.25, which
    // rounds to 191. For Multiplier, 128 × 128 / 255 = 64.25 gives 64. Decaler subtracts and
    // clamps: 10 − 20 gives 0 and 255 − 20 gives 235. A negative shift adds and clamps at 255. A
    // shift of 1 << 30 clamps every channel to 0.
    const Case cases[] = {
        // 50 % of 1 and 2 is 1.5 -> 2; of 0 and 1 is 0.5 -> 0; of 2 and 3 is 2.5 -> 2.
        {"Pourcent 50", MelangerPourcent(50, rgb(1, 0, 2), rgb(2, 1, 3)), rgb(2, 0, 2)},
        {"Pourcent 0", MelangerPourcent(0, rgb(10, 20, 30), rgb(200, 200, 200)), rgb(10, 20, 30)},
        {"Pourcent 100", MelangerPourcent(100, rgb(10, 20, 30), rgb(200, 201, 202)), rgb(200, 201, 202)},
        {"Pourcent 25", MelangerPourcent(25, rgb(0, 100, 255), rgb(100, 0, 0)), rgb(25, 75, 191)},
        // Red 128 gives w = 0 (the first); red 127 gives w = 254.
        {"Couleurs red 128", MelangerCouleurs(rgb(128, 50, 60), rgb(0, 255, 0)), rgb(128, 50, 60)},
        {"Couleurs red 127", MelangerCouleurs(rgb(127, 0, 255), rgb(0, 255, 0)), rgb(0, 254, 1)},
        // (255 - 2) x 1 / 255 + 2 x 0: w = 2 for red 1; 253/255 -> 1.
        {"Couleurs red 1", MelangerCouleurs(rgb(1, 1, 1), rgb(0, 0, 0)), rgb(1, 1, 1)},
        {"Multiplier", MultiplierCouleurs(rgb(255, 128, 3), rgb(255, 128, 85)), rgb(255, 64, 1)},
        // 3 x 85 / 255 = 1; 1 x 128 / 255 = 0.502 -> 1; 51 x 5 / 255 = 1.
        {"Multiplier small", MultiplierCouleurs(rgb(3, 1, 51), rgb(85, 128, 5)), rgb(1, 1, 1)},
        {"Decaler", DecalerCouleur(20, rgb(10, 100, 255)), rgb(0, 80, 235)},
        {"Decaler negative", DecalerCouleur(-20, rgb(10, 100, 250)), rgb(30, 120, 255)},
        {"Decaler huge", DecalerCouleur(1 << 30, rgb(10, 100, 250)), rgb(0, 0, 0)},
    };
    // PixelRGB has no printer of its own, so on failure the channels are streamed as ints.
    for (const Case& c : cases) {
        EXPECT_TRUE(CouleursEgales(c.result, c.expected))
            << c.mix << ": got " << int(c.result.r) << "," << int(c.result.g) << "," << int(c.result.b);
    }
    // 5/2 = 2.5 rounds to the even 2, and 7/2 = 3.5 rounds to the even 4. With a divisor of 255, a
    // remainder of 127 is below half and stays 3, while a remainder of 128 is above half and goes
    // up to 4.
    EXPECT_EQ(colourmix::divideRoundHalfEven(5, 2), 2);
    EXPECT_EQ(colourmix::divideRoundHalfEven(7, 2), 4);
    EXPECT_EQ(colourmix::divideRoundHalfEven(255 * 3 + 127, 255), 3);
    EXPECT_EQ(colourmix::divideRoundHalfEven(255 * 3 + 128, 255), 4);
}

// Nine key colours go in; a set of exactly nine colour integers shows that no two of them
// coincide.
TEST(Colours, KeyColoursAreNineDistinctColours)
{
    const PixelRGB keys[] = {CouleursCles::black,      CouleursCles::white, CouleursCles::red,
                             CouleursCles::cyan,       CouleursCles::paleCyan, CouleursCles::green,
                             CouleursCles::zoneMarker, CouleursCles::overlayEmpty, CouleursCles::blue};
    std::set<ColorRef> distinct;
    for (PixelRGB k : keys)
        distinct.insert(RGBVersCouleur(k));
    EXPECT_EQ(distinct.size(), 9u);
    // The fur pictures in the fixture are drawn with paleCyan and cyan, so their exact values are
    // pinned down here.
    EXPECT_TRUE(CouleursEgales(CouleursCles::paleCyan, rgb(100, 255, 255)));
    EXPECT_TRUE(CouleursEgales(CouleursCles::zoneMarker, rgb(1, 255, 1)));
    EXPECT_TRUE(CouleursEgales(CouleursCles::overlayEmpty, rgb(1, 2, 254)));
}

} // namespace
