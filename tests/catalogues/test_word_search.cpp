#include "catalogues/BlazonBox.h"
#include "catalogues/WordSearch.h"
#include "language/CategoryLists.h"
#include "language/LanguageTable.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

using namespace wordsearch;

TEST(WordSearch, TheBlazonIsLowercasedOnOneLineWithSingleBlanksAndTheCaretFollows)
{
    const struct {
        const char16_t* text;
        qsizetype caret;
        const char16_t* normalised;
        qsizetype caretAfter;
    } cases[] = {
        {u"D'Azur au LION", 14, u"d'azur au lion", 14},
        {u"lion\r\nd'or", 6, u"lion d'or", 5},   // a line break is one blank
        {u"lion\nd'or", 5, u"lion d'or", 5},
        {u"a  \t  b", 7, u"a b", 3},           // runs of blanks are one blank
        {u"a    b", 2, u"a b", 2},
        {u"   ", 1, u" ", 1},                   // blanks only: one blank
        {u"", 0, u"", 0},
        {u"ÉCU", 1, u"écu", 1},                 // accents kept
    };
    for (const auto& c : cases) {
        const NormalisedText out = normaliseBlazon(QString::fromUtf16(c.text), c.caret);
        EXPECT_EQ(out.text, QString::fromUtf16(c.normalised)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(out.caret, c.caretAfter) << QString::fromUtf16(c.text).toStdString();
    }
}

// The blazon a document keeps: normalised, no blank at its ends, so that one
// kept with a blank after it by an earlier version is the same blazon.
TEST(WordSearch, TheKeptBlazonHasNoBlankAtItsEnds)
{
    const struct {
        const char16_t* text;
        const char16_t* kept;
    } cases[] = {
        {u"D'azur au lion d'or ", u"d'azur au lion d'or"},
        {u" lion\r\n", u"lion"},
        {u"De gueules\nà la croix", u"de gueules à la croix"},
        {u"   ", u""},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptBlazon(QString::fromUtf16(c.text)), QString::fromUtf16(c.kept))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(WordSearch, BlazonWordsGiveTheKeysTheirBaseFormsReach)
{
    QStringList bases = {"azur", "au", "lion", "lion", "or", "croix"};
    QStringList inflected = {"azur", "au", "lion", "lions", "or", "croix"};
    indexwords::FormLookup forms(bases, inflected);
    SearchIndex keys;
    keys.set({{"au", "azur", "croix", "lion", "or"}, {"a$", "b$", "c$", "d$", "e$"}}, kInt);
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"d'azur au lion d'or ", {"au", "azur", "lion", "or"}}, // stop-words kept, sorted
        {"lion et lions ", {"lion"}},                           // one label per key
        {"licorne ", {}},                                       // no term form
        {"  ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blazonKeys(QString::fromUtf8(c.text), forms, keys), c.found) << c.text;
    // A base form that is no key of the index shows nothing.
    SearchIndex lionOnly;
    lionOnly.set({{"lion"}, {"d$"}}, kInt);
    EXPECT_TRUE(blazonKeys(QStringLiteral("croix "), forms, lionOnly).isEmpty());
}

TEST(WordSearch, HitsOfAWordInEachIndex)
{
    Indexes indexes;
    indexes.set(kExt, {{"lion"}, {QStringLiteral("/a/lion.bmp¤/b/lion.jpg¤")}});
    indexes.set(kInt, {{"lion"}, {QStringLiteral("\\m\\l1.hqm$\\m\\l2.hqm$")}});
    indexes.set(kVtg, {{"lion"}, {QStringLiteral("lion¤Animaux\\Fauves\\Lion 01.vtg$")}});
    const struct {
        int choice;
        QStringList hits;
    } cases[] = {
        {kExt, {"/a/lion.bmp", "/b/lion.jpg"}},
        {kInt, {"\\m\\l1.hqm", "\\m\\l2.hqm"}},
        {kVtg, {"Animaux\\Fauves\\Lion 01.vtg"}},
    };
    for (const auto& c : cases) {
        QStringList hits;
        EXPECT_TRUE(hitsOfWord(indexes, c.choice, QStringLiteral("Lion"), hits));
        EXPECT_EQ(hits, c.hits) << c.choice;
        EXPECT_FALSE(hitsOfWord(indexes, c.choice, QStringLiteral("aigle"), hits));
        EXPECT_TRUE(hits.isEmpty());
    }
    // Accents count.
    SearchIndex stars;
    stars.set({{"étoile"}, {"\\e.hqm$"}}, kInt);
    EXPECT_EQ(stars.find(QStringLiteral("ÉTOILE")), 0);
    EXPECT_EQ(stars.find(QStringLiteral("etoile")), -1);
}

TEST(WordSearch, AWordGivesTheDrawingsWhoseThreeFieldsMatch)
{
    SearchIndex vtg;
    vtg.set({{"lion"}, {QStringLiteral("lion¤Animaux\\Fauves\\Lion 01.vtg$Animaux\\Fauves\\Lion 02.vtg$")}},
            kVtg);
    const QStringList lines = {
        "Animaux$!!$Fauves$!!$Lion 02.vtg$!!$T2",
        "Animaux$!!$Fauves$!!$Lion 03.vtg$!!$T3",  // another file
        "Animaux$!!$Oiseaux$!!$Lion 01.vtg$!!$T4", // another sub-folder
        "Meubles$!!$Fauves$!!$Lion 01.vtg$!!$T5",  // another category
        "Animaux$!!$Fauves$!!$Lion 01.vtg$!!$T1$!!$x",
        "animaux$!!$fauves$!!$lion 01.vtg$!!$T6",  // fields compare exactly
    };
    EXPECT_EQ(drawingsOfWord(vtg, lines, QStringLiteral("lion")),
              (QStringList{"Lion 02.vtg$!!$T2", "Lion 01.vtg$!!$T1$!!$x"}));
    EXPECT_TRUE(drawingsOfWord(vtg, lines, QStringLiteral("aigle")).isEmpty());
}

// A list of index words shows a word that names a drawing of the catalogue as
// the drawing's label in the language (letter case and accents as the index
// writes them), any other word and French as they are; each item keeps the word
// the index knows.
TEST(IndexWordList, WordsOfTheDrawingsReadInTheLanguageAndKeepTheirWord)
{
    QStringList table;
    ASSERT_TRUE(readLanguageTable(table));
    const QStringList words = {"annelet", "lion", "étoile", "etoile"};
    const struct {
        int language;
        QStringList shown;
    } cases[] = {
        {2, {"Annulet", "lion", "Star", "Star"}},
        {4, {"Ring", "lion", "Stern", "Stern"}},
        {1, {"annelet", "lion", "étoile", "etoile"}},
    };
    for (const auto& c : cases) {
        CategoryLists lists;
        ConstruireListesCategories(table, c.language, QString(), {}, lists);
        QComboBox list;
        BlazonBox::fillWordList(&list, words, lists);
        QStringList shown, kept;
        for (int i = 0; i < list.count(); ++i) {
            shown.append(list.itemText(i));
            kept.append(list.itemData(i).toString());
        }
        EXPECT_EQ(shown, c.shown) << c.language;
        EXPECT_EQ(kept, words) << c.language;
    }
}

} // namespace
