#include "text/Comparators.h"
#include "text/Names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kSep = QString(QChar(0xA4));

TEST(Names, FileNameHelpers)
{
    EXPECT_EQ(NomSansExtension("/x/y/b.jpeg"), "b.");
    EXPECT_EQ(NomFichierSansExt("/x/y/b.jpeg"), "b");
    EXPECT_EQ(NomSansExtension("c:\\dir\\lion.bmp"), "lion");
    EXPECT_EQ(NomSansExtension("ab"), "");
    EXPECT_EQ(NomFichierSansExt("noext"), "noext");
    EXPECT_EQ(RetirerExtension("/a/b/c.bmp"), "/a/b/c");
}

TEST(Names, ZeroPaddedNumbers)
{
    EXPECT_EQ(NombreAvecZeros(7, 3), "007");
    EXPECT_EQ(NombreAvecZeros(1234, 3), "234");
    EXPECT_EQ(NumeroFichier(5, 3, 0), "005");
    EXPECT_EQ(NumeroFichier(5, 3, 1), "005.txt");
    EXPECT_EQ(NumeroFichier(12345, 3, 0), "345");
}

TEST(Names, ThumbnailNamesBothWays)
{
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
    const Case cases[] = {
        {"", 1, 10, "1"}, {"50", 1, 10, "10"}, {"5", 1, 10, "5"}, {"-4", 0, 10, "0"},
        {"abc", 1, 10, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BornerTexteEntier(c.text, c.lo, c.hi), c.expected) << c.text;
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

TEST(Comparators, SortByNumericValue)
{
    QStringList lines = {"10", "9", "100", "-1", "x"};
    std::sort(lines.begin(), lines.end(), lessByNumber);
    EXPECT_EQ(lines, QStringList({"-1", "x", "9", "10", "100"}));

    QStringList prefixed = {"10|b", "9|a", "11|c"};
    std::sort(prefixed.begin(), prefixed.end(), [](const QString& a, const QString& b) {
        return ComparerPrefixeNombre(a, b, "|") < 0;
    });
    EXPECT_EQ(prefixed, QStringList({"9|a", "10|b", "11|c"}));
}

} // namespace
