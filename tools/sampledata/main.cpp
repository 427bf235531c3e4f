// The sample-data generator.
//   vorn_sampledata <program-folder> <staging-folder>
//       draws the sample data: the glossary library into the program folder, the
//       first-run packs into the staging folder, laid into the program folder
//       when their content changed (the build runs this);
//   vorn_sampledata --tables <resources-folder>
//       rewrites the tables compiled into Vorn and the language table's "D" and
//       "E" lines from the sample catalogue (run by hand when it changes);
//   vorn_sampledata --check-tables <resources-folder>
//       lists what differs from them and fails when anything does (a test).
#include "SampleGenerator.h"
#include "Tables.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<SampleGenerator>& generators()
{
    static std::vector<SampleGenerator> list;
    return list;
}

int usage()
{
    std::fprintf(stderr, "usage: vorn_sampledata <program-folder> <staging-folder>\n"
                         "       vorn_sampledata --tables|--check-tables <resources-folder>\n");
    return 2;
}

int runTables(const QString& mode, const QString& resources)
{
    if (mode == QLatin1String("--tables")) {
        QString error;
        if (!sample::writeCompiledTables(resources, &error)) {
            std::fprintf(stderr, "tables: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    const QStringList differing = sample::differingCompiledTables(resources);
    for (const QString& file : differing)
        std::fprintf(stderr, "differs from the sample data: %s (run vorn_sampledata --tables resources)\n",
                     qPrintable(file));
    return differing.isEmpty() ? 0 : 1;
}

} // namespace

bool registerSampleGenerator(const SampleGenerator& generator)
{
    generators().push_back(generator);
    return true;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return usage();
    const QString first = QString::fromLocal8Bit(argv[1]);
    const QString second = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (first.startsWith(QLatin1String("--"))) {
        if (first != QLatin1String("--tables") && first != QLatin1String("--check-tables"))
            return usage();
        return runTables(first, second);
    }
    const SampleOutput output{QDir(first).absolutePath(), second};
    for (const QString& folder : {output.programDir, output.stagingDir})
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return 1;
        }
    auto& list = generators();
    std::sort(list.begin(), list.end(), [](const SampleGenerator& a, const SampleGenerator& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    int status = 0;
    for (const SampleGenerator& g : list) {
        QString error;
        if (!g.run(output, error)) {
            std::fprintf(stderr, "sample data %s: %s\n", g.name, qPrintable(error));
            status = 1;
        }
    }
    return status;
}
