// The historical registers on 100,000 generated entries of about 20 word codes
// each over 3,000 words: 200 queries of one to four words searched as the
// registers page searches them (words cut, codes found, postings intersected,
// nothing shown) against a scan of every entry's codes for the same query codes;
// and loading the ten lists (five unscrambled, the postings built) against
// reading the same files' lines with the text-file helper.
#include "BenchSupport.h"

#include "catalogues/RegisterIndex.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kEntries = 100000;
constexpr int kWords = 3000;
constexpr int kCodesPerEntry = 20;
constexpr int kQueries = 200;

// The ten files that data() writes; the reference of register_load reads each of them back as
// plain lines, whether it was written scrambled or not.
const char* const kListNames[] = {"x098_a03", "x098_a04", "x098_a05", "x098_a06", "x098_a17",
                                  "x098_a21", "x098_a22", "x098_a24", "x098_a25", "x098_a26"};

// The queryCodes hold, for each query, the codes already cut from it, so the scan reference skips
// the cutting; the temporary folder keeps the written files for as long as the static lives.
struct Data {
    registers::RegisterLists lists;
    QStringList queries;
    std::vector<QStringList> queryCodes;
    QTemporaryDir dir;
};

// Word k's code: two characters of a 62-letter alphabet.
QString codeOf(int k)
{
    // Code k uses k / 62 for the first letter and k % 62 for the second, so k = 63 gives "BB";
    // codes stay distinct only while kWords is below 62 * 62 = 3844.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    return QString(letters.at(k / 62)) + letters.at(k % 62);
}

// Words are drawn with common ones more often, as in blazons.
int drawWord(QRandomGenerator& rng) { return int(kWords * std::pow(rng.generateDouble(), 2.0)) % kWords; }

Data& data()
{
    // Built once, on the first call, which registerAll makes during static initialisation, so no
    // timed run pays for the generation.
    static Data d = [] {
        Data out;
        // A fixed seed gives the same entries and queries on every run.
        QRandomGenerator rng(122);
        registers::RegisterLists& l = out.lists;
        for (int k = 0; k < kWords; ++k) {
            // The index appended keeps the words distinct even when two made-up parts repeat.
            l.words.append(bench::madeUpWord(rng, 4, 10).toUpper() + QString::number(k));
            l.codes.append(codeOf(k));
        }
        for (int i = 0; i < kEntries; ++i) {
            QString run;
            QString text;
            // bounded(7) gives 0 to 6, so each entry has 17 to 23 codes.
            const int n = kCodesPerEntry - 3 + rng.bounded(7);
            for (int j = 0; j < n; ++j) {
                const int k = drawWord(rng);
                // Codes are joined with no separator; each is two characters long.
                run += l.codes.at(k);
                if (j < 6)
                    text += l.words.at(k).toLower() + u' ';
            }
            l.entries.append(run);
            // Five thousand entries per volume: entry 12345 is in V3.
            l.volumes.append(QStringLiteral("V%1").arg(i / 5000 + 1));
            // Zero-padded to six digits: entry 42 gives p000042.gif.
            l.pages.append(QStringLiteral("p%1.gif").arg(i, 6, 10, QChar(u'0')));
            l.texts.append(text);
            l.notes.append(QStringLiteral("Folio %1").arg(i));
            l.titles.append(QStringLiteral("Famille %1").arg(i));
            l.extra21.append(QString());
            l.extra22.append(QString());
        }
        for (int q = 0; q < kQueries; ++q) {
            QString query;
            // Queries cycle through one, two, three and four words.
            const int n = 1 + q % 4;
            for (int j = 0; j < n; ++j)
                query += l.words.at(drawWord(rng)).toLower() + QStringLiteral(", ");
            out.queries.append(query);
        }
        // A separate index over the same lists cuts every query once, untimed, for the scan
        // reference.
        registers::RegisterIndex index;
        index.setLists(l);
        for (const QString& query : out.queries)
            out.queryCodes.push_back(index.DecouperRequete(query).codes);

        const QString base = out.dir.path() + u'/';
        // Five lists go through EcrireListeCodee and five are written as plain lines.
        textfile::writeLines(base + "x098_a03", l.volumes);
        EcrireListeCodee(l.texts, base + "x098_a04");
        textfile::writeLines(base + "x098_a05", l.pages);
        EcrireListeCodee(l.notes, base + "x098_a06");
        EcrireListeCodee(l.titles, base + "x098_a17");
        EcrireListeCodee(l.extra21, base + "x098_a21");
        EcrireListeCodee(l.extra22, base + "x098_a22");
        textfile::writeLines(base + "x098_a24", l.codes);
        textfile::writeLines(base + "x098_a25", l.words);
        textfile::writeLines(base + "x098_a26", l.entries);
        return out;
    }();
    return d;
}

void registerAll()
{
    // Static, so the index filled by setLists outside the timing outlives registerAll and is
    // reached by the lambdas without a capture.
    static registers::RegisterIndex index;
    index.setLists(data().lists);
    bench::registerComparison(
        "register_search", 0.05,
        [] {
            // Summing the hit counts and passing the total to DoNotOptimize keeps the search from
            // being dropped.
            std::size_t total = 0;
            for (const QString& query : data().queries) {
                const registers::QueryCodes q = index.DecouperRequete(query);
                // Queries that cut to no codes are skipped, as the scan reference skips them.
                if (!q.codes.isEmpty())
                    total += index.ChercherRegistres(q.codes).size();
            }
            benchmark::DoNotOptimize(total);
        },
        [] {
            std::size_t total = 0;
            const QStringList& entries = data().lists.entries;
            for (const QStringList& codes : data().queryCodes) {
                if (codes.isEmpty())
                    continue;
                // Every non-empty entry is tested against every query: 200 x 100,000 calls.
                for (const QString& entry : entries)
                    if (!entry.isEmpty() && registers::CorrespondRequete(entry, codes, true))
                        ++total;
            }
            benchmark::DoNotOptimize(total);
        });

    bench::registerComparison(
        "register_load", 3.0,
        [] {
            // A fresh index on each run, so every run loads and builds everything.
            registers::RegisterIndex loaded;
            loaded.load(data().dir.path());
            benchmark::DoNotOptimize(loaded.lists().entries.size());
        },
        [] {
            qsizetype total = 0;
            for (const char* name : kListNames) {
                QStringList lines;
                textfile::readLines(data().dir.path() + u'/' + QLatin1String(name), lines);
                total += lines.size();
            }
            benchmark::DoNotOptimize(total);
        });
}

// The comma expression runs registerAll during static initialisation, before main starts.
const bool registered = (registerAll(), true);

} // namespace

VORN_BENCH_MAIN()
