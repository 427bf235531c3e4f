/*
 * Tests the name, text and number helpers and the numeric comparators by feeding them fixed inputs
 * and comparing the results with expected strings or values. The cases fix the edge behaviour
 * callers depend on: extension cutting with both kinds of slash, zero padding that keeps only the
 * last digits, field lookup past the end, clamping of integer text, and the single file-name
 * validator, whose length limit counts encoded bytes.
 */
#include "text/Comparators.h"
#include "text/Names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Separator between the fields that ChampNumero reads.
const QString kSep = QString(QChar(0xA4));

TEST(Names, FileNameHelpers)
{
    // The NomSansExtension results match dropping the last four characters: b.jpeg gives b.,
    // lion.bmp gives lion, and ab, shorter than four, gives an empty string. NomFichierSansExt
    // cuts at the dot instead.
    EXPECT_EQ(NomSansExtension("/x/y/b.jpeg"), "b.");
    EXPECT_EQ(NomFichierSansExt("/x/y/b.jpeg"), "b");
    EXPECT_EQ(NomSansExtension("c:\\dir\\lion.bmp"), "lion");
    EXPECT_EQ(NomSansExtension("ab"), "");
    EXPECT_EQ(NomFichierSansExt("noext"), "noext");
    EXPECT_EQ(RetirerExtension("/a/b/c.bmp"), "/a/b/c");
}

TEST(Names, ZeroPaddedNumbers)
{
    // The number is padded to the width, and when it is longer only its last digits are kept: 1234
    // at width 3 gives 234. The third argument of NumeroFichier adds .txt when it is 1.
    EXPECT_EQ(NombreAvecZeros(7, 3), "007");
    EXPECT_EQ(NombreAvecZeros(1234, 3), "234");
    EXPECT_EQ(NumeroFichier(5, 3, 0), "005");
    EXPECT_EQ(NumeroFichier(5, 3, 1), "005.txt");
    EXPECT_EQ(NumeroFichier(12345, 3, 0), "345");
}

TEST(Names, ThumbnailNamesBothWays)
{
    // With true, the full path becomes a .bmp name in the thumbnail folder, with the extension's
    // dot removed. With false, the name is mapped back and keeps any folder it has.
    EXPECT_EQ(NomMiniature("/t/", "/pics/a.jpg", true), "/t/ajpg.bmp");
    EXPECT_EQ(NomMiniature("", "ajpg.bmp", false), "a.jpg");
    EXPECT_EQ(NomMiniature("", "/pics/ajpg.bmp", false), "/pics/a.jpg");
}

TEST(Names, FieldByNumber)
{
    const QString text = "un" + kSep + "deux" + kSep + "trois";
    EXPECT_EQ(ChampNumero(text, 1), "un");
    EXPECT_EQ(ChampNumero(text, 2), "deux");
    EXPECT_EQ(ChampNumero(text, 3), "trois");
    // Asking for a field past the last one gives the last one, and empty text gives an empty
    // string.
    EXPECT_EQ(ChampNumero(text, 5), "trois");
    EXPECT_EQ(ChampNumero("", 2), "");
}

TEST(Names, TextHelpers)
{
    EXPECT_EQ(NettoyerTexte("a\tb\r\nc"), "abc");
    EXPECT_EQ(JoindreLignes({"d'or", "au lion"}), "d'or au lion");
    struct Case {
        const char* text;
        int lo, hi;
        const char* expected;
    };
    // Empty or non-numeric text gives the lower bound, and values outside the range are clamped:
    // 50 gives 10 and -4 gives 0.
    const Case cases[] = {
        {"", 1, 10, "1"}, {"50", 1, 10, "10"}, {"5", 1, 10, "5"}, {"-4", 0, 10, "0"},
        {"abc", 1, 10, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BornerTexteEntier(c.text, c.lo, c.hi), c.expected) << c.text;
    // Mode 0 turns millimetres into pixels and mode 1 does the reverse, rounded to a whole number:
    // 10 mm is 37.795 pixels, written 38.
    EXPECT_EQ(ConvertirMmPixels(0, "10"), "38");   // 37.795
    EXPECT_EQ(ConvertirMmPixels(1, "38"), "10");   // 10.054
}

TEST(Names, SafeFileNames)
{
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:x", "tab\there"})
        EXPECT_FALSE(isSafeFileName(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"Lion", "Lion (1)", "écu d'or", "..a", "a.b"})
        EXPECT_TRUE(isSafeFileName(QString::fromUtf8(good))) << good;
}

// The one validator of names that become file or folder names: each fault,
// and the length limit counted in the file system's bytes, a multi-byte
// character by its encoded bytes.
TEST(Names, FileNameFaults)
{
    const QString euro(QChar(0x20AC)); // "€": 3 bytes ("é" takes 2)
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two UTF-16 units, 4 bytes
    // Each case gives the UTF-8 byte count that the 255 limit is checked against. For example, 127
    // é (2 bytes each) plus a make 255 and fit, while 128 é make 256 and are too long; 63
    // four-byte characters plus abc make exactly 255.
    const struct {
        QString name;
        qsizetype bytes;
        NameFault fault;
    } cases[] = {
        {"Lion", 4, NameFault::None},
        {"", 0, NameFault::Empty},
        {".", 1, NameFault::DotName},
        {"..", 2, NameFault::DotName},
        {"a/b", 3, NameFault::Forbidden},
        {"a\\b", 3, NameFault::Forbidden},
        {"c:x", 3, NameFault::Forbidden},
        {"tab\there", 8, NameFault::Forbidden},
        {QString(255, u'a'), 255, NameFault::None},
        {QString(256, u'a'), 256, NameFault::TooLong},
        {QString(127, QChar(0xE9)) + u'a', 255, NameFault::None},
        {QString(128, QChar(0xE9)), 256, NameFault::TooLong},
        {QString(130, QChar(0xE9)), 260, NameFault::TooLong},
        {euro.repeated(85), 255, NameFault::None},
        {euro.repeated(85) + u'a', 256, NameFault::TooLong},
        {clef.repeated(63) + "abc", 255, NameFault::None},
        {clef.repeated(64), 256, NameFault::TooLong},
        // A forbidden character is named before the length.
        {QString(300, u'a') + u'/', 301, NameFault::Forbidden},
    };
    for (const auto& c : cases) {
        // Only the first 12 units are printed, followed by the UTF-16 length, so that a failing
        // case stays readable without dumping the long names.
        const std::string shown = c.name.left(12).toStdString() + " (" + std::to_string(c.name.size()) + " units)";
        EXPECT_EQ(encodedNameLength(c.name), c.bytes) << shown;
        EXPECT_EQ(fileNameFault(c.name), c.fault) << shown;
        // isSafeFileName must agree with fileNameFault for every case, including the long ones.
        EXPECT_EQ(isSafeFileName(c.name), c.fault == NameFault::None) << shown;
    }
}

TEST(Comparators, SortByNumericValue)
{
    QStringList lines = {"10", "9", "100", "-1", "x"};
    // x lands between -1 and 9, where the value zero would sort.
    std::sort(lines.begin(), lines.end(), lessByNumber);
    EXPECT_EQ(lines, QStringList({"-1", "x", "9", "10", "100"}));

    // Only the number before the separator is compared, so 9|a comes before 10|b, the reverse of
    // string order.
    QStringList prefixed = {"10|b", "9|a", "11|c"};
    std::sort(prefixed.begin(), prefixed.end(), [](const QString& a, const QString& b) {
        return ComparerPrefixeNombre(a, b, "|") < 0;
    });
    EXPECT_EQ(prefixed, QStringList({"9|a", "10|b", "11|c"}));
}

} // namespace
