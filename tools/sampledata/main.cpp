#include "SampleGenerator.h"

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

} // namespace

bool registerSampleGenerator(const SampleGenerator& generator)
{
    generators().push_back(generator);
    return true;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorn_sampledata <program-folder>\n");
        return 2;
    }
    const QString programDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(programDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    auto& list = generators();
    std::sort(list.begin(), list.end(), [](const SampleGenerator& a, const SampleGenerator& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    int status = 0;
    for (const SampleGenerator& g : list) {
        QString error;
        if (!g.run(programDir, error)) {
            std::fprintf(stderr, "sample data %s: %s\n", g.name, qPrintable(error));
            status = 1;
        }
    }
    return status;
}
