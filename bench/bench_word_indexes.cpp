// The catalogue index of 100,000 generated labels over 5,000 base words of four
// forms each: 100,000 lookups of inflected words in mixed case (one in ten
// unknown) to their hits, through the term forms and the index as the word search
// finds them, against one hash from every inflected form to its hits; and
// building the index against cutting the labels into words counted in a hash.
#include "BenchSupport.h"

#include "catalogues/IndexBuilding.h"
#include "catalogues/WordSearch.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBaseWords = 5000;
constexpr int kLabels = 100000;
constexpr int kLookups = 100000;

struct Data {
    QStringList bases, inflected; // the term forms
    QStringList labels, paths;    // the catalogue
    QStringList queries;          // inflected words in mixed case, one in ten unknown
};

// Letters that tell the base words apart (digits would cut them).
QString uniqueEnding(int i)
{
    QString ending;
    do {
        ending.append(QChar(u'a' + i % 20));
        i /= 20;
    } while (i > 0);
    return ending;
}

QString mixedCase(QString word, QRandomGenerator& rng)
{
    for (QChar& c : word)
        if (rng.bounded(3) == 0)
            c = c.toUpper();
    return word;
}

const Data& data()
{
    static const Data d = [] {
        Data out;
        QRandomGenerator rng(39);
        QStringList words;
        for (int i = 0; i < kBaseWords; ++i)
            words.append(bench::madeUpWord(rng, 4, 9) + uniqueEnding(i));
        for (const QString& base : words)
            for (const char* ending : {"", "s", "e", "es"}) {
                out.bases.append(base);
                out.inflected.append(base + QLatin1String(ending));
            }
        for (int i = 0; i < kLabels; ++i) {
            QString label;
            const int n = rng.bounded(1, 5);
            for (int k = 0; k < n; ++k)
                label += out.inflected.at(rng.bounded(int(out.inflected.size()))) + QStringLiteral(" de ");
            out.labels.append(label);
            const QString code = QStringLiteral("m%1").arg(i % 400, 4, 10, QChar(u'0'));
            out.paths.append(QStringLiteral("\\ensemble\\meubles\\") + code + u'\\' + code +
                             QString::number(i % 1000) + u'-' + label + QStringLiteral(".hqm"));
        }
        for (int i = 0; i < kLookups; ++i)
            out.queries.append(i % 10 == 0 ? bench::madeUpWord(rng, 4, 9) + QStringLiteral("zq")
                                           : mixedCase(out.inflected.at(rng.bounded(int(out.inflected.size()))), rng));
        return out;
    }();
    return d;
}

indexwords::WordIndex buildIndex()
{
    QStringList bases = data().bases, inflected = data().inflected;
    indexwords::FormLookup forms(bases, inflected);
    return indexwords::buildPictureIndex(data().labels, data().paths, forms);
}

void cutAndCount()
{
    QHash<QString, int> counts;
    for (const QString& label : data().labels)
        for (const QString& word : indexwords::cut(label))
            ++counts[word];
    benchmark::DoNotOptimize(counts.size());
}

void registerAll()
{
    bench::registerComparison("index_build", 4.0, [] { benchmark::DoNotOptimize(buildIndex().keys.size()); },
                              cutAndCount);

    // Made once, outside the measures.
    static QStringList bases = data().bases, inflected = data().inflected;
    static indexwords::FormLookup forms(bases, inflected);
    static wordsearch::Indexes indexes;
    static QHash<QString, QStringList> hitsOfForm;
    {
        const indexwords::WordIndex index = buildIndex();
        indexes.set(wordsearch::kInt, index);
        forms.position(QString());
        const wordsearch::SearchIndex& search = indexes.search(wordsearch::kInt);
        for (qsizetype i = 0; i < inflected.size(); ++i) {
            const qsizetype k = search.find(bases.at(i));
            hitsOfForm.insert(inflected.at(i).toLower(), k < 0 ? QStringList() : search.hitsAt(k));
        }
    }
    bench::registerComparison(
        "word_search", 2.0,
        [] {
            qsizetype total = 0;
            QStringList hits;
            for (const QString& word : data().queries) {
                const QString base = forms.baseForm(word);
                if (!base.isEmpty() && wordsearch::hitsOfWord(indexes, wordsearch::kInt, base, hits))
                    total += hits.size();
            }
            benchmark::DoNotOptimize(total);
        },
        [] {
            qsizetype total = 0;
            for (const QString& word : data().queries)
                total += hitsOfForm.value(word.toLower()).size();
            benchmark::DoNotOptimize(total);
        });
}

const bool registered = (registerAll(), true);

} // namespace

VORN_BENCH_MAIN()
