/*
 * Tests the scrambling coder. Its two alphabets must be the same Windows-1252 characters, with
 * none repeated and no NUL, CR or LF. Coding then decoding must give the text back for every
 * alphabet character at every position, and for random texts. Only positions whose 1-based index
 * is 0 or 1 modulo 4 may change, and a character in neither alphabet passes unchanged. The list
 * helpers and a coded file written then read back must also round-trip.
 */
#include "text/Scrambling.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

namespace {

TEST(Scrambling, AlphabetsArePermutationsOfOneWindows1252Set)
{
    const QString& a = scrambling::alphabetA();
    const QString& b = scrambling::alphabetB();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_GE(a.size(), 155);
    const QSet<QChar> setA(a.begin(), a.end());
    const QSet<QChar> setB(b.begin(), b.end());
    EXPECT_EQ(setA.size(), a.size()) << "repeated character";
    EXPECT_EQ(setA, setB);
    EXPECT_TRUE(textcodec::canEncodeWindows1252(a));
    // A coded character is never a line break or NUL, so a coded list written line by line splits
    // back into the same lines.
    for (QChar c : {QChar(0), QChar(u'\r'), QChar(u'\n')})
        EXPECT_FALSE(setA.contains(c));
}

TEST(Scrambling, EveryCharacterOfTheAlphabetRoundTripsAtEveryPosition)
{
    const QString& b = scrambling::alphabetB();
    // Prefixing 0 to 3 'x' shifts each alphabet character through all four positions modulo 4, so
    // each one is tried at scrambled and plain places.
    for (int shift = 0; shift < 4; ++shift) {
        const QString text = QString(shift, u'x') + b;
        EXPECT_EQ(DecoderTexte(CoderChaine(text)), text);
        EXPECT_EQ(DecoderChaine(CoderTexte(text)), text);
        EXPECT_EQ(DecoderTexte2(CoderChaine(text)), text);
    }
}

TEST(Scrambling, RandomTextsRoundTrip)
{
    QRandomGenerator rng(1234);
    for (int n = 0; n < 500; ++n) {
        QString text;
        const int len = rng.bounded(0, 60);
        for (int i = 0; i < len; ++i)
            text.append(QChar(char16_t(rng.bounded(1, 0x3000))));
        EXPECT_EQ(DecoderTexte(CoderChaine(text)), text);
    }
}

TEST(Scrambling, OnlyScrambledPositionsChange)
{
    EXPECT_EQ(CoderChaine(""), "");
    const QString plain = "abcdefghi";
    const QString coded = CoderChaine(plain);
    ASSERT_EQ(coded.size(), plain.size());
    for (int pos = 1; pos <= plain.size(); ++pos) {
        // For "abcdefghi" the positions 1, 4, 5, 8 and 9 may change, while 2, 3, 6 and 7 keep
        // their letters.
        const bool scrambled = pos % 4 == 0 || pos % 4 == 1;
        EXPECT_EQ(scrambled, scrambling::isScrambledPosition(pos));
        if (!scrambled) {
            EXPECT_EQ(coded[pos - 1], plain[pos - 1]) << "position " << pos;
        }
    }
    // A character in neither alphabet passes unchanged, even at a scrambled position.
    const QString foreign = QString::fromUtf8("€紋\t");
    EXPECT_EQ(CoderChaine(foreign), foreign);
}

TEST(Scrambling, ListHelpers)
{
    QStringList coded = {CoderChaine("un%deux%trois"), CoderChaine("seul")};
    EXPECT_EQ(DecoderListeChamps(coded), QStringList({"un", "deux"}));

    QTemporaryDir dir;
    const QString path = dir.filePath("codee.txt");
    const QStringList plain = {"première ligne", "¤ seconde $"};
    ASSERT_TRUE(EcrireListeCodee(plain, path));
    QStringList back;
    ASSERT_TRUE(textfile::readLines(path, back));
    // The file holds coded lines, so it differs from the plain list until DecoderListe decodes it
    // in place.
    EXPECT_NE(back, plain);
    DecoderListe(back);
    EXPECT_EQ(back, plain);
}

} // namespace
