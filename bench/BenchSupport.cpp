#include "BenchSupport.h"

#include "common/HeapSettings.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Comparison {
    std::string name;
    double target;
};

std::vector<Comparison>& comparisons()
{
    static std::vector<Comparison> list;
    return list;
}

// Console output as usual, plus the mean real time per iteration of each run.
class CapturingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // The run's name without the "/real_time" suffix that UseRealTime adds.
            seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

void registerComparison(const std::string& name, double target, std::function<void()> ours,
                        std::function<void()> reference)
{
    comparisons().push_back({name, target});
    benchmark::RegisterBenchmark((name + "/ours").c_str(), [ours](benchmark::State& state) {
        for (auto _ : state)
            ours();
    })->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/reference").c_str(), [reference](benchmark::State& state) {
        for (auto _ : state)
            reference();
    })->UseRealTime()->Unit(benchmark::kMillisecond);
}

void registerComparison(const std::string& name, double target, std::function<void()> ours,
                        std::function<void()> reference, std::function<void()> reset)
{
    comparisons().push_back({name, target});
    const auto timed = [reset](std::function<void()> step) {
        return [step, reset](benchmark::State& state) {
            reset(); // before the timed loop: the scratch data is ready
            for (auto _ : state) {
                step();
                state.PauseTiming();
                reset();
                state.ResumeTiming();
            }
        };
    };
    benchmark::RegisterBenchmark((name + "/ours").c_str(), timed(ours))->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/reference").c_str(), timed(reference))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

namespace {

struct Measure {
    std::string name;
    double target;
    std::function<double()> measure;
};

std::vector<Measure>& measures()
{
    static std::vector<Measure> list;
    return list;
}

// A field of /proc/self/status in bytes (its kB value), -1 when absent.
double statusBytes(const char* field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(field)) {
            const QList<QByteArray> parts = line.mid(qsizetype(std::strlen(field))).simplified().split(' ');
            return parts.isEmpty() ? -1 : parts.front().toDouble() * 1024.0;
        }
    return -1;
}

} // namespace

void registerMeasure(const std::string& name, double target, std::function<double()> measure)
{
    measures().push_back({name, target, std::move(measure)});
}

double peakMemoryAdded(const std::function<void()>& work)
{
    // Writing 5 to clear_refs starts the peak (VmHWM) again from the current size.
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    const double before = statusBytes("VmRSS:");
    work();
    const double peak = statusBytes("VmHWM:");
    return before < 0 || peak < 0 ? 0.0 : std::max(0.0, peak - before);
}

void runCommand(const QString& program, const QStringList& arguments)
{
    if (QProcess::execute(program, arguments) != 0)
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
}

int runBenchmarks(int argc, char** argv)
{
    // The code measured runs as it does in the program, whose main does this.
    settleHeapThresholds();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Measures first, in a process that has not yet grown its heap for others.
    std::vector<double> measured;
    for (const Measure& m : measures())
        measured.push_back(m.measure());
    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The console reporter leaves a colour reset after its last row: end that
    // line first, so that each ratio line starts with "ratio".
    std::printf("\n");
    for (const Comparison& c : comparisons()) {
        auto ours = reporter.seconds.find(c.name + "/ours");
        auto ref = reporter.seconds.find(c.name + "/reference");
        if (ours == reporter.seconds.end() || ref == reporter.seconds.end() || ref->second <= 0)
            continue;
        std::printf("ratio %s %.2f target %.2f\n", c.name.c_str(), ours->second / ref->second,
                    c.target);
    }
    for (std::size_t k = 0; k < measures().size(); ++k)
        std::printf("ratio %s %.2f target %.2f\n", measures()[k].name.c_str(), measured[k], measures()[k].target);
    std::fflush(stdout);
    return 0;
}

QString madeUpWord(QRandomGenerator& rng, int shortest, int longest)
{
    static const QString letters = QStringLiteral("abcdefghijlmnoprstuvéèà");
    QString word;
    const int length = rng.bounded(shortest, longest + 1);
    for (int i = 0; i < length; ++i)
        word.append(letters.at(rng.bounded(int(letters.size()))));
    return word;
}

} // namespace bench
