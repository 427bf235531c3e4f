// Start-up of Vorn, from process start to the main window shown, in an empty
// program folder, against a Qt program that shows one empty window.
#include "BenchSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void runToShown(const QString& program)
{
    QTemporaryDir folder; // every start is a first start
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VORN_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.start(program, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        std::fprintf(stderr, "%s did not start and end cleanly\n", qPrintable(program));
}

const bool registered = [] {
    bench::registerComparison(
        "startup", 3.0, [] { runToShown(QStringLiteral(VORN_EXECUTABLE)); },
        [] { runToShown(QStringLiteral(MINIMAL_WINDOW)); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
