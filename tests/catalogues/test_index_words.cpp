/*
 * Tests cutting texts into index words and building the drawings index from file paths. It also
 * tests reading and writing picture catalogue lines. Cutting lowercases, keeps accents and inner
 * hyphens, and drops digits, punctuation, one-letter words and stop-words. The drawings index maps
 * the words of each file name to their base forms through paired word lists, and files each path
 * under those keys. Picture lines are parsed into code, number and label, written back from them,
 * and gathered by code.
 */
#include "catalogues/IndexWords.h"
#include "catalogues/PictureCatalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace indexwords;

TEST(IndexWords, CuttingKeepsWordsOfTwoLettersOrMoreThatAreNoStopWords)
{
    // The cases show "or", "de", "et", "à" and "six" dropped along with one-letter words. A hyphen
    // keeps "contre-hermine" whole, while "°", "." and ";" cut.
    const struct {
        const char16_t* text;
        QStringList words;
    } cases[] = {
        {u"Lion d'or", {"lion"}},                       // "d" too short, "or" a stop-word
        {u"Aigle 2 têtes", {"aigle", "têtes"}},          // digits cut
        {u"lion01", {"lion"}},
        {u"De gueules et d'argent", {}},                 // only stop-words
        {u"Croix Contre-Hermine", {"croix", "contre-hermine"}}, // "-" joins
        {u"ÉTOILE à six rais", {"étoile", "rais"}},      // lowercased, accents kept
        {u"a.b;cc(dd)ee°ff", {"cc", "dd", "ee", "ff"}},
        {u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cut(QString::fromUtf16(c.text)), c.words) << QString::fromUtf16(c.text).toStdString();
}

TEST(IndexWords, DrawingsIndexFilesEachPathUnderTheBaseFormsOfItsName)
{
    // Each inflected form pairs with the base at the same index, so "étoiles" files under
    // "étoile". "Etoiles" without its accent has no form and becomes a key of its own.
    WordForms forms;
    forms.bases = {"étoile", "étoile", "croissant", "croissant"};
    forms.inflected = {"étoile", "étoiles", "croissant", "croissants"};
    const QStringList paths = {
        QStringLiteral("Meubles\\Astres\\Etoiles 02.vtg"), QStringLiteral("Meubles\\Astres\\Croissant 01.vtg"),
        QStringLiteral("Meubles\\Astres\\étoile 01.vtg"), QStringLiteral("Meubles\\Astres\\Croissant Etoile 03.vtg")};
    const WordIndex index = buildDrawingsIndex(paths, forms);
    // "etoile" is a word of its own: the lookup ignores case, not accents.
    EXPECT_EQ(index.keys, (QStringList{"croissant", "etoile", "etoiles", "étoile"}));
    ASSERT_EQ(index.records.size(), 4);
    // A record is the key, "¤", then each path followed by "$", in input order. Keys come sorted.
    EXPECT_EQ(index.records[0], QStringLiteral("croissant¤Meubles\\Astres\\Croissant 01.vtg$"
                                               "Meubles\\Astres\\Croissant Etoile 03.vtg$"));
    EXPECT_EQ(index.records[1], QStringLiteral("etoile¤Meubles\\Astres\\Croissant Etoile 03.vtg$"));
    EXPECT_EQ(index.records[3], QStringLiteral("étoile¤Meubles\\Astres\\étoile 01.vtg$"));
}

TEST(PictureCatalogue, LinesReadAndWriteBack)
{
    using namespace picturecatalogue;
    Line line;
    // A picture line is a digit, a five-letter code, a three-digit number, "-", the label, then
    // the same digit and code. The kind is the code's first letter, and the member name is code,
    // number and label with ".hqm".
    ASSERT_TRUE(parse(QStringLiteral("2manbo100-Cornes de boeuf2manbo"), line));
    EXPECT_EQ(line.code, QStringLiteral("manbo"));
    EXPECT_EQ(line.number, QStringLiteral("100"));
    EXPECT_EQ(line.label, QStringLiteral("Cornes de boeuf"));
    EXPECT_EQ(line.kind(), u'm');
    EXPECT_EQ(memberName(line), QStringLiteral("manbo100-Cornes de boeuf.hqm"));
    EXPECT_EQ(pictureLine(u'2', QStringLiteral("manbo"), 100, QStringLiteral("Cornes de boeuf")),
              QStringLiteral("2manbo100-Cornes de boeuf2manbo"));

    // A motif line puts "_" after the code and has no number, so it names no member.
    ASSERT_TRUE(parse(QStringLiteral("2yautr_vairé-ondé2yautr"), line));
    EXPECT_TRUE(line.motif);
    EXPECT_EQ(line.label, QStringLiteral("vairé-ondé"));
    EXPECT_TRUE(memberName(line).isEmpty());
    EXPECT_EQ(motifLine(u'2', QStringLiteral("yautr"), QStringLiteral("vairé-ondé")),
              QStringLiteral("2yautr_vairé-ondé2yautr"));

    // Refused: a mismatched closing digit or code, a leading 6, a non-digit in the number, "+"
    // instead of "-", an empty label, and the empty line.
    for (const char* bad : {"2manbo100-Cornes3manbo", "2manbo100-Cornes2manbx", "6manbo100-Cornes6manbo",
                            "2manbo1x0-Cornes2manbo", "2manbo100+Cornes2manbo", "2manbo100-2manbo", ""})
        EXPECT_FALSE(parse(QString::fromUtf8(bad), line)) << bad;

    // Each code is gathered once from lines that parse, so the "zband" line, whose digits differ,
    // adds nothing.
    EXPECT_EQ(codes({QStringLiteral("1mgeom001-Besant1mgeom"), QStringLiteral("1mgeom002-Losange1mgeom"),
                     QStringLiteral("1pcoup001-Coupé1pcoup"), QStringLiteral("1zband001-Bande2zband")}),
              (QSet<QString>{"mgeom", "pcoup"}));
}

} // namespace
