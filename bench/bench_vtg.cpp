// Reading and writing drawing texts, against the scrambling pass that every
// stored drawing text goes through anyway (same text, same run).

#include "BenchSupport.h"

#include "vector/model/VtgText.h"

#include "text/Scrambling.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// 2000 traces of 20 anchors spread over the page, with text and measured lengths.
icVTG largeDrawing()
{
    // A fixed seed builds the same drawing on every run.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(0.0f, 2000.0f);
    icVTG record;
    record.Chaines[4] = QStringLiteral("2000!2000!0!0");
    for (int t = 0; t < 2000; ++t) {
        Segm trace;
        trace.Nom = QStringLiteral("Tracé %1").arg(t + 1);
        // Every tenth trace (t = 0, 10, …) carries text: 200 of 2000.
        trace.Texte = t % 10 == 0 ? QStringLiteral("Fortitudine") : QString();
        for (int p = 0; p < 60; ++p)
            trace.Points.push_back(PointS{coordinate(random), coordinate(random)});
        // 60 points make 20 anchors of three, hence 19 segments of 140 each, 2660 in all.
        trace.NbPoints = 60;
        trace.NbSegments = 19;
        trace.Longueur = 19 * 140;
        trace.LongueursSegments.assign(19, 140);
        record.Traces.push_back(trace);
    }
    return record;
}

const icVTG& drawing()
{
    // Built on first use and shared by both comparisons.
    static const icVTG record = largeDrawing();
    return record;
}

const QString& plainText()
{
    static const QString text = [] {
        QString t;
        // The text is written once with a default view; the read measure parses it, and the
        // scrambled copy is made from it.
        vtgtext::writeRecord(drawing(), ZoomView{}, t);
        return t;
    }();
    return text;
}

const QString& scrambledText()
{
    // Scrambled once, so the read comparison only unscrambles.
    static const QString text = CoderChaine(plainText());
    return text;
}

const bool registered = [] {
    bench::registerComparison(
        "vtg_read", 4.0,
        [] {
            const EqVTG d = vtgtext::readDrawing(plainText(), vtgtext::ReadSettings{});
            benchmark::DoNotOptimize(d.data());
        },
        [] {
            const QString plain = DecoderTexte(scrambledText());
            benchmark::DoNotOptimize(plain.constData());
        });
    bench::registerComparison(
        "vtg_write", 4.0,
        [] {
            QString text;
            vtgtext::writeRecord(drawing(), ZoomView{}, text);
            benchmark::DoNotOptimize(text.constData());
        },
        [] {
            // Each write run scrambles the same plain text that the write measure produces.
            const QString scrambled = CoderChaine(plainText());
            benchmark::DoNotOptimize(scrambled.constData());
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
