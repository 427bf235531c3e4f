// Word forms and the glossary index.
#include "viewer/GlossaryIndex.h"
#include "viewer/ProgressStepper.h"
#include "viewer/WordForms.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace pellimar;

namespace {

// FormesDuMot may leave some entries empty; keeping only the non-empty ones lets each case list
// just the forms it expects, in their order.
QStringList nonEmpty(const WordForms& forms)
{
    QStringList out;
    for (const QString& f : forms)
        if (!f.isEmpty())
            out.append(f);
    return out;
}

TEST(WordForms, FormsByEndingAndExceptions)
{
    const struct {
        const char* word;
        QStringList forms;
    } cases[] = {
        {"lion", {"lione", "lions", "liones"}},
        {"armée", {"armé", "armés", "armées"}},
        {"armées", {"armé", "armée", "armés"}},
        {"lions", {"lion"}},
        {"ours", {"our", "oure", "oures"}},
        {"tenant", {"tenantes"}},
        {"ail", {"ails", "aulx"}},
        {"or", {}},
        {"parti", {}},
        {"ver", {}},
        {"fasce", {"fascs", "fasces"}},
        {"joyau", {"joyaux", "joyaus"}},
        {"écu", {"écux", "écus", "écue", "écues"}},
        {"croix", {"croi"}},
        {"pie", {"pi", "pis", "pies"}},
        {"vu", {}},
    };
    // The table holds UTF-8 literals with accents, hence fromUtf8; the streamed word names the
    // failing case.
    for (const auto& c : cases)
        EXPECT_EQ(nonEmpty(FormesDuMot(QString::fromUtf8(c.word))), c.forms) << c.word;
}

TEST(WordForms, LetterNumbers)
{
    EXPECT_EQ(RangLettre(u'a'), 1);
    EXPECT_EQ(RangLettre(u'z'), 26);
    // é is numbered one below è, so the two accented letters stay next to each other.
    EXPECT_EQ(RangLettre(u'é'), RangLettre(u'è') - 1);
    // Capital A and the digit 1 fall on the same number, 55, unlike lowercase a at 1.
    EXPECT_EQ(RangLettre(u'A'), 55);
    EXPECT_EQ(RangLettre(u'1'), 55);
}

GlossaryIndex build(const QStringList& words, const QStringList& lines)
{
    GlossaryIndex index;
    index.ConstruireIndex(words, lines);
    return index;
}

// A shield line as the viewer stores it: name, the ¤ character (U+00A4), then the blazon.
QString line(const QString& name, const QString& blazon) { return name + QChar(0xA4) + blazon; }

TEST(GlossaryIndex, BlazonWordsArePostedUnderTheirGlossaryWord)
{
    const QStringList words = {"lion", "gueules", "de", "tenant", "étoile", "vair"};
    const QStringList lines = {
        line("Aubrac", "d'or au lion de gueules"),
        line("Brèves", "D'azur à trois étoiles d'or, un lion brochant sur le tout, lion lion"),
        line("Cerre", "de sable aux tenants"),
        line("Doux", ""),
    };
    const GlossaryIndex index = build(words, lines);
    // "de" is a stop-word and "vair" is in no blazon: neither is listed.
    EXPECT_EQ(index.MotsGlossaire(), QStringList({"lion", "gueules", QStringLiteral("étoile")}));
    EXPECT_EQ(index.postings(0), (std::vector<int>{0, 1})); // repeats give one posting
    EXPECT_EQ(index.postings(1), (std::vector<int>{0}));
    EXPECT_EQ(index.postings(2), (std::vector<int>{1}));
    // Rank 5 lies past the three listed words, and asking for it gives an empty list instead of
    // failing.
    EXPECT_TRUE(index.postings(5).empty());
}

TEST(GlossaryIndex, StopWordsAndShortWordsAreNeverLookedUp)
{
    // d is dropped as too short and de and sur as stop-words, so nothing is listed, though each
    // one appears in a blazon.
    const GlossaryIndex index = build({"de", "sur", "d"}, {line("A", "d'or au chef de"), line("B", "sur")});
    EXPECT_TRUE(index.MotsGlossaire().isEmpty());
}

// The three cases a numbering of letters that disagrees with the sort, a lower-
// casing of A to Z only, or "¤" taken as part of a word would miss.
TEST(GlossaryIndex, WordsTheNaiveLookupMisses)
{
    const QStringList words = {QStringLiteral("émanché"), QStringLiteral("èmanché"), QStringLiteral("écartelé"),
                               "parti"};
    const QStringList lines = {
        line("Un", QStringLiteral("d'argent émanché de gueules")),
        line("Deux", QStringLiteral("Écartelé d'or et d'azur")),
        line("Trois", QStringLiteral("parti d'or et de sable")),
    };
    const GlossaryIndex index = build(words, lines);
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("émanché")), 0);
    // ChercherMotGlossaire returns the rank in the given word list, whereas postings below use
    // ranks in MotsGlossaire: èmanché is word 1, but no blazon uses it, so postings(1) belongs to
    // écartelé.
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("èmanché")), 1);
    EXPECT_EQ(index.MotsGlossaire(), QStringList({QStringLiteral("émanché"), QStringLiteral("écartelé"), "parti"}));
    EXPECT_EQ(index.postings(1), (std::vector<int>{1})); // accented capital
    EXPECT_EQ(index.postings(2), (std::vector<int>{2})); // first word after "¤"
}

TEST(GlossaryIndex, SharedFormGoesToTheWordItself)
{
    // "lion" has the form "lions", which is also a glossary word of its own.
    const GlossaryIndex index = build({"lion", "lions"}, {line("A", "trois lions"), line("B", "un lion")});
    // lions finds itself (1) rather than lion, whose forms it shares; lione, a form of lion alone,
    // finds 0, and the bare prefix lio finds nothing.
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("lions")), 1);
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("lion")), 0);
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("lione")), 0);
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("lio")), -1);
}

TEST(GlossaryIndex, LookupAcrossManyBlocks)
{
    // Words of every length and many first letters: each is found, its forms too.
    QStringList words;
    // 18 lengths (3 to 20) times 8 first letters give 144 words such as aqn, aqqn and ÿqqn.
    for (int length = 3; length <= 20; ++length)
        for (const QChar first : QStringLiteral("abcéèmzÿ"))
            words.append(first + QString(length - 2, u'q') + u'n');
    const GlossaryIndex index = build(words, {});
    for (int i = 0; i < words.size(); ++i) {
        EXPECT_EQ(index.ChercherMotGlossaire(words.at(i)), i) << words.at(i).toStdString();
        // Each word here ends in n, like lion, whose forms include the word plus s, so that form
        // must lead back to the same rank.
        EXPECT_EQ(index.ChercherMotGlossaire(words.at(i) + u's'), i);
    }
    EXPECT_EQ(index.ChercherMotGlossaire(QStringLiteral("xqqn")), -1);
    EXPECT_EQ(index.ChercherMotGlossaire(QString(60, u'a')), -1);
}

TEST(GlossaryIndex, OddWordsOfTheListAreHarmless)
{
    // The empty word, a 70-letter word and 1er do no harm; only fasce ends up listed, although 1er
    // also appears in the blazon.
    const GlossaryIndex index = build({"", QString(70, u'a'), "1er", "fasce"}, {line("A", "fasce 1er")});
    EXPECT_EQ(index.MotsGlossaire(), QStringList({"fasce"}));
}

TEST(GlossaryIndex, PostingsAreNotLimitedToTenThousandShields)
{
    QStringList lines;
    // 10050 lines, each naming lion; the last rank being 10049 shows that none past ten thousand
    // was dropped.
    for (int i = 0; i < 10050; ++i)
        lines.append(line(QString::number(i), "d'or au lion"));
    const GlossaryIndex index = build({"lion"}, lines);
    ASSERT_EQ(index.postings(0).size(), 10050u);
    EXPECT_EQ(index.postings(0).back(), 10049);
}

TEST(GlossaryIndex, BuildStepsTheProgress)
{
    int steps = 0;
    GlossaryIndex index;
    // The third argument is called once per step; the forms counted below are the ones WordForms
    // gives, three for lion and two for fasce.
    index.ConstruireIndex({"lion", "fasce"}, {"a", "b", "c"}, [&steps] { ++steps; });
    // Two words, their seven entries (lion and three forms, fasce and two), three lines.
    EXPECT_EQ(steps, 2 + 7 + 3);
}

TEST(ProgressStepper, MovesAtMostEveryIntervalAndWraps)
{
    qint64 now = 0;
    QList<int> positions;
    // Three positions and a 200 ms interval, with an injected clock so that time moves only when
    // the code sets now.
    ProgressStepper stepper([&positions](int p) { positions.append(p); }, 3, 200, [&now] { return now; });
    stepper.AvancerProgression();
    now = 200;
    stepper.AvancerProgression(); // not more than 0.2 s yet
    EXPECT_TRUE(positions.isEmpty());
    // Each call comes 201 ms after the last, so each one moves the bar: 1, 2, 3, then back to 1
    // after the third.
    for (int i = 0; i < 4; ++i) {
        now += 201;
        stepper.AvancerProgression();
    }
    EXPECT_EQ(positions, QList<int>({1, 2, 3, 1}));
}

} // namespace
