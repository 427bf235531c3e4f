// Building the viewer's glossary index for 2000 shields and 1000 glossary words,
// against splitting the same shield lines into words.
#include "BenchSupport.h"

#include "viewer/GlossaryIndex.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// The shared input of both timed sides: the glossary words and the shield lines that are split or
// indexed against them.
struct Library {
    QStringList words;
    QStringList lines;
};

const Library& library()
{
    // Built only on the first call, from the fixed seed 2024. Every run and both sides therefore
    // see the same 1000 words and 2000 lines.
    static const Library lib = [] {
        Library l;
        QRandomGenerator rng(2024);
        for (int i = 0; i < 1000; ++i)
            l.words.append(bench::madeUpWord(rng, 4, 10));
        const QStringList glue = {"de", "au", "à", "la", "et", "d'", "l'", "aux", "sur le tout"};
        for (int i = 0; i < 2000; ++i) {
            QString line = QStringLiteral("Famille ") + QString::number(i) + QChar(0xA4);
            const int n = rng.bounded(8, 20);
            for (int k = 0; k < n; ++k) {
                // About one word in four (bounded(4) == 0) is made up rather than drawn from the
                // glossary, so lines mix known and unknown words. One in three then gets a
                // trailing s.
                QString word = rng.bounded(4) == 0 ? bench::madeUpWord(rng, 4, 10) : l.words.at(rng.bounded(1000));
                if (rng.bounded(3) == 0)
                    word += u's';
                // Only the line's first word is capitalised, so the index must cope with case;
                // splitIntoWords lowercases the whole line.
                if (k == 0)
                    word[0] = word.at(0).toUpper();
                // Each word is followed by one of the nine glue entries; "sur le tout" puts spaces
                // inside the glue as well.
                line += word + u' ' + glue.at(rng.bounded(int(glue.size()))) + u' ';
            }
            line += u'.';
            l.lines.append(line);
        }
        return l;
    }();
    return lib;
}

// A fresh index is built on each call, so the timing covers construction from empty. DoNotOptimize
// keeps the result from being discarded.
void buildIndex()
{
    pellimar::GlossaryIndex index;
    index.ConstruireIndex(library().words, library().lines);
    benchmark::DoNotOptimize(index.MotsGlossaire().size());
}

void splitIntoWords()
{
    qsizetype total = 0;
    for (const QString& line : library().lines) {
        const QString lower = line.toLower();
        QStringList words;
        qsizetype start = 0;
        // The loop runs up to i == size so that a word running to the end of the line, with no
        // separator after it, is still appended.
        for (qsizetype i = 0; i <= lower.size(); ++i) {
            if (i < lower.size() && !pellimar::isGlossarySeparator(lower.at(i)))
                continue;
            // When two separators are adjacent, i equals start and no empty word is added.
            if (i > start)
                words.append(lower.mid(start, i - start));
            start = i + 1;
        }
        total += words.size();
    }
    benchmark::DoNotOptimize(total);
}

const bool registered = [] {
    // Building the library here keeps its generation out of both timings.
    library();
    bench::registerComparison("glossary_index", 5.0, buildIndex, splitIntoWords);
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
