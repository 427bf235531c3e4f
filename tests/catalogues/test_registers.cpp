/*
 * Tests the register index and the paging of its results. It checks how queries are cut into known
 * words and their two-character codes, how entries are found by those codes, how lists and page
 * pictures load from a folder, and how results split into pages. A query goes through
 * DecouperRequete, whose codes feed ChercherRegistres, and setLists or load must come first. A
 * seeded random run compares the index with a plain scan using CorrespondRequete. RegisterPaging
 * is driven step by step, and each step's range and button states are checked.
 */
#include "catalogues/RegisterIndex.h"
#include "catalogues/RegisterPaging.h"

#include "archive/SafeZip.h"
#include "pictures/PictureWriters.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace registers;

// Words AA..: AZUR, OR, LION, CROIX, GUEULES, ÉCU; entries hold their codes.
RegisterLists sampleLists()
{
    // The six codes pair with the six words by position, and each entry is a run of those codes
    // with nothing between them.
    RegisterLists l;
    l.words = {"AZUR", "OR", "LION", "CROIX", "GUEULES", QStringLiteral("ÉCU")};
    l.codes = {"AA", "AB", "AC", "AD", "AE", "AF"};
    l.entries = {
        "AAACAB", // 0 azur lion or
        "ACAE",   // 1 lion gueules
        "",       // 2 nothing
        "AAAD",   // 3 azur croix
        "ABACAF", // 4 or lion écu
        "AC",     // 5 lion
    };
    return l;
}

// Keeps only the known words of the query, then looks up the entries holding all of their codes;
// the tests expect entry numbers in ascending order.
std::vector<int> search(const RegisterIndex& index, const QString& query)
{
    const QueryCodes q = index.DecouperRequete(query);
    return index.ChercherRegistres(q.codes);
}

// A query with no known word finds nothing rather than every entry, as the empty, unknown and
// one-letter cases show.
TEST(Registers, QueriesFindTheEntriesHoldingEveryKnownWord)
{
    RegisterIndex index;
    index.setLists(sampleLists());
    const struct {
        const char* query;
        std::vector<int> found;
    } cases[] = {
        {"lion", {0, 1, 4, 5}},
        {"Lion d'or", {0, 4}},              // "D" is one letter: dropped
        {"lion lion LION", {0, 1, 4, 5}},   // a word typed twice counts once
        {"licorne lion", {0, 1, 4, 5}},     // an unknown word is ignored
        {"a b c d", {}},                    // one-letter words find nothing
        {"licorne", {}},                    // no known word
        {"", {}},
        {"(azur),croix;", {3}},             // separators end words
        {"azur-croix", {}},                 // "-" is no separator: one unknown word
        {"écu lion", {4}},                  // accented letters upper-cased
        {"azur gueules", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search(index, QString::fromUtf8(c.query)), c.found) << c.query;

    // The words come back upper-cased, once each and sorted, and the codes follow the order of
    // those words: AZUR, LION, OR give AA, AC, AB.
    const QueryCodes q = index.DecouperRequete(QStringLiteral("or, lion; or azur"));
    EXPECT_EQ(q.words, (QStringList{"AZUR", "LION", "OR"}));
    EXPECT_EQ(q.codes, (QStringList{"AA", "AC", "AB"}));
}

TEST(Registers, PostingsFindWhatAScanOfEveryEntryFinds)
{
    RegisterLists l;
    // Every code is distinct: odd k=27 gives 'b' then 'b', while even k=26 gives U+0101 then 'a'.
    for (int k = 0; k < 60; ++k) {
        l.words.append(QStringLiteral("W%1").arg(k));
        // Every other code beyond Latin-1.
        const char16_t first = k % 2 ? char16_t(u'a' + k / 26) : char16_t(0x100 + k / 26);
        l.codes.append(QString(QChar(first)) + QChar(u'a' + k % 26));
    }
    // The fixed seed makes each run build the same 800 entries and 300 queries, so a failing query
    // can be replayed.
    QRandomGenerator random(41);
    for (int i = 0; i < 800; ++i) {
        QString run;
        // bounded(0, 8) gives 0 to 7 codes, so some entries are empty and a code may repeat within
        // one entry.
        const int n = random.bounded(0, 8);
        for (int j = 0; j < n; ++j)
            run += l.codes.at(random.bounded(60));
        l.entries.append(run);
    }
    RegisterIndex index;
    index.setLists(l);
    for (int q = 0; q < 300; ++q) {
        QStringList codes;
        // Each query has one to three codes, and the same code may be drawn twice.
        const int n = random.bounded(1, 4);
        for (int j = 0; j < n; ++j)
            codes.append(l.codes.at(random.bounded(60)));
        std::vector<int> scanned;
        // The reference answer scans the non-empty entries in order with every code required, so
        // it is ascending by entry number.
        for (int i = 0; i < l.entries.size(); ++i)
            if (!l.entries.at(i).isEmpty() && CorrespondRequete(l.entries.at(i), codes, true))
                scanned.push_back(i);
        // ASSERT stops at the first query whose index answer differs from the scan, printing that
        // query's codes.
        ASSERT_EQ(index.ChercherRegistres(codes), scanned) << codes.join(u' ').toStdString();
    }
}

// An entry is compared in whole two-character cells from its start, and the last argument chooses
// between every code (true) and any code (false), so a code straddling two cells or a trailing odd
// character never matches.
TEST(Registers, CodesAreReadTwoCharactersAtATime)
{
    const struct {
        const char* entry;
        QStringList query;
        bool all;
        bool matches;
    } cases[] = {
        {"ABCD", {"BC"}, true, false}, // straddles two codes
        {"ABCD", {"CD", "AB"}, true, true},
        {"ABCD", {"CD", "XY"}, true, false},
        {"ABCD", {"CD", "XY"}, false, true},
        {"ABC", {"C"}, true, false},
        {"", {"AB"}, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorrespondRequete(QString::fromLatin1(c.entry), c.query, c.all), c.matches) << c.entry;
}

TEST(Registers, EntriesBeyondNineThousandNineHundredNinetyNineKeepTheirNumbers)
{
    RegisterLists l = sampleLists();
    // Entries 6 to 12344 all hold AA, which leaves entries 3 and 12345 as the only holders of
    // croix's code AD.
    while (l.entries.size() < 12345)
        l.entries.append(QStringLiteral("AA"));
    l.entries.append(QStringLiteral("AD")); // 12345: croix alone
    // texts only has to reach position 12345, which element then reads back.
    l.texts.resize(12346);
    l.texts[12345] = QStringLiteral("entrée 12345");
    RegisterIndex index;
    index.setLists(l);
    EXPECT_EQ(search(index, QStringLiteral("croix")), (std::vector<int>{3, 12345}));
    EXPECT_EQ(RegisterIndex::element(index.lists().texts, 12345), QStringLiteral("entrée 12345"));
}

// Lists every file and folder below the given one, hidden ones included, sorted so that two
// listings compare equal only when nothing was added or removed.
QStringList listing(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    names.sort();
    return names;
}

TEST(Registers, ListsLoadFromTheFolderAndPagesDecodeInMemory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path() + u'/';
    const RegisterLists l = sampleLists();
    // Entry i's page is member pages[i] of the archive volumes[i]/volumes[i].img under the folder,
    // so entry 0 reads p0.gif from V1/V1.img.
    const QStringList volumes = {"V1", "V1", "V1", "../V1", "a/b", "V1"};
    const QStringList pages = {"p0.gif", "p1.gif", "p2.gif", "p0.gif", "p0.gif", "absent.gif"};
    const QStringList texts = {QStringLiteral("Coupé d'azur"), "t1", "t2", "t3", "t4", "t5"};
    // Volumes go to a03, coded texts to a04, pages to a05, coded notes to a06 and coded titles to
    // a17; a21 and a22 are empty coded lists; codes, words and entries go to a24 to a26 as plain
    // lines.
    ASSERT_TRUE(textfile::writeLines(base + "x098_a03", volumes));
    ASSERT_TRUE(EcrireListeCodee(texts, base + "x098_a04"));
    ASSERT_TRUE(textfile::writeLines(base + "x098_a05", pages));
    ASSERT_TRUE(EcrireListeCodee({QStringLiteral("note é")}, base + "x098_a06"));
    ASSERT_TRUE(EcrireListeCodee({"titre"}, base + "x098_a17"));
    ASSERT_TRUE(EcrireListeCodee({}, base + "x098_a21"));
    ASSERT_TRUE(EcrireListeCodee({}, base + "x098_a22"));
    ASSERT_TRUE(textfile::writeLines(base + "x098_a24", l.codes));
    ASSERT_TRUE(textfile::writeLines(base + "x098_a25", l.words));
    ASSERT_TRUE(textfile::writeLines(base + "x098_a26", l.entries));

    QImage page(30, 40, QImage::Format_RGB32);
    page.fill(QColor(200, 20, 20));
    QByteArray gif;
    ASSERT_TRUE(pictures::encodeGif(page, gif, nullptr));
    ASSERT_TRUE(QDir().mkpath(base + "V1"));
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(base + "V1/V1.img", SafeZip::OpenMode::Replace));
        // p0.gif holds the GIF encoding without its first six bytes, and entry 0 must still decode
        // to the red 30 x 40 page.
        ASSERT_TRUE(zip.addData("p0.gif", gif.mid(6)));
        ASSERT_TRUE(zip.addData("p1.gif", "not a picture"));
        ASSERT_TRUE(zip.commit());
    }
    const QStringList before = listing(base);

    RegisterIndex index;
    QString error;
    // The error text is printed only when load fails.
    EXPECT_TRUE(index.load(base, &error)) << error.toStdString();
    EXPECT_EQ(index.lists().texts, texts);
    EXPECT_EQ(index.lists().notes, QStringList{QStringLiteral("note é")});
    EXPECT_EQ(search(index, QStringLiteral("azur")), (std::vector<int>{0, 3}));

    const QImage shown = index.ExtraireImageRegistre(0);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(30, 40));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(200, 20, 20));
    // Damaged member, missing member, volume names with a path part, no entry.
    for (const int entry : {1, 5, 3, 4, 99})
        EXPECT_TRUE(index.ExtraireImageRegistre(entry).isNull()) << entry;
    EXPECT_EQ(listing(base), before); // nothing written

    // A missing list is told; the others are kept.
    ASSERT_TRUE(QFile::remove(base + "x098_a06"));
    EXPECT_FALSE(index.load(base, &error));
    EXPECT_TRUE(error.contains("x098_a06"));
    EXPECT_EQ(index.lists().texts, texts);
}

TEST(Registers, PagesOfResults)
{
    // After each action the shown range first..last is checked, both bounds inclusive, along with
    // both button states; an empty range is 0..-1.
    struct Step {
        char action; // s search, n next, p previous, c per-page choice
        int value;
        int first, last;
        bool previous, next;
    };
    // With 10 results at 4 a page, the pages are 0..3, 4..7 and 8..9; next is disabled on the last
    // page and previous on the first.
    const struct {
        const char* name;
        int perPage;
        std::vector<Step> steps;
    } cases[] = {
        {"10 at 4 a page",
         4,
         {{'s', 10, 0, 3, false, true},
          {'n', 0, 4, 7, true, true},
          {'n', 0, 8, 9, true, false},
          {'p', 0, 4, 7, true, true},
          {'p', 0, 0, 3, false, true}}},
        {"exactly one page", 4, {{'s', 4, 0, 3, false, false}}},
        {"no result", 4, {{'s', 0, 0, -1, false, false}, {'n', 0, 0, -1, false, false}}},
        {"every result, chosen before any search",
         0,
         {{'s', 7, 0, 6, false, false}, {'s', 30, 0, 29, false, false}}},
        {"every result, chosen after a search",
         4,
         {{'s', 7, 0, 3, false, true}, {'n', 0, 4, 6, true, false}, {'c', 0, 0, 6, false, false}}},
        {"a smaller page size", 0, {{'s', 7, 0, 6, false, false}, {'c', 3, 0, 2, false, true}}},
    };
    for (const auto& c : cases) {
        RegisterPaging paging;
        // The page size is chosen before any search, and 0 stands for showing every result, as the
        // 'every result' cases use.
        paging.choosePerPage(c.perPage);
        for (std::size_t n = 0; n < c.steps.size(); ++n) {
            const Step& s = c.steps[n];
            switch (s.action) {
            case 's': paging.afterSearch(s.value); break;
            case 'n': paging.next(); break;
            case 'p': paging.previous(); break;
            // Any other action letter, here 'c', is a per-page choice, and it redraws from the
            // first result: 'c' 3 on 7 results gives 0..2 with next enabled.
            default: paging.choosePerPage(s.value); break;
            }
            const std::string at = std::string(c.name) + ", step " + std::to_string(n);
            EXPECT_EQ(paging.first, s.first) << at;
            EXPECT_EQ(paging.last, s.last) << at;
            EXPECT_EQ(paging.previousEnabled, s.previous) << at;
            EXPECT_EQ(paging.nextEnabled, s.next) << at;
        }
    }
}

} // namespace
