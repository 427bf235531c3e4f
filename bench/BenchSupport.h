#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Benchmarks compare our code with a reference measured in the same run: each
// comparison registers two Google Benchmark cases, "<name>/ours" and
// "<name>/reference", and once all have run prints one line
//     ratio <name> <measured> target <target>
// where measured is our time divided by the reference's.
namespace bench {

void registerComparison(const std::string& name, double target,
                        std::function<void()> ours, std::function<void()> reference);
// The same with a step run before the first iteration and after each iteration
// of either, outside the timing (making the scratch data, or bringing it back to
// its starting state).
void registerComparison(const std::string& name, double target, std::function<void()> ours,
                        std::function<void()> reference, std::function<void()> reset);

// A measure that is not a time (bytes, say): `measure` runs once, after the
// timed cases, and returns the measured value already divided by its
// reference; it prints as a ratio line like the comparisons.
void registerMeasure(const std::string& name, double target, std::function<double()> measure);

// The peak resident memory added while `work` runs, in bytes (0 when the
// system does not say).
double peakMemoryAdded(const std::function<void()>& work);

// A made-up word of `shortest` to `longest` letters (a few accented), drawn
// from the generator.
QString madeUpWord(QRandomGenerator& rng, int shortest, int longest);

// Runs a reference command and waits for it; a failure is reported on stderr.
void runCommand(const QString& program, const QStringList& arguments);

// Runs every registered benchmark (a QApplication on the offscreen platform
// exists meanwhile) and prints the ratio lines. Returns the process status.
int runBenchmarks(int argc, char** argv);

} // namespace bench

#define VORN_BENCH_MAIN()                                                                          \
    int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
